// Starting a run, stepping its phases and keeping its progress.
#include "generator/run_control.h"

#include <algorithm>
#include <type_traits>

namespace jadvalon {

RunControl::RunControl(Project& project)
    : project_(project), construction_(project), search_(project), phases_{&construction_} {}

void RunControl::setPlacementSink(PlacementSink sink) {
  sink_ = std::move(sink);
  sinkSubscription_.reset();
  if (!sink_) return;
  sinkSubscription_ = project_.subscribe([this](const ChangeEvent& event) {
    // Only what the run's own steps appended, not placements made by hand between steps.
    const auto* added = std::get_if<change::PlacementsAdded>(&event);
    if (!stepping_ || added == nullptr) return;
    for (int n = added->first; n < added->first + added->count; ++n)
      sink_(steps_, project_.image().placements[n]);
  });
}

void RunControl::start(const GeneratorOptions& options) {
  // The index describes the placements as they are now, whoever changed them last.
  const OccupancyIndex& index = project_.occupancy();
  totalHalfUnits_ = 0;
  const int lessonCount = std::min<int>(project_.image().lessonCount, kMaxLessons);
  for (int l = 1; l <= lessonCount; ++l) totalHalfUnits_ += index.lessonPending(l);
  placedHalfUnits_ = 0;
  steps_ = 0;
  end_ = RunEnd::Finished;
  startTime_ = std::chrono::steady_clock::now();
  options_ = options;
  phases_.clear();
  // Repair keeps the placements as the reference and completes them itself: a construction run
  // would add placements that the reference never had.
  if (!options.search.enabled || !options.search.repair) phases_.push_back(&construction_);
  if (options.search.enabled) phases_.push_back(&search_);
  phase_ = 0;
  phases_[phase_]->prepare(options);
  running_ = true;
}

bool RunControl::step() {
  if (!running_) return false;
  ++steps_;
  stepping_ = true;
  const StepResult result = phases_[phase_]->step();
  stepping_ = false;
  placedHalfUnits_ += result.placedHalfUnits;
  if (result.finished) {
    end_ = result.end;
    // A phase that had to stop short ends the run: the next phase would meet the same wall.
    if (result.end == RunEnd::Finished && ++phase_ < phases_.size())
      phases_[phase_]->prepare(options_);
    else
      running_ = false;
  }
  return running_;
}

void RunControl::runToEnd(const std::function<void()>& afterStep) {
  while (step())
    if (afterStep) afterStep();
  if (afterStep) afterStep();
}

double RunControl::elapsedSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime_).count();
}

}  // namespace jadvalon
