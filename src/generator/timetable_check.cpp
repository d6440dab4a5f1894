// The timetable check.
#include "generator/timetable_check.h"

#include <algorithm>
#include <memory>

#include "model/placement_kinds.h"

namespace jadvalon {

namespace {

// A placement resolved to slots: teachers and subjects hold two entries, and only the first
// teacherCount are used. For a lesson that is not split, both subject entries are the same slot. A
// slot of 0 is treated as an unknown id.
struct PlacedLesson {
  const TJoy* placement;
  const TDars* lesson;
  int lessonSlot;
  int classSlot;
  int teachers[2];
  int teacherCount;
  int subjects[2];
};

// The placements that name an existing lesson and a valid slot and kind; others are skipped.
bool describe(const TLoyiha& image, const IdMaps& ids, int n, PlacedLesson& out) {
  const TJoy& placement = image.placements[n];
  const int l = ids.lessonSlot(placement.lessonId);
  // Lesson slots run from 1 and are bounded by both the stored count and kMaxLessons.
  if (l < 1 || l > std::min<int>(image.lessonCount, kMaxLessons)) return false;
  if (placement.day < 1 || placement.day > kDays || placement.period < 1 ||
      placement.period > kPeriods || !isStoredKind(placement.kind))
    return false;
  const TDars& lesson = image.lessons[l];
  const bool split = isSplit(lesson);
  out = {&placement,
         &lesson,
         l,
         ids.classSlot(lesson.classId),
         {ids.teacherSlot(lesson.teacher1), ids.teacherSlot(lesson.teacher2)},
         split ? 2 : 1,
         {ids.subjectSlot(lesson.subject1),
          ids.subjectSlot(split ? lesson.subject2 : lesson.subject1)}};
  return true;
}

}  // namespace

// Rows are indexed by teacher slot, with row 0 unused, and columns by day from 0. Each placement
// adds its half-units to every known teacher of its lesson. Two placements worth 2 half-units each
// on day 3 give units[t][2] = 4.
std::vector<std::vector<int>> teacherDayHalfUnits(const TLoyiha& image, const IdMaps& ids) {
  std::vector<std::vector<int>> units(static_cast<std::size_t>(kMaxTeacherSlots) + 1,
                                      std::vector<int>(kDays, 0));
  const int count = std::min<int>(image.placementCount, kMaxPlacements);
  for (int n = 1; n <= count; ++n) {
    PlacedLesson p;
    if (!describe(image, ids, n, p)) continue;
    for (int i = 0; i < p.teacherCount; ++i)
      if (p.teachers[i] != 0)
        units[p.teachers[i]][p.placement->day - 1] += halfUnits(p.placement->kind);
  }
  return units;
}

std::vector<TeacherOverDailyMaximum> teachersOverDailyMaximum(const TLoyiha& image,
                                                              const IdMaps& ids) {
  std::vector<TeacherOverDailyMaximum> result;
  const auto units = teacherDayHalfUnits(image, ids);
  const int teacherCount = std::min<int>(image.teacherCount, kMaxTeacherSlots);
  for (int t = 1; t <= teacherCount; ++t) {
    // A maximum of 0 means none. The maximum counts lessons, so it is doubled to compare with
    // half-units: a maximum of 5 with 11 half-units on a day is reported.
    const int maximum = image.teachers[t].dailyMaximum;
    if (maximum == 0) continue;
    for (int d = 1; d <= kDays; ++d)
      if (units[t][d - 1] > 2 * maximum) result.push_back({t, d, units[t][d - 1], maximum});
  }
  return result;
}

// A half-1 clash immediately followed by a half-2 clash with the same resource, slot, cell and
// placements becomes one entry ending at half 2; otherwise each clash keeps its own half. Pairs
// are found only when they are adjacent in the input.
std::vector<MergedClash> mergeWeeks(const std::vector<Clash>& clashes) {
  std::vector<MergedClash> merged;
  for (std::size_t i = 0; i < clashes.size(); ++i) {
    const Clash& c = clashes[i];
    const bool pair = i + 1 < clashes.size() && c.half == 1 && clashes[i + 1].half == 2 &&
                      clashes[i + 1].resource == c.resource && clashes[i + 1].slot == c.slot &&
                      clashes[i + 1].day == c.day && clashes[i + 1].period == c.period &&
                      clashes[i + 1].placements == c.placements;
    merged.push_back(
        {c.resource, c.slot, c.day, c.period, c.half, pair ? 2 : c.half, c.placements});
    if (pair) ++i;
  }
  return merged;
}

TimetableFaults checkTimetable(const TLoyiha& image, const IdMaps& ids) {
  // Builds a fresh occupancy index for callers that have none.
  const auto index = std::make_unique<OccupancyIndex>();
  index->rebuild(image, ids);
  return checkTimetable(image, ids, *index);
}

TimetableFaults checkTimetable(const TLoyiha& image, const IdMaps& ids,
                               const OccupancyIndex& index) {
  TimetableFaults faults;
  const int count = std::min<int>(image.placementCount, kMaxPlacements);
  for (int n = 1; n <= count; ++n) {
    PlacedLesson p;
    // A placement that cannot be resolved is recorded as broken and gets no further checks.
    if (!describe(image, ids, n, p)) {
      faults.broken.push_back({n});
      continue;
    }
    // Room 0 means no room; any other room id that has no slot is reported.
    for (const int roomByte : {p.placement->room1, p.placement->room2})
      if (roomByte != 0 && ids.roomSlot(roomByte) == 0)
        faults.unknownRooms.push_back({n, roomByte});
    const int d = p.placement->day;
    const int period = p.placement->period;
    // A grid cell of 0 marks the cell as closed to that resource.
    auto forbid = [&](const Grid& grid, ForbiddenBy reason, int slot) {
      if (grid[d - 1][period - 1] == 0) faults.forbidden.push_back({n, reason, slot});
    };
    forbid(p.lesson->grid, ForbiddenBy::Lesson, p.lessonSlot);
    if (p.classSlot != 0) forbid(image.classes[p.classSlot].grid, ForbiddenBy::Class, p.classSlot);
    for (int i = 0; i < p.teacherCount; ++i) {
      // When both groups share a subject, its grid is checked only once. The subject is checked
      // even when the group's teacher is unknown.
      if (p.subjects[i] != 0 && (i == 0 || p.subjects[1] != p.subjects[0]))
        forbid(image.subjects[p.subjects[i]].grid, ForbiddenBy::Subject, p.subjects[i]);
      if (p.teachers[i] == 0) continue;
      const TUqituvchi& teacher = image.teachers[p.teachers[i]];
      forbid(teacher.grid, ForbiddenBy::Teacher, p.teachers[i]);
      // A method day closes the whole day for the teacher, whatever the period.
      if (teacher.methodDays[d - 1] != 0)
        faults.forbidden.push_back({n, ForbiddenBy::MethodDay, p.teachers[i]});
    }
  }
  const int lessons = std::min<int>(image.lessonCount, kMaxLessons);
  for (int l = 1; l <= lessons; ++l)
    if (MissingReferences missing = missingReferences(image, ids, image.lessons[l]); missing.any())
      faults.dangling.push_back({l, std::move(missing)});
  faults.clashes = index.clashes();
  faults.mergedClashes = mergeWeeks(faults.clashes);
  const int lessonCount = std::min<int>(image.lessonCount, kMaxLessons);
  for (int l = 1; l <= lessonCount; ++l)
    if (index.lessonPlaced(l) > image.lessons[l].weeklyLoad)
      faults.overloaded.push_back({l, index.lessonPlaced(l), image.lessons[l].weeklyLoad});
  faults.overDailyMaximum = teachersOverDailyMaximum(image, ids);
  return faults;
}

}  // namespace jadvalon
