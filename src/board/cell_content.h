// What a cell of the board shows for one class, teacher or room at one slot: the lesson of each
// week half (one part over the whole cell when both halves hold the same lesson), its tiles,
// lock, problem marker, and the marks of an empty cell. Shared by the whole-school grid and the
// week grid; the conflict dialog, the palette and the floating tile take their tiles from here.
#pragma once

#include <array>

#include "board/board_names.h"
#include "board/tile_painter.h"
#include "model/lesson_status.h"
#include "model/occupancy_index.h"

namespace jadvalon {

class Project;

// One lesson in a cell: over the whole cell, or in one week half.
struct CellPart {
  int placement = 0;   // the placement shown (its lock mark)
  int lessonSlot = 0;  // 0: nothing
  bool locked = false;
  bool marker = false;  // a problem marker beside the tile
  QColor markerColour;
  int tileCount = 0;  // 2: the two groups side by side
  std::array<TileText, 2> tiles;
};

struct CellContent {
  bool halves = false;  // two different lessons: parts[0] above (week 1), parts[1] below
  std::array<CellPart, 2> parts;
  bool unavailable = false;  // empty, and the class, teacher or room has no lessons then
  bool methodDay = false;    // teacher view: the teacher's method day
  bool empty() const { return parts[0].lessonSlot == 0 && parts[1].lessonSlot == 0; }
};

class CellReader {
 public:
  CellReader(const Project& project, const BoardNames& names) : project_(project), names_(names) {}

  // The content of entity `entity` (table slot) of the view kind at (day, period). Problem
  // markers are worked out only when `markers` is set (nothing in hand, class or teacher view).
  CellContent read(ResourceKind kind, int entity, int day, int period, const StatusView& status,
                   bool markers) const;

  // The subject tiles of a lesson: one, or the two groups' side by side.
  int subjectTiles(int lessonSlot, std::array<TileText, 2>& tiles) const;
  // The class tile of a lesson, in the colour of the teacher of group 1 or 2.
  TileText classTile(int lessonSlot, int group) const;
  // The tiles a view shows for a lesson (class view: subjects; else the class of `group`).
  int tilesFor(ResourceKind kind, int lessonSlot, int group, std::array<TileText, 2>& tiles) const;
  // The lesson (table slot) of a placement; 0 for none.
  int lessonOf(int placement) const;
  // The group a teacher or room takes part in a placement with: 1, or 2 for the second group.
  int groupOfTeacher(int lessonSlot, int teacherSlot) const;
  int groupOfRoom(int placement, int roomSlot) const;

 private:
  const Project& project_;
  const BoardNames& names_;
};

// Paints a cell's content into `cell`: tiles, problem markers and lock marks, or the mark of an
// unavailable empty cell. `indent` moves the tiles right (6 while the drop bars are shown);
// `handLesson` is the lesson in hand, whose tiles are drawn darker on the one background colour.
void paintCellContent(QPainter& painter, const QRect& cell, const CellContent& content,
                      const TilePainter& tiles, int handLesson, int indent);

}  // namespace jadvalon
