// The curriculum plan and the teacher load sheet against a school counted by hand.
#include "reports/distribution_sheet.h"

#include <gtest/gtest.h>

#include "model/test_support.h"

namespace jadvalon {
namespace {

// Two classes, three subjects, three teachers (Sobir teaches nothing) and five lessons:
//   A  Math/Ali                 6 half-units
//   A  Math/Ali | Art/Vali      4 (split)
//   B  Art/Vali                 3
//   B  Art/Ali  | Art/Vali      3 (split, the same subject in both groups)
//   B  Music/Ali | Art/Vali     1 (split)
struct Fixture {
  testing::TestProject t;
  Fixture() {
    const int a = t.addClass("A");
    const int b = t.addClass("B");
    const int math = t.addSubject("Math");
    const int art = t.addSubject("Art");
    const int music = t.addSubject("Music");
    const int ali = t.addTeacher("Ali");
    const int vali = t.addTeacher("Vali");
    t.addTeacher("Sobir");
    t.addLesson(a, math, ali, 6);
    t.addLesson(a, math, ali, 4, {}, vali, art);
    t.addLesson(b, art, vali, 3);
    t.addLesson(b, art, ali, 3, {}, vali, art);
    t.addLesson(b, music, ali, 1, {}, vali, art);
  }
  const TLoyiha& image() const { return t.project.image(); }
  const IdMaps& ids() const { return t.project.ids(); }
};

struct Sheet {
  // Each row as entity slot, subject slot, quarters of A and B.
  std::vector<std::array<int, 4>> rows;
  std::vector<int> totals;
  int grand = 0;
};

Sheet runWhole(const Fixture& f, DistributionLayout layout, int only) {
  Sheet sheet;
  DistributionRun run(f.image(), f.ids(), layout, only);
  while (!run.finished())
    for (const DistributionRow& row : run.step())
      sheet.rows.push_back(
          {row.entitySlot, row.subjectSlot, row.quartersByClass[0], row.quartersByClass[1]});
  sheet.totals = run.totalQuartersByClass();
  sheet.grand = run.grandTotalQuarters();
  return sheet;
}

using Rows = std::vector<std::array<int, 4>>;

TEST(DistributionSheet, CurriculumPlanHalvesSplitLessonsBetweenTheirSubjects) {
  const Fixture f;
  const Sheet plan = runWhole(f, DistributionLayout::CurriculumPlan, 0);
  // Math: A 3 + 1 hours. Art: A 1; B 1.5 + 0.75 + 0.75 + 0.25. Music: B 0.25. In quarters.
  EXPECT_EQ(plan.rows, (Rows{{1, 1, 16, 0}, {2, 2, 4, 13}, {3, 3, 0, 1}}));
  EXPECT_EQ(plan.totals, (std::vector<int>{20, 14}));
}

TEST(DistributionSheet, LoadSheetGivesEachGroupTeacherTheWholeLesson) {
  const Fixture f;
  const Sheet loads = runWhole(f, DistributionLayout::TeacherLoads, 0);
  // Ali: Math A 3 + 2, Art B 1.5, Music B 0.5. Vali: Art A 2, B 1.5 + 1.5 + 0.5. Sobir: no row.
  EXPECT_EQ(loads.rows, (Rows{{1, 1, 20, 0}, {1, 2, 0, 6}, {1, 3, 0, 2}, {2, 2, 8, 14}}));
  EXPECT_EQ(loads.totals, (std::vector<int>{28, 22}));
  EXPECT_EQ(loads.grand, 50);  // 12.5 hours taught
}

TEST(DistributionSheet, TheFilterRunsOneEntityOnly) {
  const Fixture f;
  const Sheet vali = runWhole(f, DistributionLayout::TeacherLoads, 2);
  EXPECT_EQ(vali.rows, (Rows{{2, 2, 8, 14}}));
  EXPECT_EQ(vali.grand, 22);
  // A teacher without lessons gives no row; an entity that does not exist, nothing at all.
  EXPECT_TRUE(runWhole(f, DistributionLayout::TeacherLoads, 3).rows.empty());
  EXPECT_TRUE(runWhole(f, DistributionLayout::CurriculumPlan, 9).rows.empty());
  // A subject without hours still has its row in the plan.
  EXPECT_EQ(runWhole(f, DistributionLayout::CurriculumPlan, 3).rows, (Rows{{3, 3, 0, 1}}));
}

TEST(DistributionSheet, QuartersReadAsHoursWithTheLanguagesSeparator) {
  const std::pair<int, const char*> cases[] = {{0, "0"},     {4, "1"},    {6, "1,5"},
                                               {13, "3,25"}, {3, "0,75"}, {-5, "-1,25"}};
  for (const auto& [quarters, text] : cases) EXPECT_EQ(formatQuarterHours(quarters, ','), text);
  EXPECT_EQ(formatQuarterHours(1, '.'), "0.25");
}

}  // namespace
}  // namespace jadvalon
