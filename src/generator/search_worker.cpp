// One seeded search from start to end.
#include "generator/search_worker.h"

#include <algorithm>
#include <chrono>
#include <tuple>

#include "generator/ejection_chains.h"
#include "generator/late_acceptance.h"
#include "generator/search_random.h"

namespace jadvalon {

namespace {

// Measured on the steady clock, so changes to the wall clock do not distort the reported seconds.
double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

SearchWorker::SearchWorker(const SearchProblem& problem, std::uint64_t seed)
    : seed_(seed), state_(problem) {}

// Effort 1 or less gives 500 iterations per unit, 2 gives 2000, and anything higher gives 8000.
// Units are floored at 100, so effort 2 with 40 units gives 2000 × 100 = 200,000, and effort 3
// with 500 units gives 4,000,000.
std::int64_t SearchWorker::iterationBudget(int effort, int units) {
  const std::int64_t perUnit = effort <= 1 ? 500 : effort == 2 ? 2000 : 8000;
  return perUnit * std::max(units, 100);
}

// Outside repair, or with a negative maxMoves, there is no cap. Otherwise the count of moved
// placements must not exceed maxMoves.
bool SearchWorker::repairCapKept() const {
  const SearchOptions& options = state_.problem().options();
  return !options.repair || options.maxMoves < 0 ||
         state_.parts().movedPlacements <= options.maxMoves;
}

void SearchWorker::complete(const SearchLimits& limits) {
  // Completion draws from a seed derived from seed_, so its random stream differs from the
  // improvement's, which uses seed_ directly; seed 0 becomes 1.
  SearchRandom random(seed_ * 0x9E3779B97F4A7C15ull + 1);
  EjectionChains chains(state_, random);
  const SearchProblem& problem = state_.problem();
  const int units = state_.unitCount();
  // Pending units, hardest first: fewest admissible starts, doubles, lessons in two groups.
  std::vector<int> order;
  std::vector<int> starts(units, 0);
  for (int u = 0; u < units; ++u) {
    if (!state_.movable(u) || state_.position(u).placed()) continue;
    // positionsOf writes the number of admissible starts into starts[u], which then ranks the
    // unit.
    problem.positionsOf(problem.units()[u].lesson, state_.shape(u), starts[u]);
    order.push_back(u);
  }
  if (order.empty()) return;
  // Tuples compare in order: fewer starts first; then doubles, since false sorts before true; then
  // split lessons; and the unit index breaks ties so the order is fixed. For units with 3 and 3
  // starts where only the second is a double, the double comes first.
  auto rank = [&](int u) {
    const bool split = problem.units()[u].people[2] >= 0;
    return std::make_tuple(starts[u], state_.shape(u) != Shape::Double, !split, u);
  };
  std::sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });

  // The ring holds units + 1 slots and the queued flag keeps each unit in it at most once, so tail
  // never runs into head.
  std::vector<int> queue(units + 1);
  std::vector<std::uint8_t> queued(units, 0);
  std::size_t head = 0, tail = 0;
  auto push = [&](int u) {
    if (queued[u]) return;
    queued[u] = 1;
    queue[tail] = u;
    tail = (tail + 1) % queue.size();
  };
  for (const int u : order) push(u);
  SearchState::Snapshot best;
  state_.save(best);
  std::int64_t bestCost = state_.cost();
  // Caps the chain search per placement: 300 units give 600 calls, and 5000 units give 4000.
  const int maxCalls = std::min(2 * units, 4000);
  // With 50 pending units, this allows 1200 attempts and a patience of 200.
  const std::int64_t attempts = 20 * static_cast<std::int64_t>(order.size()) + 200;
  // A school that cannot be completed keeps chains busy for nothing: once a round of every
  // pending unit (and some) brought no better state, the improvement takes over.
  const std::int64_t patience = 2 * static_cast<std::int64_t>(order.size()) + 100;
  std::int64_t lastBetter = 0;
  int lifted[EjectionChains::kMaxConflicts];
  for (std::int64_t attempt = 0; head != tail && attempt < attempts; ++attempt) {
    if (attempt - lastBetter > patience) break;
    // The stop request is polled only on every 16th attempt.
    if ((attempt & 15) == 0 && stopRequested(limits, stats_)) break;
    const int u = queue[head];
    head = (head + 1) % queue.size();
    queued[u] = 0;
    // A unit may already have been placed, or become immovable, while it waited in the queue.
    if (!state_.movable(u) || state_.position(u).placed()) continue;
    const std::size_t mark = state_.mark();
    // A chain counts only if it also keeps the repair cap; otherwise the whole chain is undone
    // back to the mark.
    if (chains.place(u, EjectionChains::kMaxDepth, maxCalls) && repairCapKept()) {
      state_.commit();
    } else {
      state_.rollback(mark);
      // Nothing worked: u goes to its best start anyway and what stood there waits its turn.
      const int n = chains.force(u, lifted);
      if (n < 0 || !repairCapKept()) {
        state_.rollback(mark);
        continue;
      }
      state_.commit();
      for (int k = 0; k < n; ++k) push(lifted[k]);
    }
    // Every drop in cost refreshes the snapshot and restarts the patience count.
    if (state_.cost() < bestCost) {
      bestCost = state_.cost();
      lastBetter = attempt;
      state_.save(best);
    }
  }
  // The final state may be worse than the best seen after forced moves, so the best is put back.
  // commit empties the log, so the next phase's marks start at zero.
  if (state_.cost() > bestCost) state_.restore(best);
  state_.commit();
}

void SearchWorker::publish(const SearchLimits& limits, SearchProgress::Phase phase) const {
  // Without a progress object, nothing is published.
  if (limits.progress == nullptr) return;
  SearchProgress& progress = *limits.progress;
  progress.pendingHalfUnits.store(state_.parts().unplacedHalfUnits, std::memory_order_relaxed);
  progress.classGapCells.store(state_.parts().classGapCells, std::memory_order_relaxed);
  progress.teacherGapCells.store(state_.parts().teacherGapCells, std::memory_order_relaxed);
  progress.brokenDoubles.store(state_.parts().brokenDoubles, std::memory_order_relaxed);
  progress.phase.store(phase);
}

void SearchWorker::run(const SearchLimits& limits) {
  const auto started = std::chrono::steady_clock::now();
  const SearchOptions& options = state_.problem().options();
  // dropped_ is filled and startParts_ is taken before any search change, so both describe the
  // entered timetable.
  state_.enterStarts(dropped_);
  startParts_ = state_.parts();
  publish(limits, SearchProgress::Completing);
  complete(limits);
  // Doubles are broken only when the user allowed it and half-units are still unplaced. Completion
  // runs again only if at least one double was broken.
  if (options.breakDoubles && state_.parts().unplacedHalfUnits > 0) {
    // The last resort the user allowed: a double that found no place becomes two singles.
    bool broke = false;
    for (int u = 0; u < state_.unitCount(); ++u)
      if (state_.movable(u) && state_.shape(u) == Shape::Double && !state_.position(u).placed()) {
        state_.breakDouble(u);
        broke = true;
      }
    if (broke) complete(limits);
  }
  stats_.completeSeconds = secondsSince(started);
  const auto improving = std::chrono::steady_clock::now();
  publish(limits, SearchProgress::Improving);
  // An explicit iteration count overrides the effort-based budget.
  stats_.iterationBudget = options.iterations > 0
                               ? options.iterations
                               : iterationBudget(options.effort, state_.unitCount());
  // When completion was stopped by time or by the user, improvement is skipped, but improveSeconds
  // is still recorded.
  if (!stats_.stoppedByTime && !stats_.stoppedByUser) {
    SearchRandom random(seed_);
    EjectionChains chains(state_, random);
    LateAcceptance improver(state_, chains, random);
    improver.run(stats_.iterationBudget, limits, stats_);
  }
  stats_.improveSeconds = secondsSince(improving);
  // The incremental cost parts are compared with a full recount; a mismatch is only flagged, and
  // the state is left as it is.
  if (options.verifyCost && !(state_.recomputeParts() == state_.parts()))
    stats_.costMismatch = true;
}

}  // namespace jadvalon
