// What the lesson palette offers: the lessons of the chosen class or teacher, or in the room
// view the groups of the chosen slot's placements that have no room yet.
#pragma once

#include <vector>

#include "board/board_state.h"
#include "model/id_maps.h"
#include "model/image.h"

namespace jadvalon {

// The palette holds at most this many items.
inline constexpr int kPaletteLimit = 500;

struct PaletteContents {
  std::vector<PaletteItem> items;
  bool cut = false;  // there were more than kPaletteLimit
};

// `entity` is the table slot chosen in `ce`; `slot` the slot of the row the room view shows.
PaletteContents paletteItems(const TLoyiha& image, const IdMaps& ids, ResourceKind kind, int entity,
                             const Slot& slot);

}  // namespace jadvalon
