// Running the seeded searches side by side and turning the best into placements.
#include "generator/search_run.h"

#include <bit>
#include <memory>
#include <thread>

#include "generator/search_worker.h"
#include "model/placement_kinds.h"

namespace jadvalon {

namespace {

// Builds the stored placement for one period of a unit. Day and period go from 0-based to 1-based,
// so day 0, period 3 becomes day 1, period 4. Half 0 is stored as kKindWhole, and halves 1 and 2
// are stored as the kind itself. It indexes lessons() by unit.lesson, so callers pass only units
// that name a lesson.
TJoy placementAt(const SearchProblem& problem, const SearchUnit& unit, SearchPosition pos,
                 int period, const std::uint8_t roomBytes[2]) {
  TJoy p{};
  p.day = static_cast<std::uint8_t>(pos.day + 1);
  p.period = static_cast<std::uint8_t>(period + 1);
  p.kind = static_cast<std::uint8_t>(pos.half == 0 ? kKindWhole : pos.half);
  p.lessonId = static_cast<std::uint16_t>(problem.lessons()[unit.lesson].id);
  p.room1 = roomBytes[0];
  p.room2 = roomBytes[1];
  return p;
}

// The stored placements of unit u standing at `pos` with its rooms.
void appendPlacements(const SearchState& state, int u, std::vector<TJoy>& out) {
  const SearchProblem& problem = state.problem();
  const SearchUnit& unit = problem.units()[u];
  const SearchPosition pos = state.position(u);
  std::uint8_t bytes[2];
  for (int g = 0; g < 2; ++g) {
    const int res = state.room(u, g);
    // Rooms the search does not manage stay as they were on a placement that did not move.
    bytes[g] = res >= 0            ? static_cast<std::uint8_t>(problem.roomId(res))
               : pos == unit.start ? unit.startRoomBytes[g]
                                   : std::uint8_t{0};
  }
  // A double yields two placements, at pos.period and pos.period + 1, with the same room bytes.
  // The state's shape is used rather than unit.shape, so a double broken during the search is
  // written as a single.
  for (int k = 0; k < shapePeriods(state.shape(u)); ++k)
    out.push_back(placementAt(problem, unit, pos, pos.period + k, bytes));
}

// Rebuilds a unit's placements as they stood before the search, from its start and its stored room
// bytes. Callers pass the unit's original shape, so a double that was broken still reports both of
// its stored periods.
void appendStart(const SearchProblem& problem, const SearchUnit& unit, Shape shape,
                 std::vector<TJoy>& out) {
  for (int k = 0; k < shapePeriods(shape); ++k)
    out.push_back(
        placementAt(problem, unit, unit.start, unit.start.period + k, unit.startRoomBytes));
}

// For each teacher, day and week half, the gap cells are the free periods between the first and
// last busy ones. Only those outside the teacher's own grid are counted. Example: busy mask
// 0b10011 gives hi 4 and lo 0, so inside is 0b01100; if the grid lacks bit 2, that half adds one
// cell.
int unavailableTeacherGaps(const SearchState& state) {
  const SearchProblem& problem = state.problem();
  int cells = 0;
  for (int t = 0; t < problem.teacherCount(); ++t) {
    const int res = problem.classCount() + t;
    for (int d = 0; d < kDays; ++d)
      for (int h = 0; h < 2; ++h) {
        const std::uint32_t mask = state.busy(res, d, h);
        if (mask == 0) continue;
        const int hi = 31 - std::countl_zero(mask);
        const int lo = std::countr_zero(mask);
        const std::uint32_t inside = ((2u << hi) - 1) & ~((1u << lo) - 1) & ~mask;
        cells += std::popcount(inside & ~static_cast<std::uint32_t>(problem.gridMask(res, d)));
      }
  }
  return cells;
}

// The result starts from the untouched placements and adds each active, unlocked unit that names a
// lesson at its final position. Units left unplaced add nothing to `unlocked`. Cost figures, seed
// and stats are those of this one worker.
SearchResult resultOf(const SearchWorker& worker) {
  const SearchState& state = worker.state();
  const SearchProblem& problem = state.problem();
  SearchResult result;
  result.unlocked = problem.untouchedPlacements();
  result.start = worker.startParts();
  result.end = state.parts();
  result.cost = state.cost();
  result.seed = worker.seed();
  result.stats = worker.stats();
  // Units dropped before the search are flagged so the moved list below skips them. They are
  // reported in `dropped` at their stored position instead.
  std::vector<std::uint8_t> dropped(state.unitCount(), 0);
  for (const DroppedUnit& d : worker.dropped()) {
    dropped[d.unit] = 1;
    std::vector<TJoy> stored;
    appendStart(problem, problem.units()[d.unit], problem.units()[d.unit].shape, stored);
    for (const TJoy& p : stored) result.dropped.push_back({p, d.reason});
  }
  // Placements beyond their lesson's load never entered the search and are reported with the
  // OverLoad reason.
  for (const TJoy& p : problem.surplusContents())
    result.dropped.push_back({p, DropReason::OverLoad});
  for (int u = 0; u < state.unitCount(); ++u) {
    const SearchUnit& unit = problem.units()[u];
    // Locked units are skipped because the timetable keeps them anyway. Inactive units are spare
    // singles of doubles that were never broken.
    if (unit.locked || unit.lesson < 0 || !state.active(u)) continue;
    const SearchPosition pos = state.position(u);
    if (pos.placed()) appendPlacements(state, u, result.unlocked);
    // Only a unit that stood somewhere, was not dropped and now stands elsewhere or nowhere counts
    // as moved. An unplaced unit gives an empty `to`, so each `from` pairs with a zeroed TJoy
    // whose day is 0.
    if (!unit.start.placed() || dropped[u] || pos == unit.start) continue;
    std::vector<TJoy> from, to;
    appendStart(problem, unit, unit.shape, from);
    if (pos.placed()) appendPlacements(state, u, to);
    result.movedPlacements += static_cast<int>(from.size());
    // A fresh search moves most placements; which ones is told for a repair only.
    if (problem.options().repair)
      for (std::size_t k = 0; k < from.size(); ++k)
        result.moved.push_back({from[k], k < to.size() ? to[k] : TJoy{}});
  }
  result.teacherGapCellsUnavailable = unavailableTeacherGaps(state);
  return result;
}

}  // namespace

// Worker i searches with seed options.seed + i. Worker 0 runs on the calling thread with the
// caller's limits. The others run on their own threads with no progress sink, so only one search
// reports progress. A threads option of 0 or less still runs one search.
SearchResult runSearch(const SearchProblem& problem, const SearchLimits& limits) {
  const int count = std::max(1, problem.options().threads);
  std::vector<std::unique_ptr<SearchWorker>> workers;
  for (int i = 0; i < count; ++i)
    workers.push_back(std::make_unique<SearchWorker>(problem, problem.options().seed + i));
  std::vector<std::thread> threads;
  for (int i = 1; i < count; ++i) {
    SearchLimits own = limits;
    own.progress = nullptr;
    threads.emplace_back([&workers, i, own] { workers[i]->run(own); });
  }
  workers[0]->run(limits);
  for (std::thread& thread : threads) thread.join();
  // The lowest cost wins; among equal costs the lower seed, which comes first.
  const SearchWorker* best = workers[0].get();
  for (const auto& worker : workers)
    if (worker->state().cost() < best->state().cost()) best = worker.get();
  SearchResult result = resultOf(*best);
  for (const auto& worker : workers) {
    if (worker.get() == best) continue;
    // The counts are the kept search's (one core); a faulty cost anywhere is told.
    result.stats.costMismatch = result.stats.costMismatch || worker->stats().costMismatch;
  }
  // The figures published at the end are those of the kept search, not necessarily worker 0's.
  // Done is set only after every thread has joined.
  if (limits.progress != nullptr) {
    limits.progress->pendingHalfUnits.store(result.end.unplacedHalfUnits);
    limits.progress->classGapCells.store(result.end.classGapCells);
    limits.progress->teacherGapCells.store(result.end.teacherGapCells);
    limits.progress->brokenDoubles.store(result.end.brokenDoubles);
    limits.progress->phase.store(SearchProgress::Done);
  }
  return result;
}

}  // namespace jadvalon
