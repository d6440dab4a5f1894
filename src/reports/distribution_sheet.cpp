// The curriculum plan and the teacher load sheet.
#include "reports/distribution_sheet.h"

#include <numeric>

#include "model/hours.h"
#include "model/placement_kinds.h"

namespace jadvalon {
namespace {

// A row of the entity and subject, each class's cell the sum of quarters(lesson) over the
// lessons of that class.
template <class Quarters>
DistributionRow sumByClass(const TLoyiha& image, const IdMaps& ids, int entitySlot, int subjectSlot,
                           Quarters quarters) {
  // One counter per class, all starting at zero. Lesson slots are read from 1 to lessonCount, so
  // slot 0 is never read.
  DistributionRow row{entitySlot, subjectSlot, std::vector<int>(image.classCount, 0)};
  for (int l = 1; l <= image.lessonCount; ++l) {
    const TDars& lesson = image.lessons[l];
    const int c = ids.classSlot(lesson.classId);
    // A class slot of 0, or one beyond classCount, is skipped. This keeps c - 1 inside the vector.
    if (c != 0 && c <= image.classCount)
      row.quartersByClass[static_cast<std::size_t>(c - 1)] += quarters(lesson);
  }
  return row;
}

// The plan counts a split lesson half for each group's subject: quarters, one per half-unit.
DistributionRow curriculumRow(const TLoyiha& image, const IdMaps& ids, int subjectSlot) {
  const int subjectId = image.subjects[subjectSlot].id;
  return sumByClass(image, ids, subjectSlot, subjectSlot, [subjectId](const TDars& lesson) {
    const bool split = isSplit(lesson);
    int quarters = 0;
    // Only subject2 is checked on split lessons. Worked case with weeklyLoad 4: unsplit with
    // subject1 here adds 8. Split with this subject on one group adds 4. Split with it on both
    // groups adds 8.
    if (lesson.subject1 == subjectId) quarters += split ? lesson.weeklyLoad : 2 * lesson.weeklyLoad;
    if (split && lesson.subject2 == subjectId) quarters += lesson.weeklyLoad;
    return quarters;
  });
}

// The load sheet gives each group's teacher the lesson's whole hours under the group's subject.
std::vector<DistributionRow> teacherRows(const TLoyiha& image, const IdMaps& ids, int teacherSlot) {
  std::vector<DistributionRow> rows;
  const int teacherId = image.teachers[teacherSlot].id;
  // Every subject slot from 1 to subjectCount is tried. Rows totalling zero are dropped, so a
  // teacher with no lessons gets an empty vector.
  for (int s = 1; s <= image.subjectCount; ++s) {
    const int subjectId = image.subjects[s].id;
    DistributionRow row =
        sumByClass(image, ids, teacherSlot, s, [teacherId, subjectId](const TDars& lesson) {
          int quarters = 0;
          // Each matching group adds the full 2 × weeklyLoad. A split lesson where this teacher
          // teaches both groups the same subject therefore adds 4 × weeklyLoad.
          if (lesson.teacher1 == teacherId && lesson.subject1 == subjectId)
            quarters += 2 * lesson.weeklyLoad;
          if (isSplit(lesson) && lesson.teacher2 == teacherId && lesson.subject2 == subjectId)
            quarters += 2 * lesson.weeklyLoad;
          return quarters;
        });
    if (row.totalQuarters() > 0) rows.push_back(std::move(row));
  }
  return rows;
}

int entityCount(const TLoyiha& image, DistributionLayout layout) {
  return layout == DistributionLayout::CurriculumPlan ? image.subjectCount : image.teacherCount;
}

}  // namespace

int DistributionRow::totalQuarters() const {
  return std::accumulate(quartersByClass.begin(), quartersByClass.end(), 0);
}

std::vector<DistributionRow> distributionRows(const TLoyiha& image, const IdMaps& ids,
                                              DistributionLayout layout, int entitySlot) {
  // An out-of-range slot yields no rows, so step() adds nothing for it.
  if (entitySlot < 1 || entitySlot > entityCount(image, layout)) return {};
  // The plan always returns exactly one row, even when every class's count is zero.
  if (layout == DistributionLayout::CurriculumPlan) return {curriculumRow(image, ids, entitySlot)};
  return teacherRows(image, ids, entitySlot);
}

// only in 1..count gives a run of that entity alone. only == 0 runs over 1..count. Any other value
// sets last_ to 0, so finished() is true at once. With count 12: only 5 gives next_ = last_ = 5,
// and only 20 gives next_ = 1, last_ = 0.
DistributionRun::DistributionRun(const TLoyiha& image, const IdMaps& ids, DistributionLayout layout,
                                 int only)
    : image_(image), ids_(ids), layout_(layout), totals_(image.classCount, 0) {
  const int count = entityCount(image, layout);
  if (only >= 1 && only <= count) {
    next_ = only;
    last_ = only;
  } else {
    next_ = 1;
    last_ = only == 0 ? count : 0;
  }
}

std::vector<DistributionRow> DistributionRun::step() {
  if (finished()) return {};
  // next_ advances even when the entity yields no rows, so the run ends after last_ whatever the
  // rows were.
  std::vector<DistributionRow> rows = distributionRows(image_, ids_, layout_, next_++);
  // Only indexes present in both vectors are added.
  for (const DistributionRow& row : rows)
    for (std::size_t c = 0; c < totals_.size() && c < row.quartersByClass.size(); ++c)
      totals_[c] += row.quartersByClass[c];
  return rows;
}

int DistributionRun::grandTotalQuarters() const {
  return std::accumulate(totals_.begin(), totals_.end(), 0);
}

// Even counts pass the number of half-hours to formatHours. Odd counts build the text here:
// magnitude / 4 whole hours, then 25 for remainder 1 or 75 for remainder 3. Worked cases: 5 gives
// "1,25", 7 gives "1,75", and -3 gives "-0,75".
std::string formatQuarterHours(int quarters, char decimalSeparator) {
  if (quarters % 2 == 0) return formatHours(quarters / 2, decimalSeparator);
  const bool negative = quarters < 0;
  const int magnitude = negative ? -quarters : quarters;
  return (negative ? "-" : "") + std::to_string(magnitude / 4) + decimalSeparator +
         (magnitude % 4 == 1 ? "25" : "75");
}

}  // namespace jadvalon
