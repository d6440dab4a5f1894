// What the timetable board is doing, shared by its views and its controller: the view kind and
// the entity chosen in each, the current row, what is in the hand, what is under the mouse, the
// palette, the look of the tiles and the zoom. Nothing of it is saved.
#pragma once

#include <QColor>
#include <array>
#include <vector>

#include "board/row_map.h"
#include "board/tile_style.h"
#include "board/zoom_steps.h"
#include "model/lesson_status.h"
#include "model/occupancy_index.h"

namespace jadvalon {

// One entry of the lesson palette `fd`.
struct PaletteItem {
  int lessonSlot = 0;  // class and teacher views: the lesson; room view: the placement's lesson
  int placement = 0;   // room view: the placement that still needs a room
  int group = 1;       // room view: the group without a room
  int kind = 3;        // room view: the placement's kind (which half the tile takes)
};

// What the mouse carries.
struct Hand {
  int lessonSlot = 0;  // the lesson in hand (room view: the lesson of the placement); 0: empty
  int placement = 0;   // room view: the placement in hand
  int kind = 0;        // which halves the next drop takes: 1, 2 or 3 (0 with an empty hand)
  int group = 1;       // room view: the group of the placement that gets the room
  bool dragging = false;
  bool empty() const { return lessonSlot == 0 && placement == 0; }
};

// What is under the mouse.
struct Hover {
  int placement = 0;
  int lessonSlot = 0;
  int half = 1;     // 1 in the upper half of a cell, else 2
  Slot slot;        // in `dre`, or in `dr` over the current column
  int column = -1;  // `dr` cell under the mouse (-1: none)
  int row = -1;
  int weekColumn = -1;  // `dre` cell under the mouse
  int weekRow = -1;
  int paletteItem = -1;  // 0-based
};

// The five colours of the visual style the board paints with.
struct BoardColourSet {
  QColor currentColumn{220, 235, 255};
  QColor highlight{255, 240, 200};
  QColor currentHeader{190, 215, 250};
  QColor panel{240, 240, 240};
  QColor gridLine{200, 200, 200};
};

struct BoardState {
  ResourceKind kind = ResourceKind::Class;
  // The class, teacher and room last chosen (table slots), by view kind.
  std::array<int, 3> chosen{1, 1, 1};
  int currentRow = 1;  // `dr` row of the current cell; in the room view the row the palette shows
  Hand hand;
  Hover hover;
  std::vector<PaletteItem> palette;
  TileStyle tiles;
  bool jumpToCursor = false;          // `spcursor`: the floating tile jumps instead of gliding
  int columnStep = kDefaultZoomStep;  // `teni`
  int rowStep = kDefaultZoomStep;     // `tbuyi`
  int weekStep = kDefaultZoomStep;    // `cu2`
  RowMap rows;
  BoardColourSet colours;
  bool considerRooms = true;  // rooms count in the status colours, as in the generator's runs

  int selected() const { return chosen[static_cast<std::size_t>(kind)]; }
  void select(int slot) { chosen[static_cast<std::size_t>(kind)] = slot; }
  bool roomView() const { return kind == ResourceKind::Room; }
  // The exceptions of the status colours follow the entity chosen.
  StatusView statusView() const { return {kind, selected(), considerRooms}; }
};

}  // namespace jadvalon
