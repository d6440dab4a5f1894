// The weekly hours of a school laid out for planning: the curriculum plan (every subject's hours
// in every class) and the teacher load sheet (every teacher's hours by subject and class), one
// entity's rows at a time, with the totals the sheet ends on.
#pragma once

#include <string>
#include <vector>

#include "model/id_maps.h"
#include "model/image.h"

namespace jadvalon {

enum class DistributionLayout {
  CurriculumPlan,  // subjects by classes
  TeacherLoads,    // teachers and their subjects by classes
};

// Hours are counted in quarters: a split lesson gives each of its groups' subjects half of its
// half-units in the plan, and an odd load halves into quarters.
struct DistributionRow {
  int entitySlot = 0;   // the subject (plan) or the teacher (load sheet)
  int subjectSlot = 0;  // the subject of a load-sheet row; the entity's own in the plan
  std::vector<int> quartersByClass;  // index: class slot - 1
  int totalQuarters() const;
};

// The rows of one entity of the layout, in subject order: the plan's one row for subject
// `entitySlot` (also when it has no hours), or the load sheet's rows of teacher `entitySlot`,
// one for each subject the teacher has hours of.
std::vector<DistributionRow> distributionRows(const TLoyiha& image, const IdMaps& ids,
                                              DistributionLayout layout, int entitySlot);

// A whole sheet worked through one entity at a time: all entities of the layout in table order,
// or only the one chosen.
class DistributionRun {
 public:
  // `only` 0: every subject (plan) or teacher (load sheet); k: only entity k.
  DistributionRun(const TLoyiha& image, const IdMaps& ids, DistributionLayout layout, int only);

  DistributionLayout layout() const { return layout_; }
  bool finished() const { return next_ > last_; }
  // The next entity's rows, added to the totals; nothing once finished.
  std::vector<DistributionRow> step();
  const std::vector<int>& totalQuartersByClass() const { return totals_; }
  int grandTotalQuarters() const;

 private:
  const TLoyiha& image_;
  const IdMaps& ids_;
  DistributionLayout layout_;
  int next_ = 1;
  int last_ = 0;
  std::vector<int> totals_;
};

// Quarters of an hour as hours, with the decimal separator of the interface language ("1,25").
std::string formatQuarterHours(int quarters, char decimalSeparator);

}  // namespace jadvalon
