// The mouse on the timetable board: what a click on `dr`, `dre` or the palette means (taking a
// lesson into the hand, putting it down, resolving the lessons it displaces, giving rooms in
// the room view), what the mouse is over, the drop kind and cursor while a lesson is carried,
// and the floating tile. The views only paint; every change goes through the project's
// operations, and the views follow the project's events.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>
#include <vector>

#include "board/board_mouse_handler.h"
#include "board/board_names.h"
#include "board/board_state.h"
#include "board/cell_content.h"
#include "board/grid_view.h"
#include "board/room_choice.h"

namespace jadvalon {

class EntityCombo;
class FloatingTile;
class InfoPanel;
class LessonPalette;
class Project;
class SchoolGrid;
class TFkonflikt;
class WeekGrid;

class BoardController : public QObject, public BoardMouseHandler {
  Q_OBJECT

 public:
  struct Views {
    SchoolGrid* grid = nullptr;
    WeekGrid* week = nullptr;
    LessonPalette* palette = nullptr;
    EntityCombo* combo = nullptr;
    InfoPanel* info = nullptr;
    FloatingTile* tile = nullptr;
  };

  // What the right button found in `dr`: a header (entity commands) or a placement.
  struct PopupTarget {
    bool header = false;
    int placement = 0;
    int lessonSlot = 0;
    bool locked = false;
  };

  // The outcome of settling the displaced lessons of a drop.
  struct Decision {
    enum class Kind { Cancel, None, Lesson };
    Kind kind = Kind::Cancel;
    int lessonSlot = 0;  // the lesson that comes into the hand
  };

  BoardController(Project& project, BoardState& state, const BoardNames& names, Views views,
                  TFkonflikt& conflicts, QObject* parent = nullptr);

  // Where the scores of the room choice come from (the generator's last run).
  void setRoomScore(RoomScore score) { roomScore_ = std::move(score); }
  // What a refused drop sounds like (tests count the beeps).
  void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

  // The entity (table slot) of the view kind becomes the chosen one: `ce`, `dre` and the palette
  // follow, and `dr` shows it as the current column.
  void chooseEntity(int slot);
  // The user chose an entity in `ce`. While a lesson is carried in the class or teacher view only
  // an entity of that lesson may be chosen: the drop goes to the lesson's class and teachers.
  void entityChosenInCombo(int slot);
  // Placements were deleted: a placement in hand (room view) follows its number, or leaves the
  // hand when it was deleted itself.
  void placementRemoved(int number, int movedFrom);
  // The current row of `dr`; in the room view the row whose placements the palette lists.
  void setCurrentRow(int row);
  void rebuildPalette();
  // A new project: its palette may be cut again, and that is said again.
  void resetPaletteNotice() { paletteCutSaid_ = false; }
  // Empties the hand. A lesson picked up from a cell stays unplaced, with its hours pending.
  void emptyHand();
  bool handEmpty() const;
  // Takes a lesson (class and teacher views) into the hand, as a pick-up does.
  void takeLesson(int lessonSlot);

  // What is under the mouse changed beneath it (placements were removed): forget it.
  void forgetHover();
  // Settles the displaced placements of a drop: none, the one lesson the view can take back, or
  // the user's choice in the conflict dialog.
  Decision resolve(const std::vector<int>& displaced);
  // The drop of the lesson in hand at a slot, as a click there makes it (class and teacher
  // views): displaced lessons resolved, the lesson placed, the next lesson taken into the hand.
  void dropAt(const Slot& slot, bool fromWeek);
  // The room view's click on the room at a slot: picks up or gives the room.
  void roomClick(int roomSlot, const Slot& slot, int half, bool fromWeek);

  // BoardMouseHandler
  void mousePressed(QWidget& surface, QMouseEvent& event) override;
  void mouseReleased(QWidget& surface, QMouseEvent& event) override;
  void mouseMoved(QWidget& surface, QMouseEvent& event) override;
  void mouseLeft(QWidget& surface) override;
  bool wheelTurned(QWidget& surface, QWheelEvent& event) override;

  // The conflict dialog's row texts for the displaced placements.
  QString conflictText(int placement) const;

 signals:
  void popupRequested(const QPoint& globalPos,
                      const jadvalon::BoardController::PopupTarget& target);
  // Ctrl or Alt with the wheel over `dr`, Ctrl with the wheel over `dre`: one zoom step.
  void rowZoomRequested(int delta);
  void columnZoomRequested(int delta);
  void weekZoomRequested(int delta);

 private:
  void pressOnGrid(const QPoint& pos, const QPoint& global);
  void pressOnWeek(const QPoint& pos, const QPoint& global);
  void pressOnPalette(QMouseEvent& event);
  void rightPressOnGrid(const QPoint& pos, const QPoint& global);
  void moveOverGrid(const QPoint& pos, const QPoint& global);
  void moveOverWeek(const QPoint& pos, const QPoint& global);
  void moveOverPalette(const QPoint& pos, const QPoint& global);

  // Selecting a column of `dr` (class and teacher views: refused while carrying a lesson to
  // another column). False when refused.
  bool selectColumn(int column);
  // Beep, blink; the hand keeps what it holds.
  void refuse();
  // The floating tile blinks (only while it is shown).
  void blinkTile();
  // Into the hand: a lesson (room view: a placement with its group and kind).
  void takeIntoHand(int lessonSlot, int kind, int placement, int group);
  bool appendPlacement(const Slot& slot, int lessonSlot, int kind, bool focus);
  int dropKindAt(int y, int height) const;
  void setDropKind(int kind);
  void refreshTileLook();
  // Hover state, with the cells that show it repainted.
  void setGridHover(int column, int row);
  void setWeekHover(int column, int row);
  void setHoverSlot(const Slot& slot);
  void setHovered(int placement, int lessonSlot, int half);
  void showInfo(int lessonSlot, const QString& rooms);
  QString roomsOfPlacement(int placement) const;
  QString candidateRooms(int lessonSlot) const;
  void setNoDrop(QWidget& surface, bool noDrop);
  // The hand changed between empty and full: every cell's markers change.
  void repaintAll();
  int lessonOf(int placement) const { return reader_.lessonOf(placement); }
  int pendingOf(int lessonSlot) const;

  Project& project_;
  BoardState& state_;
  const BoardNames& names_;
  Views views_;
  TFkonflikt& conflicts_;
  CellReader reader_;
  RoomScore roomScore_;
  std::function<void()> beep_;
  bool noDropGrid_ = false;
  bool noDropWeek_ = false;
  bool paletteCutSaid_ = false;
  // Where the press that took something into the hand was (global), until its release.
  std::optional<QPoint> dragFrom_;
};

}  // namespace jadvalon
