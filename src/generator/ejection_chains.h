// Placing a unit by ejection chains: where its cells are taken, the units in the way are lifted
// and placed again, recursively, and everything is rolled back when the chain fails. Completes a
// timetable and serves the improvement's longer moves.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/search_random.h"
#include "generator/search_state.h"

namespace jadvalon {

class EjectionChains {
 public:
  EjectionChains(SearchState& state, SearchRandom& random);

  // Places unit u (taken off) within the limits; the changes stay in the state's log for the
  // caller to commit or roll back. False (changes rolled back) when no chain was found.
  bool place(int u, int maxDepth, int maxCalls);
  // Moves unit u (taken off) to `pos`, lifting at most `maxEjected` units there and placing
  // them again by short chains, each looking at a sample of its starts. False when that fails;
  // the caller rolls back.
  bool placeAtWithEjection(int u, SearchPosition pos, int maxEjected, int maxDepth, int maxCalls);
  // Puts u at its best start anyway, lifting whatever stands there; the lifted units are written
  // to `lifted` (room for 32). The number lifted, or -1 when u has no admissible start.
  int force(int u, int* lifted);

  // Times a unit was lifted by a chain: units lifted often are costly to lift again.
  int ejections(int u) const { return ejections_[u]; }

  static constexpr int kMaxDepth = 14;
  static constexpr int kMaxConflicts = 32;

 private:
  struct Candidate {
    SearchPosition pos;
    int weight;           // units in the way, weighted by how often each was lifted
    std::int64_t change;  // cost change when nothing is in the way
    int noise;
    int order;
  };

  bool placeAt(int u, int depth);
  bool ejectAndPlace(int u, SearchPosition pos, int maxEjected, int maxDepth, int maxCalls);
  int gather(int u, int depth);
  // The units standing in the way of u at pos (u taken off), with the rooms u would take; -1
  // when a locked unit, or one moved by this chain, is in the way.
  int conflicts(int u, SearchPosition pos, int* out, std::int16_t rooms[2]);
  bool addConflict(int o, int* out, int& count);
  bool liftAndPlace(int u, SearchPosition pos, const int* lifted, int count, std::int16_t rooms[2]);

  SearchState& state_;
  SearchRandom& random_;
  std::vector<int> ejections_;
  std::vector<std::uint32_t> chainMark_;
  std::uint32_t chain_ = 0;
  std::vector<std::uint32_t> stamp_;
  std::uint32_t stampValue_ = 0;
  std::vector<Candidate> candidates_;  // kMaxDepth + 1 rows of kMaxPositions
  std::vector<int> conflicts_;         // kMaxDepth + 1 rows of kMaxConflicts
  int maxDepth_ = kMaxDepth;
  bool sampled_ = false;  // inside a short chain of the improvement
  static constexpr int kSample = 24;
  int calls_ = 0;
  int maxCalls_ = 0;
};

}  // namespace jadvalon
