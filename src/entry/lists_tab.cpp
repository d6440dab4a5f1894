// The lists tab and its commands.
#include "entry/lists_tab.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <type_traits>
#include <variant>

#include "app/ui_texts.h"
#include "entry/availability_editing.h"
#include "entry/choice_dialog.h"
#include "entry/deletion_cost.h"
#include "entry/name_typing.h"
#include "entry/new_record.h"
#include "entry/record_dialogs.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// The search box holds a piece of a name, not a name.
constexpr int kSearchLength = 20;

const char* const kListButtonNames[kListKindCount] = {"spsinflar", "spfanlar", "spxonalar",
                                                      "spuqituvchilar"};
const char* const kListPictures[kListKindCount] = {"32x32/sinf.bmp", "32x32/fan.bmp",
                                                   "32x32/xona.bmp", "32x32/uqituvchi.bmp"};

// Events after which the list no longer shows what the project holds.
bool changesLists(const ChangeEvent& event) {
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

ListsTab::ListsTab(Project& project, const UiTexts& texts, const IconSet& icons, QWidget* parent)
    : QWidget(parent), project_(project), texts_(texts), icons_(icons), beep_([] {
        QApplication::beep();
      }) {
  setObjectName(QStringLiteral("TabSheet2"));

  auto* lists = new QVBoxLayout;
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
  Efind->installEventFilter(this);
  connect(Efind, &QLineEdit::textEdited, this, [this] { search(false); });
  auto* head = new QHBoxLayout;
  head->addWidget(lcaption, 1);
  head->addWidget(Efind);

  grid_ = new EntityListGrid(project_, texts_, this);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->setHotSpotFilter([](ListHotSpot spot) {
    return spot == ListHotSpot::Availability || spot == ListHotSpot::GapsFlag ||
           spot == ListHotSpot::ParallelFlag || spot == ListHotSpot::Shift ||
           spot == ListHotSpot::Branch;
  });
  connect(grid_, &EntityListGrid::currentRowChanged, this, [this](int row) {
    if (row > 0) remembered_[static_cast<std::size_t>(kind_)] = row;
  });
  connect(grid_, &EntityListGrid::rowActivated, this, [this] { edit(); });
  connect(grid_, &EntityListGrid::hotSpotClicked, this, &ListsTab::hotSpotClicked);

  Ljami = new QLabel(this);
  Ljami->setObjectName(QStringLiteral("Ljami"));

  auto* centre = new QVBoxLayout;
  centre->addLayout(head);
  centre->addWidget(grid_, 1);
  centre->addWidget(Ljami);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(lists);
  layout->addLayout(centre, 1);
  layout->addWidget(buildToolStrip());

  list_popup = new QMenu(this);
  list_popup->setObjectName(QStringLiteral("list_popup"));
  for (const Command c : {kAdd, kPaste, kEdit, kDelete, kAvailability, kRecolour})
    list_popup->addAction(actions_[c]);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { list_popup->popup(grid_->viewport()->mapToGlobal(at)); });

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
    if (std::holds_alternative<change::ImageReplaced>(event)) search_.reset();
    if (changesLists(event)) refill();
  });
  connect(&texts_, &UiTexts::changed, this, &ListsTab::retranslate);
  connect(&icons_, &IconSet::changed, this, &ListsTab::reloadPictures);
  retranslate();
  reloadPictures();
  showList(ListKind::Classes);
}

QAction* ListsTab::addCommand(Command command, const char* name, const QKeySequence& key) {
  auto* action = new QAction(this);
  action->setObjectName(QString::fromLatin1(name));
  if (!key.isEmpty()) {
    action->setShortcut(key);
    // The keys work wherever the focus is on this tab, and nowhere else.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
  }
  actions_[command] = action;
  auto* button = new QToolButton(this);
  button->setDefaultAction(action);
  button->setObjectName(QStringLiteral("sp") + QString::fromLatin1(name));
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  buttons_[command] = button;
  return action;
}

QWidget* ListsTab::buildToolStrip() {
  auto* strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("toolStrip"));
  auto* column = new QVBoxLayout(strip);
  column->setContentsMargins(0, 0, 0, 0);
  connect(addCommand(kAdd, "qushish", QKeySequence(Qt::Key_Insert)), &QAction::triggered, this,
          &ListsTab::add);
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
  connect(addCommand(kMoveUp, "tepaga", {}), &QAction::triggered, this, &ListsTab::moveUp);
  connect(addCommand(kMoveDown, "pastga", {}), &QAction::triggered, this, &ListsTab::moveDown);
  for (QToolButton* button : buttons_) column->addWidget(button);
  column->addStretch(1);
  return strip;
}

void ListsTab::retranslate() {
  for (int k = 0; k < kListKindCount; ++k)
    listButtons_[static_cast<std::size_t>(k)]->setText(
        texts_.text(listLayout(static_cast<ListKind>(k)).titleLine));
  lcaption->setText(texts_.text(listLayout(kind_).titleLine));
  Efind->setPlaceholderText(texts_.text(lines::kListSearchHint));
  const int captions[kCommandCount] = {lines::kHintNewRecord,     lines::kListPasteNames,
                                       lines::kListEdit,          lines::kHintDeleteRecord,
                                       lines::kAvailabilityTitle, lines::kListRecolourTeachers,
                                       lines::kListMoveUp,        lines::kListMoveDown};
  for (int c = 0; c < kCommandCount; ++c) {
    QAction* action = actions_[static_cast<std::size_t>(c)];
    action->setText(texts_.text(captions[c]));
    action->setToolTip(action->shortcut().isEmpty()
                           ? action->text()
                           : action->text() + QStringLiteral(" (") +
                                 action->shortcut().toString(QKeySequence::NativeText) +
                                 QLatin1Char(')'));
  }
  refill();
}

void ListsTab::reloadPictures() {
  for (int k = 0; k < kListKindCount; ++k)
    listButtons_[static_cast<std::size_t>(k)]->setIcon(
        QIcon(icons_.picture(QString::fromLatin1(kListPictures[k]))));
  const char* const pictures[kCommandCount] = {
      "24x24/qushish.bmp",   "24x24/quyish.bmp",   "24x24/taxrirlash.bmp", "24x24/uchirish.bmp",
      "24x24/ish_vaqti.bmp", "24x24/avtorang.bmp", "16x16/tepaga.bmp",     "16x16/pastga.bmp"};
  for (int c = 0; c < kCommandCount; ++c)
    actions_[static_cast<std::size_t>(c)]->setIcon(
        QIcon(icons_.picture(QString::fromLatin1(pictures[c]))));
}

int ListsTab::rows() const { return project_.count(table()); }

void ListsTab::showList(ListKind kind) {
  kind_ = kind;
  for (int k = 0; k < kListKindCount; ++k)
    listButtons_[static_cast<std::size_t>(k)]->setChecked(static_cast<ListKind>(k) == kind);
  lcaption->setText(texts_.text(listLayout(kind).titleLine));
  search_.reset();
  showSearchFailed(false);
  refill();
  // The remembered row, or row 1 when the list has become shorter.
  int& remembered = remembered_[static_cast<std::size_t>(kind)];
  if (remembered < 1 || remembered > rows()) remembered = 1;
  grid_->selectRow(remembered);
  // The keys of the commands work at once.
  grid_->setFocus(Qt::OtherFocusReason);
}

void ListsTab::refill() {
  if (grid_ == nullptr || appending_) return;
  // Loads are derived from the lessons: they are counted afresh whenever the lists are filled.
  project_.recomputeLoads();
  grid_->showList(kind_, rows());
  const QString total = texts_.text(lines::kTotalLabel) + QLatin1Char(' ') +
                        QString::number(rows()) + QLatin1Char(' ') +
                        texts_.text(lines::kTotalItemsUnit);
  if (Ljami->text() != total) Ljami->setText(total);
  updateToolStrip();
}

void ListsTab::updateToolStrip() {
  const int count = rows();
  // An empty list offers adding; one record its editing; two or more their order as well.
  for (const Command c : {kEdit, kDelete, kAvailability}) buttons_[c]->setVisible(count >= 1);
  for (const Command c : {kMoveUp, kMoveDown}) buttons_[c]->setVisible(count >= 2);
  for (const Command c : {kEdit, kAvailability, kMoveUp, kMoveDown})
    actions_[c]->setEnabled(count >= 1);
  // Colours are the teachers' own: the command is there only on their list.
  const bool teachers = kind_ == ListKind::Teachers;
  buttons_[kRecolour]->setVisible(teachers && count >= 1);
  actions_[kRecolour]->setVisible(teachers);
  actions_[kRecolour]->setEnabled(teachers && count >= 1);
}

// --- Commands ---

template <class Record>
bool ListsTab::runEditor(Record& record) {
  const auto dialog = makeEditor(project_, texts_, record, this);
  if (dialog->exec() != QDialog::Accepted) return false;
  record = dialog->record();
  return true;
}

bool ListsTab::tableFull() {
  const auto [limit, message] = visitTable(project_.image(), table(), [](auto t) {
    return std::pair{t.limit, t.fullMessage};
  });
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
  if (project_.append(record)) grid_->selectRow(rows());
}

template <class Record>
void ListsTab::editRecord(int slot) {
  Record record = tableAccess<Record>(project_.image()).records[slot];
  if (runEditor(record)) project_.replace(slot, record);
}

void ListsTab::add() {
  withRecordOf(kind_, [this](auto type) { addRecord<typename decltype(type)::type>(); });
}

void ListsTab::edit() {
  const int slot = grid_->currentRow();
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
    const QString stored = QString::fromStdString(loadText(record.name));
    storeText(record.shortName, leadingCharacters(stored, shortLength).toStdString());
    // A full table says so once and keeps what was appended before it.
    if (!project_.append(record)) break;
  }
}

void ListsTab::pasteNames(const QString& text) {
  QStringList names;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString name = cleanName(line).trimmed();
    if (!name.isEmpty()) names << name;
  }
  if (names.isEmpty()) return;
  const std::string question = texts_.table().line(lines::kPasteQuestionHead) +
                               std::to_string(names.size()) +
                               texts_.table().line(lines::kPasteQuestionTail);
  if (!project_.prompter().confirm(question)) return;
  appending_ = true;
  withRecordOf(kind_, [&](auto type) { appendNames<typename decltype(type)::type>(names); });
  appending_ = false;
  refill();
  grid_->selectRow(rows());
}

void ListsTab::deleteSelected() {
  if (rows() == 0) {
    project_.prompter().message(texts_.table().line(lines::kNothingToDelete),
                                Severity::Information);
    return;
  }
  // Ids first: the slots below move up with every record deleted.
  std::vector<int> ids;
  for (int slot = grid_->selectionTop(); slot <= grid_->selectionBottom(); ++slot)
    ids.push_back(project_.idAt(table(), slot));
  const DeletionCost cost = deletionCost(project_.image(), project_.ids(), table(), ids);
  QString question = texts_.text(lines::kDeleteRowsQuestion);
  if (!cost.none())
    question += QLatin1Char('\n') + texts_.text(lines::kDeleteCost)
                                        .arg(cost.lessons)
                                        .arg(cost.placements)
                                        .arg(cost.substitutions);
  if (!project_.prompter().confirm(question.toStdString())) return;
  const int top = grid_->selectionTop();
  project_.removeAll(table(), ids);
  grid_->selectRow(std::min(top, rows()));
}

void ListsTab::editAvailability() {
  const int slot = grid_->currentRow();
  if (slot < 1 || slot > rows()) return;
  jadvalon::editAvailability(project_, texts_, icons_, kind_, slot, this);
  grid_->setFocus(Qt::OtherFocusReason);
}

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
  if (top < 1 || bottom >= rows()) return;
  const bool currentAtBottom = grid_->currentRow() == bottom;
  project_.moveDown(table(), top, bottom);
  grid_->selectRange(currentAtBottom ? top + 1 : bottom + 1,
                     currentAtBottom ? bottom + 1 : top + 1);
}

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

bool ListsTab::eventFilter(QObject* watched, QEvent* event) {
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
  switch (spot) {
    case ListHotSpot::Availability:
      editAvailability();
      break;
    case ListHotSpot::Shift:
      if (kind_ == ListKind::Classes) chooseShift(row);
      break;
    case ListHotSpot::Branch:
      if (kind_ == ListKind::Classes) chooseBranch(row);
      break;
    case ListHotSpot::GapsFlag:
    case ListHotSpot::ParallelFlag:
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
  for (int slot = 1; slot <= rows(); ++slot) {
    ids.push_back(project_.idAt(Table::Teachers, slot));
    colours.push_back(newRecord<TUqituvchi>(project_).colour);
  }
  // One change of the whole list: one event, and the project is modified.
  auto edit = project_.scopedEdit(change::RecordsChanged{Table::Teachers, ids});
  for (int slot = 1; slot <= static_cast<int>(colours.size()); ++slot)
    edit.image().teachers[slot].colour = colours[static_cast<std::size_t>(slot - 1)];
}

void ListsTab::chooseShift(int slot) {
  if (slot < 1 || slot > rows()) return;
  TSinf schoolClass = project_.image().classes[slot];
  QStringList shifts;
  for (int s = 0; s < lines::kShiftCount; ++s) shifts << texts_.text(lines::kShiftNameFirst + s);
  const QString title = QString::fromStdString(loadText(schoolClass.name)) + QStringLiteral(" (") +
                        QString::fromStdString(loadText(schoolClass.shortName)) + QLatin1Char(')') +
                        texts_.text(lines::kShiftChooserTitleTail);
  ChoiceDialog dialog(texts_, title, shifts, schoolClass.shift - 1, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The class takes the shift's grid as the school tab now has it, as its editor does.
  schoolClass.shift = static_cast<std::uint8_t>(dialog.chosen() + 1);
  std::copy(&project_.image().header.shifts[dialog.chosen()].grid[0][0],
            &project_.image().header.shifts[dialog.chosen()].grid[0][0] + kGridCells,
            &schoolClass.grid[0][0]);
  schoolClass.availableCount = countAvailable(schoolClass.grid);
  project_.replace(slot, schoolClass);
}

void ListsTab::chooseBranch(int slot) {
  if (slot < 1 || slot > rows()) return;
  TSinf schoolClass = project_.image().classes[slot];
  QStringList branches;
  for (int b = 0; b < lines::kBranchNameCount; ++b)
    branches << texts_.text(lines::kBranchNameFirst + b);
  ChoiceDialog dialog(texts_, texts_.text(lines::kBranchChooserTitle), branches, schoolClass.branch,
                      this);
  if (dialog.exec() != QDialog::Accepted) return;
  schoolClass.branch = static_cast<std::uint8_t>(dialog.chosen());
  project_.replace(slot, schoolClass);
}

void ListsTab::toggleTeacherFlag(int slot, bool gaps) {
  if (slot < 1 || slot > rows()) return;
  TUqituvchi teacher = project_.image().teachers[slot];
  std::uint8_t& flag = gaps ? teacher.gapsFlag : teacher.parallelFlag;
  flag = flag != 0 ? 0 : 1;
  project_.replace(slot, teacher);
}

}  // namespace jadvalon
