// New records from the project's own defaults, the edit buffer put back afterwards.
#include "entry/new_record.h"

#include <algorithm>

#include "model/project.h"

namespace jadvalon {
namespace {

// Runs the project's preparation of a new record and returns what it put into the buffer,
// leaving the buffer as it was.
template <class Record, class Prepare>
Record prepared(Project& project, Prepare prepare) {
  const Record kept = project.buffer<Record>();
  (project.*prepare)();
  const Record record = project.buffer<Record>();
  project.setBuffer(kept);
  return record;
}

}  // namespace

template <>
TSinf newRecord<TSinf>(Project& project) {
  return prepared<TSinf>(project, &Project::prepareNewClass);
}

template <>
TFan newRecord<TFan>(Project& project) {
  return prepared<TFan>(project, &Project::prepareNewSubject);
}

template <>
TXona newRecord<TXona>(Project& project) {
  return prepared<TXona>(project, &Project::prepareNewRoom);
}

template <>
TUqituvchi newRecord<TUqituvchi>(Project& project) {
  return prepared<TUqituvchi>(project, &Project::prepareNewTeacher);
}

template <>
TDars newRecord<TDars>(Project& project) {
  return prepared<TDars>(project, &Project::prepareNewLesson);
}

int availableOverWorkingDays(const Grid& grid, int workingDays) {
  int count = 0;
  for (int d = 0; d < std::clamp(workingDays, 0, kDays); ++d)
    for (int p = 0; p < kPeriods; ++p)
      if (grid[d][p] != 0) ++count;
  return count;
}

}  // namespace jadvalon
