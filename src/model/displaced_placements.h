// The placements that stand in the way when a lesson is put down at a slot: whatever occupies
// the halves the drop needs in its class's and its teachers' tables. Rooms and availability do
// not displace anything; any occupant does, another placement of the same lesson included.
#pragma once

#include <vector>

#include "model/id_maps.h"
#include "model/image.h"
#include "model/occupancy_index.h"

namespace jadvalon {

// Placement numbers, each once, highest first: deleting them in this order never moves a number
// still to be deleted (a deletion moves the last placement into the freed number). Lesson slot 0
// (nothing in hand) displaces nothing.
std::vector<int> displacedPlacements(const TLoyiha& image, const IdMaps& ids,
                                     const OccupancyIndex& index, int lessonSlot, int day,
                                     int period, int kind);

}  // namespace jadvalon
