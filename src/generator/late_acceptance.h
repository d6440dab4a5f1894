// Improving a complete (or best partial) timetable by late acceptance hill climbing: moves that
// keep every hard rule are drawn, evaluated by the incremental cost, and kept when the cost is
// no worse than it was a fixed number of iterations ago.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/clash_penalty_search.h"
#include "generator/ejection_chains.h"
#include "generator/search_control.h"
#include "generator/search_random.h"
#include "generator/search_state.h"

namespace jadvalon {

class LateAcceptance {
 public:
  LateAcceptance(SearchState& state, EjectionChains& chains, SearchRandom& random);

  // Runs `iterations` iterations (or until the limits say stop); the state ends at the best
  // timetable seen.
  void run(std::int64_t iterations, const SearchLimits& limits, SearchStats& stats);

 private:
  // Each returns whether it changed the state (then the change is in the log), false when the
  // move broke a hard rule and was undone.
  bool relocateOrSwap();
  bool apply(SearchMove move);
  // A defect drawn in proportion to its cost, and a move aimed at it.
  bool targetedMove();
  bool fillGap();
  // A unit of a lesson that crowds a day moves to the lesson's emptiest day.
  bool spreadMove();
  // A fortnightly half joins another of its class in one period, or such a pair trades places
  // with a single period of the class.
  bool pairHalves();
  // The pair of halves at u's period and a single period of the class trade places.
  bool halvesForSingle(int u);
  bool ejectionMove();
  bool placePending();
  // Another room of the list, or an exchange of rooms with the unit in the wanted room.
  bool changeRoom();
  // Repair: a moved placement goes back where it stood, swapping or lifting what is there.
  bool returnHome();
  // Moves u to `to`; the units of u's class in that window move into u's old cells.
  bool windowSwap(int u, SearchPosition to);
  // Kempe chain between two windows of 1 to 4 periods: every unit that shares a class, teacher
  // or room with a unit of the chain in the other window joins it, and the chain swaps windows;
  // a locked unit, or one across a window's edge, rejects the move.
  bool kempeChain();
  // Moves u to `to` where it fits there with its rooms; otherwise everything since `mark` is
  // undone and the move is refused.
  bool moveOrRollback(int u, SearchPosition to, std::int16_t rooms[2], std::size_t mark);
  int randomPlacedUnit();
  // A placed unit for which `wanted` holds, found by a few draws; -1 when none was drawn.
  template <typename Wanted>
  int randomPlacedUnitWhere(Wanted wanted) {
    for (int attempt = 0; attempt < 8; ++attempt)
      if (const int u = randomPlacedUnit(); u >= 0 && wanted(u)) return u;
    return -1;
  }
  bool repairCapKept() const;

  // The history is 100 to 1000 costs long: longer for larger budgets.
  static constexpr std::int64_t kMaxHistory = 1000;
  static constexpr int kMaxKempe = 24;
  static constexpr int kMaxKempeWindow = 4;

  SearchState& state_;
  EjectionChains& chains_;
  SearchRandom& random_;
  std::vector<int> movable_;
  std::vector<std::int64_t> history_;
  std::vector<int> kempe_;  // the chain being built
  SearchState::Snapshot best_;
  ClashPenaltySearch penalty_;
};

}  // namespace jadvalon
