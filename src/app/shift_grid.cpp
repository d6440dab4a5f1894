// The shift grid: the availability grid, only shown.
#include "app/shift_grid.h"

namespace jadvalon {

ShiftGrid::ShiftGrid(QWidget* parent) : AvailabilityGrid(parent) { setReadOnly(true); }

}  // namespace jadvalon
