// Hot spots measured from the right edge (or the centre) of a cell.
#include "entry/list_hot_spots.h"

#include <cstdlib>

namespace jadvalon {

ListHotSpot listHotSpotAt(ListKind kind, int column, const QRect& cell, const QPoint& point) {
  if (!cell.contains(point)) return ListHotSpot::None;
  // The right edge as the cell's x + width: the thumbnails and arrows are drawn from it.
  const int fromRight = cell.x() + cell.width() - point.x();
  const QPoint fromCentre = point - cell.center();
  const bool nearCentre = std::abs(fromCentre.x()) <= 8 && std::abs(fromCentre.y()) <= 8;
  if (column == column::kAvailability)
    return fromRight <= 22 ? ListHotSpot::Availability : ListHotSpot::None;
  switch (kind) {
    case ListKind::Classes:
      if (column == column::kShift && fromRight <= 15) return ListHotSpot::Shift;
      if (column == column::kBranch && fromRight <= 15) return ListHotSpot::Branch;
      break;
    case ListKind::Subjects:
      if (column == column::kDifficulty && fromRight <= 24) return ListHotSpot::Difficulty;
      break;
    case ListKind::Rooms:
      break;
    case ListKind::Teachers:
      if (column == column::kMethodDays && fromRight <= 24) return ListHotSpot::MethodDays;
      if (column == column::kDailyMaximum && fromRight <= 15) return ListHotSpot::DailyMaximum;
      if (column == column::kGaps && nearCentre) return ListHotSpot::GapsFlag;
      if (column == column::kParallel && nearCentre) return ListHotSpot::ParallelFlag;
      break;
  }
  return ListHotSpot::None;
}

}  // namespace jadvalon
