// The day-by-period grid of one shift on the school tab (Ish_vaqti1..3): the availability grid
// the lists use, read-only. Row 0 holds the short day names, column 0 the period numbers, and
// each cell is green with a tick where lessons of the shift may be held and red with a cross
// elsewhere. Clicks change nothing: the grid follows from the shift's numbers.
#pragma once

#include "entry/availability_grid.h"

namespace jadvalon {

class ShiftGrid : public AvailabilityGrid {
  Q_OBJECT

 public:
  explicit ShiftGrid(QWidget* parent = nullptr);

  // What the grid shows: the shift's stored grid and the number of working days.
  void display(const Grid& grid, int workingDays) { setGrid(grid, workingDays); }
};

}  // namespace jadvalon
