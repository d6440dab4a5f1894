// Passing a teacher's lessons to another.
#include "entry/teacher_replacement.h"

#include <array>

#include "model/project.h"
#include "model/serial_dates.h"
#include "model/substitution_journal.h"

namespace jadvalon {
namespace {

// The teacher counts for a lesson in either group, whether as `teacher1` or `teacher2`.
bool teaches(const TDars& lesson, int teacherId) {
  return lesson.teacher1 == teacherId || lesson.teacher2 == teacherId;
}

// The week halves a placement kind takes: 1 the first week, 2 the second, 3 both.
int halves(int kind) { return kind & 3; }

}  // namespace

// Placements are tied to lessons by id: each lesson id is looked up for its current slot. A
// placement whose id has no slot (0 or less) is not counted.
TeacherLessons lessonsOfTeacher(const Project& project, int teacherId) {
  const TLoyiha& image = project.image();
  TeacherLessons result;
  for (int s = 1; s <= image.lessonCount; ++s)
    if (teaches(image.lessons[s], teacherId)) result.lessonIds.push_back(image.lessons[s].id);
  for (int p = 1; p <= image.placementCount; ++p) {
    const int slot = project.ids().lessonSlot(image.placements[p].lessonId);
    if (slot > 0 && teaches(image.lessons[slot], teacherId)) ++result.placedPeriods;
  }
  return result;
}

// The group check runs first and returns day and period 0, because the clash is tied to no time.
std::optional<ReplacementClash> replacementClash(const Project& project, int fromId, int toId) {
  const TLoyiha& image = project.image();
  for (int s = 1; s <= image.lessonCount; ++s) {
    const TDars& lesson = image.lessons[s];
    // Both groups of one lesson meet at the same time: one teacher cannot give both.
    if (teaches(lesson, fromId) && teaches(lesson, toId))
      return ReplacementClash{true, 0, 0, lesson.classId};
  }
  // Where the new teacher is busy: the week halves per day and period, and with which class.
  struct Busy {
    int halves = 0;
    int classId = 0;
  };
  // The array is indexed directly by day (1..kDays+1) and period (1..kPeriods). Row and column 0
  // go unused, hence the sizes kDays+2 and kPeriods+1.
  std::array<std::array<Busy, kPeriods + 1>, kDays + 2> busy{};
  auto lessonOf = [&](const TJoy& placement) -> const TDars* {
    const int slot = project.ids().lessonSlot(placement.lessonId);
    return slot > 0 ? &image.lessons[slot] : nullptr;
  };
  auto inGrid = [](const TJoy& p) {
    // Placements outside those ranges are left out of both passes, so they can never clash.
    return p.day >= 1 && p.day <= kDays + 1 && p.period >= 1 && p.period <= kPeriods;
  };
  for (int p = 1; p <= image.placementCount; ++p) {
    const TJoy& placement = image.placements[p];
    const TDars* lesson = lessonOf(placement);
    if (lesson == nullptr || !teaches(*lesson, toId) || !inGrid(placement)) continue;
    Busy& cell = busy[placement.day][placement.period];
    // The halves are OR-ed together: kinds 1 and 2 at one cell give 3. `classId` keeps the class
    // of the last placement seen there.
    cell.halves |= halves(placement.kind);
    cell.classId = lesson->classId;
  }
  for (int p = 1; p <= image.placementCount; ++p) {
    const TJoy& placement = image.placements[p];
    const TDars* lesson = lessonOf(placement);
    if (lesson == nullptr || !teaches(*lesson, fromId) || !inGrid(placement)) continue;
    const Busy& cell = busy[placement.day][placement.period];
    // The clash needs a shared week half. Busy 1 against the leaving teacher's kind 3 clashes;
    // busy 1 against kind 2 does not.
    if ((cell.halves & halves(placement.kind)) != 0)
      return ReplacementClash{false, placement.day, placement.period, cell.classId};
  }
  return std::nullopt;
}

// The result holds 1-based journal record numbers in journal order. A record dated exactly
// `fromDay` is included.
std::vector<int> standInsFrom(const Project& project, int teacherId, int fromDay) {
  const TLoyiha& image = project.image();
  std::vector<int> records;
  for (int r = 1; r <= image.substitutionCount; ++r) {
    const TAlmashtirish& record = image.substitutions[r];
    if (record.substituteTeacher == teacherId && serialDayOf(record.date) >= fromDay)
      records.push_back(r);
  }
  return records;
}

std::optional<int> standInClash(const Project& project, int fromId, int toId, int fromDay) {
  const TLoyiha& image = project.image();
  for (const int r : standInsFrom(project, fromId, fromDay)) {
    const TAlmashtirish& record = image.substitutions[r];
    const int day = serialDayOf(record.date);
    if (absentOn(image, toId, day) || substitutingAt(image, toId, day, record.period, record.week))
      return r;
  }
  return std::nullopt;
}

// This runs neither clash check itself. It moves everything unconditionally once it proceeds.
void replaceTeacher(Project& project, int fromId, int toId, int fromDay) {
  const TeacherLessons lessons = lessonsOfTeacher(project, fromId);
  const std::vector<int> standIns = standInsFrom(project, fromId, fromDay);
  if ((lessons.lessonIds.empty() && standIns.empty()) || fromId == toId) return;
  // The journal tab refills on any change of records, so one event covers both tables.
  auto edit = project.scopedEdit(change::RecordsChanged{Table::Lessons, lessons.lessonIds});
  // All writes go through the edit's image, within the one scoped edit.
  TLoyiha& image = edit.image();
  for (int s = 1; s <= image.lessonCount; ++s) {
    TDars& lesson = image.lessons[s];
    // The two groups are checked separately, so a lesson that names the leaving teacher in both
    // groups gets the new teacher in both.
    if (lesson.teacher1 == fromId) lesson.teacher1 = static_cast<std::uint16_t>(toId);
    if (lesson.teacher2 == fromId) lesson.teacher2 = static_cast<std::uint16_t>(toId);
  }
  for (const int r : standIns)
    image.substitutions[r].substituteTeacher = static_cast<std::uint16_t>(toId);
}

}  // namespace jadvalon
