// Choosing rooms for a placement made by hand.
#include "board/room_choice.h"

#include <algorithm>

#include "model/placement_kinds.h"

namespace jadvalon {

bool roomFree(const TLoyiha& image, const OccupancyIndex& index, int roomSlot, int day, int period,
              int kind) {
  if (roomSlot < 1 || roomSlot > image.roomCount || day < 1 || day > kDays || period < 1 ||
      period > kPeriods)
    return false;
  const int periods = kind == kKindDouble ? 2 : 1;
  if (period + periods - 1 > kPeriods) return false;
  const int storedKind = kind == kKindDouble ? kKindWhole : kind;
  if (!isStoredKind(storedKind)) return false;
  for (int p = period; p < period + periods; ++p) {
    if (image.rooms[roomSlot].grid[day - 1][p - 1] == 0) return false;
    for (int h = firstHalfOf(storedKind); h <= lastHalfOf(storedKind); ++h)
      if (index.occupantCount(ResourceKind::Room, roomSlot, day, p, h) != 0) return false;
  }
  return true;
}

ChosenRooms chooseRooms(const TLoyiha& image, const IdMaps& ids, const OccupancyIndex& index,
                        int lessonSlot, int day, int period, int kind, const RoomScore& score) {
  ChosenRooms chosen;
  if (lessonSlot < 1 || lessonSlot > image.lessonCount || !isStoredKind(kind)) return chosen;
  const TDars& lesson = image.lessons[lessonSlot];
  // Half placements of a lesson held as double periods have no room scores.
  if (kind != kKindWhole && lesson.pairFlag != 0) return chosen;
  auto best = [&](int group, const std::uint16_t* rooms, int count, double start, int taken) {
    double top = start;
    int room = 0;
    // The scores are kept by position among the rooms of the list that exist.
    int position = -1;
    for (int i = 0; i < std::min(count, 10); ++i) {
      const int id = rooms[i];
      const int slot = ids.roomSlot(id);
      if (slot < 1 || slot > image.roomCount) continue;
      ++position;
      if (id == taken || !roomFree(image, index, slot, day, period, kind)) continue;
      const double s = score ? score(lessonSlot, day, period, kind, group, position) : 0.0;
      // The later of equal scores wins.
      if (s >= top) {
        top = s;
        room = id;
      }
    }
    return room;
  };
  chosen.room1 = best(1, lesson.rooms1, lesson.roomCount1, -100000000.0, 0);
  if (isSplit(lesson)) chosen.room2 = best(2, lesson.rooms2, lesson.roomCount2, -1.0, chosen.room1);
  return chosen;
}

}  // namespace jadvalon
