// The search as a phase of a run: its first step starts the searches on a worker thread over a
// private copy of the data; later steps wait a little and, once it is done, put its result into
// the project through the document in one change, on the caller's (the UI) thread.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "generator/run_phase.h"
#include "generator/search_control.h"
#include "generator/search_problem.h"
#include "generator/search_run.h"
#include "model/project.h"

namespace jadvalon {

class SearchPhase : public RunPhase {
 public:
  explicit SearchPhase(Project& project) : project_(project) {}
  ~SearchPhase() override;
  SearchPhase(const SearchPhase&) = delete;
  SearchPhase& operator=(const SearchPhase&) = delete;

  void prepare(const GeneratorOptions& options) override;
  StepResult step() override;

  // Stop and keep the best: the next steps apply what the search has found so far.
  void requestStop() { stop_.store(true); }
  const SearchProgress& progress() const { return progress_; }
  // What the search did, once the phase has applied it.
  const SearchResult* result() const { return applied_ ? &*result_ : nullptr; }
  const SearchProblem* problem() const { return problem_.get(); }

 private:
  void join();
  int pendingHalfUnits() const;

  Project& project_;
  std::unique_ptr<SearchProblem> problem_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  SearchProgress progress_;
  std::thread thread_;
  std::optional<SearchResult> result_;
  bool started_ = false;
  bool applied_ = false;
  int pendingBefore_ = 0;
};

// Puts a search's placements into the project in one change; false when they do not fit.
bool applySearchResult(Project& project, const SearchResult& result);

}  // namespace jadvalon
