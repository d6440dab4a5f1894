// Rating a slot for a lesson.
#include "model/lesson_status.h"

#include <algorithm>

#include "model/placement_kinds.h"

namespace jadvalon {
namespace {

bool open(const Grid& grid, int d, int p) { return grid[d - 1][p - 1] != 0; }

// Whether every occupant of the half is acceptable.
template <class Accept>
bool onlyOccupants(const OccupancyIndex& index, ResourceKind kind, int slot, int d, int p, int h,
                   Accept accept) {
  for (const int n : index.occupants(kind, slot, d, p, h))
    if (!accept(n)) return false;
  return true;
}

// The slots of what a lesson names (0 for what does not exist) and its groups' room lists.
struct LessonParts {
  LessonParts(const TDars& lesson, const IdMaps& ids)
      : c(ids.classSlot(lesson.classId)),
        teachers{ids.teacherSlot(lesson.teacher1),
                 isSplit(lesson) ? ids.teacherSlot(lesson.teacher2) : 0},
        subjects{ids.subjectSlot(lesson.subject1),
                 isSplit(lesson) ? ids.subjectSlot(lesson.subject2) : 0},
        roomLists{lesson.rooms1, lesson.rooms2},
        roomCounts{std::min<int>(lesson.roomCount1, 10),
                   isSplit(lesson) ? std::min<int>(lesson.roomCount2, 10) : 0},
        groups(isSplit(lesson) ? 2 : 1) {}
  int c;
  int teachers[2];
  int subjects[2];
  const std::uint16_t* roomLists[2];
  int roomCounts[2];
  int groups;
};

}  // namespace

LessonStatus standingStatus(const TLoyiha& image, const IdMaps& ids, int l, int d, int p,
                            bool considerRooms) {
  if (l < 1 || l > image.lessonCount || d < 1 || d > kDays || p < 1 || p > kPeriods)
    return LessonStatus::Fine;
  const TDars& lesson = image.lessons[l];
  const LessonParts parts(lesson, ids);
  const auto& [c, teachers, subjects, roomLists, roomCounts, groups] = parts;

  // 1. Availability of the lesson, its class, each group's subject, teacher and rooms.
  if (!open(lesson.grid, d, p)) return LessonStatus::Unavailable;
  if (c != 0 && !open(image.classes[c].grid, d, p)) return LessonStatus::Unavailable;
  for (int g = 0; g < groups; ++g) {
    if (subjects[g] != 0 && !open(image.subjects[subjects[g]].grid, d, p))
      return LessonStatus::Unavailable;
    if (teachers[g] != 0 && !open(image.teachers[teachers[g]].grid, d, p))
      return LessonStatus::Unavailable;
    if (considerRooms && roomCounts[g] > 0) {
      bool anyOpen = false;
      for (int i = 0; i < roomCounts[g]; ++i)
        if (const int r = ids.roomSlot(roomLists[g][i]); r != 0 && open(image.rooms[r].grid, d, p))
          anyOpen = true;
      if (!anyOpen) return LessonStatus::Unavailable;
    }
  }
  // 2. Method days.
  for (int g = 0; g < groups; ++g)
    if (teachers[g] != 0 && image.teachers[teachers[g]].methodDays[d - 1] != 0)
      return LessonStatus::MethodDay;
  return LessonStatus::Fine;
}

LessonStatus lessonStatus(const TLoyiha& image, const IdMaps& ids, const OccupancyIndex& index,
                          int l, int d, int p, int kind, const StatusView& view) {
  if (l < 1 || l > image.lessonCount || d < 1 || d > kDays || p < 1 || p > kPeriods)
    return LessonStatus::Fine;
  if (const LessonStatus standing = standingStatus(image, ids, l, d, p, view.considerRooms);
      standing != LessonStatus::Fine)
    return standing;
  const TDars& lesson = image.lessons[l];
  const LessonParts parts(lesson, ids);
  const auto& [c, teachers, subjects, roomLists, roomCounts, groups] = parts;

  const int firstHalf = firstHalfOf(kind);
  const int lastHalf = lastHalfOf(kind);
  auto lessonOf = [&](int n) { return ids.lessonSlot(image.placements[n].lessonId); };
  // 3. The class holds nothing but this lesson; each teacher nothing but lessons of this class.
  // Every occupant counts, so that a clash already there shows too.
  for (int h = firstHalf; h <= lastHalf; ++h) {
    const bool classSelected = view.kind == ResourceKind::Class && view.selectedSlot == c;
    if (!classSelected && !onlyOccupants(index, ResourceKind::Class, c, d, p, h,
                                         [&](int n) { return lessonOf(n) == l; }))
      return LessonStatus::Busy;
    for (int g = 0; g < groups; ++g) {
      if (view.kind == ResourceKind::Teacher && view.selectedSlot == teachers[g]) continue;
      if (!onlyOccupants(index, ResourceKind::Teacher, teachers[g], d, p, h, [&](int n) {
            const int other = lessonOf(n);
            return other != 0 && image.lessons[other].classId == lesson.classId;
          }))
        return LessonStatus::Busy;
    }
  }
  // 4. Each group with candidate rooms has one free in every half of the kind (or holding this
  // lesson already).
  for (int h = firstHalf; h <= lastHalf; ++h) {
    for (int g = 0; g < groups; ++g) {
      if (roomCounts[g] == 0) continue;
      bool anyFree = false;
      for (int i = 0; i < roomCounts[g] && !anyFree; ++i)
        if (const int r = ids.roomSlot(roomLists[g][i]); r != 0)
          anyFree = onlyOccupants(index, ResourceKind::Room, r, d, p, h,
                                  [&](int n) { return lessonOf(n) == l; });
      if (!anyFree) return LessonStatus::NoRoom;
    }
  }
  return LessonStatus::Fine;
}

}  // namespace jadvalon
