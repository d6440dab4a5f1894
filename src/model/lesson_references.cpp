// Finding what a lesson names that does not exist.
#include "model/lesson_references.h"

#include <algorithm>

#include "model/placement_kinds.h"

namespace jadvalon {

// Each reference counts as missing when its slot lies outside 1..count of its table, so an id that
// maps to slot 0 is missing. The second teacher and subject are checked only for a lesson in two
// groups.
MissingReferences missingReferences(const TLoyiha& image, const IdMaps& ids, const TDars& lesson) {
  auto exists = [](int slot, int count) { return slot >= 1 && slot <= count; };
  const bool split = isSplit(lesson);
  MissingReferences missing;
  missing.classMissing = !exists(ids.classSlot(lesson.classId), image.classCount);
  missing.teacherMissing = !exists(ids.teacherSlot(lesson.teacher1), image.teacherCount) ||
                           (split && !exists(ids.teacherSlot(lesson.teacher2), image.teacherCount));
  missing.subjectMissing = !exists(ids.subjectSlot(lesson.subject1), image.subjectCount) ||
                           (split && !exists(ids.subjectSlot(lesson.subject2), image.subjectCount));
  // At most ten ids of a list are read; a missing id is listed once even if it appears in both
  // lists. Group 2's list is read only when the lesson is split.
  auto rooms = [&](const std::uint16_t* list, int count) {
    for (int i = 0; i < std::min(count, 10); ++i)
      if (!exists(ids.roomSlot(list[i]), image.roomCount) &&
          std::find(missing.roomIds.begin(), missing.roomIds.end(), list[i]) ==
              missing.roomIds.end())
        missing.roomIds.push_back(list[i]);
  };
  rooms(lesson.rooms1, lesson.roomCount1);
  if (split) rooms(lesson.rooms2, lesson.roomCount2);
  return missing;
}

}  // namespace jadvalon
