// The search loop allocates nothing: ejection chains and late acceptance work in buffers sized
// before they start. The global allocation functions of this test program count what is
// allocated while they run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "generator/ejection_chains.h"
#include "generator/late_acceptance.h"
#include "generator/school_builder.h"

namespace {

bool countingAllocations = false;
long allocationCount = 0;

void* allocate(std::size_t size) {
  if (countingAllocations) ++allocationCount;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
    allocationCount = 0;
    countingAllocations = true;
    for (int u = 0; u < state.unitCount(); ++u)
      if (state.movable(u) && !state.position(u).placed() && chains.place(u, 14, 500))
        state.commit();
    improver.run(20000, SearchLimits{}, stats);
    countingAllocations = false;
    EXPECT_LT(state.parts().unplacedHalfUnits, pendingBefore);
    EXPECT_GT(stats.evaluated, 100);
    EXPECT_EQ(allocationCount, 0);
  }
}

}  // namespace
}  // namespace jadvalon
