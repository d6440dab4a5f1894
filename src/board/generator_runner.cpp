// A generator run on the UI thread: the options dialog starts it, the timer `Tgen` performs one
// step per tick, the progress window follows the placements, and the run ends when a step places
// nothing, when the user stops it, or when the tables it was prepared from change.
#include "board/generator_runner.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <type_traits>
#include <variant>

#include "app/ui_texts.h"
#include "board/tf_dars_jadvali_tuzish.h"
#include "board/tf_generator.h"
#include "generator/run_control.h"
#include "model/project.h"

namespace jadvalon {

namespace {

// Step intervals of `Tgen`: back to back while the progress window is shown, one step a second
// once the user closed it, and the rest interval between runs.
constexpr int kShownInterval = 1;
constexpr int kClosedInterval = 1000;
constexpr int kIdleInterval = 100;

// Edits that add, delete or reorder records, or put a new image in place: the run was prepared
// from the old tables, so it ends before its records could place anything stale.
bool isStructural(const ChangeEvent& event) {
  return std::holds_alternative<change::RecordAdded>(event) ||
         std::holds_alternative<change::RecordsRemoved>(event) ||
         std::holds_alternative<change::RecordsMoved>(event) ||
         std::holds_alternative<change::ImageReplaced>(event);
}

// Edits after which the room scores of the last preparation no longer belong to the lessons in
// their slots: lessons added, deleted, moved or rewritten, rooms deleted (which shortens the
// lessons' room lists), or another image.
bool changesLessonRecords(const ChangeEvent& event) {
  return std::visit(
      [](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, change::ImageReplaced>)
          return true;
        else if constexpr (std::is_same_v<E, change::RecordsRemoved>)
          return e.table == Table::Lessons || e.table == Table::Rooms || !e.lessonIds.empty();
        else if constexpr (std::is_same_v<E, change::RecordAdded> ||
                           std::is_same_v<E, change::RecordReplaced> ||
                           std::is_same_v<E, change::RecordsMoved> ||
                           std::is_same_v<E, change::RecordsChanged>)
          return e.table == Table::Lessons;
        else
          return false;
      },
      event);
}

}  // namespace

struct GeneratorRunner::Parts {
  Parts(Project& p, const UiTexts& t, QWidget* w) : project(p), texts(t), window(w), control(p) {}

  Project& project;
  const UiTexts& texts;
  QPointer<QWidget> window;
  RunControl control;
  // Created with the runner: the options chosen last stay in the dialog until the program ends.
  QPointer<TFDars_jadvali_tuzish> dialog;
  QPointer<TFgenerator> progress;
  QTimer* Tgen = nullptr;  // Tgen — the generator's timer: one step per tick
  Subscription subscription;
  bool active = false;
  // Inside a step: a message the step shows (a full placement table) runs an event loop, in
  // which the timer must not start another step.
  bool stepping = false;
  // The run appended a placement since it started: its end is a state worth an undo step.
  bool placedAny = false;
  // The engine's records come from a preparation, and no lesson changed since.
  bool prepared = false;
  bool lessonsChanged = false;
};

GeneratorRunner::GeneratorRunner(Project& project, const UiTexts& texts, QWidget* window)
    : parts_(std::make_unique<Parts>(project, texts, window)) {
  Parts& p = *parts_;
  p.Tgen = new QTimer(this);
  p.Tgen->setObjectName(QStringLiteral("Tgen"));
  p.Tgen->setInterval(kIdleInterval);
  connect(p.Tgen, &QTimer::timeout, this, [this] { tick(); });

  p.dialog = new TFDars_jadvali_tuzish(texts, window);
  p.progress = new TFgenerator(texts, window);
  connect(p.progress, &TFgenerator::stopRequested, this, &GeneratorRunner::stop);
  connect(p.progress, &TFgenerator::closed, this, [this] {
    // Closing the window (Alt+F4) does not end the run: it goes on, one step a second.
    if (parts_->active) parts_->Tgen->setInterval(kClosedInterval);
  });

  p.subscription = project.subscribe([this](const ChangeEvent& event) {
    Parts& q = *parts_;
    if (q.stepping && std::holds_alternative<change::PlacementsAdded>(event)) q.placedAny = true;
    if (changesLessonRecords(event)) q.lessonsChanged = true;
    // Stopped at once, before any later step could read the stale records. The snapshot that
    // ends the run belongs to this project's history; after a new image it would land in the
    // history of another timetable.
    if (q.active && isStructural(event)) end(!std::holds_alternative<change::ImageReplaced>(event));
  });
}

GeneratorRunner::~GeneratorRunner() {
  Parts& p = *parts_;
  p.subscription.reset();
  p.active = false;
  p.Tgen->stop();
  // The windows belong to the main window when there is one; without one they are ours.
  delete p.dialog.data();
  delete p.progress.data();
}

void GeneratorRunner::showOptions() {
  Parts& p = *parts_;
  if (p.dialog == nullptr || p.dialog->isVisible()) return;
  if (p.dialog->exec() == QDialog::Accepted) start(p.dialog->options());
}

void GeneratorRunner::start(const GeneratorOptions& options) {
  Parts& p = *parts_;
  const bool restart = p.active;
  // The timetable before the run: undo after the run comes back here in one step. A restart
  // goes on as the same run, and the same undo step.
  if (!restart) {
    // Right after entering the board (or another snapshot) the history already holds it.
    if (!p.project.holdsNewestSnapshot()) p.project.takeSnapshot(Project::EmptyList::Take);
    p.placedAny = false;
  }
  p.control.start(options);
  p.prepared = true;
  p.lessonsChanged = false;
  p.active = true;
  p.progress->begin(p.control.progressMaximum());
  p.progress->showCentred(p.window);
  p.Tgen->setInterval(kShownInterval);
  p.Tgen->start();
  if (!restart) emit runStarted();
}

void GeneratorRunner::stop() {
  if (parts_->active) end(true);
}

bool GeneratorRunner::running() const { return parts_->active; }

void GeneratorRunner::tick() {
  Parts& p = *parts_;
  if (!p.active || p.stepping) return;
  // While a modal dialog is open (a question of the board, a lesson editor) the timetable the
  // user is answering about must not change under them: the run waits for the answer.
  if (QApplication::activeModalWidget() != nullptr) return;
  const int placedBefore = p.control.placedHalfUnits();
  p.stepping = true;
  const bool more = p.control.step();
  p.stepping = false;
  if (!p.active) return;  // ended while the step's message was shown
  if (p.control.placedHalfUnits() != placedBefore)
    p.progress->follow(p.control.remainingHalfUnits(), p.control.progressPosition(),
                       p.control.elapsedSeconds());
  if (!more) end(true);
}

void GeneratorRunner::end(bool snapshot) {
  Parts& p = *parts_;
  p.active = false;
  p.Tgen->stop();
  p.progress->close();
  p.Tgen->setInterval(kIdleInterval);
  // The timetable the run left, as the other end of its undo step; a run that placed nothing
  // left the state the start's snapshot already holds.
  if (snapshot && p.placedAny) p.project.takeSnapshot();
  emit runEnded();
}

double GeneratorRunner::roomScore(int lessonSlot, int day, int period, int kind, int group,
                                  int candidate) const {
  Parts& p = *parts_;
  if (!p.prepared || p.lessonsChanged) return 0.0;
  WorkingRecords& records = p.control.engine().records();
  if (lessonSlot < 1 || lessonSlot > records.lessonCount) return 0.0;
  if (day < 1 || day > kDays || period < 1 || period > kPeriods) return 0.0;
  if (group != 1 && group != 2) return 0.0;
  // A whole period (and either period of a double) reads the whole block, as the engine's room
  // choice does; a half lesson reads the block of its half.
  int block = kWholeBlock;
  switch (kind) {
    case kKindHalf1:
      block = kHalf1Block;
      break;
    case kKindHalf2:
      block = kHalf2Block;
      break;
    case kKindWhole:
    case kKindDouble:
      block = kWholeBlock;
      break;
    default:
      return 0.0;
  }
  // Positions count the rooms of the lesson's list that exist, in list order.
  const RoomShares shares = records.roomShares.at(lessonSlot, group, day, period, block);
  if (candidate < 0 || candidate >= shares.count) return 0.0;
  return shares.score(candidate);
}

const RunControl& GeneratorRunner::runControl() const { return parts_->control; }
TFDars_jadvali_tuzish* GeneratorRunner::optionsDialog() const { return parts_->dialog; }
TFgenerator* GeneratorRunner::progressWindow() const { return parts_->progress; }
QTimer* GeneratorRunner::stepTimer() const { return parts_->Tgen; }

}  // namespace jadvalon
