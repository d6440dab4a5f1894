// Each move of the improvement on its own, over generated schools with locked placements:
// whatever it does, every hard rule holds, locked placements stay byte for byte, the
// incremental cost matches a recomputation after every accepted move, and the move really ran.
#include <gtest/gtest.h>

#include "generator/known_timetable_school.h"
#include "search_fixture.h"

namespace jadvalon {
namespace {

using testing::GeneratorFixture;

struct MoveCase {
  SearchMove move;
  const char* name;
};

const MoveCase kMoves[] = {
    {SearchMove::Relocate, "relocate"}, {SearchMove::Kempe, "kempe"},
    {SearchMove::FillGap, "fill gap"},  {SearchMove::Spread, "spread"},
    {SearchMove::PairHalves, "halves"}, {SearchMove::Ejection, "ejection"},
    {SearchMove::Room, "room"},
};

class EachMove : public ::testing::TestWithParam<std::tuple<MoveCase, std::uint32_t>> {};

TEST_P(EachMove, KeepsEveryHardRuleAndTheLocks) {
  const auto [move, seed] = GetParam();
  GeneratorFixture f;
  testing::buildWithLocks(f, seed, true);
  const std::vector<TJoy> locked = testing::lockedPlacements(f.t.project);
  ASSERT_FALSE(locked.empty());
  SearchOptions options = testing::smallSearch(seed);
  options.onlyMove = move.move;
  const SearchResult result = testing::searchAndApply(f.t.project, options);
  testing::expectHardRulesHold(f.t.project, move.name);
  EXPECT_TRUE(testing::sameBytes(testing::lockedPlacements(f.t.project), locked)) << move.name;
  EXPECT_FALSE(result.stats.costMismatch) << move.name;
  EXPECT_GT(result.stats.evaluated, 0) << move.name;
  EXPECT_LE(result.end.unplacedHalfUnits, result.start.unplacedHalfUnits) << move.name;
}

INSTANTIATE_TEST_SUITE_P(Moves, EachMove,
                         ::testing::Combine(::testing::ValuesIn(kMoves),
                                            ::testing::Values(3u, 8u, 22u)));

// A school whose classes use every period: the swaps that pass through teacher and room
// clashes run, and what comes back has no clash, keeps the locks, and costs no more.
class ClashPenalty : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(ClashPenalty, HandsBackOnlyATimetableWithoutClashes) {
  GeneratorFixture f;
  testing::KnownTimetableSchool shape;
  shape.classes = 8;
  shape.seed = GetParam();
  testing::buildKnownTimetableSchool(f.t.project, shape, /*keepPlacements=*/true);
  std::vector<int> lock;
  for (int n = 1; n <= f.t.project.image().placementCount; n += 5) lock.push_back(n);
  f.t.project.setLocked(lock, true);
  const std::vector<TJoy> locked = testing::lockedPlacements(f.t.project);
  SearchOptions options = testing::smallSearch(GetParam());
  options.onlyMove = SearchMove::ClashPenalty;
  const SearchResult result = testing::searchAndApply(f.t.project, options);
  testing::expectHardRulesHold(f.t.project, "clash penalty");
  EXPECT_TRUE(testing::sameBytes(testing::lockedPlacements(f.t.project), locked));
  EXPECT_FALSE(result.stats.costMismatch);
  // It ran: the school counts as class-full and complete.
  EXPECT_GT(result.stats.evaluated, 0);
  EXPECT_EQ(result.end.unplacedHalfUnits, 0);
  auto cost = [&](const CostParts& parts) {
    return parts.teacherGapCells * options.teacherGapWeight + parts.spreadExcess * kSpreadWeight;
  };
  EXPECT_LE(cost(result.end), cost(result.start));
  EXPECT_EQ(result.end.classGapCells, result.start.classGapCells);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClashPenalty, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace jadvalon
