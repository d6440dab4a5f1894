// The rows of the whole-school grid: day after day, each day as many rows as its periods per
// day, in period order; row 0 is the header. Rebuilt whenever the view kind is applied.
#pragma once

#include <array>
#include <vector>

#include "model/image.h"

namespace jadvalon {

class OccupancyIndex;

struct Slot {
  int day = 0;
  int period = 0;
  bool valid() const { return day >= 1 && period >= 1; }
  bool operator==(const Slot&) const = default;
};

class RowMap {
 public:
  void rebuild(const OccupancyIndex& index);

  // Data rows, not counting the header.
  int rowCount() const { return static_cast<int>(slots_.size()); }
  // The slot of row 1..rowCount; an invalid slot for any other row.
  Slot slotOf(int row) const;
  // The row of a slot; 0 when the slot has no row.
  int rowOf(int day, int period) const;
  int rowOf(const Slot& slot) const { return rowOf(slot.day, slot.period); }
  // True for the last row of a day (a thicker line follows it).
  bool endsDay(int row) const;
  // The highest periods per day of the six days: the rows of the week grid.
  int highestPeriod() const { return highest_; }

 private:
  std::vector<Slot> slots_;  // row r at r - 1
  std::array<std::array<int, kPeriods + 1>, kDays + 1> rows_{};
  int highest_ = 0;
};

}  // namespace jadvalon
