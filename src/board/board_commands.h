// The board's commands beside the mouse: locking and unlocking placements (all, an entity's,
// one), clearing an entity's or the whole timetable (locked placements stay), removing one
// placement, new teacher colours, and undo and redo. Each goes through the project's operations
// and takes its undo snapshot where the board's history wants one.
#pragma once

#include <QObject>
#include <vector>

#include "board/board_state.h"

class QWidget;

namespace jadvalon {

class BoardController;
class Project;

class BoardCommands : public QObject {
  Q_OBJECT

 public:
  BoardCommands(Project& project, BoardState& state, BoardController& controller,
                QObject* parent = nullptr);

  // Every placement locked (unlocked); a snapshot when any changed.
  void lockAll(bool lock);
  // The placements of the chosen class or teacher; in the room view nothing changes.
  void lockEntity(bool lock);
  // After the question, the unlocked placements of the chosen class, of the chosen teacher's
  // lessons, or (room view) of the placements in the chosen room.
  void clearEntity();
  // After the question, every unlocked placement.
  void clearAll();
  void lockPlacement(int placement, bool lock);
  void removePlacement(int placement);
  // After the question, a new light colour for every teacher.
  void recolourTeachers();
  // Ignored while something is in hand.
  bool undo();
  bool redo();

  // The placements of the chosen entity: class or teacher from its occupancy (every occupant
  // of every half of the week), room: those that use the room.
  std::vector<int> entityPlacements() const;

 private:
  Project& project_;
  BoardState& state_;
  BoardController& controller_;
};

}  // namespace jadvalon
