// The lists tab and its commands.
#include "entry/lists_tab.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSplitter>
#include <QVBoxLayout>
#include <type_traits>
#include <variant>

#include "app/ui_texts.h"
#include "board/print_dialog.h"
#include "board/tf_kesishma.h"
#include "board/tf_taqsimot.h"
#include "entry/automatic_fill_command.h"
#include "entry/availability_editing.h"
#include "entry/deletion_cost.h"
#include "entry/name_typing.h"
#include "entry/new_record.h"
#include "entry/record_dialogs.h"
#include "entry/replace_teacher_command.h"
#include "entry/setting_dialogs.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// The search box holds a piece of a name, not a name.
constexpr int kSearchLength = 20;

// Object names of the list buttons, indexed by ListKind's value, so they must follow the order of
// that enum.
const char* const kListButtonNames[kListKindCount] = {"spsinflar", "spfanlar", "spxonalar",
                                                      "spuqituvchilar"};
// Button pictures in the same ListKind order; reloadPictures loads them again whenever the icon
// set changes.
const char* const kListPictures[kListKindCount] = {"32x32/sinf.bmp", "32x32/fan.bmp",
                                                   "32x32/xona.bmp", "32x32/uqituvchi.bmp"};

// The kind of the lesson panel that shows a list's records, and back.
LessonFilterKind filterKindOf(ListKind kind) {
  // Each case returns its own kind. The return after the switch is reached only by a value outside
  // the enum.
  switch (kind) {
    case ListKind::Classes:
      return LessonFilterKind::Class;
    case ListKind::Subjects:
      return LessonFilterKind::Subject;
    case ListKind::Rooms:
      return LessonFilterKind::Room;
    case ListKind::Teachers:
      return LessonFilterKind::Teacher;
  }
  return LessonFilterKind::Class;
}
// This is the inverse of filterKindOf. Going there and back returns the kind you started with, for
// all four kinds.
ListKind listKindOf(LessonFilterKind kind) {
  switch (kind) {
    case LessonFilterKind::Class:
      return ListKind::Classes;
    case LessonFilterKind::Subject:
      return ListKind::Subjects;
    case LessonFilterKind::Room:
      return ListKind::Rooms;
    case LessonFilterKind::Teacher:
      return ListKind::Teachers;
  }
  return ListKind::Classes;
}

// Events after which the list no longer shows what the project holds.
bool changesLists(const ChangeEvent& event) {
  // A header change refills the lists only when it is the day names. Any other header field leaves
  // the shown rows as they are.
  return std::holds_alternative<change::RecordAdded>(event) ||
         std::holds_alternative<change::RecordReplaced>(event) ||
         std::holds_alternative<change::RecordsRemoved>(event) ||
         std::holds_alternative<change::RecordsMoved>(event) ||
         std::holds_alternative<change::RecordsChanged>(event) ||
         // Of the school's header the lists show only the day names (method days).
         (std::holds_alternative<change::HeaderChanged>(event) &&
          std::get<change::HeaderChanged>(event).field == change::HeaderField::DayNames) ||
         std::holds_alternative<change::ImageReplaced>(event);
}

}  // namespace

// Three columns are built: list buttons on the left; caption, search box, list and lesson panel in
// the centre; the command strip on the right. The order matters: buildToolStrip fills actions_
// before the popup menu reads it, and retranslate and reloadPictures need the panel, the strip and
// the actions. The constructor ends with the classes list shown.
ListsTab::ListsTab(Project& project, const UiTexts& texts, const IconSet& icons, QWidget* parent)
    : QWidget(parent), project_(project), texts_(texts), icons_(icons), beep_([] {
        QApplication::beep();
      }) {
  setObjectName(QStringLiteral("TabSheet2"));

  auto* lists = new QVBoxLayout;
  // The lambda captures k by value, so each button opens its own list. showList then checks that
  // button and unchecks the other three.
  for (int k = 0; k < kListKindCount; ++k) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(kListButtonNames[k]));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setMinimumWidth(110);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(button, &QToolButton::clicked, this, [this, k] { showList(static_cast<ListKind>(k)); });
    listButtons_[static_cast<std::size_t>(k)] = button;
    lists->addWidget(button);
  }
  // The lessons button is checkable. showLessonPanel keeps its checked state equal to whether the
  // panel is open.
  spdarslar = new QToolButton(this);
  spdarslar->setObjectName(QStringLiteral("spdarslar"));
  spdarslar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  spdarslar->setIconSize(QSize(32, 32));
  spdarslar->setCheckable(true);
  spdarslar->setAutoRaise(true);
  spdarslar->setMinimumWidth(110);
  spdarslar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(spdarslar, &QToolButton::clicked, this, &ListsTab::toggleLessonPanel);
  lists->addSpacing(12);
  lists->addWidget(spdarslar);
  lists->addStretch(1);

  lcaption = new QLabel(this);
  lcaption->setObjectName(QStringLiteral("lcaption"));
  QFont bold = lcaption->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  lcaption->setFont(bold);
  Efind = new QLineEdit(this);
  Efind->setObjectName(QStringLiteral("Efind"));
  Efind->setMaxLength(kSearchLength);
  Efind->setClearButtonEnabled(true);
  Efind->setMinimumWidth(200);
  // The filter catches Return and Enter in the search box; see eventFilter.
  Efind->installEventFilter(this);
  // textEdited fires only for the user's typing, not for setText. Each typed character searches
  // again with enter false, as opposed to the Enter key, which asks for the next match.
  connect(Efind, &QLineEdit::textEdited, this, [this] { search(false); });
  auto* head = new QHBoxLayout;
  head->addWidget(lcaption, 1);
  head->addWidget(Efind);

  grid_ = new EntityListGrid(project_, texts_, this);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The grid reports a click as a hot spot only when the filter accepts it, and here every spot
  // except None is accepted.
  grid_->setHotSpotFilter([](ListHotSpot spot) { return spot != ListHotSpot::None; });
  // Slots count from 1. A row of 0 or less is never remembered, so showList later falls back to
  // row 1 rather than to a non-record row.
  connect(grid_, &EntityListGrid::currentRowChanged, this, [this](int row) {
    if (row > 0) remembered_[static_cast<std::size_t>(kind_)] = row;
    followListRow(row);
  });
  // Activating a row, for example by double-clicking it, runs the same edit command as the tool
  // strip.
  connect(grid_, &EntityListGrid::rowActivated, this, [this] { edit(); });
  connect(grid_, &EntityListGrid::hotSpotClicked, this, &ListsTab::hotSpotClicked);

  Ljami = new QLabel(this);
  Ljami->setObjectName(QStringLiteral("Ljami"));

  // The panel asks, through this callback, for the remembered row of the list that matches its
  // filter kind. It reads the same remembered_ array that list-row changes write.
  lessonPanel_ = new LessonPanel(
      project_, texts_, [this](LessonFilterKind kind) { return rememberedRow(listKindOf(kind)); },
      this);
  // The panel stays hidden until toggleLessonPanel opens it. The event filter tracks its moves and
  // resizes so that the tool strip stays level with it.
  lessonPanel_->hide();
  lessonPanel_->installEventFilter(this);
  lessons_ = std::make_unique<LessonCommands>(project_, texts_, icons_, *lessonPanel_, this);
  LessonListGrid* lessonGrid = lessonPanel_->grid();
  lessonGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  lessonGrid->setHotSpotFilter([](LessonHotSpot spot) { return spot != LessonHotSpot::None; });
  connect(lessonGrid, &LessonListGrid::rowActivated, this, [this] { edit(); });
  connect(lessonGrid, &LessonListGrid::hotSpotClicked, this, &ListsTab::lessonHotSpotClicked);
  // When an entity is chosen in the panel, it becomes the remembered row of its list. The list
  // grid follows it only when that list is the one on screen.
  connect(lessonPanel_, &LessonPanel::entityChosen, this, [this](LessonFilterKind kind, int slot) {
    const ListKind list = listKindOf(kind);
    remembered_[static_cast<std::size_t>(list)] = slot;
    if (list == kind_) grid_->selectRow(slot);
  });
  // The number of shown lessons decides which lesson commands are visible, so the strip is updated
  // each time the panel shows a new set.
  connect(lessonPanel_, &LessonPanel::lessonsShown, this, [this] { updateToolStrip(); });
  connect(lessonPanel_, &LessonPanel::distributionRequested, this, &ListsTab::showDistribution);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setObjectName(QStringLiteral("lessonSplitter"));
  // Neither the list nor the lesson panel can be dragged down to nothing.
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(grid_);
  splitter->addWidget(lessonPanel_);

  auto* centre = new QVBoxLayout;
  centre->addLayout(head);
  centre->addWidget(splitter, 1);
  centre->addWidget(Ljami);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(lists);
  layout->addLayout(centre, 1);
  // buildToolStrip must run before the popup menu below, because it creates the actions held in
  // actions_.
  layout->addWidget(buildToolStrip());

  list_popup = new QMenu(this);
  list_popup->setObjectName(QStringLiteral("list_popup"));
  // The menu holds the same QAction objects as the strip, so their text, icons and enabled state
  // stay in step.
  for (const Command c : {kAdd, kAutoFill, kPaste, kEdit, kDelete, kAvailability, kRecolour})
    list_popup->addAction(actions_[c]);
  // The teachers list's own command, after the others.
  list_popup->addAction(replaceTeacher_);
  // The menu acts on the grid the commands act on: the list, or the lessons while the panel is
  // open.
  for (RowListGrid* menuGrid : std::initializer_list<RowListGrid*>{grid_, lessonGrid})
    connect(menuGrid, &QWidget::customContextMenuRequested, this,
            [this, menuGrid](const QPoint& at) {
              // This is true only for the active grid: the list grid while the panel is closed,
              // and the lesson grid while it is open. A right click on the other grid opens no
              // menu.
              if ((menuGrid == grid_) != panelOpen_)
                list_popup->popup(menuGrid->viewport()->mapToGlobal(at));
            });

  // Ctrl+F moves the focus into the search box and selects its text, so that typing replaces the
  // old search.
  findAction_ = new QAction(this);
  findAction_->setObjectName(QStringLiteral("findAction"));
  findAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  findAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(findAction_, &QAction::triggered, this, [this] {
    Efind->setFocus(Qt::ShortcutFocusReason);
    Efind->selectAll();
  });
  addAction(findAction_);

  // The lists show what the project holds: every change of its tables refills them, whoever
  // made it (a command here, the board, a file read).
  subscription_ = project_.subscribe([this](const ChangeEvent& event) {
    // A replaced image means the old search position belongs to another set of records, so the
    // search starts again.
    if (std::holds_alternative<change::ImageReplaced>(event)) search_.reset();
    // While appending_ is set, refill returns at once. Bulk appends therefore refill only once, at
    // their end.
    if (changesLists(event)) refill();
  });
  connect(&texts_, &UiTexts::changed, this, &ListsTab::retranslate);
  connect(&icons_, &IconSet::changed, this, &ListsTab::reloadPictures);
  // The texts are set before the pictures, and the classes list is shown last. That last call
  // fills the grid and selects a row.
  retranslate();
  reloadPictures();
  showList(ListKind::Classes);
}

// This creates an action and its strip button, both stored under the command's index. The action
// is returned so the caller can connect it.
QAction* ListsTab::addCommand(Command command, const char* name, const QKeySequence& key) {
  auto* action = new QAction(this);
  action->setObjectName(QString::fromLatin1(name));
  // Only actions that have a key are added to the widget. Those without a key are reached through
  // their buttons and the menu.
  if (!key.isEmpty()) {
    action->setShortcut(key);
    // The keys work wherever the focus is on this tab, and nowhere else.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
  }
  actions_[command] = action;
  auto* button = new QToolButton(this);
  button->setDefaultAction(action);
  // A button's object name is "sp" followed by the action's name.
  button->setObjectName(QStringLiteral("sp") + QString::fromLatin1(name));
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  buttons_[command] = button;
  return action;
}

// A zero-height spacer sits at the top of the strip. placeToolStrip grows it so that the buttons
// start level with the lesson panel while that panel is open.
QWidget* ListsTab::buildToolStrip() {
  auto* strip = new ToolStrip(this);
  toolStrip_ = strip;
  strip->setObjectName(QStringLiteral("toolStrip"));
  auto* column = new QVBoxLayout(strip);
  column->setContentsMargins(0, 0, 0, 0);
  stripOffset_ = new QWidget(strip);
  stripOffset_->setFixedHeight(0);
  column->addWidget(stripOffset_);
  connect(addCommand(kAdd, "qushish", QKeySequence(Qt::Key_Insert)), &QAction::triggered, this,
          &ListsTab::add);
  connect(addCommand(kAutoFill, "avtoyaratish", QKeySequence(Qt::CTRL | Qt::Key_Insert)),
          &QAction::triggered, this, &ListsTab::autoFill);
  // qOverload<> picks the pasteNames that takes no arguments and reads the clipboard; the other
  // one takes the text.
  connect(addCommand(kPaste, "quyish", QKeySequence(Qt::CTRL | Qt::Key_V)), &QAction::triggered,
          this, qOverload<>(&ListsTab::pasteNames));
  connect(addCommand(kEdit, "taxrirlash", QKeySequence(Qt::SHIFT | Qt::Key_Insert)),
          &QAction::triggered, this, &ListsTab::edit);
  connect(addCommand(kDelete, "uchirish", QKeySequence(Qt::Key_Delete)), &QAction::triggered, this,
          &ListsTab::deleteSelected);
  connect(addCommand(kAvailability, "ish_vaqti", QKeySequence(Qt::CTRL | Qt::Key_I)),
          &QAction::triggered, this, &ListsTab::editAvailability);
  connect(addCommand(kRecolour, "avtorang", QKeySequence(Qt::CTRL | Qt::Key_C)),
          &QAction::triggered, this, &ListsTab::recolourTeachers);
  // The move commands get an empty key sequence, so they have no shortcut and are not added to the
  // widget.
  connect(addCommand(kMoveUp, "tepaga", {}), &QAction::triggered, this, &ListsTab::moveUp);
  connect(addCommand(kMoveDown, "pastga", {}), &QAction::triggered, this, &ListsTab::moveDown);
  // Buttons are added in Command index order, not in the order of the addCommand calls above.
  for (QToolButton* button : buttons_) column->addWidget(button);
  // A teacher who leaves mid-year: his lessons go to another in one step (teachers list only).
  replaceTeacher_ = new QAction(this);
  replaceTeacher_->setObjectName(QStringLiteral("replaceTeacher"));
  connect(replaceTeacher_, &QAction::triggered, this, &ListsTab::replaceTeacher);
  // The replace-teacher button is kept out of buttons_. It goes below the commands and is shown by
  // updateToolStrip.
  replaceTeacherButton_ = new QToolButton(this);
  replaceTeacherButton_->setDefaultAction(replaceTeacher_);
  replaceTeacherButton_->setObjectName(QStringLiteral("spalmashtirish"));
  replaceTeacherButton_->setIconSize(QSize(24, 24));
  replaceTeacherButton_->setAutoRaise(true);
  replaceTeacherButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  column->addWidget(replaceTeacherButton_);
  column->addStretch(1);
  return strip;
}

// Every visible text is set again from the current language, and the method ends with refill so
// the cells and the total line are redrawn.
void ListsTab::retranslate() {
  for (int k = 0; k < kListKindCount; ++k)
    listButtons_[static_cast<std::size_t>(k)]->setText(
        texts_.text(listLayout(static_cast<ListKind>(k)).titleLine));
  lcaption->setText(texts_.text(listLayout(kind_).titleLine));
  Efind->setPlaceholderText(texts_.text(lines::kListSearchHint));
  spdarslar->setText(texts_.text(lines::kLessonPanelButton));
  lessonPanel_->retranslate();
  // The captions are indexed by Command value. Their order must match the Command enum, with
  // kCommandCount entries.
  const int captions[kCommandCount] = {lines::kHintNewRecord,        lines::kBulkLessonTitle,
                                       lines::kListPasteNames,       lines::kListEdit,
                                       lines::kHintDeleteRecord,     lines::kAvailabilityTitle,
                                       lines::kListRecolourTeachers, lines::kListMoveUp,
                                       lines::kListMoveDown};
  // setCommandText also rebuilds each tooltip, which carries the key in the new language's words.
  for (int c = 0; c < kCommandCount; ++c) setCommandText(static_cast<Command>(c), captions[c]);
  replaceTeacher_->setText(texts_.text(lines::kListReplaceTeacher));
  refill();
}

// The pictures of the buttons, the lessons button, every command and replace-teacher are all
// loaded again from the current icon set.
void ListsTab::reloadPictures() {
  for (int k = 0; k < kListKindCount; ++k)
    listButtons_[static_cast<std::size_t>(k)]->setIcon(
        QIcon(icons_.picture(QString::fromLatin1(kListPictures[k]))));
  spdarslar->setIcon(QIcon(icons_.picture(QStringLiteral("32x32/dars.bmp"))));
  // The pictures follow Command order, like the captions. The two move commands use the smaller
  // 16x16 pictures.
  const char* const pictures[kCommandCount] = {
      "24x24/qushish.bmp",    "24x24/avtoyaratish.bmp", "24x24/quyish.bmp",
      "24x24/taxrirlash.bmp", "24x24/uchirish.bmp",     "24x24/ish_vaqti.bmp",
      "24x24/avtorang.bmp",   "16x16/tepaga.bmp",       "16x16/pastga.bmp"};
  for (int c = 0; c < kCommandCount; ++c)
    actions_[static_cast<std::size_t>(c)]->setIcon(
        QIcon(icons_.picture(QString::fromLatin1(pictures[c]))));
  replaceTeacher_->setIcon(QIcon(icons_.picture(QStringLiteral("24x24/almashtirish.bmp"))));
  // Another set tints the strip's backgrounds its own way.
  stripLayout_.reset();
  if (toolStrip_ != nullptr) updateToolStrip();
}

// The tooltip is the action's text, with its key in brackets when it has one. An action without a
// key, such as move up, shows only its text.
void ListsTab::setCommandText(Command command, int line) {
  QAction* action = actions_[command];
  action->setText(texts_.text(line));
  action->setToolTip(action->shortcut().isEmpty()
                         ? action->text()
                         : action->text() + QStringLiteral(" (") +
                               action->shortcut().toString(QKeySequence::NativeText) +
                               QLatin1Char(')'));
}

// This is the record count of the shown list's table; slots run from 1 to this value.
int ListsTab::rows() const { return project_.count(table()); }

void ListsTab::showList(ListKind kind) {
  kind_ = kind;
  for (int k = 0; k < kListKindCount; ++k)
    listButtons_[static_cast<std::size_t>(k)]->setChecked(static_cast<ListKind>(k) == kind);
  lcaption->setText(texts_.text(listLayout(kind).titleLine));
  // The search state belongs to one table, so switching lists restarts it and clears the red
  // failure colour.
  search_.reset();
  showSearchFailed(false);
  refill();
  // The remembered row, or row 1 when the list has become shorter.
  int& remembered = remembered_[static_cast<std::size_t>(kind)];
  // Out-of-range rows fall back to 1. For example, remembered 7 in a list now of 5 gives 1, and so
  // does 0. On an empty list the selection is row 1, since rows() is 0.
  if (remembered < 1 || remembered > rows()) remembered = 1;
  grid_->selectRow(remembered);
  // An open panel switches to lessons of the newly shown kind.
  if (panelOpen_) lessonPanel_->showKind(filterKindOf(kind));
  // The keys of the commands work at once.
  grid_->setFocus(Qt::OtherFocusReason);
}

// The guard on grid_ covers calls made before the grid exists. The guard on appending_ lets bulk
// additions refill only once.
void ListsTab::refill() {
  if (grid_ == nullptr || appending_) return;
  // Loads are derived from the lessons: they are counted afresh whenever the lists are filled.
  project_.recomputeLoads();
  grid_->showList(kind_, rows());
  const QString total = texts_.text(lines::kTotalLabel) + QLatin1Char(' ') +
                        QString::number(rows()) + QLatin1Char(' ') +
                        texts_.text(lines::kTotalItemsUnit);
  // The label is set only when its text differs, so an unchanged total does not lay out the label
  // again.
  if (Ljami->text() != total) Ljami->setText(total);
  // The panel rebuilds itself, and the tool strip with it.
  if (panelOpen_)
    lessonPanel_->rebuild();
  else
    updateToolStrip();
}

// The strip's picture is loaded only when the layout computed from the kind, the row count, the
// panel state and the lesson count differs from the last one.
void ListsTab::updateToolStrip() {
  const int lessonsShown = panelOpen_ ? lessonPanel_->grid()->dataRowCount() : 0;
  const ToolStripLayout layout = toolStripLayout(kind_, rows(), panelOpen_, lessonsShown);
  if (stripLayout_ != layout) {
    stripLayout_ = layout;
    toolStrip_->setPicture(icons_.picture(toolStripPicture(layout)));
  }
  // Replacing a teacher needs one to replace: the teachers list with at least one record.
  const bool replaceable = !panelOpen_ && kind_ == ListKind::Teachers && rows() >= 1;
  // On the teachers list the action stays in the menu even when that list is empty, but it is then
  // disabled. The button is shown only when there is a teacher to replace.
  replaceTeacher_->setVisible(!panelOpen_ && kind_ == ListKind::Teachers);
  replaceTeacher_->setEnabled(replaceable);
  replaceTeacherButton_->setVisible(replaceable);
  if (panelOpen_) {
    // Lessons are added one or many at a time; shown ones edited, deleted, given their times.
    const bool any = lessonsShown > 0;
    // Paste, recolour and the moves belong to the lists, so with the panel open they are hidden
    // and disabled.
    for (const Command c : {kPaste, kRecolour, kMoveUp, kMoveDown}) {
      buttons_[c]->setVisible(false);
      actions_[c]->setEnabled(false);
    }
    actions_[kPaste]->setVisible(false);
    actions_[kRecolour]->setVisible(false);
    // Edit, delete and availability buttons appear only while at least one lesson is shown.
    for (const Command c : {kEdit, kDelete, kAvailability}) buttons_[c]->setVisible(any);
    for (const Command c : {kEdit, kAvailability}) actions_[c]->setEnabled(any);
    buttons_[kAutoFill]->setVisible(true);
    actions_[kAutoFill]->setVisible(true);
    actions_[kAutoFill]->setEnabled(true);
    // Auto-fill has two meanings, and its caption is set each time: many lessons in the panel, or
    // automatic records in a list.
    setCommandText(kAutoFill, lines::kBulkLessonTitle);
    return;
  }
  // The lists fill themselves too: classes by grade, the catalogue's subjects, numbered rooms
  // and teachers.
  buttons_[kAutoFill]->setVisible(true);
  actions_[kAutoFill]->setVisible(true);
  actions_[kAutoFill]->setEnabled(true);
  setCommandText(kAutoFill, lines::kListAutomaticFill);
  actions_[kPaste]->setVisible(true);
  actions_[kPaste]->setEnabled(true);
  buttons_[kPaste]->setVisible(true);
  const int count = rows();
  // An empty list offers adding; one record its editing; two or more their order as well.
  for (const Command c : {kEdit, kDelete, kAvailability}) buttons_[c]->setVisible(count >= 1);
  // Moving needs two records. moveUp and moveDown themselves return when the selection is already
  // at the first or last row.
  for (const Command c : {kMoveUp, kMoveDown}) buttons_[c]->setVisible(count >= 2);
  for (const Command c : {kEdit, kAvailability, kMoveUp, kMoveDown})
    actions_[c]->setEnabled(count >= 1);
  // Colours are the teachers' own: the command is there only on their list.
  const bool teachers = kind_ == ListKind::Teachers;
  // Recolour appears only on the teachers list. Its button needs at least one teacher there.
  buttons_[kRecolour]->setVisible(teachers && count >= 1);
  actions_[kRecolour]->setVisible(teachers);
  actions_[kRecolour]->setEnabled(teachers && count >= 1);
}

// --- Commands ---

template <class Record>
bool ListsTab::runEditor(Record& record) {
  // The dialog edits a copy. The caller's record is overwritten only when the dialog is accepted,
  // and the result says whether it was.
  const auto dialog = makeEditor(project_, texts_, record, this);
  if (dialog->exec() != QDialog::Accepted) return false;
  record = dialog->record();
  return true;
}

bool ListsTab::tableFull() {
  // The visitor picks the current table's record limit and its full-table message line from the
  // image.
  const auto [limit, message] = visitTable(project_.image(), table(), [](auto t) {
    return std::pair{t.limit, t.fullMessage};
  });
  // With a limit of 100 and 100 rows, the warning is shown and true is returned; with 99 rows,
  // false.
  if (rows() < limit) return false;
  project_.prompter().message(texts_.table().line(message), Severity::Warning);
  return true;
}

template <class Record>
void ListsTab::addRecord() {
  // A full table is said before the editor opens: nothing typed is then thrown away.
  if (tableFull()) return;
  Record record = newRecord<Record>(project_);
  if (!runEditor(record)) return;
  // The append can still fail. The new last row is selected only when it succeeded.
  if (project_.append(record)) grid_->selectRow(rows());
}

template <class Record>
void ListsTab::editRecord(int slot) {
  // A copy of the record at the slot is edited. The project is changed, through replace, only when
  // the editor is accepted.
  Record record = tableAccess<Record>(project_.image()).records[slot];
  if (runEditor(record)) project_.replace(slot, record);
}

void ListsTab::add() {
  if (panelOpen_) return lessons_->add();
  // withRecordOf hands over an empty tag of the list's record type, and its ::type picks which
  // addRecord to run.
  withRecordOf(kind_, [this](auto type) { addRecord<typename decltype(type)::type>(); });
}

void ListsTab::edit() {
  if (panelOpen_) {
    lessons_->edit();
    lessonPanel_->grid()->setFocus(Qt::OtherFocusReason);
    return;
  }
  const int slot = grid_->currentRow();
  // Nothing is edited when no record row is current, for example on an empty list.
  if (slot < 1 || slot > rows()) return;
  withRecordOf(kind_, [this, slot](auto type) { editRecord<typename decltype(type)::type>(slot); });
  grid_->setFocus(Qt::OtherFocusReason);
}

void ListsTab::pasteNames() { pasteNames(QApplication::clipboard()->text()); }

template <class Record>
void ListsTab::appendNames(const QStringList& names) {
  // Short names are the first characters of the name as it is stored.
  const int shortLength = std::is_same_v<Record, TSinf> || std::is_same_v<Record, TXona> ? 5 : 10;
  for (const QString& name : names) {
    Record record = newRecord<Record>(project_);
    storeText(record.name, name.toStdString());
    // The name is read back after storing, so the short name is cut from the stored form rather
    // than from the pasted one.
    const QString stored = QString::fromStdString(loadText(record.name));
    storeText(record.shortName, leadingCharacters(stored, shortLength).toStdString());
    // A full table says so once and keeps what was appended before it.
    if (!project_.append(record)) break;
  }
}

// The text is split on line breaks; each line is cleaned and trimmed, and empty lines are dropped.
// After one confirmation that gives the count, all the names are appended, the list refills once
// and the last row is selected.
void ListsTab::pasteNames(const QString& text) {
  // Names are pasted into the lists; the lesson panel has none.
  if (panelOpen_) return;
  QStringList names;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString name = cleanName(line).trimmed();
    if (!name.isEmpty()) names << name;
  }
  if (names.isEmpty()) return;
  // The question is made from a head line, the number of names and a tail line, in that order.
  const std::string question = texts_.table().line(lines::kPasteQuestionHead) +
                               std::to_string(names.size()) +
                               texts_.table().line(lines::kPasteQuestionTail);
  if (!project_.prompter().confirm(question)) return;
  appending_ = true;
  withRecordOf(kind_, [&](auto type) { appendNames<typename decltype(type)::type>(names); });
  // appending_ must be cleared before refill, or refill would return without redrawing anything.
  appending_ = false;
  refill();
  grid_->selectRow(rows());
}

void ListsTab::deleteSelected() {
  if (panelOpen_) return lessons_->deleteSelected();
  if (rows() == 0) {
    project_.prompter().message(texts_.table().line(lines::kNothingToDelete),
                                Severity::Information);
    return;
  }
  // Ids first: the slots below move up with every record deleted.
  std::vector<int> ids;
  // The selection is one contiguous block of slots, read from top to bottom.
  for (int slot = grid_->selectionTop(); slot <= grid_->selectionBottom(); ++slot)
    ids.push_back(project_.idAt(table(), slot));
  const QString question =
      deletionQuestion(texts_, deletionCost(project_.image(), project_.ids(), table(), ids));
  if (!project_.prompter().confirm(question.toStdString())) return;
  const int top = grid_->selectionTop();
  project_.removeAll(table(), ids);
  // For example, deleting rows 4 to 6 of 6 leaves 3 rows, so row 3 is selected. When every row is
  // deleted, the selection goes to row 0.
  grid_->selectRow(std::min(top, rows()));
}

void ListsTab::editAvailability() {
  if (panelOpen_) {
    lessons_->editAvailability();
    lessonPanel_->grid()->setFocus(Qt::OtherFocusReason);
    return;
  }
  const int slot = grid_->currentRow();
  if (slot < 1 || slot > rows()) return;
  jadvalon::editAvailability(project_, texts_, icons_, kind_, slot, this);
  grid_->setFocus(Qt::OtherFocusReason);
}

// The first row cannot move up. A selection of rows 3 to 5 with row 5 current becomes rows 2 to 4
// with row 4 current. The second argument of selectRange is the row that stays current.
void ListsTab::moveUp() {
  const int top = grid_->selectionTop();
  const int bottom = grid_->selectionBottom();
  if (top < 2) return;
  const bool currentAtBottom = grid_->currentRow() == bottom;
  project_.moveUp(table(), top, bottom);
  grid_->selectRange(currentAtBottom ? top - 1 : bottom - 1,
                     currentAtBottom ? bottom - 1 : top - 1);
}

void ListsTab::moveDown() {
  const int top = grid_->selectionTop();
  const int bottom = grid_->selectionBottom();
  // Nothing moves when there is no selection or when the block already ends at the last row.
  if (top < 1 || bottom >= rows()) return;
  const bool currentAtBottom = grid_->currentRow() == bottom;
  project_.moveDown(table(), top, bottom);
  grid_->selectRange(currentAtBottom ? top + 1 : bottom + 1,
                     currentAtBottom ? bottom + 1 : top + 1);
}

// The search returns a matching slot, or 0 when nothing matches. When nothing matches, row 1 is
// selected, the box turns red and a beep sounds.
void ListsTab::search(bool enter) {
  const int slot = search_.next(project_.image(), table(), Efind->text().toStdString(), enter);
  showSearchFailed(slot == 0);
  if (slot == 0) {
    grid_->selectRow(1);
    beep_();
    return;
  }
  grid_->selectRow(slot);
}

void ListsTab::showSearchFailed(bool failed) {
  // Light red with black text while nothing matches (the colour 0x00C8C8FF of the lists).
  Efind->setStyleSheet(failed ? QStringLiteral("QLineEdit { background: #ffc8c8; color: black; }")
                              : QString());
}

// The filter has two jobs: keeping the strip level with the lesson panel, and taking Enter in the
// search box.
bool ListsTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lessonPanel_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
    placeToolStrip();
  if (watched == Efind && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter goes on to the next match; it never reaches a default button.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      search(true);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ListsTab::hotSpotClicked(int row, ListHotSpot spot) {
  // Column numbers are shared between lists, since shift, difficulty and method days are all
  // column 4. Each editor therefore runs only on its own list.
  switch (spot) {
    case ListHotSpot::Availability:
      editAvailability();
      break;
    case ListHotSpot::Shift:
      if (kind_ == ListKind::Classes) editShift(project_, texts_, icons_, row, this);
      break;
    case ListHotSpot::Branch:
      if (kind_ == ListKind::Classes) editBranch(project_, texts_, icons_, row, this);
      break;
    case ListHotSpot::Difficulty:
      if (kind_ == ListKind::Subjects) editDifficulty(project_, texts_, icons_, row, this);
      break;
    case ListHotSpot::MethodDays:
      if (kind_ == ListKind::Teachers) editMethodDays(project_, texts_, icons_, row, this);
      break;
    case ListHotSpot::DailyMaximum:
      if (kind_ == ListKind::Teachers) editDailyMaximum(project_, texts_, icons_, row, this);
      break;
    case ListHotSpot::GapsFlag:
    case ListHotSpot::ParallelFlag:
      // One toggle serves both check boxes; the bool picks the gaps flag over the parallel flag.
      if (kind_ == ListKind::Teachers) toggleTeacherFlag(row, spot == ListHotSpot::GapsFlag);
      break;
    default:
      break;
  }
}

void ListsTab::recolourTeachers() {
  if (kind_ != ListKind::Teachers || rows() == 0) return;
  if (!project_.prompter().confirm(texts_.table().line(lines::kRecolourTeachersQuestion))) return;
  // The colours are drawn first: a new teacher's colour, by the rule every new teacher gets.
  std::vector<int> ids;
  std::vector<std::uint32_t> colours;
  // A fresh colour is drawn for every teacher, slot 1 to rows(), before any of them is written.
  for (int slot = 1; slot <= rows(); ++slot) {
    ids.push_back(project_.idAt(Table::Teachers, slot));
    colours.push_back(newRecord<TUqituvchi>(project_).colour);
  }
  // One change of the whole list: one event, and the project is modified.
  auto edit = project_.scopedEdit(change::RecordsChanged{Table::Teachers, ids});
  for (int slot = 1; slot <= static_cast<int>(colours.size()); ++slot)
    edit.image().teachers[slot].colour = colours[static_cast<std::size_t>(slot - 1)];
}

// The copy's flag becomes 1 from 0, or 0 from any other value. replace stores it, and the change
// event refills the list.
void ListsTab::toggleTeacherFlag(int slot, bool gaps) {
  if (slot < 1 || slot > rows()) return;
  TUqituvchi teacher = project_.image().teachers[slot];
  std::uint8_t& flag = gaps ? teacher.gapsFlag : teacher.parallelFlag;
  flag = flag != 0 ? 0 : 1;
  project_.replace(slot, teacher);
}

// --- The lesson panel ---

void ListsTab::autoFill() {
  // With the panel closed, auto-fill creates list records instead of lessons.
  if (!panelOpen_) {
    fillListAutomatically();
    return;
  }
  // Many lessons come at once: the lists and the panel refill once, at the end.
  appending_ = true;
  lessons_->addToClasses();
  appending_ = false;
  refill();
}

void ListsTab::toggleLessonPanel() {
  if (panelOpen_) {
    showLessonPanel(false);
    // The list as it is now, with its tool strip and menu.
    showList(kind_);
    return;
  }
  // Lessons name a class, a subject and a teacher: the panel opens only when there are some.
  const std::pair<ListKind, int> needed[] = {{ListKind::Classes, lines::kNoClassesYet},
                                             {ListKind::Subjects, lines::kNoSubjectsYet},
                                             {ListKind::Teachers, lines::kNoTeachersYet}};
  // The checks run in order: classes, subjects, teachers. The first empty list stops the opening.
  // Its message is shown, the just-toggled button is unchecked and that list is shown, so with
  // classes but no subjects the subjects list appears.
  for (const auto& [list, message] : needed) {
    if (project_.count(listLayout(list).table) > 0) continue;
    project_.prompter().message(texts_.table().line(message), Severity::Information);
    spdarslar->setChecked(false);
    showList(list);
    return;
  }
  // The panel opens on lessons of the list being shown.
  showLessonPanel(true);
  lessonPanel_->showKind(filterKindOf(kind_));
}

void ListsTab::showLessonPanel(bool open) {
  panelOpen_ = open;
  spdarslar->setChecked(open);
  lessonPanel_->setVisible(open);
  // The strip's place is set first, then its buttons for the new state.
  placeToolStrip();
  updateToolStrip();
}

void ListsTab::placeToolStrip() {
  // The tool strip stands beside what it acts on: the list, or the lessons below it.
  const int top = stripOffset_->parentWidget()->mapTo(this, QPoint(0, 0)).y();
  // For example, a strip starting at 40 and a panel at 340 give a 300 pixel spacer. A closed panel
  // gives 0, and a negative gap is clamped to 0.
  const int wanted = panelOpen_ ? lessonPanel_->mapTo(this, QPoint(0, 0)).y() - top : 0;
  if (stripOffset_->height() != std::max(0, wanted))
    stripOffset_->setFixedHeight(std::max(0, wanted));
}

void ListsTab::followListRow(int row) {
  // List rows move the panel only while it is open and a record row is current.
  if (!panelOpen_ || row < 1) return;
  // A class chosen in its list always shows its lessons; another record does when the panel
  // shows records of its kind.
  if (kind_ == ListKind::Classes && lessonPanel_->kind() != LessonFilterKind::Class)
    lessonPanel_->showKind(LessonFilterKind::Class);
  else if (lessonPanel_->kind() == filterKindOf(kind_))
    lessonPanel_->rebuild();
}

void ListsTab::lessonHotSpotClicked(int row, LessonHotSpot spot) {
  switch (spot) {
    case LessonHotSpot::Availability:
      lessons_->editAvailability();
      break;
    case LessonHotSpot::PairFlag:
      lessons_->togglePair(row);
      break;
    case LessonHotSpot::Intersection:
      showIntersection(row);
      break;
    default:
      break;
  }
}

// A lesson slot of 0 means the row holds no lesson, so no window opens. The window is modal and is
// destroyed when it closes.
void ListsTab::showIntersection(int row) {
  const int slot = lessonPanel_->grid()->lessonSlot(row);
  if (slot == 0) return;
  Tfkesishma window(project_, texts_, icons_, slot, this);
  window.exec();
  lessonPanel_->grid()->setFocus(Qt::OtherFocusReason);
}

// --- The distribution window ---

ListsTab::~ListsTab() = default;

// The desk is kept here and handed to the distribution window when that window is created.
void ListsTab::setPrintDesk(PrintDesk desk) {
  desk_ = std::make_unique<PrintDesk>(std::move(desk));
}

void ListsTab::showDistribution(DistributionLayout layout) {
  // The window is made once, the first time it is asked for, as a child of the tab. Later calls
  // only change its layout.
  if (distribution_ == nullptr) {
    // Without a desk (a test of the lists alone) the workbook goes to the current folder and
    // is not opened.
    distribution_ = new TFtaqsimot(project_, texts_, icons_,
                                   desk_ ? *desk_ : PrintDesk{ProgramFolder("."), {}, {}}, this);
  }
  distribution_->showLayout(layout);
}

// --- Automatic fill of the lists, replacing a teacher ---

void ListsTab::fillListAutomatically() {
  // Many records come at once: the list refills once, at the end.
  appending_ = true;
  // The return value is the number of records appended. Only when it is above 0 is the new last
  // row selected.
  const int appended = runAutomaticFill(project_, texts_, kind_, this);
  appending_ = false;
  refill();
  if (appended > 0) grid_->selectRow(rows());
  grid_->setFocus(Qt::OtherFocusReason);
}

// This runs only on the teachers list with the panel closed, and it passes the current row as the
// teacher to replace.
void ListsTab::replaceTeacher() {
  if (kind_ != ListKind::Teachers || panelOpen_) return;
  runReplaceTeacher(project_, texts_, grid_->currentRow(), this);
  grid_->setFocus(Qt::OtherFocusReason);
}

}  // namespace jadvalon
