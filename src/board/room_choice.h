// Rooms for a placement made by hand: for each group the free candidate room with the best score
// the generator keeps (the later of equal ones), none when no candidate is free.
#pragma once

#include <functional>

#include "model/id_maps.h"
#include "model/image.h"
#include "model/occupancy_index.h"

namespace jadvalon {

// The score of candidate `candidate` (0-based among the rooms of the group's list that exist) of
// group 1 or 2 of the lesson in table slot `lessonSlot` at (day, period) for kind 1, 2 or 3.
using RoomScore =
    std::function<double(int lessonSlot, int day, int period, int kind, int group, int candidate)>;

struct ChosenRooms {
  int room1 = 0;  // room ids; 0 for none
  int room2 = 0;
};

// True when the room (table slot) may take a placement of the kind at (day, period): it is
// available then and the halves the kind needs hold nobody; a double period (kind 4) needs both
// halves of the period and of the next.
bool roomFree(const TLoyiha& image, const OccupancyIndex& index, int roomSlot, int day, int period,
              int kind);

// The rooms of a new placement of the lesson. A fortnightly placement of a lesson held as double
// periods gets none (its scores are kept for whole periods only). The second group never takes
// the room the first one took: one room cannot hold both groups at once.
ChosenRooms chooseRooms(const TLoyiha& image, const IdMaps& ids, const OccupancyIndex& index,
                        int lessonSlot, int day, int period, int kind, const RoomScore& score);

}  // namespace jadvalon
