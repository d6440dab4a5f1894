// The worker thread of a search and the hand-over of its result to the UI thread.
#include "board/search_session.h"

#include <QMetaObject>
#include <variant>

#include "generator/search_phase.h"

namespace jadvalon {

SearchSession::SearchSession(Project& project, QObject* parent)
    : QObject(parent), project_(project) {
  // A change of the timetable, the records or the week while the search runs makes its result
  // stale: the search worked on a copy of the project as it was. Saving, the name and the
  // substitution journal do not touch what it searched.
  subscription_ = project.subscribe([this](const ChangeEvent& event) {
    const bool bookkeeping = std::holds_alternative<change::NameChanged>(event) ||
                             std::holds_alternative<change::ModifiedChanged>(event) ||
                             std::holds_alternative<change::UndoStateChanged>(event) ||
                             std::holds_alternative<change::SubstitutionAdded>(event) ||
                             std::holds_alternative<change::SubstitutionRemoved>(event);
    if (running_ && !bookkeeping) changedMeanwhile_ = true;
  });
}

SearchSession::~SearchSession() {
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
}

bool SearchSession::start(const SearchOptions& options, bool considerRooms) {
  if (running_) return false;
  if (thread_.joinable()) thread_.join();
  SearchOptions own = options;
  own.enabled = true;
  problem_ = std::make_unique<SearchProblem>(project_.image(), project_.ids(), own, considerRooms);
  result_.reset();
  stop_.store(false);
  progress_.phase.store(SearchProgress::Preparing);
  changedMeanwhile_ = false;
  running_ = true;
  started_ = std::chrono::steady_clock::now();
  SearchLimits limits;
  limits.deadline = started_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(std::max(0.0, own.seconds)));
  limits.stop = &stop_;
  limits.progress = &progress_;
  // The worker reads only its private problem; the result is handed to the UI thread by a
  // queued call, which Qt drops if the session is gone by then.
  thread_ = std::thread([this, limits] {
    SearchResult result = runSearch(*problem_, limits);
    QMetaObject::invokeMethod(
        this,
        [this, result = std::move(result)]() mutable {
          result_ = std::move(result);
          finish();
        },
        Qt::QueuedConnection);
  });
  return true;
}

double SearchSession::elapsedSeconds() const {
  if (started_ == std::chrono::steady_clock::time_point{}) return 0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void SearchSession::finish() {
  if (thread_.joinable()) thread_.join();
  running_ = false;
  bool applied = false;
  if (!changedMeanwhile_ && result_) {
    // The timetable before (even an empty one), and the one the search found: one undo step
    // between them.
    project_.takeSnapshot(Project::EmptyList::Take);
    applied = applySearchResult(project_, *result_);
    if (applied) project_.takeSnapshot();
  }
  emit finished(applied);
}

}  // namespace jadvalon
