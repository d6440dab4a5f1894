// Running the generator from the board: the options dialog, the progress window and the timer
// that performs one step per tick on the UI thread, so the board stays usable and shows every
// placement as it is made (through the document's events). A run is one undo step.
#pragma once

#include <QObject>
#include <memory>

#include "generator/generator_options.h"

class QTimer;
class QWidget;

namespace jadvalon {

class Project;
class RunControl;
class TFDars_jadvali_tuzish;
class TFgenerator;
class UiTexts;

class GeneratorRunner : public QObject {
  Q_OBJECT

 public:
  GeneratorRunner(Project& project, const UiTexts& texts, QWidget* window);
  ~GeneratorRunner() override;

  // The options dialog (`TFDars_jadvali_tuzish`); its start button begins a run.
  void showOptions();
  // Starts (or restarts) a run with these options, as the start button does.
  void start(const GeneratorOptions& options);
  // Ends the run; what is placed stays.
  void stop();
  bool running() const;

  // The room score the last run keeps for candidate `candidate` (0-based position in the group's
  // list) of group 1 or 2 of the lesson in table slot `lessonSlot` at (day, period) for kind
  // 1, 2 or 3: manual placement chooses a lesson's rooms by it. 0 before any run, and after the
  // lessons changed since the run was prepared.
  double roomScore(int lessonSlot, int day, int period, int kind, int group, int candidate) const;

  // The run as the core keeps it (its options, steps and progress), and the windows and the
  // timer `Tgen` the runner drives it with, for tests and for the board's status line.
  const RunControl& runControl() const;
  TFDars_jadvali_tuzish* optionsDialog() const;
  TFgenerator* progressWindow() const;
  QTimer* stepTimer() const;

 signals:
  void runStarted();
  void runEnded();

 private:
  // One tick of `Tgen`: one step of the run.
  void tick();
  // The run is over: the timer rests, the progress window closes and, when `snapshot`, the
  // timetable the run left becomes the other end of its undo step.
  void end(bool snapshot);

  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace jadvalon
