// One search over a private state with one seed: complete by ejection chains, break doubles
// when allowed and needed, then improve by late acceptance within the iteration budget.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/search_control.h"
#include "generator/search_problem.h"
#include "generator/search_state.h"

namespace jadvalon {

class SearchWorker {
 public:
  SearchWorker(const SearchProblem& problem, std::uint64_t seed);

  void run(const SearchLimits& limits);

  std::uint64_t seed() const { return seed_; }
  const SearchState& state() const { return state_; }
  const std::vector<DroppedUnit>& dropped() const { return dropped_; }
  // The cost parts after the placements were entered, before any change.
  const CostParts& startParts() const { return startParts_; }
  const SearchStats& stats() const { return stats_; }

  // Iterations of the improvement for an effort (1..3) on a problem of this many units.
  static std::int64_t iterationBudget(int effort, int units);

 private:
  // The numbers a progress window shows, as they stand, and the phase that begins.
  void publish(const SearchLimits& limits, SearchProgress::Phase phase) const;
  void complete(const SearchLimits& limits);
  bool repairCapKept() const;

  std::uint64_t seed_;
  SearchState state_;
  std::vector<DroppedUnit> dropped_;
  CostParts startParts_;
  SearchStats stats_;
};

}  // namespace jadvalon
