// How well a slot suits a lesson, as the board rates every placed lesson and every candidate
// drop: the first of these that fails decides. The rating paints markers; it never blocks an
// edit.
#pragma once

#include "model/id_maps.h"
#include "model/image.h"
#include "model/occupancy_index.h"

namespace jadvalon {

enum class LessonStatus {
  Unavailable,  // an availability grid forbids the slot (red)
  MethodDay,    // a teacher's method day (orange)
  Busy,         // the class or a teacher is busy with another lesson (blue)
  NoRoom,       // none of a group's candidate rooms is free (purple)
  Fine,         // green
};

// What the board is looking at: the exceptions of the busy test follow the entity selected.
struct StatusView {
  ResourceKind kind = ResourceKind::Class;
  int selectedSlot = 0;       // table slot of the class or teacher selected, 0 for none
  bool considerRooms = true;  // as the generator's option: rooms count for availability
};

// What the lesson's own grids say about (day, period), whoever else is there: Unavailable when
// an availability grid of the lesson, its class, a group's subject or teacher forbids it (or
// every candidate room of a group, when rooms count), MethodDay on a teacher's method day, Fine
// otherwise. Where the lesson can go at all, before anything is placed.
LessonStatus standingStatus(const TLoyiha& image, const IdMaps& ids, int lessonSlot, int day,
                            int period, bool considerRooms);

// Status of the lesson in table slot `lessonSlot` at (day, period) for kind 1, 2 or 3. Lesson
// slot 0 (nothing in hand) is always fine.
LessonStatus lessonStatus(const TLoyiha& image, const IdMaps& ids, const OccupancyIndex& index,
                          int lessonSlot, int day, int period, int kind, const StatusView& view);

}  // namespace jadvalon
