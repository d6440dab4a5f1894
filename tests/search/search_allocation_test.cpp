// The search loop allocates nothing: ejection chains and late acceptance work in buffers sized
// before they start. The global allocation functions of this test program count what is
// allocated while they run.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "generator/ejection_chains.h"
#include "generator/known_timetable_school.h"
#include "generator/late_acceptance.h"
#include "generator/school_builder.h"

namespace jadvalon {
namespace {

TEST(SearchAllocation, ChainsAndImprovementAllocateNothing) {
  for (const std::uint32_t seed : {21u, 34u}) {
    testing::GeneratorFixture f;
    testing::buildRandomSchool(f.t, seed);
    f.t.project.clearUnlockedPlacements();
    SearchOptions options;
    options.effort = 1;
    const SearchProblem problem(f.t.project.image(), f.t.project.ids(), options, true);
    SearchState state(problem);
    std::vector<DroppedUnit> dropped;
    state.enterStarts(dropped);
    SearchRandom random(seed);
    EjectionChains chains(state, random);
    LateAcceptance improver(state, chains, random);
    SearchStats stats;
    const int pendingBefore = state.parts().unplacedHalfUnits;
    testing::AllocationCounter counter;
    for (int u = 0; u < state.unitCount(); ++u)
      if (state.movable(u) && !state.position(u).placed() && chains.place(u, 14, 500))
        state.commit();
    improver.run(20000, SearchLimits{}, stats);
    const long allocations = counter.stop();
    EXPECT_LT(state.parts().unplacedHalfUnits, pendingBefore);
    EXPECT_GT(stats.evaluated, 100);
    EXPECT_EQ(allocations, 0);
  }
}

// Where every class cell is needed, the stretches of swaps through clashes allocate nothing
// either.
TEST(SearchAllocation, SwapsThroughClashesAllocateNothing) {
  testing::TestProject t;
  testing::KnownTimetableSchool shape;
  shape.classes = 8;
  testing::buildKnownTimetableSchool(t.project, shape, /*keepPlacements=*/true);
  SearchOptions options;
  options.onlyMove = SearchMove::ClashPenalty;
  const SearchProblem problem(t.project.image(), t.project.ids(), options, true);
  SearchState state(problem);
  std::vector<DroppedUnit> dropped;
  state.enterStarts(dropped);
  ASSERT_EQ(state.parts().unplacedHalfUnits, 0);
  SearchRandom random(5);
  EjectionChains chains(state, random);
  LateAcceptance improver(state, chains, random);
  SearchStats stats;
  testing::AllocationCounter counter;
  improver.run(20000, SearchLimits{}, stats);
  const long allocations = counter.stop();
  EXPECT_GT(stats.evaluated, 100);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace jadvalon
