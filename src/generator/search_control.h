// What a search shares with whoever drives it from another thread: a stop flag, a time cap,
// and progress numbers to show.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace jadvalon {

struct SearchProgress {
  enum Phase { Preparing = 0, Completing = 1, Improving = 2, Done = 3 };
  std::atomic<int> phase{Preparing};
  std::atomic<int> pendingHalfUnits{0};
  std::atomic<int> classGapCells{0};
  std::atomic<int> teacherGapCells{0};
  std::atomic<int> brokenDoubles{0};
  std::atomic<std::int64_t> iterations{0};
};

struct SearchLimits {
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  const std::atomic<bool>* stop = nullptr;  // set by the driver: stop and keep the best
  SearchProgress* progress = nullptr;       // written by the first search only
};

// How a search went.
struct SearchStats {
  std::int64_t iterationBudget = 0;
  std::int64_t attempted = 0;  // moves drawn
  std::int64_t evaluated = 0;  // moves that kept every hard rule, so their cost was computed
  std::int64_t accepted = 0;
  double completeSeconds = 0;
  double improveSeconds = 0;
  bool stoppedByTime = false;  // the time cap ended it before its iteration budget
  bool stoppedByUser = false;
  bool costMismatch = false;  // the incremental cost differed from a recomputation (checked runs)
};

// Whether the driver asked to stop or the time cap has passed; says which in the stats.
inline bool stopRequested(const SearchLimits& limits, SearchStats& stats) {
  if (limits.stop != nullptr && limits.stop->load(std::memory_order_relaxed)) {
    stats.stoppedByUser = true;
    return true;
  }
  if (std::chrono::steady_clock::now() >= limits.deadline) {
    stats.stoppedByTime = true;
    return true;
  }
  return false;
}

}  // namespace jadvalon
