// The places in a list cell that do something when clicked: the availability thumbnail, the
// drop-down arrows of shift, branch and daily maximum, the weight bars, the method-day squares
// and the two check boxes of a teacher.
#pragma once

#include <QPoint>
#include <QRect>

#include "entry/list_layout.h"

namespace jadvalon {

enum class ListHotSpot {
  None,
  Availability,
  Shift,
  Branch,
  Difficulty,
  MethodDays,
  DailyMaximum,
  GapsFlag,
  ParallelFlag,
};

// The hot spot under `point` in the data cell `cell` of `column`.
ListHotSpot listHotSpotAt(ListKind kind, int column, const QRect& cell, const QPoint& point);

}  // namespace jadvalon
