// Laying out the rows of the whole-school grid.
#include "board/row_map.h"

#include <algorithm>

#include "model/occupancy_index.h"

namespace jadvalon {

// Everything is cleared first, then rows are numbered from 1 straight through, day by day. For
// example, with 6 periods on day 1, day 2 period 1 is row 7. Clamping the period count keeps rows_
// in range, and slots without a row keep 0.
void RowMap::rebuild(const OccupancyIndex& index) {
  slots_.clear();
  for (auto& day : rows_) day.fill(0);
  highest_ = 0;
  for (int day = 1; day <= kDays; ++day) {
    const int periods = std::clamp(index.periodsPerDay(day), 0, kPeriods);
    highest_ = std::max(highest_, periods);
    for (int period = 1; period <= periods; ++period) {
      slots_.push_back({day, period});
      rows_[static_cast<std::size_t>(day)][static_cast<std::size_t>(period)] =
          static_cast<int>(slots_.size());
    }
  }
}

Slot RowMap::slotOf(int row) const {
  if (row < 1 || row > rowCount()) return {};
  return slots_[static_cast<std::size_t>(row - 1)];
}

int RowMap::rowOf(int day, int period) const {
  if (day < 1 || day > kDays || period < 1 || period > kPeriods) return 0;
  // rows_ is indexed directly by day and period, and index 0 of each is unused.
  return rows_[static_cast<std::size_t>(day)][static_cast<std::size_t>(period)];
}

bool RowMap::endsDay(int row) const {
  if (row < 1 || row > rowCount()) return false;
  // Row r's slot is at r - 1, so slots_[row] is the next row. The last row always ends its day.
  return row == rowCount() ||
         slots_[static_cast<std::size_t>(row)].day != slots_[static_cast<std::size_t>(row - 1)].day;
}

}  // namespace jadvalon
