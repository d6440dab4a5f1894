// Driving a search from the run control.
#include "generator/search_phase.h"

#include <algorithm>
#include <chrono>

namespace jadvalon {

// Swaps in only the unlocked placements and passes through whether the project could hold them.
bool applySearchResult(Project& project, const SearchResult& result) {
  return project.replaceUnlockedPlacements(result.unlocked);
}

// Stopping first lets a running search end early; the join must finish before members the worker
// uses, such as problem_, result_ and progress_, are destroyed.
SearchPhase::~SearchPhase() {
  stop_.store(true);
  join();
}

void SearchPhase::join() {
  if (thread_.joinable()) thread_.join();
}

// An earlier worker is stopped and joined before anything is reset, because it still reads
// problem_ and writes result_; the stop flag is cleared only after that join.
void SearchPhase::prepare(const GeneratorOptions& options) {
  stop_.store(true);
  join();
  stop_.store(false);
  done_.store(false);
  result_.reset();
  started_ = false;
  applied_ = false;
  progress_.phase.store(SearchProgress::Preparing);
  pendingBefore_ = pendingHalfUnits();
  problem_ = std::make_unique<SearchProblem>(project_.image(), project_.ids(), options.search,
                                             options.considerRooms);
}

StepResult SearchPhase::step() {
  if (applied_ || problem_ == nullptr) return {true, 0, RunEnd::Finished};
  if (!started_) {
    started_ = true;
    SearchLimits limits;
    // A negative time setting is clamped to zero, which gives a deadline of now.
    const auto cap = std::chrono::duration<double>(std::max(0.0, problem_->options().seconds));
    limits.deadline = std::chrono::steady_clock::now() +
                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(cap);
    limits.stop = &stop_;
    limits.progress = &progress_;
    // The worker writes result_ before it sets done_, so once step sees done_ as true, result_ is
    // filled.
    thread_ = std::thread([this, limits] {
      result_ = runSearch(*problem_, limits);
      done_.store(true);
    });
    return {false, 0};
  }
  // A short wait keeps the caller's timer ticks responsive.
  for (int i = 0; i < 20 && !done_.load(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!done_.load()) return {false, 0};
  join();
  // Set before applying, so every later step reports Finished, even when applying fails.
  applied_ = true;
  if (!applySearchResult(project_, *result_)) return {true, 0, RunEnd::PlacementTableFull};
  // The progress reported is the number of half-units placed, e.g. 30 pending before and 12 after
  // gives 18.
  return {false, pendingBefore_ - pendingHalfUnits()};
}

int SearchPhase::pendingHalfUnits() const {
  const OccupancyIndex& index = project_.occupancy();
  const int lessons = std::min<int>(project_.image().lessonCount, kMaxLessons);
  int pending = 0;
  for (int l = 1; l <= lessons; ++l) pending += index.lessonPending(l);
  return pending;
}

}  // namespace jadvalon
