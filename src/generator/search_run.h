// A whole search: independent searches with seeds s, s+1, ... on worker threads over private
// states, the best kept (ties go to the lower seed), and what it found as placements.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/search_control.h"
#include "generator/search_problem.h"
#include "generator/search_state.h"
#include "model/image.h"

namespace jadvalon {

// An unlocked placement the search took off before it began, and why.
struct DroppedPlacement {
  TJoy placement;
  DropReason reason;
};

// A placement that stands elsewhere after the search (`to.day` is 0 when it was taken off).
struct MovedPlacement {
  TJoy from;
  TJoy to;
};

struct SearchResult {
  // Every unlocked placement the timetable is to have; the locked ones stay as they are.
  std::vector<TJoy> unlocked;
  CostParts start;  // after the placements were entered, before the search changed anything
  CostParts end;
  std::int64_t cost = 0;
  std::uint64_t seed = 0;  // of the search that was kept
  SearchStats stats;
  std::vector<DroppedPlacement> dropped;
  // Repair: the placements away from where they stood (those taken off before are in `dropped`).
  std::vector<MovedPlacement> moved;
  int movedPlacements = 0;  // how many placements that is, counted in every mode
  // Of the teacher gaps, the half-cells at periods the teacher is not available (a break
  // between shifts, for instance): no search can fill them.
  int teacherGapCellsUnavailable = 0;
};

SearchResult runSearch(const SearchProblem& problem, const SearchLimits& limits);

}  // namespace jadvalon
