// A run of the generator: started with the user's options, it drives its phases one step at a
// time (the desktop program calls step() from its timer), or runs them back to back to the end.
// A run has the construction run and, when the options ask for it, the search after it (in
// repair mode the search alone).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "generator/construction_phase.h"
#include "generator/generator_options.h"
#include "generator/run_phase.h"
#include "generator/search_phase.h"
#include "model/project.h"

namespace jadvalon {

class RunControl {
 public:
  // Told of every placement the run appends, with the number of the step that made it (from
  // 1); the two placements of a double period come with the same step number.
  using PlacementSink = std::function<void(int step, const TJoy& placement)>;

  explicit RunControl(Project& project);

  // The sink hears the run's placements through the document's events, as the board does.
  void setPlacementSink(PlacementSink sink);

  // Starts (or restarts) a run: takes the total of the pending half-units, prepares the first
  // phase and sets running.
  void start(const GeneratorOptions& options);
  // One tick: while running, performs one step of the current phase; when the phase has
  // finished, the next one is prepared, and after the last the run ends. Returns whether the
  // run is still going.
  bool step();
  // Steps until the run ends; `afterStep` (when given) is called after each step.
  void runToEnd(const std::function<void()>& afterStep = {});

  bool running() const { return running_; }
  int totalHalfUnits() const { return totalHalfUnits_; }
  int placedHalfUnits() const { return placedHalfUnits_; }
  int remainingHalfUnits() const { return totalHalfUnits_ - placedHalfUnits_; }
  int progressPosition() const { return placedHalfUnits_; }
  int progressMaximum() const { return totalHalfUnits_; }
  int steps() const { return steps_; }
  // Why the run ended (once it has): finished, or stopped short.
  RunEnd end() const { return end_; }
  double elapsedSeconds() const;
  const GeneratorOptions& options() const { return options_; }

  // The construction phase's engine, for tests that look inside a run.
  PlacementEngine& engine() { return construction_.engine(); }
  const PlacementEngine& engine() const { return construction_.engine(); }
  // The search phase: its progress, its stop, and (once applied) its result.
  SearchPhase& search() { return search_; }
  const SearchPhase& search() const { return search_; }

 private:
  Project& project_;
  ConstructionPhase construction_;
  SearchPhase search_;
  std::vector<RunPhase*> phases_;
  std::size_t phase_ = 0;
  GeneratorOptions options_;
  PlacementSink sink_;
  Subscription sinkSubscription_;
  bool stepping_ = false;
  std::chrono::steady_clock::time_point startTime_{};
  bool running_ = false;
  int totalHalfUnits_ = 0;
  int placedHalfUnits_ = 0;
  int steps_ = 0;
  RunEnd end_ = RunEnd::Finished;
};

}  // namespace jadvalon
