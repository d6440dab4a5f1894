// Faults of a timetable: clashes (from the occupancy index, which keeps every occupant of a
// half), placements where an availability grid or a method day forbids them, lessons placed
// beyond their load, and teachers over their daily maximum.
#pragma once

#include <string>
#include <vector>

#include "model/id_maps.h"
#include "model/image.h"
#include "model/lesson_references.h"
#include "model/occupancy_index.h"

namespace jadvalon {

// A clash as a person reads it: one class, teacher or room at one slot, in one week half, or in
// both weeks when the same placements meet in both halves.
struct MergedClash {
  ResourceKind resource;
  int slot;  // table slot of the class, teacher or room
  int day;
  int period;
  int firstHalf;  // 1 and 2 for both weeks, else the one half twice
  int lastHalf;
  std::vector<int> placements;
  bool bothWeeks() const { return firstHalf != lastHalf; }
};

enum class ForbiddenBy { Lesson, Class, Subject, Teacher, MethodDay };

struct ForbiddenPlacement {
  int placement;
  ForbiddenBy reason;
  int slot;  // slot of the class, subject or teacher that forbids it; the lesson's slot otherwise
};

struct OverloadedLesson {
  int lessonSlot;
  int placedHalfUnits;
  int load;
};

struct TeacherOverDailyMaximum {
  int teacherSlot;
  int day;
  int halfUnits;  // placed on that day
  int maximum;    // lessons per day
};

// A placement that names no existing lesson, or a day, period or kind outside their ranges.
struct BrokenPlacement {
  int placement;
};

// A lesson that names a class, teacher, subject or room that does not exist.
struct DanglingLesson {
  int lessonSlot;
  MissingReferences missing;
};

// A placement whose room byte (group 1 or 2) names no room.
struct PlacementInUnknownRoom {
  int placement;
  int roomByte;
};

struct TimetableFaults {
  std::vector<BrokenPlacement> broken;
  std::vector<DanglingLesson> dangling;
  std::vector<PlacementInUnknownRoom> unknownRooms;
  std::vector<Clash> clashes;              // one per half held twice
  std::vector<MergedClash> mergedClashes;  // the same, a half-1 clash and its twin in half 2 as one
  std::vector<ForbiddenPlacement> forbidden;
  std::vector<OverloadedLesson> overloaded;
  std::vector<TeacherOverDailyMaximum> overDailyMaximum;

  bool empty() const {
    return broken.empty() && dangling.empty() && unknownRooms.empty() && clashes.empty() &&
           forbidden.empty() && overloaded.empty() && overDailyMaximum.empty();
  }
};

// The faults of the image; the index must have been rebuilt for it (or kept in step with it).
TimetableFaults checkTimetable(const TLoyiha& image, const IdMaps& ids,
                               const OccupancyIndex& index);
// The same with an index of its own.
TimetableFaults checkTimetable(const TLoyiha& image, const IdMaps& ids);

// A half-1 clash followed by the same placements in half 2 of the same slot becomes one clash
// in both weeks.
std::vector<MergedClash> mergeWeeks(const std::vector<Clash>& clashes);

// Half-units placed per teacher and day, from the placement list (index [teacher][day - 1]).
std::vector<std::vector<int>> teacherDayHalfUnits(const TLoyiha& image, const IdMaps& ids);
// Teachers over their daily maximum (twice the maximum in half-units); a maximum of 0 is no cap.
std::vector<TeacherOverDailyMaximum> teachersOverDailyMaximum(const TLoyiha& image,
                                                              const IdMaps& ids);

}  // namespace jadvalon
