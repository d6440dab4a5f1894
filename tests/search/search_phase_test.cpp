// The search as a phase of a run: construction first, then the search on a worker thread, its
// result put into the project in one change that undo takes back in one step.
#include <gtest/gtest.h>

#include "generator/school_builder.h"
#include "search_fixture.h"

namespace jadvalon {
namespace {

std::vector<TJoy> placementsOf(const Project& project) {
  const TLoyiha& image = project.image();
  return {image.placements + 1, image.placements + 1 + image.placementCount};
}

TEST(SearchPhase, RunsAfterConstructionAndAppliesItsResultAsOneChange) {
  testing::GeneratorFixture f;
  testing::buildRandomSchool(f.t, 8);
  f.t.project.random().reseed(8);
  // Construction alone, and the snapshot the board takes after it.
  f.runToEnd(GeneratorOptions{});
  f.t.project.takeSnapshot();
  const std::vector<TJoy> constructed = placementsOf(f.t.project);
  f.t.project.setModified(false);

  GeneratorOptions options;
  options.search = testing::smallSearch();
  int replaced = 0;
  int otherPlacementEvents = 0;
  const Subscription subscription = f.t.project.subscribe([&](const ChangeEvent& event) {
    if (std::holds_alternative<change::PlacementsReplaced>(event))
      ++replaced;
    else if (touchesPlacements(event) && !std::holds_alternative<change::PlacementsAdded>(event))
      ++otherPlacementEvents;  // construction only appends; the search changes nothing else
  });
  f.run.start(options);
  f.run.runToEnd();
  ASSERT_NE(f.run.search().result(), nullptr);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(otherPlacementEvents, 0);
  EXPECT_TRUE(f.t.project.isModified());
  testing::expectHardRulesHold(f.t.project, "phase");
  const std::vector<TJoy> searched = placementsOf(f.t.project);
  EXPECT_FALSE(testing::sameBytes(searched, constructed));
  // One snapshot after the change; one undo returns to construction's result.
  f.t.project.takeSnapshot();
  ASSERT_TRUE(f.t.project.undo());
  EXPECT_TRUE(testing::sameBytes(placementsOf(f.t.project), constructed));
}

TEST(SearchPhase, StopKeepsTheBestSoFar) {
  testing::GeneratorFixture f;
  testing::buildRandomSchool(f.t, 15);
  GeneratorOptions options;
  options.search = testing::smallSearch();
  options.search.effort = 3;
  f.run.start(options);
  while (f.run.step() && f.run.search().problem() == nullptr) {
  }
  f.run.search().requestStop();
  f.run.runToEnd();
  ASSERT_NE(f.run.search().result(), nullptr);
  EXPECT_TRUE(f.run.search().result()->stats.stoppedByUser ||
              f.run.search().result()->stats.attempted <
                  f.run.search().result()->stats.iterationBudget);
  testing::expectHardRulesHold(f.t.project, "stopped");
}

TEST(SearchPhase, WithoutTheSearchOptionARunIsConstructionAlone) {
  testing::GeneratorFixture f;
  testing::buildRandomSchool(f.t, 8);
  f.runToEnd(GeneratorOptions{});
  EXPECT_EQ(f.run.search().result(), nullptr);
}

}  // namespace
}  // namespace jadvalon
