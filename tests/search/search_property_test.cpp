// Property tests of the search over generated schools: whatever it does, every hard rule holds,
// locked placements stay byte for byte, the incremental cost matches a recomputation after
// every accepted move, and the same seed gives the same placements.
#include <gtest/gtest.h>

#include <cstring>

#include "generator/known_timetable_school.h"
#include "generator/school_builder.h"
#include "search_fixture.h"

namespace jadvalon {
namespace {

using testing::GeneratorFixture;

// Rooms, where considered: every unlocked placement of a lesson with a room list stands in a
// room of that list.
void expectRoomsFromLists(const Project& project) {
  const TLoyiha& image = project.image();
  for (int n = 1; n <= image.placementCount; ++n) {
    const TJoy& p = image.placements[n];
    if (p.locked != 0) continue;
    const TDars& lesson = image.lessons[project.ids().lessonSlot(p.lessonId)];
    auto inList = [&](int room, const std::uint16_t* list, int count) {
      for (int i = 0; i < count; ++i)
        if ((list[i] & 0xFF) == room && project.ids().roomSlot(list[i]) != 0) return true;
      return false;
    };
    int existing = 0;
    for (int i = 0; i < lesson.roomCount1; ++i)
      existing += project.ids().roomSlot(lesson.rooms1[i]) != 0;
    if (existing > 0) {
      EXPECT_TRUE(inList(p.room1, lesson.rooms1, lesson.roomCount1)) << n;
    }
  }
}

class SearchOnRandomSchools : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(SearchOnRandomSchools, HardRulesHoldAndLocksStay) {
  for (const bool rooms : {true, false}) {
    GeneratorFixture f;
    testing::buildWithLocks(f, GetParam(), rooms);
    const std::vector<TJoy> locked = testing::lockedPlacements(f.t.project);
    ASSERT_FALSE(locked.empty());
    SearchOptions options = testing::smallSearch(GetParam());
    options.breakDoubles = GetParam() % 2 == 0;
    const SearchResult result = testing::searchAndApply(f.t.project, options, rooms);
    testing::expectHardRulesHold(f.t.project, rooms ? "rooms" : "no rooms");
    EXPECT_TRUE(testing::sameBytes(testing::lockedPlacements(f.t.project), locked));
    EXPECT_FALSE(result.stats.costMismatch);
    EXPECT_GT(result.stats.evaluated, 0);
    // The search never leaves more pending than it found.
    EXPECT_LE(result.end.unplacedHalfUnits, result.start.unplacedHalfUnits);
    if (rooms) expectRoomsFromLists(f.t.project);
  }
}

TEST_P(SearchOnRandomSchools, SameSeedSamePlacements) {
  std::vector<TJoy> first;
  for (int run = 0; run < 2; ++run) {
    GeneratorFixture f;
    testing::buildWithLocks(f, GetParam(), true);
    testing::searchAndApply(f.t.project, testing::smallSearch(7, 2));
    const TLoyiha& image = f.t.project.image();
    std::vector<TJoy> placements(image.placements + 1, image.placements + 1 + image.placementCount);
    if (run == 0)
      first = placements;
    else
      EXPECT_TRUE(testing::sameBytes(first, placements));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SearchOnRandomSchools, ::testing::Values(3u, 8u, 15u, 22u, 41u));

// Another seed gives another timetable: the comparison above can tell two runs apart.
TEST(SearchDeterminism, AnotherSeedGivesAnotherTimetable) {
  std::vector<TJoy> runs[2];
  for (int run = 0; run < 2; ++run) {
    GeneratorFixture f;
    testing::buildWithLocks(f, 22, true);
    testing::searchAndApply(f.t.project, testing::smallSearch(100 + run));
    const TLoyiha& image = f.t.project.image();
    runs[run].assign(image.placements + 1, image.placements + 1 + image.placementCount);
  }
  EXPECT_FALSE(testing::sameBytes(runs[0], runs[1]));
}

// Built around a complete timetable, so a solution exists: the search places everything with
// no class gap, whatever construction left.
class SearchOnKnownTimetables : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(SearchOnKnownTimetables, CompletesWithoutClassGaps) {
  GeneratorFixture f;
  testing::KnownTimetableSchool shape;
  shape.classes = 8;
  shape.seed = GetParam();
  testing::buildKnownTimetableSchool(f.t.project, shape);
  f.t.project.random().reseed(GetParam());
  f.runToEnd(GeneratorOptions{});
  const SearchResult result = testing::searchAndApply(f.t.project, testing::smallSearch());
  EXPECT_EQ(result.end.unplacedHalfUnits, 0);
  EXPECT_EQ(result.end.classGapCells, 0);
  testing::expectHardRulesHold(f.t.project, "known timetable");
  for (int l = 1; l <= f.t.project.image().lessonCount; ++l)
    EXPECT_EQ(f.t.project.occupancy().lessonPending(l), 0) << l;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SearchOnKnownTimetables, ::testing::Values(1u, 2u, 3u, 4u));

// The known timetable itself really is complete and free of clashes.
TEST(KnownTimetableSchool, HoldsACompleteTimetable) {
  testing::TestProject t;
  testing::KnownTimetableSchool shape;
  shape.classes = 8;
  testing::buildKnownTimetableSchool(t.project, shape, /*keepPlacements=*/true);
  testing::expectHardRulesHold(t.project, "known timetable");
  for (int l = 1; l <= t.project.image().lessonCount; ++l)
    EXPECT_EQ(t.project.occupancy().lessonPending(l), 0);
}

}  // namespace
}  // namespace jadvalon
