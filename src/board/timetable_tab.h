// TabSheet3 — the timetable board tab of the main window: the view switch (`Pmax`/`Pmin`), the
// whole-school grid `dr` with its toolbar and button strip, and beside it the entity combo `ce`,
// the week grid `dre`, the lesson palette `fd` and the information panel; the status panel with
// the zoom track bars goes to the bottom of the main window. The tab owns the board's state, its
// controller and commands, and the generator's runner, and keeps every view in step with the
// project's events.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "board/board_controller.h"
#include "board/board_names.h"
#include "board/board_state.h"
#include "board/floating_tile.h"
#include "board/print_dialog.h"
#include "board/status_panel.h"
#include "board/tf_konflikt.h"
#include "model/change_notifier.h"

namespace jadvalon {

class BoardCommands;
class EntityCombo;
class GeneratorRunner;
class IconSet;
class InfoPanel;
class LessonPalette;
class Project;
class SchoolGrid;
class StyleManager;
class UiTexts;
class WeekGrid;
struct FoundEntity;

class TimetableTab : public QWidget {
  Q_OBJECT

 public:
  // `window` is the main window: the floating tile and the dialogs live over it.
  TimetableTab(Project& project, const UiTexts& texts, StyleManager& styles, const IconSet& icons,
               QWidget* window, QWidget* parent = nullptr);
  ~TimetableTab() override;

  // The tab was entered (the project has rebuilt its index and taken its first snapshot): the
  // view kind is applied again.
  void enter();
  // Another tab was chosen: whatever is in hand is let go.
  void leave();

  // View kind by the index of `Ctip`: 0 classes, 1 teachers, 2 rooms.
  void setViewKind(int index);
  // Zoom steps 0..12 of `cu1` (both track bars), `tbuyi`, `teni` and `cu2`.
  void setSchoolZoom(int step);
  void setRowStep(int step);
  void setColumnStep(int step);
  void setWeekZoom(int step);

  // Clearing the whole timetable (also the main menu's command).
  void clearAll();
  // Shows what a line of the search's list names: its class, teacher or room, or the class of a
  // lesson. A slot that names nothing changes nothing.
  void showFound(const FoundEntity& found);

  // Where printing writes and how it opens files and asks for a selection: the print buttons
  // and Ctrl+P work from then on.
  void setPrintDesk(PrintDesk desk);
  // The print dialog of the view's kind, for all its entities or the current one.
  void openPrintDialog(bool currentOnly);
  PrintDialog* printDialog() const { return printDialog_; }

  StatusPanel* statusPanel() const { return status_.data(); }
  GeneratorRunner& runner() const { return *runner_; }
  BoardController& controller() const { return *controller_; }
  BoardCommands& commands() const { return *commands_; }
  BoardState& state() { return state_; }
  const BoardNames& names() const { return names_; }
  SchoolGrid* schoolGrid() const { return dr; }
  WeekGrid* weekGrid() const { return dre; }
  LessonPalette* lessonPalette() const { return fd; }
  EntityCombo* entityCombo() const { return ce; }
  InfoPanel* infoPanel() const { return info_; }
  FloatingTile* floatingTile() const { return fdarscha; }
  TFkonflikt* conflictDialog() const { return Fkonflikt; }
  QMenu* popup() const { return Popup; }

 signals:
  // `spmaxmin`: the main window goes to full-screen working (no border, no menu, tabs at the
  // bottom) or back.
  void fullScreenRequested(bool on);
  // Ctrl+I or `Spish_vaqti`: the availability of the current column's class, teacher or room
  // (`kind` as ResourceKind, `slot` its table slot). The main window opens the dialog, which
  // belongs to the lists.
  void availabilityRequested(int kind, int slot);
  // The context menu's substitution item on a placement: the teacher of the teacher view's
  // column (table slot), or 0 in the other views for the lesson's own teacher.
  void substitutionRequested(int placement, int teacherSlot);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildViewSwitch();
  QWidget* buildToolbar();
  QWidget* buildStrip();
  QWidget* buildRightSide();
  void buildPopup();
  QToolButton* button(const char* name, bool checkable = false);
  void retranslate();
  void reloadPictures();
  void takeColours();

  void projectChanged(const ChangeEvent& event);
  // The cells a placement shows in: its slot's row in `dr` (every lesson there is rated
  // against it) and the header's pending hours, its slot in `dre`.
  void placementTouched(const TJoy& placement);
  void placementsChanged();
  // Everything again: another image, or other tables.
  void rebuildEverything();
  void updateToolbarVisibility();
  void updateUndoButtons();
  void repaintViews();
  void showPopup(const QPoint& global, const BoardController::PopupTarget& target);
  void requestAvailability();
  void toggleBackground();

  Project& project_;
  const UiTexts& texts_;
  StyleManager& styles_;
  const IconSet& icons_;
  QWidget* window_;
  std::optional<PrintDesk> printDesk_;
  PrintDialog* printDialog_ = nullptr;  // made when first opened
  BoardState state_;
  BoardNames names_;
  Subscription subscription_;
  // The placement list as the views last painted it: the cells of a removed placement are
  // found here after it is gone from the project.
  std::vector<TJoy> painted_;
  bool entered_ = false;
  BoardController::PopupTarget popupTarget_;

  GeneratorRunner* runner_ = nullptr;
  BoardController* controller_ = nullptr;
  BoardCommands* commands_ = nullptr;
  // Shown at the bottom of the main window, in its status bar; deleted with the board.
  QPointer<StatusPanel> status_;
  InfoPanel* info_ = nullptr;

  QComboBox* Ctip = nullptr;      // Ctip — the view kind (hidden): 0 classes, 1 teachers, 2 rooms
  QFrame* Pmax = nullptr;         // Pmax — the view switch with large buttons
  QFrame* Pmin = nullptr;         // Pmin — the narrow view switch
  QToolButton* Spsmax = nullptr;  // Spsmax — classes view
  QToolButton* Spumax = nullptr;  // Spumax — teachers view
  QToolButton* Spxmax = nullptr;  // Spxmax — rooms view
  QToolButton* Spsmin = nullptr;  // Spsmin — classes view (narrow)
  QToolButton* Spumin = nullptr;  // Spumin — teachers view (narrow)
  QToolButton* Spxmin = nullptr;  // Spxmin — rooms view (narrow)
  QToolButton* BitBtn1 = nullptr;      // BitBtn1 — narrows the view switch
  QToolButton* BitBtn2 = nullptr;      // BitBtn2 — widens it again
  QComboBox* cu1 = nullptr;            // cu1 — zoom of `dr`
  QToolButton* spmin = nullptr;        // spmin — zoom out
  QToolButton* sp100p1 = nullptr;      // sp100p1 — zoom 100 %
  QToolButton* spmax = nullptr;        // spmax — zoom in
  QToolButton* spchap = nullptr;       // spchap — tile text on the left
  QToolButton* spurta = nullptr;       // spurta — tile text centred
  QToolButton* spung = nullptr;        // spung — tile text on the right
  QToolButton* spround1 = nullptr;     // spround1 — rounded tiles
  QToolButton* sprect1 = nullptr;      // sprect1 — framed rectangular tiles
  QToolButton* spgradient1 = nullptr;  // spgradient1 — a light band at the top of tiles
  QToolButton* Sprang = nullptr;       // Sprang — one background colour for every tile
  QToolButton* spcursor = nullptr;     // spcursor — the floating tile jumps to the cursor
  QToolButton* spmaxmin = nullptr;     // spmaxmin — full-screen working
  QToolButton* spprint1 = nullptr;     // spprint1 — print the timetables of the view
  QToolButton* spgenerator = nullptr;  // spgenerator — the generator's options
  QToolButton* spqulf1 = nullptr;      // spqulf1 — lock every placement
  QToolButton* spkalit1 = nullptr;     // spkalit1 — unlock every placement
  QToolButton* spclear1 = nullptr;     // spclear1 — clear the timetable
  QToolButton* Spish_vaqti = nullptr;  // Spish_vaqti — availability of the current column
  QToolButton* Spavtorang = nullptr;   // Spavtorang — new colours for the teachers
  QToolButton* sportga = nullptr;      // sportga — undo
  QToolButton* spolga = nullptr;       // spolga — redo
  EntityCombo* ce = nullptr;           // ce — the class, teacher or room shown on the right
  QComboBox* cu2 = nullptr;            // cu2 — zoom of `dre`
  QToolButton* sp100p2 = nullptr;      // sp100p2 — zoom 100 % of `dre`
  QToolButton* spprint2 = nullptr;     // spprint2 — print the chosen entity's timetable
  QToolButton* spqulf2 = nullptr;      // spqulf2 — lock the chosen entity's placements
  QToolButton* spkalit2 = nullptr;     // spkalit2 — unlock them
  QToolButton* spclear2 = nullptr;     // spclear2 — clear the chosen entity's timetable
  SchoolGrid* dr = nullptr;            // dr — the whole-school grid
  WeekGrid* dre = nullptr;             // dre — the week grid of the chosen entity
  LessonPalette* fd = nullptr;         // fd — the lesson palette
  // Both float over the main window, yet read the board's state: they go with the board.
  QPointer<FloatingTile> fdarscha;  // fdarscha — the floating tile of the lesson in hand
  QPointer<TFkonflikt> Fkonflikt;   // Fkonflikt — the conflict dialog
  QSplitter* splitter_ = nullptr;
  QMenu* Popup = nullptr;  // Popup — the context menu of `dr`
  QAction* N14 = nullptr;  // N14 — lock the column's placements
  QAction* N24 = nullptr;  // N24 — unlock them
  QAction* N33 = nullptr;  // N33 — clear the column
  QAction* N44 = nullptr;  // N44 — lock the placement
  QAction* N52 = nullptr;  // N52 — unlock the placement
  QAction* N62 = nullptr;  // N62 — remove the placement
  // A substitute for the placement's lesson on a date.
  QAction* substitute_ = nullptr;
  // The search's two commands, below the placement items.
  QAction* searchComplete_ = nullptr;
  QAction* searchRepair_ = nullptr;
  QAction* Print1 = nullptr;      // Print1 — print (Ctrl+P)
  QAction* Generator1 = nullptr;  // Generator1 — the generator's options (Ctrl+G)
  QAction* Qulflash1 = nullptr;   // Qulflash1 — lock all (Ctrl+Q)
  QAction* Kalit1 = nullptr;      // Kalit1 — unlock all (Ctrl+K)
  QAction* ozalash1 = nullptr;    // ozalash1 — clear all (Ctrl+T)
  QAction* Ishvaqti1 = nullptr;   // Ishvaqti1 — availability of the current column (Ctrl+I)
  QAction* Avtorang1 = nullptr;   // Avtorang1 — new teacher colours (Ctrl+C)
  std::vector<QWidget*> placementTools_;  // shown only while there are placements
};

}  // namespace jadvalon
