// The lessons of one entity.
#include "entry/lesson_filter.h"

#include <algorithm>

#include "model/placement_kinds.h"

namespace jadvalon {
namespace {

// Looks at no more than the first ten ids, and at none for a count of zero or below, whatever the
// stored count says.
bool listsRoom(const std::uint16_t* rooms, int count, int roomId) {
  const int n = std::clamp(count, 0, 10);
  return std::find(rooms, rooms + n, roomId) != rooms + n;
}

bool belongs(const TDars& lesson, LessonFilterKind kind, int id) {
  switch (kind) {
    case LessonFilterKind::Class:
      return lesson.classId == id;
    case LessonFilterKind::Teacher:
      return lesson.teacher1 == id || lesson.teacher2 == id;
    case LessonFilterKind::Subject:
      return lesson.subject1 == id || lesson.subject2 == id;
    case LessonFilterKind::Room:
      // Group 2's rooms count only when the lesson is split.
      return listsRoom(lesson.rooms1, lesson.roomCount1, id) ||
             (isSplit(lesson) && listsRoom(lesson.rooms2, lesson.roomCount2, id));
  }
  return false;
}

}  // namespace

std::vector<int> lessonsOf(const TLoyiha& image, LessonFilterKind kind, int entityId) {
  std::vector<int> slots;
  // Id 0 names no entity, so it gets an empty list rather than the lessons whose field is 0.
  if (entityId == 0) return slots;
  // Slots run from 1 to lessonCount, so the result is in table order.
  for (int l = 1; l <= image.lessonCount; ++l)
    if (belongs(image.lessons[l], kind, entityId)) slots.push_back(l);
  return slots;
}

}  // namespace jadvalon
