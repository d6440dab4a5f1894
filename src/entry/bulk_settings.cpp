// Bulk settings as single changes of the project.
#include "entry/bulk_settings.h"

#include <algorithm>

#include "entry/new_record.h"
#include "model/project.h"

namespace jadvalon {
namespace {

// Runs `change` on every record of the ids that still exists, as one change of the project.
template <class Record, class Change>
void changeRecords(Project& project, const std::vector<int>& ids, Change change) {
  // An empty list returns before the edit opens, so no change or event is recorded.
  if (ids.empty()) return;
  // One scoped edit covers every record, and its event names the table and the ids.
  auto edit = project.scopedEdit(change::RecordsChanged{TableOf<Record>::value, ids});
  auto access = tableAccess<Record>(edit.image());
  // Records are matched by id, not slot. Ids that no longer exist are skipped, and a repeated id
  // still changes its record once.
  for (int slot = 1; slot <= static_cast<int>(access.count); ++slot)
    if (std::find(ids.begin(), ids.end(), access.records[slot].id) != ids.end())
      change(access.records[slot]);
}

// The records take the grid and its count over the working days, and whatever `also` sets.
template <class Record, class Also = void (*)(Record&)>
void copyGrid(
    Project& project, const std::vector<int>& ids, const Grid& grid, Also also = [](Record&) {}) {
  // The count is taken once over the header's working days and given to every record.
  const auto count =
      static_cast<std::uint8_t>(availableOverWorkingDays(grid, project.image().header.workingDays));
  changeRecords<Record>(project, ids, [&](Record& record) {
    std::copy(&grid[0][0], &grid[0][0] + kGridCells, &record.grid[0][0]);
    record.availableCount = count;
    also(record);
  });
}

}  // namespace

void applyShift(Project& project, const std::vector<int>& classIds, int shift) {
  // Out-of-range shifts are clamped before indexing the templates. For example, 0 becomes 1 and 5
  // becomes 3.
  shift = std::clamp(shift, 1, 3);
  // The header is not changed by the edit: the template can be read while it runs.
  copyGrid<TSinf>(project, classIds, project.image().header.shifts[shift - 1].grid,
                  [shift](TSinf& record) { record.shift = static_cast<std::uint8_t>(shift); });
}

void applyBranch(Project& project, const std::vector<int>& classIds, int branch) {
  changeRecords<TSinf>(project, classIds, [&](TSinf& record) {
    // The branch is clamped to 0..3. For example, 7 is stored as 3.
    record.branch = static_cast<std::uint8_t>(std::clamp(branch, 0, 3));
  });
}

void applyDailyMaximum(Project& project, const std::vector<int>& teacherIds, int maximum) {
  changeRecords<TUqituvchi>(project, teacherIds, [&](TUqituvchi& record) {
    // The maximum is clamped to 1..10. For example, 12 is stored as 10 and 0 as 1.
    record.dailyMaximum = static_cast<std::uint8_t>(std::clamp(maximum, 1, 10));
  });
}

void applyDifficulty(Project& project, const std::vector<int>& subjectIds, int difficulty,
                     const std::array<int, 7>& bands) {
  changeRecords<TFan>(project, subjectIds, [&](TFan& record) {
    // The difficulty and the seven band weights are stored as given, without a clamp.
    record.difficulty = static_cast<std::uint8_t>(difficulty);
    for (int b = 0; b < 7; ++b)
      record.difficultyBand[b] = static_cast<std::uint8_t>(bands[static_cast<std::size_t>(b)]);
  });
}

void applyMethodDays(Project& project, const std::vector<int>& teacherIds,
                     const std::array<bool, kDays>& days) {
  changeRecords<TUqituvchi>(project, teacherIds, [&](TUqituvchi& record) {
    for (int d = 0; d < kDays; ++d)
      record.methodDays[d] = days[static_cast<std::size_t>(d)] ? 1 : 0;
  });
}

void applyAvailability(Project& project, Table table, const std::vector<int>& ids,
                       const Grid& grid) {
  switch (table) {
    case Table::Classes:
      return copyGrid<TSinf>(project, ids, grid);
    case Table::Subjects:
      return copyGrid<TFan>(project, ids, grid);
    case Table::Rooms:
      return copyGrid<TXona>(project, ids, grid);
    case Table::Teachers:
      return copyGrid<TUqituvchi>(project, ids, grid);
    // The lesson table takes no bulk grid, so nothing changes.
    case Table::Lessons:
      return;
  }
}

}  // namespace jadvalon
