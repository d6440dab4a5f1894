// What the user chooses for the search that completes and improves a timetable after the
// construction run: how long, how hard, the weight of teacher gaps, and the repair mode.
#pragma once

#include <cstdint>

namespace jadvalon {

// The improvement's moves, for runs that use one kind alone (tests of each move).
enum class SearchMove : std::uint8_t {
  Mixed,  // every kind, in the usual proportions
  Relocate,
  Kempe,
  FillGap,
  Spread,
  PairHalves,
  Ejection,
  Room,
  ClashPenalty,
};

struct SearchOptions {
  bool enabled = false;         // run the search after construction
  double seconds = 10.0;        // a cap only: the iteration budget of the effort ends a run
  int effort = 2;               // 1, 2 or 3: the iteration budget
  std::int64_t iterations = 0;  // the budget itself when not 0 (tests, benchmarks)
  int teacherGapWeight = 100;   // cost of one free half-cell inside a teacher's day
  bool breakDoubles = false;    // a double period that cannot be placed may become two singles
  int threads = 2;              // independent searches with seeds s, s+1, ...; the best is kept
  std::uint64_t seed = 1;
  // Repair: the placements as they are become the reference; moving one away costs, and at
  // most maxMoves placements move beyond those that broke a rule (negative: no cap).
  bool repair = false;
  int maxMoves = -1;
  // Where every class cell is needed, stretches of swaps that may pass through teacher and
  // room clashes (off only to measure what they bring).
  bool clashPenalty = true;
  SearchMove onlyMove = SearchMove::Mixed;
  // Tests: compare the incremental cost with a full recomputation after every accepted move.
  bool verifyCost = false;
};

}  // namespace jadvalon
