// The lesson lookup and the substitute and room searches of the substitution dialog.
#include "model/substitute_search.h"

#include "model/placement_kinds.h"

namespace jadvalon {

namespace {

// Every search below indexes grids with day-1 and period-1, so rejecting a day outside 1..kDays, a
// period outside 1..kPeriods or a week other than 1 or 2 keeps those indexes in range.
bool validSlot(const SubstitutionSlot& slot) {
  return slot.day >= 1 && slot.day <= kDays && slot.period >= 1 && slot.period <= kPeriods &&
         (slot.week == 1 || slot.week == 2);
}

}  // namespace

TAlmashtirish lessonRecord(const TLoyiha& image, int serial, const SubstitutionSlot& slot,
                           const LessonAtSlot& lesson, int absentTeacherId) {
  // Starts from substitutions[0], so fields not set here keep that record's values; the substitute
  // teacher, subject and room start at 0 for the dialog to fill.
  TAlmashtirish r = image.substitutions[0];
  r.date = serial;
  r.day = static_cast<std::uint8_t>(slot.day);
  r.period = static_cast<std::uint8_t>(slot.period);
  r.week = static_cast<std::uint8_t>(slot.week);
  r.classId = static_cast<std::uint16_t>(lesson.classId);
  r.absentTeacher = static_cast<std::uint16_t>(absentTeacherId);
  r.substituteTeacher = 0;
  r.subject = static_cast<std::uint16_t>(lesson.subjectId);
  r.substituteSubject = 0;
  r.room = static_cast<std::uint16_t>(lesson.roomId);
  r.substituteRoom = 0;
  return r;
}

LessonAtSlot SubstituteSearcher::lessonAt(int teacherSlot, const SubstitutionSlot& slot) const {
  LessonAtSlot found;
  if (!validSlot(slot) || teacherSlot < 1 || teacherSlot > image_.teacherCount) return found;
  // The occupancy index gives the placement number holding the teacher; 0 or a number past the
  // list means no lesson there.
  const int n = occupancy_.teacherAt(teacherSlot, slot.day, slot.period, slot.week);
  if (n < 1 || n > image_.placementCount) return found;
  const TJoy& placement = image_.placements[n];
  const int lessonSlot = ids_.lessonSlot(placement.lessonId);
  // A placement whose lesson id has no lesson leaves the result empty.
  if (lessonSlot == 0) return found;
  const TDars& lesson = image_.lessons[lessonSlot];
  const int teacherId = image_.teachers[teacherSlot].id;
  found.placement = n;
  found.lessonSlot = lessonSlot;
  // In a split lesson the teacher is in group 1 only as teacher1; otherwise group 2. For teacher1
  // = 7 and teacher2 = 9, asking for teacher 9 gives group 2, subject2 and room2.
  found.group = isSplit(lesson) && lesson.teacher1 != teacherId ? 2 : 1;
  found.classId = lesson.classId;
  found.subjectId = found.group == 1 ? lesson.subject1 : lesson.subject2;
  found.roomId = found.group == 1 ? placement.room1 : placement.room2;
  return found;
}

std::vector<int> SubstituteSearcher::candidateRooms(const SubstitutionSlot& slot,
                                                    int lessonRoomId) const {
  std::vector<int> rooms;
  if (!validSlot(slot)) return rooms;
  for (int r = 1; r <= image_.roomCount; ++r) {
    const TXona& room = image_.rooms[r];
    // The lesson's own room is offered even though its lesson occupies it; any other room needs no
    // occupant and an open cell in its grid.
    const bool own = lessonRoomId != 0 && room.id == lessonRoomId;
    const bool free = occupancy_.roomAt(r, slot.day, slot.period, slot.week) == 0 &&
                      room.grid[slot.day - 1][slot.period - 1] != 0;
    if (own || free) rooms.push_back(r);
  }
  return rooms;
}

bool SubstituteSearcher::isBasicCandidate(int teacherSlot, const SubstitutionSlot& slot) const {
  if (!validSlot(slot) || teacherSlot < 1 || teacherSlot > image_.teacherCount) return false;
  const TUqituvchi& teacher = image_.teachers[teacherSlot];
  // A teacher qualifies only with an open grid cell, no method day on that day, and no lesson at
  // that half.
  return teacher.grid[slot.day - 1][slot.period - 1] != 0 &&
         teacher.methodDays[slot.day - 1] == 0 &&
         !busy(teacherSlot, slot.day, slot.period, slot.week);
}

bool SubstituteSearcher::busySomePeriod(int teacherSlot, int day, int week) const {
  for (int p = 1; p <= kPeriods; ++p)
    if (busy(teacherSlot, day, p, week)) return true;
  return false;
}

bool SubstituteSearcher::teaches(int teacherId, int subjectId) const {
  // Subject 0 never matches; group 2 is checked only on split lessons.
  if (subjectId == 0) return false;
  for (int l = 1; l <= image_.lessonCount; ++l) {
    const TDars& lesson = image_.lessons[l];
    if ((lesson.teacher1 == teacherId && lesson.subject1 == subjectId) ||
        (isSplit(lesson) && lesson.teacher2 == teacherId && lesson.subject2 == subjectId))
      return true;
  }
  return false;
}

std::vector<int> SubstituteSearcher::candidates(const SubstitutionSlot& slot, SubstituteSearch mode,
                                                int subjectId) const {
  std::vector<int> found;
  if (!validSlot(slot)) return found;
  const int d = slot.day;
  const int p = slot.period;
  const int w = slot.week;
  for (int t = 1; t <= image_.teacherCount; ++t) {
    if (!isBasicCandidate(t, slot)) continue;
    bool listed = false;
    switch (mode) {
      case SubstituteSearch::Gap:
        // A gap needs lessons right before and after, so the first and last periods are never
        // gaps.
        listed = p > 1 && p < kPeriods && busy(t, d, p - 1, w) && busy(t, d, p + 1, w);
        break;
      case SubstituteSearch::NextToLesson:
        // One lesson on either side is enough here.
        listed = (p < kPeriods && busy(t, d, p + 1, w)) || (p > 1 && busy(t, d, p - 1, w));
        break;
      case SubstituteSearch::SameSubject:
        listed = teaches(image_.teachers[t].id, subjectId);
        break;
      case SubstituteSearch::WorkingThatDay:
        listed = busySomePeriod(t, d, w);
        break;
      case SubstituteSearch::AllFree:
        // Only the basic check applies; the list keeps teacher slots in table order.
        listed = true;
        break;
    }
    if (listed) found.push_back(t);
  }
  return found;
}

}  // namespace jadvalon
