// One search started from the board: it runs on a worker thread over a private copy of the
// project, and its result comes back to the UI thread, which puts it into the project through
// the document in one change with one undo step.
#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "generator/search_control.h"
#include "generator/search_options.h"
#include "generator/search_problem.h"
#include "generator/search_run.h"
#include "model/project.h"

namespace jadvalon {

class SearchSession : public QObject {
  Q_OBJECT

 public:
  explicit SearchSession(Project& project, QObject* parent = nullptr);
  // Stops a search still going and waits for its thread; nothing is applied then.
  ~SearchSession() override;
  SearchSession(const SearchSession&) = delete;
  SearchSession& operator=(const SearchSession&) = delete;

  // Starts a search of the project as it is now; false when one is already going.
  bool start(const SearchOptions& options, bool considerRooms);
  // "Stop and keep the best": the search ends soon and what it found so far is applied.
  void requestStop() { stop_.store(true); }
  bool running() const { return running_; }

  // Numbers the worker updates as it goes, for the progress window.
  const SearchProgress& progress() const { return progress_; }
  double elapsedSeconds() const;

  // The search that finished last, and the problem it solved (null before).
  const SearchResult* result() const { return result_ ? &*result_ : nullptr; }
  const SearchProblem* problem() const { return problem_.get(); }

 signals:
  // The search is over. `applied` is false when the project changed while it ran (its result
  // belongs to a timetable that no longer exists) or the placements did not fit the table; the
  // project is then as it was.
  void finished(bool applied);

 private:
  // On the UI thread, once the worker is done.
  void finish();

  Project& project_;
  std::unique_ptr<SearchProblem> problem_;
  std::optional<SearchResult> result_;
  SearchProgress progress_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::chrono::steady_clock::time_point started_{};
  Subscription subscription_;
  bool running_ = false;
  bool changedMeanwhile_ = false;
};

}  // namespace jadvalon
