// Running the search on a test project and reading what it left: the search over a private
// copy, applied to the project through the document, and the hard rules checked afterwards.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "generator/school_builder.h"
#include "generator/search_phase.h"
#include "generator/search_run.h"
#include "generator/timetable_check.h"
#include "model/project.h"

namespace jadvalon::testing {

// Small budgets keep the tests to seconds under the sanitizers.
inline SearchOptions smallSearch(std::uint64_t seed = 1, int threads = 1) {
  SearchOptions options;
  options.enabled = true;
  options.seconds = 60;
  options.effort = 1;
  options.iterations = 20000;
  options.threads = threads;
  options.seed = seed;
  options.verifyCost = true;
  return options;
}

// A random school after construction, with every fourth placement locked.
inline void buildWithLocks(GeneratorFixture& f, std::uint32_t seed, bool considerRooms) {
  buildRandomSchool(f.t, seed);
  f.t.project.random().reseed(seed);
  GeneratorOptions options;
  options.considerRooms = considerRooms;
  f.runToEnd(options);
  std::vector<int> lock;
  for (int n = 1; n <= f.t.project.image().placementCount; n += 4) lock.push_back(n);
  f.t.project.setLocked(lock, true);
}

// Runs a search on the project as it is and applies the result in one change.
inline SearchResult searchAndApply(Project& project, const SearchOptions& options,
                                   bool considerRooms = true) {
  const SearchProblem problem(project.image(), project.ids(), options, considerRooms);
  const SearchResult result = runSearch(problem, SearchLimits{});
  EXPECT_TRUE(applySearchResult(project, result));
  return result;
}

// The locked placements of the project, in list order.
inline std::vector<TJoy> lockedPlacements(const Project& project) {
  std::vector<TJoy> locked;
  for (int n = 1; n <= project.image().placementCount; ++n)
    if (project.image().placements[n].locked != 0) locked.push_back(project.image().placements[n]);
  return locked;
}

inline bool sameBytes(const std::vector<TJoy>& a, const std::vector<TJoy>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(TJoy)) == 0);
}

// Every hard rule: no clash of a class, teacher or room, nothing where a grid or a method day
// forbids it, no lesson over its load, no teacher over the daily maximum.
inline void expectHardRulesHold(const Project& project, const char* what) {
  const TimetableFaults faults = checkTimetable(project.image(), project.ids());
  EXPECT_TRUE(faults.clashes.empty()) << what << ": " << faults.clashes.size() << " clashes";
  EXPECT_TRUE(faults.forbidden.empty()) << what << ": " << faults.forbidden.size() << " forbidden";
  EXPECT_TRUE(faults.overloaded.empty())
      << what << ": " << faults.overloaded.size() << " over load";
  EXPECT_TRUE(faults.overDailyMaximum.empty())
      << what << ": " << faults.overDailyMaximum.size() << " over the daily maximum";
}

}  // namespace jadvalon::testing
