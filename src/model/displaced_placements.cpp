// Collecting the placements a drop displaces.
#include "model/displaced_placements.h"

#include <algorithm>
#include <functional>

#include "model/placement_kinds.h"

namespace jadvalon {

std::vector<int> displacedPlacements(const TLoyiha& image, const IdMaps& ids,
                                     const OccupancyIndex& index, int l, int d, int p, int kind) {
  std::vector<int> displaced;
  if (l < 1 || l > image.lessonCount || !isStoredKind(kind)) return displaced;
  const TDars& lesson = image.lessons[l];
  const int c = ids.classSlot(lesson.classId);
  const int t1 = ids.teacherSlot(lesson.teacher1);
  const int t2 = ids.teacherSlot(lesson.teacher2);
  for (int h = firstHalfOf(kind); h <= lastHalfOf(kind); ++h) {
    // Every occupant, so that a drop onto a clash clears it instead of hiding one lesson.
    auto add = [&](ResourceKind resource, int slot) {
      for (const int n : index.occupants(resource, slot, d, p, h)) displaced.push_back(n);
    };
    add(ResourceKind::Class, c);
    add(ResourceKind::Teacher, t1);
    if (t2 != t1) add(ResourceKind::Teacher, t2);
  }
  std::sort(displaced.begin(), displaced.end(), std::greater<>());
  displaced.erase(std::unique(displaced.begin(), displaced.end()), displaced.end());
  return displaced;
}

}  // namespace jadvalon
