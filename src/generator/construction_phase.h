// The construction run as a phase: the placement engine, one placement (or double period) per
// step until no candidate has a positive score.
#pragma once

#include "generator/placement_engine.h"
#include "generator/run_phase.h"

namespace jadvalon {

class ConstructionPhase : public RunPhase {
 public:
  explicit ConstructionPhase(Project& project) : engine_(project) {}

  void prepare(const GeneratorOptions& options) override { engine_.prepare(options); }
  StepResult step() override {
    if (!engine_.step()) return {true, 0, engine_.end()};
    return {false, engine_.lastPlacedHalfUnits()};
  }

  PlacementEngine& engine() { return engine_; }
  const PlacementEngine& engine() const { return engine_; }

 private:
  PlacementEngine engine_;
};

}  // namespace jadvalon
