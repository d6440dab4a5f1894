// Rooms given and taken by hand in the room view: a placement loses the room of one group, or a
// group of a placement gets a room, and whoever held that room then loses it.
#pragma once

#include <utility>
#include <vector>

#include "model/id_maps.h"
#include "model/image.h"
#include "model/occupancy_index.h"

namespace jadvalon {

// The placement entries to write, and the placement that lost the room and comes into the hand.
struct RoomChanges {
  std::vector<std::pair<int, TJoy>> changes;
  int displaced = 0;
  int displacedGroup = 1;  // the group in which the displaced placement used the room
  int displacedKind = 3;
};

// Placement `placement` without the room of group 1 or 2.
RoomChanges takeRoomAway(const TLoyiha& image, int placement, int group);

// Room `roomSlot` for group `group` of placement `placement`. What holds the room in the halves
// the placement takes loses it: for a week-1 or week-2 placement the occupant of that half (all
// of it, if it is weekly); for a weekly one both occupants, and the week-1 one is displaced (the
// week-2 one stays without a room and waits in the palette).
RoomChanges assignRoom(const TLoyiha& image, const OccupancyIndex& index, int placement,
                       int roomSlot, int group);

}  // namespace jadvalon
