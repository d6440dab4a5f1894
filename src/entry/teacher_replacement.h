// Giving every lesson of one teacher (either group) to another, as one change of the project:
// mid-year a teacher leaves and the lessons, with their places on the timetable, pass to the
// one who takes over. The placements stay where they are, so the new teacher must be free at
// every placed period; where not, nothing changes and the first clash is named.
#pragma once

#include <optional>
#include <vector>

namespace jadvalon {

class Project;

struct TeacherLessons {
  std::vector<int> lessonIds;  // lessons the teacher gives, in either group
  int placedPeriods = 0;       // their placements on the timetable
};

// Why the lessons cannot pass: the new teacher already gives a lesson to `classId` on `day`,
// `period` in the same week half, or (otherGroup) gives the other group of one of the lessons.
struct ReplacementClash {
  bool otherGroup = false;
  int day = 0;
  int period = 0;
  int classId = 0;
};

TeacherLessons lessonsOfTeacher(const Project& project, int teacherId);
std::optional<ReplacementClash> replacementClash(const Project& project, int fromId, int toId);

// The journal entries (record numbers) dated `fromDay` or later (days since 30 December 1899) in
// which the teacher stands in for someone: the one who takes over comes to them instead. Entries
// of the leaving teacher's own absence stay theirs; they are what happened to that person.
std::vector<int> standInsFrom(const Project& project, int teacherId, int fromDay);
// The first of those stand-ins the new teacher cannot take: recorded absent that day, or
// already standing in for another lesson at that date, period and week.
std::optional<int> standInClash(const Project& project, int fromId, int toId, int fromDay);

// Moves the lessons (both groups) and the stand-ins from `fromDay` on from one teacher to the
// other: one change event, and the project is modified. Does nothing when there is nothing to
// move.
void replaceTeacher(Project& project, int fromId, int toId, int fromDay);

}  // namespace jadvalon
