// Counting what a timetable achieved.
#include "generator/timetable_summary.h"

#include <algorithm>

#include "generator/timetable_check.h"
#include "model/lesson_references.h"

namespace jadvalon {

// Each day is scanned twice, once for cell word 0 and once for word 2, and each is treated as its
// own row. Gaps are the periods between the first and last occupied ones that are free. Example:
// periods 1, 2 and 5 occupied gives a span of 5 minus 3 occupied, so 2 gaps.
int countGaps(const TBandlik& table) {
  int gaps = 0;
  for (int d = 0; d < kDays; ++d) {
    for (int word = 0; word <= 2; word += 2) {
      int first = -1;
      int last = -1;
      int occupied = 0;
      for (int p = 0; p < kPeriods; ++p) {
        if (table.cells[d][p][word] == 0) continue;
        if (first < 0) first = p;
        last = p;
        ++occupied;
      }
      // A row with nothing occupied leaves first at -1 and adds nothing.
      if (first >= 0) gaps += (last - first + 1) - occupied;
    }
  }
  return gaps;
}

TimetableSummary summarizeTimetable(const TLoyiha& image, const IdMaps& ids,
                                    const OccupancyIndex& index) {
  TimetableSummary summary;
  // Counts from the image are capped at the table sizes, so the loops stay inside the arrays.
  const int lessonCount = std::min<int>(image.lessonCount, kMaxLessons);
  for (int l = 1; l <= lessonCount; ++l) {
    const int load = image.lessons[l].weeklyLoad;
    const int pending = index.lessonPending(l);
    summary.totalHalfUnits += load;
    // Placed half-units are the load minus what the index still has pending: load 4 with 1 pending
    // gives 3.
    summary.placedHalfUnits += load - pending;
    if (pending == 0) continue;
    // A lesson whose references make it unplaceable goes to skipped, not unplaced; both keep their
    // pending count.
    if (missingReferences(image, ids, image.lessons[l]).unplaceable())
      summary.skipped.push_back({l, pending});
    else
      summary.unplaced.push_back({l, pending});
  }
  const int placementCount = std::min<int>(image.placementCount, kMaxPlacements);
  // A placement the index did not enter is reported as broken.
  for (int n = 1; n <= placementCount; ++n)
    if (!index.entered(n)) summary.brokenPlacements.push_back(n);
  const int classCount = std::min<int>(image.classCount, kMaxClasses);
  for (int c = 1; c <= classCount; ++c) summary.classGaps += countGaps(index.classTable(c));
  const int teacherCount = std::min<int>(image.teacherCount, kMaxTeacherSlots);
  for (int t = 1; t <= teacherCount; ++t) summary.teacherGaps += countGaps(index.teacherTable(t));
  // This counts (teacher, day) pairs, not distinct teachers.
  summary.overDailyMaximum = static_cast<int>(teachersOverDailyMaximum(image, ids).size());
  return summary;
}

}  // namespace jadvalon
