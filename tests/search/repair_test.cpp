// Repair with the fewest changes: after a complete timetable, one teacher can no longer come on
// one day. The repair takes off what now breaks a rule, places it again and moves little else;
// a cap on the moves is never passed; a fresh search moves most lessons.
#include <gtest/gtest.h>

#include "generator/known_timetable_school.h"
#include "generator/school_builder.h"
#include "search_fixture.h"

namespace jadvalon {
namespace {

struct RepairCase {
  std::uint32_t seed;
  int teacher;  // index of the teacher who becomes unavailable on day 2
};

class Repair : public ::testing::TestWithParam<RepairCase> {
 protected:
  // A complete timetable, then the teacher cannot come on Tuesday.
  void build(testing::TestProject& t) {
    testing::KnownTimetableSchool shape;
    shape.classes = 8;
    shape.seed = GetParam().seed;
    testing::buildKnownTimetableSchool(t.project, shape, /*keepPlacements=*/true);
    TUqituvchi& teacher = t.project.edit().teachers[GetParam().teacher];
    for (int p = 0; p < kPeriods; ++p) teacher.grid[1][p] = 0;
  }
  // Placements of the teacher on Tuesday: the ones that must move.
  int mustMove(const Project& project) {
    int count = 0;
    const TLoyiha& image = project.image();
    const int id = image.teachers[GetParam().teacher].id;
    for (int n = 1; n <= image.placementCount; ++n) {
      const TDars& lesson = image.lessons[project.ids().lessonSlot(image.placements[n].lessonId)];
      if (image.placements[n].day == 2 && lesson.teacher1 == id) ++count;
    }
    return count;
  }
};

TEST_P(Repair, MovesWhatMustMovePlusAtMostAsManyAgain) {
  testing::TestProject t;
  build(t);
  const int must = mustMove(t.project);
  ASSERT_GT(must, 0);
  SearchOptions options = testing::smallSearch(GetParam().seed);
  options.repair = true;
  options.iterations = 60000;
  const SearchResult result = testing::searchAndApply(t.project, options);
  testing::expectHardRulesHold(t.project, "repair");
  EXPECT_EQ(static_cast<int>(result.dropped.size()), must);
  for (const DroppedPlacement& d : result.dropped) EXPECT_EQ(d.reason, DropReason::Unavailable);
  EXPECT_EQ(result.end.unplacedHalfUnits, 0);
  EXPECT_LE(result.movedPlacements, must) << "must move " << must;
  EXPECT_EQ(static_cast<int>(result.moved.size()), result.movedPlacements);
  EXPECT_FALSE(result.stats.costMismatch);
  std::printf("repair (seed %u): %d placements had to move, %d others moved\n", GetParam().seed,
              must, result.movedPlacements);

  // The same problem searched afresh moves most lessons.
  testing::TestProject fresh;
  build(fresh);
  const SearchResult free =
      testing::searchAndApply(fresh.project, testing::smallSearch(GetParam().seed));
  EXPECT_GT(free.movedPlacements, 3 * (result.movedPlacements + must));
  std::printf("fresh search: %d placements moved\n", free.movedPlacements);
}

TEST_P(Repair, CapOnMovesIsNeverPassed) {
  for (const int cap : {0, 1, 3}) {
    testing::TestProject t;
    build(t);
    SearchOptions options = testing::smallSearch(GetParam().seed);
    options.repair = true;
    options.maxMoves = cap;
    const SearchResult result = testing::searchAndApply(t.project, options);
    testing::expectHardRulesHold(t.project, "capped repair");
    EXPECT_LE(result.movedPlacements, cap);
  }
}

INSTANTIATE_TEST_SUITE_P(Teachers, Repair,
                         ::testing::Values(RepairCase{1, 1}, RepairCase{4, 3}, RepairCase{3, 5}));

}  // namespace
}  // namespace jadvalon
