// A step allocates nothing: the desktop program runs one step per timer tick on its UI thread,
// and the working records are sized when the run is prepared. The global allocation functions of
// this test program count what is allocated while a step runs.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "school_builder.h"

namespace jadvalon {
namespace {

TEST(StepAllocation, StepsAllocateNothing) {
  for (const bool considerRooms : {true, false}) {
    testing::GeneratorFixture f;
    testing::buildRandomSchool(f.t, 21);
    f.t.project.random().reseed(21);
    GeneratorOptions options;
    options.considerRooms = considerRooms;
    options.teacherGaps = true;
    options.level = 2;
    f.run.start(options);
    testing::AllocationCounter counter;
    int steps = 0;
    while (f.run.step()) ++steps;
    const long allocations = counter.stop();
    EXPECT_GT(steps, 10);
    EXPECT_EQ(allocations, 0);
  }
}

}  // namespace
}  // namespace jadvalon
