// The timetable board tab.
#include "board/timetable_tab.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <type_traits>
#include <variant>

#include "app/style_manager.h"
#include "app/ui_texts.h"
#include "board/board_commands.h"
#include "board/board_glyphs.h"
#include "board/entity_combo.h"
#include "board/floating_tile.h"
#include "board/generator_runner.h"
#include "board/info_panel.h"
#include "board/lesson_palette.h"
#include "board/school_grid.h"
#include "board/search_commands.h"
#include "board/status_panel.h"
#include "board/tf_konflikt.h"
#include "board/week_grid.h"
#include "generator/run_control.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "model/project.h"

namespace jadvalon {
namespace {

// The custom colours `fon_rang` offers first; the first and the last are those of the form the
// program was first made with (written there as Windows colours, blue first), the others a
// light range between them.
const QColor kCustomColours[16] = {
    QColor(0x96, 0xFF, 0x96), QColor(0xFF, 0xFF, 0x96), QColor(0xFF, 0xD2, 0x96),
    QColor(0xFF, 0xB4, 0xB4), QColor(0xFF, 0xB4, 0xE6), QColor(0xDC, 0xB4, 0xFF),
    QColor(0xB4, 0xC8, 0xFF), QColor(0xB4, 0xF0, 0xFF), QColor(0xC8, 0xFF, 0xDC),
    QColor(0xE6, 0xFF, 0xB4), QColor(0xF0, 0xE6, 0xC8), QColor(0xE6, 0xE6, 0xE6),
    QColor(0xD2, 0xE6, 0xF0), QColor(0xF0, 0xD2, 0xD2), QColor(0xDC, 0xDC, 0xFF),
    QColor(0xC8, 0xD8, 0xF9)};

// A sunken line between toolbar groups. Vertical lines separate buttons in a row; horizontal ones
// separate buttons in a column.
QFrame* separator(QWidget* parent, bool vertical) {
  auto* line = new QFrame(parent);
  line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// Signals are blocked while the state is set, so handlers on toggled (spgradient1, spcursor,
// spmaxmin) do not run when the tab sets a button's state itself.
void check(QToolButton* button, bool on) {
  const QSignalBlocker block(button);
  button->setChecked(on);
}

}  // namespace

// The tab wires the board together. The views, palette, combo and info panel share state_ and
// names_. BoardController takes all mouse input and conflict drops, BoardCommands runs the toolbar
// and menu commands, and project events come back through projectChanged.
TimetableTab::TimetableTab(Project& project, const UiTexts& texts, StyleManager& styles,
                           const IconSet& icons, QWidget* window, QWidget* parent)
    : QWidget(parent),
      project_(project),
      texts_(texts),
      styles_(styles),
      icons_(icons),
      window_(window) {
  setObjectName(QStringLiteral("TabSheet3"));
  names_.refresh(project_);
  // Tiles start in the tab's own font; the zoom then sets the point size.
  state_.tiles.font = font();

  // The hidden combo holds the current view kind: 0 classes, 1 teachers, 2 rooms. setViewKind
  // writes it with signals blocked, and other code reads it back.
  Ctip = new QComboBox(this);
  Ctip->setObjectName(QStringLiteral("Ctip"));
  Ctip->addItems({QString(), QString(), QString()});
  Ctip->hide();

  dr = new SchoolGrid(project_, state_, names_, this);
  dre = new WeekGrid(project_, state_, names_, texts_, this);
  fd = new LessonPalette(project_, state_, names_, this);
  ce = new EntityCombo(project_, state_, names_, this);
  info_ = new InfoPanel(state_, this);
  // The floating tile and the conflict dialog are parented to the main window when there is one,
  // so they can cover the whole window and not only the tab.
  QWidget* overlayParent = window_ != nullptr ? window_ : this;
  fdarscha = new FloatingTile(state_, overlayParent);
  Fkonflikt = new TFkonflikt(texts_, state_.tiles, overlayParent);
  status_ = new StatusPanel();
  runner_ = new GeneratorRunner(project_, texts_, window_);
  runner_->setParent(this);

  // The controller is created after every view exists, because it receives all of them together
  // with the conflict dialog.
  controller_ = new BoardController(project_, state_, names_, {dr, dre, fd, ce, info_, fdarscha},
                                    *Fkonflikt, this);
  // Room scores during drops are delegated to the generator runner with all six arguments
  // unchanged.
  controller_->setRoomScore([this](int l, int d, int p, int k, int g, int c) {
    return runner_->roomScore(l, d, p, k, g, c);
  });
  commands_ = new BoardCommands(project_, state_, *controller_, this);
  // Mouse input on the school grid, the week grid and the palette goes to the controller. The
  // destructor unhooks it again.
  dr->setMouseHandler(controller_);
  dre->setMouseHandler(controller_);
  fd->setMouseHandler(controller_);

  auto* left = new QWidget(this);
  auto* leftLayout = new QHBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->setSpacing(2);
  leftLayout->addWidget(buildViewSwitch());
  auto* centre = new QVBoxLayout;
  centre->setSpacing(2);
  centre->addWidget(buildToolbar());
  auto* gridRow = new QHBoxLayout;
  gridRow->setSpacing(2);
  gridRow->addWidget(dr, 1);
  gridRow->addWidget(buildStrip());
  centre->addLayout(gridRow, 1);
  leftLayout->addLayout(centre, 1);

  QWidget* right = buildRightSide();
  right->setMinimumWidth(270);
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("Splitter1"));
  splitter_->addWidget(left);
  splitter_->addWidget(right);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  // The right side cannot be collapsed. The left side takes every extra width.
  splitter_->setCollapsible(1, false);
  splitter_->setSizes({760, 330});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(splitter_);
  // The popup is built after commands_ exists, because its actions connect to it.
  buildPopup();

  connect(status_->columnWidth(), &QSlider::valueChanged, this, &TimetableTab::setColumnStep);
  connect(status_->rowHeight(), &QSlider::valueChanged, this, &TimetableTab::setRowStep);
  // Zoom requests from the controller (for example from the wheel) arrive as step deltas and go
  // through the same clamping setters as the buttons.
  connect(controller_, &BoardController::rowZoomRequested, this,
          [this](int delta) { setRowStep(state_.rowStep + delta); });
  connect(controller_, &BoardController::columnZoomRequested, this,
          [this](int delta) { setColumnStep(state_.columnStep + delta); });
  connect(controller_, &BoardController::weekZoomRequested, this,
          [this](int delta) { setWeekZoom(state_.weekStep + delta); });
  connect(controller_, &BoardController::popupRequested, this, &TimetableTab::showPopup);
  connect(ce, &EntityCombo::entityChosen, controller_, &BoardController::entityChosenInCombo);
  // The board takes whether rooms are considered from the options the run starts with, and
  // repaints.
  connect(runner_, &GeneratorRunner::runStarted, this, [this] {
    state_.considerRooms = runner_->runControl().options().considerRooms;
    repaintViews();
  });
  connect(&texts_, &UiTexts::changed, this, &TimetableTab::retranslate);
  connect(&icons_, &IconSet::changed, this, &TimetableTab::reloadPictures);
  connect(&styles_, &StyleManager::boardColoursChanged, this, [this] {
    takeColours();
    reloadPictures();
    repaintViews();
  });
  subscription_ = project_.subscribe([this](const ChangeEvent& event) { projectChanged(event); });

  // These colours are set as the process-wide custom colours of QColorDialog, so fon_rang offers
  // them first.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, kCustomColours[i]);
  takeColours();
  retranslate();
  reloadPictures();
  // Both grids start at the default zoom step.
  setSchoolZoom(kDefaultZoomStep);
  setWeekZoom(kDefaultZoomStep);
  // The centre alignment button starts pressed, matching the Centre alignment TileStyle starts
  // with.
  check(spurta, true);
  updateToolbarVisibility();
  updateUndoButtons();
}

TimetableTab::~TimetableTab() {
  // Unsubscribing first means no project event reaches the tab while it is being taken apart.
  subscription_.reset();
  // The views' mouse handler is cleared before the controller, a child of the tab, is destroyed.
  for (GridView* grid : {static_cast<GridView*>(dr), static_cast<GridView*>(dre)})
    grid->setMouseHandler(nullptr);
  fd->setMouseHandler(nullptr);
  // The status panel, the floating tile and the conflict dialog live in the main window but
  // belong to the board.
  delete status_.data();
  // These widgets are not children of the tab: the status panel has no parent, and the other two
  // belong to the window. The tab deletes them itself.
  delete fdarscha.data();
  delete Fkonflikt.data();
}

QToolButton* TimetableTab::button(const char* name, bool checkable) {
  auto* result = new QToolButton(this);
  result->setObjectName(QString::fromLatin1(name));
  result->setAutoRaise(true);
  result->setCheckable(checkable);
  result->setIconSize(QSize(20, 20));
  // NoFocus keeps the keyboard focus where it was, so Escape and the board shortcuts keep working
  // after a button is clicked.
  result->setFocusPolicy(Qt::NoFocus);
  return result;
}

// Builds two panels with the same three view buttons: large ones with text, and small ones with
// icons only. The arrow buttons swap which panel is shown. setViewKind keeps both sets checked
// alike.
QWidget* TimetableTab::buildViewSwitch() {
  auto* holder = new QWidget(this);
  auto* holderLayout = new QVBoxLayout(holder);
  holderLayout->setContentsMargins(0, 0, 0, 0);
  Pmax = new QFrame(holder);
  Pmax->setObjectName(QStringLiteral("Pmax"));
  Pmax->setFrameShape(QFrame::StyledPanel);
  Pmin = new QFrame(holder);
  Pmin->setObjectName(QStringLiteral("Pmin"));
  Pmin->setFrameShape(QFrame::StyledPanel);
  auto large = [&](const char* name, int kind) {
    QToolButton* b = button(name, true);
    b->setParent(Pmax);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIconSize(QSize(32, 32));
    b->setMinimumWidth(84);
    connect(b, &QToolButton::clicked, this, [this, kind] { setViewKind(kind); });
    return b;
  };
  auto small = [&](const char* name, int kind) {
    QToolButton* b = button(name, true);
    b->setParent(Pmin);
    b->setIconSize(QSize(24, 24));
    connect(b, &QToolButton::clicked, this, [this, kind] { setViewKind(kind); });
    return b;
  };
  Spsmax = large("Spsmax", 0);
  Spumax = large("Spumax", 1);
  Spxmax = large("Spxmax", 2);
  Spsmin = small("Spsmin", 0);
  Spumin = small("Spumin", 1);
  Spxmin = small("Spxmin", 2);
  BitBtn1 = button("BitBtn1");
  BitBtn1->setParent(Pmax);
  BitBtn1->setText(QStringLiteral("<"));
  BitBtn2 = button("BitBtn2");
  BitBtn2->setParent(Pmin);
  BitBtn2->setText(QStringLiteral(">"));
  auto* maxLayout = new QVBoxLayout(Pmax);
  maxLayout->setContentsMargins(2, 2, 2, 2);
  for (QToolButton* b : {Spsmax, Spumax, Spxmax}) maxLayout->addWidget(b);
  maxLayout->addStretch(1);
  maxLayout->addWidget(BitBtn1, 0, Qt::AlignRight);
  auto* minLayout = new QVBoxLayout(Pmin);
  minLayout->setContentsMargins(1, 2, 1, 2);
  for (QToolButton* b : {Spsmin, Spumin, Spxmin}) minLayout->addWidget(b);
  minLayout->addStretch(1);
  minLayout->addWidget(BitBtn2);
  Pmin->hide();
  connect(BitBtn1, &QToolButton::clicked, this, [this] {
    Pmax->hide();
    Pmin->show();
  });
  connect(BitBtn2, &QToolButton::clicked, this, [this] {
    Pmin->hide();
    Pmax->show();
  });
  holderLayout->addWidget(Pmax);
  holderLayout->addWidget(Pmin);
  return holder;
}

QWidget* TimetableTab::buildToolbar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("drToolbar"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  cu1 = new QComboBox(bar);
  cu1->setObjectName(QStringLiteral("cu1"));
  // The zoom steps' texts fill the combo, so combo index and zoom step are the same number.
  for (const ZoomStep& step : kZoomSteps) cu1->addItem(QString::fromLatin1(step.text));
  cu1->setFocusPolicy(Qt::NoFocus);
  spmin = button("spmin");
  sp100p1 = button("sp100p1");
  spmax = button("spmax");
  spchap = button("spchap", true);
  spurta = button("spurta", true);
  spung = button("spung", true);
  spround1 = button("spround1", true);
  sprect1 = button("sprect1", true);
  spgradient1 = button("spgradient1", true);
  Sprang = button("Sprang", true);
  spcursor = button("spcursor", true);
  spmaxmin = button("spmaxmin", true);
  row->addWidget(cu1);
  for (QToolButton* b : {spmin, sp100p1, spmax}) row->addWidget(b);
  // Each group starts with a separator. Both the separator and the buttons go into
  // placementTools_, which are shown only while the project has placements.
  auto addGroup = [&](std::initializer_list<QToolButton*> buttons) {
    QFrame* line = separator(bar, true);
    row->addWidget(line);
    placementTools_.push_back(line);
    for (QToolButton* b : buttons) {
      row->addWidget(b);
      placementTools_.push_back(b);
    }
  };
  addGroup({spchap, spurta, spung});
  addGroup({spround1, sprect1, spgradient1});
  addGroup({Sprang, spcursor});
  addGroup({spmaxmin});
  row->addStretch(1);

  connect(cu1, &QComboBox::activated, this, &TimetableTab::setSchoolZoom);
  // max(0, ...) covers a combo with no current index. setSchoolZoom clamps the result, so stepping
  // below the first step stays there.
  connect(spmin, &QToolButton::clicked, this,
          [this] { setSchoolZoom(std::max(0, cu1->currentIndex()) - 1); });
  connect(spmax, &QToolButton::clicked, this,
          [this] { setSchoolZoom(std::max(0, cu1->currentIndex()) + 1); });
  connect(sp100p1, &QToolButton::clicked, this, [this] { setSchoolZoom(kDefaultZoomStep); });
  // The three alignment buttons act as one choice: only the pressed one stays checked.
  auto align = [this](QToolButton* pressed, TileAlignment alignment) {
    for (QToolButton* b : {spchap, spurta, spung}) check(b, b == pressed);
    state_.tiles.alignment = alignment;
    repaintViews();
  };
  connect(spchap, &QToolButton::clicked, this,
          [this, align] { align(spchap, TileAlignment::Left); });
  connect(spurta, &QToolButton::clicked, this,
          [this, align] { align(spurta, TileAlignment::Centre); });
  connect(spung, &QToolButton::clicked, this,
          [this, align] { align(spung, TileAlignment::Right); });
  // Rounded and rectangle exclude each other, but both may be off. Clicking the pressed rounded
  // button again unchecks it and gives Plain.
  auto shape = [this](QToolButton* clicked, QToolButton* other, TileShape pressedShape) {
    check(other, false);
    state_.tiles.shape = clicked->isChecked() ? pressedShape : TileShape::Plain;
    repaintViews();
  };
  connect(spround1, &QToolButton::clicked, this,
          [this, shape] { shape(spround1, sprect1, TileShape::Rounded); });
  connect(sprect1, &QToolButton::clicked, this,
          [this, shape] { shape(sprect1, spround1, TileShape::Rectangle); });
  connect(spgradient1, &QToolButton::toggled, this, [this](bool on) {
    state_.tiles.gradient = on;
    repaintViews();
  });
  connect(Sprang, &QToolButton::clicked, this, &TimetableTab::toggleBackground);
  connect(spcursor, &QToolButton::toggled, this, [this](bool on) { state_.jumpToCursor = on; });
  // The board is rebuilt for the current view kind after the window's screen mode changes.
  connect(spmaxmin, &QToolButton::toggled, this, [this](bool on) {
    emit fullScreenRequested(on);
    setViewKind(Ctip->currentIndex());
  });
  return bar;
}

QWidget* TimetableTab::buildStrip() {
  auto* strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("drStrip"));
  auto* column = new QVBoxLayout(strip);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(1);
  spprint1 = button("spprint1");
  spgenerator = button("spgenerator");
  spqulf1 = button("spqulf1");
  spkalit1 = button("spkalit1");
  spclear1 = button("spclear1");
  Spish_vaqti = button("Spish_vaqti");
  Spavtorang = button("Spavtorang");
  sportga = button("sportga");
  spolga = button("spolga");
  for (QToolButton* b :
       {spprint1, spgenerator, spqulf1, spkalit1, spclear1, Spish_vaqti, Spavtorang}) {
    b->setIconSize(QSize(24, 24));
    column->addWidget(b);
  }
  QFrame* line = separator(strip, false);
  column->addWidget(line);
  for (QToolButton* b : {sportga, spolga}) {
    b->setIconSize(QSize(24, 24));
    column->addWidget(b);
  }
  column->addStretch(1);
  // These strip buttons hide with the toolbar groups when there are no placements. The print,
  // generator, availability and undo buttons stay shown.
  placementTools_.insert(placementTools_.end(), {spqulf1, spkalit1, spclear1, Spavtorang});
  // Printing needs the program's folder and desktop (setPrintDesk).
  spprint1->hide();
  connect(spprint1, &QToolButton::clicked, this, [this] { openPrintDialog(false); });
  connect(Spish_vaqti, &QToolButton::clicked, this, &TimetableTab::requestAvailability);
  connect(spgenerator, &QToolButton::clicked, runner_, &GeneratorRunner::showOptions);
  connect(spqulf1, &QToolButton::clicked, this, [this] { commands_->lockAll(true); });
  connect(spkalit1, &QToolButton::clicked, this, [this] { commands_->lockAll(false); });
  connect(spclear1, &QToolButton::clicked, this, &TimetableTab::clearAll);
  connect(Spavtorang, &QToolButton::clicked, commands_, &BoardCommands::recolourTeachers);
  connect(sportga, &QToolButton::clicked, commands_, &BoardCommands::undo);
  connect(spolga, &QToolButton::clicked, commands_, &BoardCommands::redo);
  return strip;
}

QWidget* TimetableTab::buildRightSide() {
  auto* side = new QWidget(this);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);
  auto* top = new QHBoxLayout;
  top->setSpacing(2);
  cu2 = new QComboBox(side);
  cu2->setObjectName(QStringLiteral("cu2"));
  for (const ZoomStep& step : kZoomSteps) cu2->addItem(QString::fromLatin1(step.text));
  cu2->setFocusPolicy(Qt::NoFocus);
  sp100p2 = button("sp100p2");
  ce->setMinimumWidth(140);
  top->addWidget(ce, 1);
  top->addWidget(cu2);
  top->addWidget(sp100p2);
  column->addLayout(top);

  auto* weekRow = new QHBoxLayout;
  weekRow->setSpacing(2);
  weekRow->addWidget(dre, 1);
  auto* strip = new QVBoxLayout;
  strip->setSpacing(1);
  spprint2 = button("spprint2");
  spqulf2 = button("spqulf2");
  spkalit2 = button("spkalit2");
  spclear2 = button("spclear2");
  for (QToolButton* b : {spprint2, spqulf2, spkalit2, spclear2}) strip->addWidget(b);
  strip->addStretch(1);
  weekRow->addLayout(strip);
  column->addLayout(weekRow);
  column->addWidget(fd, 1);
  column->addWidget(info_);
  // The week grid takes all the width but no more height than it asks for. The palette below takes
  // the remaining height.
  dre->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  placementTools_.insert(placementTools_.end(), {spqulf2, spkalit2, spclear2});
  spprint2->hide();
  connect(spprint2, &QToolButton::clicked, this, [this] { openPrintDialog(true); });

  connect(cu2, &QComboBox::activated, this, &TimetableTab::setWeekZoom);
  connect(sp100p2, &QToolButton::clicked, this, [this] { setWeekZoom(kDefaultZoomStep); });
  connect(spqulf2, &QToolButton::clicked, this, [this] { commands_->lockEntity(true); });
  connect(spkalit2, &QToolButton::clicked, this, [this] { commands_->lockEntity(false); });
  connect(spclear2, &QToolButton::clicked, commands_, &BoardCommands::clearEntity);
  return side;
}

// All the menu items are created here. showPopup picks which of them are shown for the cell that
// was clicked.
void TimetableTab::buildPopup() {
  Popup = new QMenu(this);
  Popup->setObjectName(QStringLiteral("Popup"));
  auto item = [this](const char* name) {
    QAction* action = Popup->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  N14 = item("N14");
  N24 = item("N24");
  N33 = item("N33");
  N44 = item("N44");
  N52 = item("N52");
  N62 = item("N62");
  connect(N14, &QAction::triggered, this, [this] { commands_->lockEntity(true); });
  connect(N24, &QAction::triggered, this, [this] { commands_->lockEntity(false); });
  connect(N33, &QAction::triggered, commands_, &BoardCommands::clearEntity);
  connect(N44, &QAction::triggered, this,
          [this] { commands_->lockPlacement(popupTarget_.placement, true); });
  connect(N52, &QAction::triggered, this,
          [this] { commands_->lockPlacement(popupTarget_.placement, false); });
  connect(N62, &QAction::triggered, this,
          [this] { commands_->removePlacement(popupTarget_.placement); });
  substitute_ = item("substitute");
  connect(substitute_, &QAction::triggered, this, [this] {
    // The substitute request carries the selected teacher only in the teacher view; in other views
    // it carries 0.
    emit substitutionRequested(popupTarget_.placement,
                               state_.kind == ResourceKind::Teacher ? state_.selected() : 0);
  });
  // The search works on the whole timetable, so its commands are offered wherever the menu
  // opens.
  Popup->addSeparator();
  searchComplete_ = item("searchComplete");
  searchRepair_ = item("searchRepair");
  // A found entity is shown on the board through showFound.
  const SelectEntity select = [this](const FoundEntity& found) { showFound(found); };
  connect(searchComplete_, &QAction::triggered, this,
          [this, select] { completeAndImprove(window_, project_, texts_, select); });
  connect(searchRepair_, &QAction::triggered, this,
          [this, select] { repairAfterChange(window_, project_, texts_, select); });

  // The hidden items: shortcuts of the board only, acting while the focus is on it.
  auto hidden = [this](const char* name, const char* caption, const QKeySequence& keys) {
    auto* action = new QAction(QString::fromLatin1(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    return action;
  };
  Print1 = hidden("Print1", "Print", QKeySequence(Qt::CTRL | Qt::Key_P));
  Generator1 = hidden("Generator1", "Generator", QKeySequence(Qt::CTRL | Qt::Key_G));
  Qulflash1 = hidden("Qulflash1", "Qulflash", QKeySequence(Qt::CTRL | Qt::Key_Q));
  Kalit1 = hidden("Kalit1", "Kalit", QKeySequence(Qt::CTRL | Qt::Key_K));
  Ishvaqti1 = hidden("Ishvaqti1", "Ish vaqti", QKeySequence(Qt::CTRL | Qt::Key_I));
  Avtorang1 = hidden("Avtorang1", "Avtorang", QKeySequence(Qt::CTRL | Qt::Key_C));
  // Ctrl+T is the main menu's (N51), which clears through the board as well: a second owner of
  // the key would make it ambiguous, so this item keeps the key without claiming it.
  ozalash1 = new QAction(QStringLiteral("Tozalash"), this);
  ozalash1->setObjectName(QStringLiteral("ozalash1"));
  ozalash1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  // Printing stays disabled until setPrintDesk gives it a folder and a way to open documents.
  Print1->setEnabled(false);
  connect(Print1, &QAction::triggered, this, [this] { openPrintDialog(false); });
  connect(Ishvaqti1, &QAction::triggered, this, &TimetableTab::requestAvailability);
  connect(Generator1, &QAction::triggered, runner_, &GeneratorRunner::showOptions);
  connect(Qulflash1, &QAction::triggered, this, [this] { commands_->lockAll(true); });
  connect(Kalit1, &QAction::triggered, this, [this] { commands_->lockAll(false); });
  connect(ozalash1, &QAction::triggered, this, &TimetableTab::clearAll);
  connect(Avtorang1, &QAction::triggered, commands_, &BoardCommands::recolourTeachers);
  // Undo and redo with the keys every program uses (Escape lets go of the lesson in hand: see
  // keyPressEvent).
  QAction* undo = hidden("undoShortcut", "Undo", QKeySequence::Undo);
  QAction* redo = hidden("redoShortcut", "Redo", QKeySequence::Redo);
  connect(undo, &QAction::triggered, commands_, &BoardCommands::undo);
  connect(redo, &QAction::triggered, commands_, &BoardCommands::redo);
}

void TimetableTab::keyPressEvent(QKeyEvent* event) {
  // Escape reaches the board only when no control of it wanted the key; as a shortcut it would
  // take the key from the dialogs over the window as well.
  if (event->key() == Qt::Key_Escape && !state_.hand.empty()) {
    // Letting go of the lesson in hand consumes the key. Without a lesson in hand, Escape goes on
    // to the base class.
    controller_->emptyHand();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TimetableTab::retranslate() {
  const UiTexts& t = texts_;
  // The hidden combo's three items follow the same order as the view buttons and ResourceKind.
  Ctip->setItemText(0, t.text(lines::kViewKindClasses));
  Ctip->setItemText(1, t.text(lines::kViewKindTeachers));
  Ctip->setItemText(2, t.text(lines::kViewKindRooms));
  Spsmax->setText(t.text(lines::kViewClasses));
  Spumax->setText(t.text(lines::kViewTeachers));
  Spxmax->setText(t.text(lines::kViewRooms));
  Spsmin->setToolTip(t.text(lines::kViewClasses));
  Spumin->setToolTip(t.text(lines::kViewTeachers));
  Spxmin->setToolTip(t.text(lines::kViewRooms));
  spgenerator->setToolTip(t.text(lines::kHintGenerator));
  Spish_vaqti->setToolTip(t.text(lines::kAvailabilityTitle));
  spmin->setToolTip(t.text(lines::kHintZoomOut));
  spmax->setToolTip(t.text(lines::kHintZoomIn));
  N14->setText(t.text(lines::kPopupLockColumn));
  N24->setText(t.text(lines::kPopupUnlockColumn));
  N33->setText(t.text(lines::kPopupClearColumn));
  N44->setText(t.text(lines::kPopupLockPlacement));
  N52->setText(t.text(lines::kPopupUnlockPlacement));
  N62->setText(t.text(lines::kPopupRemovePlacement));
  substitute_->setText(t.text(lines::kPopupSubstitute));
  searchComplete_->setText(t.text(lines::kSearchCompleteTitle));
  searchRepair_->setText(t.text(lines::kSearchRepairTitle));
  // The day names of the language head the week grid.
  dre->viewport()->update();
}

void TimetableTab::reloadPictures() {
  auto picture = [this](const char* path) {
    return QIcon(icons_.picture(QString::fromLatin1(path)));
  };
  Spsmax->setIcon(picture("32x32/sinf.bmp"));
  Spumax->setIcon(picture("32x32/uqituvchi.bmp"));
  Spxmax->setIcon(picture("32x32/xona.bmp"));
  Spsmin->setIcon(picture("32x32/sinf.bmp"));
  Spumin->setIcon(picture("32x32/uqituvchi.bmp"));
  Spxmin->setIcon(picture("32x32/xona.bmp"));
  spmin->setIcon(picture("24x24/kichraytirish.bmp"));
  spmax->setIcon(picture("24x24/kattalash.bmp"));
  sp100p1->setIcon(picture("24x24/asl_olcham.bmp"));
  sp100p2->setIcon(picture("24x24/asl_olcham.bmp"));
  spprint1->setIcon(picture("24x24/print.bmp"));
  spprint2->setIcon(picture("24x24/print.bmp"));
  spgenerator->setIcon(picture("24x24/generator.bmp"));
  spqulf1->setIcon(picture("24x24/qulf.bmp"));
  spqulf2->setIcon(picture("24x24/qulf.bmp"));
  spkalit1->setIcon(picture("24x24/kalit.bmp"));
  spkalit2->setIcon(picture("24x24/kalit.bmp"));
  spclear1->setIcon(picture("24x24/tozalash.bmp"));
  spclear2->setIcon(picture("24x24/tozalash.bmp"));
  Spish_vaqti->setIcon(picture("24x24/ish_vaqti.bmp"));
  Spavtorang->setIcon(picture("24x24/avtorang.bmp"));
  sportga->setIcon(picture("24x24/ortga.bmp"));
  spolga->setIcon(picture("24x24/olga.bmp"));
  // The drawn glyphs use the palette's text colour, so they are redrawn whenever the pictures are
  // reloaded.
  const QColor ink = palette().color(QPalette::WindowText);
  spchap->setIcon(boardGlyph(BoardGlyph::AlignLeft, ink));
  spurta->setIcon(boardGlyph(BoardGlyph::AlignCentre, ink));
  spung->setIcon(boardGlyph(BoardGlyph::AlignRight, ink));
  spround1->setIcon(boardGlyph(BoardGlyph::RoundedTile, ink));
  sprect1->setIcon(boardGlyph(BoardGlyph::RectangleTile, ink));
  spgradient1->setIcon(boardGlyph(BoardGlyph::GradientTile, ink));
  // The background button's glyph shows the current background colour, which is why choosing a
  // colour reloads the pictures.
  Sprang->setIcon(boardGlyph(BoardGlyph::BackgroundColour, ink, state_.tiles.background));
  spcursor->setIcon(boardGlyph(BoardGlyph::JumpingTile, ink));
  spmaxmin->setIcon(boardGlyph(BoardGlyph::FullScreen, ink));
  // The conflict dialog's accept row takes its picture from the same icon set.
  Fkonflikt->setAcceptPicture(icons_.shared(QStringLiteral("yes_no/yes.bmp")));
}

void TimetableTab::takeColours() {
  // Before a style is applied its colours are not known yet: the board keeps its own.
  if (styles_.current() < 0) return;
  // Only these five board colours come from the style; the tile colours are not touched.
  state_.colours.currentColumn = styles_.currentColumnColour();
  state_.colours.highlight = styles_.highlightColour();
  state_.colours.currentHeader = styles_.currentHeaderColour();
  state_.colours.panel = styles_.panelColour();
  state_.colours.gridLine = styles_.gridLineColour();
}

void TimetableTab::toggleBackground() {
  // Unchecking needs no dialog. The chosen background is kept in state_ and offered again the next
  // time the button is pressed.
  if (Sprang->isChecked()) {
    // Pressing asks for the colour first; a cancelled choice leaves the teacher colours.
    QColorDialog fon_rang(state_.tiles.background, this);  // fon_rang — the background colour
    fon_rang.setObjectName(QStringLiteral("fon_rang"));
    if (fon_rang.exec() != QDialog::Accepted) {
      check(Sprang, false);
      return;
    }
    state_.tiles.background = fon_rang.selectedColor();
    reloadPictures();
  }
  // The tiles use the background colour exactly while the button is checked, including after a
  // cancelled choice unchecked it.
  state_.tiles.useBackground = Sprang->isChecked();
  repaintViews();
}

// --- View kind and zoom ---

void TimetableTab::setViewKind(int index) {
  // Out-of-range kinds are clamped: -1 gives classes and 5 gives rooms.
  index = std::clamp(index, 0, 2);
  {
    const QSignalBlocker block(Ctip);
    Ctip->setCurrentIndex(index);
  }
  // The lesson in hand is let go before the rows, grids and palette are rebuilt for the new kind.
  controller_->emptyHand();
  state_.kind = static_cast<ResourceKind>(index);
  state_.rows.rebuild(project_.occupancy());
  dr->rebuild();
  const int count = dr->entityCount();
  ce->refill(count);
  int chosen = state_.selected();
  // The selected entity is kept only if it exists in the new view. Otherwise the first entity is
  // used, or 0 when there are none. For example, teacher 12 switching to a view of 5 rooms gives
  // 1.
  if (chosen < 1 || chosen > count) chosen = count > 0 ? 1 : 0;
  check(Spsmax, index == 0);
  check(Spumax, index == 1);
  check(Spxmax, index == 2);
  check(Spsmin, index == 0);
  check(Spumin, index == 1);
  check(Spxmin, index == 2);
  // If the school zoom combo has no index yet, it is set to the default zoom step.
  if (cu1->currentIndex() < 0) cu1->setCurrentIndex(kDefaultZoomStep);
  // The current zoom is applied again to the rebuilt school grid.
  setColumnStep(state_.columnStep);
  // The current row is kept within 1..rowCount, and stays at least 1 even when there are no rows.
  state_.currentRow = std::clamp(state_.currentRow, 1, std::max(1, state_.rows.rowCount()));
  state_.hover = {};
  dre->rebuild();
  // The selection is cleared before the controller is given `chosen`.
  state_.select(0);
  controller_->chooseEntity(chosen);
  dr->viewport()->update();
}

// The same step is used for both axes. The row slider is set first, so setColumnStep, which reads
// that slider, applies the same row step.
void TimetableTab::setSchoolZoom(int step) {
  step = clampZoomStep(step);
  {
    const QSignalBlocker block(cu1);
    cu1->setCurrentIndex(step);
  }
  {
    const QSignalBlocker block(status_->rowHeight());
    status_->rowHeight()->setValue(step);
  }
  setColumnStep(step);
}

void TimetableTab::setColumnStep(int step) {
  // Changing the column width keeps the row height at its slider's value.
  state_.columnStep = clampZoomStep(step);
  {
    const QSignalBlocker block(status_->columnWidth());
    status_->columnWidth()->setValue(state_.columnStep);
  }
  // The column width is applied with the row height that goes with it.
  setRowStep(status_->rowHeight()->value());
}

void TimetableTab::setRowStep(int step) {
  state_.rowStep = clampZoomStep(step);
  {
    const QSignalBlocker block(status_->rowHeight());
    status_->rowHeight()->setValue(state_.rowStep);
  }
  // The combo shows the step only when rows and columns agree. With rows at 4 and columns at 6, it
  // keeps whatever it showed before.
  if (state_.rowStep == state_.columnStep) {
    const QSignalBlocker block(cu1);
    cu1->setCurrentIndex(state_.rowStep);
  }
  dr->applyZoom();
  // After zooming, the selected entity's column at the current row is scrolled back into view.
  if (state_.selected() >= 1) dr->scrollToCell(state_.currentRow, state_.selected());
  status_->showSteps(state_.rowStep, state_.columnStep);
}

void TimetableTab::setWeekZoom(int step) {
  state_.weekStep = clampZoomStep(step);
  {
    const QSignalBlocker block(cu2);
    cu2->setCurrentIndex(state_.weekStep);
  }
  dre->rebuild();
}

// --- Entering and leaving ---

void TimetableTab::enter() {
  // While the tab is not entered, project events only refresh the names and the copy of the
  // placements. enter rebuilds everything.
  entered_ = true;
  takeColours();
  rebuildEverything();
  updateUndoButtons();
}

void TimetableTab::leave() {
  entered_ = false;
  controller_->emptyHand();
}

void TimetableTab::rebuildEverything() {
  names_.refresh(project_);
  const TLoyiha& image = project_.image();
  // painted_[n - 1] keeps a copy of placement n. The project's array counts from 1, so the copy
  // starts at placements + 1.
  painted_.assign(image.placements + 1, image.placements + 1 + image.placementCount);
  // Whichever view button is pressed, classes when none.
  setViewKind(Ctip->currentIndex() >= 0 ? Ctip->currentIndex() : 0);
  updateToolbarVisibility();
}

void TimetableTab::clearAll() { commands_->clearAll(); }

void TimetableTab::repaintViews() {
  dr->viewport()->update();
  dre->viewport()->update();
  fd->viewport()->update();
  fdarscha->update();
}

void TimetableTab::updateToolbarVisibility() {
  // The placement tools show exactly while the project has at least one placement.
  const bool any = project_.image().placementCount > 0;
  for (QWidget* tool : placementTools_) tool->setVisible(any);
}

void TimetableTab::updateUndoButtons() {
  sportga->setEnabled(project_.canUndo());
  spolga->setEnabled(project_.canRedo());
}

void TimetableTab::showPopup(const QPoint& global, const BoardController::PopupTarget& target) {
  popupTarget_ = target;
  // Placement items need a lesson cell that is not a header. Lock or unlock is offered by the
  // placement's locked state.
  const bool placed = !target.header && target.lessonSlot != 0;
  N14->setVisible(target.header);
  N24->setVisible(target.header);
  N33->setVisible(target.header);
  N44->setVisible(placed && !target.locked);
  N52->setVisible(placed && target.locked);
  N62->setVisible(placed);
  substitute_->setVisible(placed);
  // A click on an empty cell opens no menu. Otherwise the search items are always shown along with
  // the rest.
  if (!target.header && !placed) return;
  Popup->popup(global);
}

// A found class, teacher or room is shown in its own view. A found lesson shows its class in the
// class view. Any slot out of range shows nothing.
void TimetableTab::showFound(const FoundEntity& found) {
  const TLoyiha& image = project_.image();
  int kind = 0;
  int slot = found.slot;
  int count = 0;
  switch (found.kind) {
    case FoundEntity::Kind::Class:
      count = image.classCount;
      break;
    case FoundEntity::Kind::Teacher:
      kind = 1, count = image.teacherCount;
      break;
    case FoundEntity::Kind::Room:
      kind = 2, count = image.roomCount;
      break;
    case FoundEntity::Kind::Lesson:
      if (slot < 1 || slot > image.lessonCount) return;
      // For example, lesson 7 of the class in slot 3 selects classes, combo entry 2 and entity 3.
      slot = project_.ids().classSlot(image.lessons[slot].classId);
      count = image.classCount;
      break;
  }
  if (slot < 1 || slot > count) return;
  setViewKind(kind);
  ce->setCurrentIndex(slot - 1);
  // The choice is sent through the combo's own signal, so it takes the same path as a choice made
  // by hand.
  emit ce->entityChosen(slot);
}

void TimetableTab::requestAvailability() {
  // Nothing is edited under a lesson in hand: the dialog would change what the drop is rated by.
  if (!state_.hand.empty()) return;
  const int slot = state_.selected();
  // Nothing is requested when no entity is selected.
  if (slot >= 1) emit availabilityRequested(static_cast<int>(state_.kind), slot);
}

// --- Following the project ---

void TimetableTab::placementTouched(const TJoy& placement) {
  // The school grid repaints only a row that the current view shows. The week grid repaints only a
  // day between 1 and kDays.
  const int row = state_.rows.rowOf(placement.day, placement.period);
  if (row >= 1) dr->updateRow(row);
  if (placement.day >= 1 && placement.day <= kDays)
    dre->updateSlot({placement.day, placement.period});
}

void TimetableTab::placementsChanged() {
  // The pending hours of the headers, the day loads, the palette and the combo follow.
  dr->updateRow(0);
  dre->recomputeLoads();
  dre->updateRow(0);
  // In the room view the palette is rebuilt, not just repainted.
  if (state_.roomView())
    controller_->rebuildPalette();
  else
    fd->viewport()->update();
  ce->update();
  updateToolbarVisibility();
}

void TimetableTab::projectChanged(const ChangeEvent& event) {
  const TLoyiha& image = project_.image();
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, change::PlacementsAdded>) {
          // Placements from first to first + count - 1 are copied, stopping at the project's
          // count. With first 5, count 2 and painted_ of size 4, painted_ grows to 5 and then 6,
          // and each new cell is repainted.
          for (int n = e.first; n < e.first + e.count && n <= image.placementCount; ++n) {
            painted_.resize(std::max<std::size_t>(painted_.size(), static_cast<std::size_t>(n)));
            painted_[static_cast<std::size_t>(n - 1)] = image.placements[n];
            placementTouched(image.placements[n]);
          }
          placementsChanged();
        } else if constexpr (std::is_same_v<E, change::PlacementsRemoved>) {
          // For each removal, the old cell is repainted and the controller is told. If another
          // placement took the freed number, its copy moves into that number. The last entry is
          // then dropped, so painted_ shrinks by one per removal. For example, with size 10,
          // removing 4 with movedFrom 10 gives painted_[3] = painted_[9] and size 9.
          for (const change::PlacementRemoval& r : e.removals) {
            const auto number = static_cast<std::size_t>(r.number);
            if (number < 1 || number > painted_.size()) continue;
            placementTouched(painted_[number - 1]);
            controller_->placementRemoved(r.number, r.movedFrom);
            if (r.movedFrom != 0 && static_cast<std::size_t>(r.movedFrom) <= painted_.size())
              painted_[number - 1] = painted_[static_cast<std::size_t>(r.movedFrom) - 1];
            painted_.pop_back();
          }
          // The number under the mouse may name another placement now.
          controller_->forgetHover();
          placementsChanged();
        } else if constexpr (std::is_same_v<E, change::PlacementsChanged>) {
          for (const change::PlacementChange& c : e.changes) {
            // The old position and the new one are both repainted, since a change can move a
            // placement to another cell.
            placementTouched(c.before);
            if (c.number >= 1 && c.number <= image.placementCount) {
              placementTouched(image.placements[c.number]);
              if (static_cast<std::size_t>(c.number) <= painted_.size())
                painted_[static_cast<std::size_t>(c.number) - 1] = image.placements[c.number];
            }
          }
          placementsChanged();
        } else if constexpr (std::is_same_v<E, change::PlacementsReplaced>) {
          // Undo and redo: only the cells whose placements differ are painted again.
          auto bytes = [](const TJoy& a, const TJoy& b) {
            return std::memcmp(&a, &b, sizeof(TJoy)) < 0;
          };
          std::vector<TJoy> before = painted_;
          std::vector<TJoy> after(image.placements + 1,
                                  image.placements + 1 + image.placementCount);
          painted_ = after;
          std::sort(before.begin(), before.end(), bytes);
          std::sort(after.begin(), after.end(), bytes);
          std::vector<TJoy> differing;
          std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                        std::back_inserter(differing), bytes);
          for (const TJoy& p : differing) placementTouched(p);
          controller_->forgetHover();
          placementsChanged();
        } else if constexpr (std::is_same_v<E, change::UndoStateChanged>) {
          // The undo and redo buttons follow the event directly, without asking the project again.
          sportga->setEnabled(e.canUndo);
          spolga->setEnabled(e.canRedo);
        } else if constexpr (std::is_same_v<E, change::ImageReplaced>) {
          // A new timetable starts at the first entity of each kind and at row 1, with the hand
          // empty. The full rebuild waits for enter when the tab is not shown.
          controller_->resetPaletteNotice();
          state_.chosen = {1, 1, 1};
          state_.currentRow = 1;
          controller_->emptyHand();
          if (entered_)
            rebuildEverything();
          else
            updateToolbarVisibility();
          updateUndoButtons();
        } else if constexpr (std::is_same_v<E, change::RecordAdded> ||
                             std::is_same_v<E, change::RecordReplaced> ||
                             std::is_same_v<E, change::RecordsRemoved> ||
                             std::is_same_v<E, change::RecordsMoved> ||
                             std::is_same_v<E, change::RecordsChanged> ||
                             std::is_same_v<E, change::HeaderChanged>) {
          // Lessons, names or colours changed under the board: it is built again (the lesson in
          // hand may be gone).
          if (entered_) {
            // When entered, the hand is emptied first, because the lesson in hand may no longer
            // exist after the rebuild.
            controller_->emptyHand();
            rebuildEverything();
          } else {
            // The names and the copy of the placements are kept current even while the tab is not
            // shown, so later placement events find matching copies.
            names_.refresh(project_);
            painted_.assign(image.placements + 1, image.placements + 1 + image.placementCount);
            updateToolbarVisibility();
          }
        }
      },
      event);
}

void TimetableTab::setPrintDesk(PrintDesk desk) {
  printDesk_ = std::move(desk);
  // Until the desk is set, the print buttons stay hidden and the print shortcut stays disabled.
  spprint1->show();
  spprint2->show();
  Print1->setEnabled(true);
}

void TimetableTab::openPrintDialog(bool currentOnly) {
  // Without a desk nothing opens.
  if (!printDesk_) return;
  // The dialog is created on first use with the main window as parent, then kept and reused.
  if (!printDialog_) printDialog_ = new PrintDialog(project_, texts_, icons_, *printDesk_, window_);
  const ReportKind kind = state_.kind == ResourceKind::Teacher ? ReportKind::Teachers
                          : state_.kind == ResourceKind::Room  ? ReportKind::Rooms
                                                               : ReportKind::Classes;
  // It prints the current view's kind: with currentOnly only the selected entity, otherwise all of
  // them.
  printDialog_->prepare(
      kind, state_.selected(),
      currentOnly ? PrintDialog::Selection::Current : PrintDialog::Selection::All);
  printDialog_->exec();
}

}  // namespace jadvalon
