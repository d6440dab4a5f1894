// One phase of a generator run, stepped by the run control: the construction run that places
// lessons one by one today, a search that improves its result later. A phase writes into the
// project only through the document's placement operations.
#pragma once

#include "generator/generator_options.h"

namespace jadvalon {

// Why a phase ended: it had nothing more to do, or it had to stop short.
enum class RunEnd {
  Finished,            // no candidate left with a positive score
  PlacementTableFull,  // the next placement would not fit the table (8000)
  LessonsChanged,      // lessons were added or deleted while the run was paused
};

struct StepResult {
  bool finished = false;          // the phase has nothing more to do; this step changed nothing
  int placedHalfUnits = 0;        // half-units the step added to the timetable
  RunEnd end = RunEnd::Finished;  // when finished: why
};

class RunPhase {
 public:
  virtual ~RunPhase() = default;
  // Prepares the phase for the project as it is now.
  virtual void prepare(const GeneratorOptions& options) = 0;
  virtual StepResult step() = 0;
};

}  // namespace jadvalon
