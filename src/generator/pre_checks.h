// Checks of the residual problem (locked placements taken off first) that prove a timetable
// cannot be completed, or warn of what no search can avoid: weekly capacities of teachers and
// classes, the starts of each lesson, double periods, lessons in two groups, a matching of each
// teacher's and class's lessons to their periods, rooms, daily maxima, fortnightly halves and
// gaps that locked lessons force.
#pragma once

#include <vector>

#include "generator/search_problem.h"

namespace jadvalon {

enum class FindingCode {
  TeacherCapacity = 1,  // P1
  ClassCapacity,        // P2
  ClassFull,            // P2, a note: every open period is needed
  LessonStarts,         // P3
  DoublePacking,        // P4
  SplitGroups,          // P5
  Matching,             // P6
  Rooms,                // P7
  DailyMaximum,         // P8
  OddHalves,            // P9
  SpreadDailyMaximum,   // P8, a warning: the daily maximum crowds a lesson into fewer days
  LessonDailyMaximum,   // P8: a lesson's days cannot hold it within the daily maximum
  ForcedGap,            // P10
};

enum class FindingSeverity { Error, Warning, Note };

enum class FindingSubject { Teacher, Class, Lesson, Rooms };

struct Finding {
  FindingCode code;
  FindingSeverity severity;
  FindingSubject subject;
  int slot = 0;              // table slot of the teacher, class or lesson
  int need = 0;              // half-units (doubles for double packing)
  int capacity = 0;          // half-units (doubles for double packing)
  int day = 0;               // 1..6 where one day is meant
  std::vector<int> lessons;  // lesson slots involved
  std::vector<int> rooms;    // room slots involved
  std::vector<int> classes;  // class slots, for a note about several classes
};

// Stable short names for machine-readable output ("teacher_capacity") and the check numbers.
const char* findingName(FindingCode code);
int checkNumber(FindingCode code);

std::vector<Finding> runPreChecks(const SearchProblem& problem);

// True when a finding proves that some lesson cannot be placed.
inline bool provesImpossible(const std::vector<Finding>& findings) {
  for (const Finding& f : findings)
    if (f.severity == FindingSeverity::Error) return true;
  return false;
}

}  // namespace jadvalon
