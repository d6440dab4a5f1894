// One setting given to many records at once (the bulk buttons and copy buttons of the small
// dialogs): each is one change of the project, told as one event, and the project is modified.
// An empty id list changes nothing.
#pragma once

#include <array>
#include <vector>

#include "model/image.h"
#include "model/table_access.h"

namespace jadvalon {

class Project;

// The classes take shift `shift` (1..3), its template grid and its count over the working days.
void applyShift(Project& project, const std::vector<int>& classIds, int shift);
// The classes take branch `branch` (0..3).
void applyBranch(Project& project, const std::vector<int>& classIds, int branch);
// The teachers may give at most `maximum` lessons a day.
void applyDailyMaximum(Project& project, const std::vector<int>& teacherIds, int maximum);
// The subjects take the difficulty weight and the seven band weights.
void applyDifficulty(Project& project, const std::vector<int>& subjectIds, int difficulty,
                     const std::array<int, 7>& bands);
// The teachers take the six method-day flags.
void applyMethodDays(Project& project, const std::vector<int>& teacherIds,
                     const std::array<bool, kDays>& days);
// The records of a class, subject, room or teacher table take the grid and its count over the
// working days.
void applyAvailability(Project& project, Table table, const std::vector<int>& ids,
                       const Grid& grid);

}  // namespace jadvalon
