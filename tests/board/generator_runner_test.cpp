// Running the generator from the board: the options dialog, the progress window, the timer that
// steps the run between the events of the program, stopping, edits during a run, undo, and the
// room scores the run leaves for manual placement.
#include "board/generator_runner.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/shell_fixture.h"
#include "board/conflict_row.h"
#include "board/tf_dars_jadvali_tuzish.h"
#include "board/tf_generator.h"
#include "board_fixture.h"
#include "generator/run_control.h"
#include "generator/school_builder.h"
#include "i18n/lines.h"
#include "model/displaced_placements.h"
#include "model/test_support.h"

namespace jadvalon::testing {
namespace {

// Turns the program's std::string lines into QString so they can be compared with widget texts.
QString q(const std::string& text) { return QString::fromStdString(text); }

// Four classes of five days with six periods, six teachers, three rooms: about seventy steps,
// with rooms, a half-hour lesson and a double period in every class.
void buildSchool(TestProject& t) {
  // The week is set before any lesson is added.
  setWeek(t, 5, 6);
  std::vector<int> rooms, teachers, subjects;
  // Rooms, teachers and subjects are kept by the ids the project returns, so the lessons below can
  // refer to them.
  for (int i = 0; i < 3; ++i) rooms.push_back(t.addRoom("R" + std::to_string(i)));
  for (int i = 0; i < 6; ++i) {
    teachers.push_back(t.addTeacher("T" + std::to_string(i), 6));
    subjects.push_back(t.addSubject("S" + std::to_string(i)));
  }
  // Loads for subjects S0 to S5, the same in every class.
  const int loads[] = {8, 6, 6, 4, 4, 3};
  for (int c = 0; c < 4; ++c) {
    const int classId = t.addClass("C" + std::to_string(c));
    // The classes get grades 5 to 8 in the order they are created.
    classById(t, classId).grade = static_cast<std::uint8_t>(5 + c);
    for (int i = 0; i < 6; ++i) {
      std::vector<int> lessonRooms;
      // Lessons 0, 2, 4 and 5 of each class need a room: i % 3 gives rooms R0, R2, R1 and R2.
      // Lessons 1 and 3 need none.
      if (i % 2 == 0 || i == 5) lessonRooms = {rooms[static_cast<std::size_t>(i % 3)]};
      const int id =
          t.addLesson(classId, subjects[static_cast<std::size_t>(i)],
                      teachers[static_cast<std::size_t>((c + i) % 6)], loads[i], lessonRooms);
      // The fourth lesson of every class, the one with load 4, is marked as a pair.
      if (i == 3) lessonById(t, id).pairFlag = 1;
    }
  }
}

std::vector<TJoy> placements(const Project& project) {
  const TLoyiha& image = project.image();
  // Placements are stored from index 1, so the copy takes indexes 1 to placementCount and leaves
  // slot 0 out.
  return {&image.placements[1], &image.placements[1] + image.placementCount};
}

// The placements a direct run of the core gives on a copy of `image` with the same seed.
std::vector<TJoy> directRun(const TLoyiha& image, std::uint64_t seed,
                            const GeneratorOptions& options) {
  // A separate project with no board, no timer and no event loop: whatever the runner's output
  // shares with this is the core's own doing.
  TestProject t;
  t.project.replaceImage(image);
  // The seed is set before the run starts, as the tests do on the shell's project before they
  // click start.
  t.project.random().reseed(seed);
  RunControl run(t.project);
  run.start(options);
  run.runToEnd();
  return placements(t.project);
}

int pendingHalfUnits(const Project& project) {
  // Sums what is still to be placed across lessons 1 to lessonCount, so 0 means every lesson is
  // fully placed.
  int pending = 0;
  for (int l = 1; l <= project.image().lessonCount; ++l)
    pending += project.occupancy().lessonPending(l);
  return pending;
}

// Records the order in which the events posted to a window and the run's steps happen; each
// posted event posts the next, so one is always waiting.
class EventOrder : public QObject {
 public:
  // A custom type above QEvent::User, so the filter can tell its own probes apart from anything
  // else the window receives.
  static constexpr QEvent::Type kProbe = static_cast<QEvent::Type>(QEvent::User + 17);

  // The filter is installed at construction, so probes posted from then on are logged.
  explicit EventOrder(QWidget* target) : target_(target) { target_->installEventFilter(this); }
  void post() { QCoreApplication::postEvent(target_, new QEvent(kProbe)); }

  // 0 for a posted event, the step's number for a placement.
  std::vector<int> log;

 protected:
  // Only probes sent to the watched window are handled; every other event goes on to the window
  // unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != target_ || event->type() != kProbe) return false;
    log.push_back(0);
    // Posting the next probe before returning keeps one probe queued at all times, so a 0 in the
    // log marks each pass of the event loop.
    post();
    // Returning true consumes the probe, so the window never sees it.
    return true;
  }

 private:
  QWidget* target_;
};

}  // namespace

// Each slot builds its own Shell and GeneratorRunner, so no dialog answers, timers or runs carry
// over from one test to the next.
class GeneratorRunnerTest : public QObject {
  Q_OBJECT

  // Sets up the dialog with `choose`, then clicks start.
  static void startFromDialog(Shell& shell, GeneratorRunner& runner,
                              std::function<void(TFDars_jadvali_tuzish&)> choose = {}) {
    // The answer is queued before showOptions, which shows the dialog that the answer then acts
    // on.
    shell.dialogs.answerNext([choose](QDialog& dialog) {
      // The dialog shown is the options dialog, whose object name is TFDars_jadvali_tuzish.
      auto& options = static_cast<TFDars_jadvali_tuzish&>(dialog);
      if (choose) choose(options);
      // Btboshlash is the start button; its text is the generator-start line.
      dialog.findChild<QPushButton*>(QStringLiteral("Btboshlash"))->click();
    });
    runner.showOptions();
  }
  static void installSchool(Shell& shell) {
    TestProject t;
    buildSchool(t);
    // The school is built in a throwaway project and only its image is copied in, so the run
    // starts with nothing placed.
    shell.app->project.replaceImage(t.project.image());
  }
  // Lets the event loop run until the run has made at least `steps` steps (or has ended).
  static void runUntilStep(const GeneratorRunner& runner, int steps) {
    // WaitForMoreEvents blocks until an event arrives, so the loop waits for timer ticks instead
    // of spinning. It also stops when the run ends before reaching the count.
    while (runner.running() && runner.runControl().steps() < steps)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  static bool waitForEnd(GeneratorRunner& runner, QSignalSpy& ended) {
    // If the run has already ended, the signal has already fired and wait would time out, so the
    // running state is checked first. The wait is capped at 120 s.
    return !runner.running() || ended.wait(120000);
  }

 private slots:
  void theDialogStartsUntickedAtLevelOne() {
    Shell shell;
    GeneratorRunner runner(shell.app->project, shell.app->texts, shell.window.get());
    TFDars_jadvali_tuzish& dialog = *runner.optionsDialog();
    QVERIFY(
        !dialog.findChild<QCheckBox*>(QStringLiteral("Chxonalarni_hisobga_olish"))->isChecked());
    QVERIFY(
        !dialog.findChild<QCheckBox*>(QStringLiteral("Chuqituvchilar_darchalarini_hisobga_olish"))
             ->isChecked());
    auto* level = dialog.findChild<QSlider*>(QStringLiteral("Triteratsiya"));
    QCOMPARE(level->value(), 1);
    QCOMPARE(level->minimum(), 1);
    QCOMPARE(level->maximum(), 3);
    QCOMPARE(level->tickPosition(), QSlider::TicksAbove);
    const GeneratorOptions options = dialog.options();
    // The rooms box is unticked, yet considerRooms is true: ticking the box turns rooms off, as
    // the next test shows.
    QVERIFY(options.considerRooms);
    QVERIFY(!options.teacherGaps);
    // Level 1 gives 3 iterations per step; level 2 gives 5 and level 3 gives 8, as the later tests
    // check.
    QCOMPARE(options.iterationsPerStep(), 3);
    QCOMPARE(dialog.windowTitle(), q(shell.line(lines::kGeneratorDialogTitle)));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("Btboshlash"))->text(),
             q(shell.line(lines::kGeneratorStart)));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("l3"))->text(),
             q(shell.line(lines::kGeneratorLevelComplex)));
  }

  void theLabelsSetTheTrackBar() {
    Shell shell;
    GeneratorRunner runner(shell.app->project, shell.app->texts, shell.window.get());
    QSignalSpy started(&runner, &GeneratorRunner::runStarted);
    std::vector<int> values;
    shell.dialogs.answerNext([&values](QDialog& dialog) {
      auto* level = dialog.findChild<QSlider*>(QStringLiteral("Triteratsiya"));
      // Each label sets the slider to its own number whatever the current value is, including
      // going from 3 back down to 1.
      for (const char* name : {"l3", "l2", "l3", "l1"}) {
        QTest::mouseClick(dialog.findChild<QLabel*>(QString::fromLatin1(name)), Qt::LeftButton);
        values.push_back(level->value());
      }
      QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("l2")), Qt::LeftButton);
      // The level is chosen with l2 and then the dialog is cancelled with Btno: the dialog keeps
      // level 2, but no run starts.
      dialog.findChild<QPushButton*>(QStringLiteral("Btno"))->click();
    });
    runner.showOptions();
    QCOMPARE(values, (std::vector<int>{3, 2, 3, 1}));
    QCOMPARE(runner.optionsDialog()->options().level, 2);
    QCOMPARE(started.count(), 0);
  }

  void escapeAndCancelStartNothing() {
    Shell shell;
    installSchool(shell);
    Project& project = shell.app->project;
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    QSignalSpy started(&runner, &GeneratorRunner::runStarted);
    // The first dialog is closed with Escape and the second is cancelled with its Btno button;
    // both must be the expected dialog, with none unexpected.
    shell.dialogs.answerNext([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    runner.showOptions();
    shell.dialogs.clickNext("Btno");
    runner.showOptions();
    QCOMPARE(shell.dialogs.seen.size(), std::size_t{2});
    QCOMPARE(shell.dialogs.seen[1].objectName, QStringLiteral("TFDars_jadvali_tuzish"));
    QCOMPARE(shell.dialogs.unexpected, 0);
    // Processing events gives any start that had been wrongly queued a chance to happen before the
    // checks.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    QCOMPARE(started.count(), 0);
    QVERIFY(!runner.running());
    QVERIFY(!runner.stepTimer()->isActive());
    QCOMPARE(project.image().placementCount, 0);
  }

  void theDialogsOptionsReachTheRunAndStay() {
    Shell shell;
    installSchool(shell);
    Project& project = shell.app->project;
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    startFromDialog(shell, runner, [](TFDars_jadvali_tuzish& dialog) {
      // Ticking the rooms box turns considerRooms off, so every placement of this run has room1
      // and room2 set to 0.
      dialog.findChild<QCheckBox*>(QStringLiteral("Chxonalarni_hisobga_olish"))->setChecked(true);
      dialog.findChild<QCheckBox*>(QStringLiteral("Chuqituvchilar_darchalarini_hisobga_olish"))
          ->setChecked(true);
      dialog.findChild<QSlider*>(QStringLiteral("Triteratsiya"))->setValue(3);
    });
    QVERIFY(runner.running());
    QVERIFY(!runner.runControl().options().considerRooms);
    QVERIFY(runner.runControl().options().teacherGaps);
    // Level 3 gives 8 iterations per step.
    QCOMPARE(runner.runControl().options().iterationsPerStep(), 8);
    QVERIFY(waitForEnd(runner, ended));
    QVERIFY(project.image().placementCount > 10);
    for (const TJoy& p : placements(project)) {
      QCOMPARE(int{p.room1}, 0);
      QCOMPARE(int{p.room2}, 0);
    }

    // The next time the dialog shows what was chosen; level 2 with rooms gives rooms.
    installSchool(shell);
    bool roomsBoxTicked = false;
    int shownLevel = 0;
    startFromDialog(shell, runner, [&](TFDars_jadvali_tuzish& dialog) {
      auto* rooms = dialog.findChild<QCheckBox*>(QStringLiteral("Chxonalarni_hisobga_olish"));
      auto* level = dialog.findChild<QSlider*>(QStringLiteral("Triteratsiya"));
      // The dialog shows the previous choices (rooms box ticked, level 3) before they are changed.
      roomsBoxTicked = rooms->isChecked();
      shownLevel = level->value();
      rooms->setChecked(false);
      level->setValue(2);
    });
    QVERIFY(roomsBoxTicked);
    QCOMPARE(shownLevel, 3);
    QVERIFY(runner.runControl().options().considerRooms);
    // The teacher-gaps box was left as it was, so it stays ticked from the first run.
    QVERIFY(runner.runControl().options().teacherGaps);
    // Level 2 gives 5 iterations per step.
    QCOMPARE(runner.runControl().options().iterationsPerStep(), 5);
    QVERIFY(waitForEnd(runner, ended));
    int withRoom = 0;
    for (const TJoy& p : placements(project)) withRoom += p.room1 != 0 ? 1 : 0;
    QVERIFY(withRoom > 0);
  }

  void aRunFromTheDialogFillsTheExampleAsTheCoreDoes() {
    Shell shell;
    Project& project = shell.app->project;
    QVERIFY(
        shell.window->fileCommands().openExample(QString::fromLatin1(ProgramHome::kExampleName)));
    // Unlocked placements are cleared so the run has something to place; the next check proves
    // that.
    project.clearUnlockedPlacements();
    QVERIFY(pendingHalfUnits(project) > 0);
    // The image is copied before the run so that directRun starts from exactly the same timetable.
    const TLoyiha before = project.image();
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    // The same seed, 42, goes to directRun. The dialog is left untouched, so its options are
    // compared with default-built GeneratorOptions.
    project.random().reseed(42);
    startFromDialog(shell, runner);
    QVERIFY(waitForEnd(runner, ended));
    QCOMPARE(pendingHalfUnits(project), 0);
    QCOMPARE(ended.count(), 1);
    QVERIFY(samePlacements(placements(project), directRun(before, 42, GeneratorOptions{})));
  }

  void aRunFromTheDialogPlacesAsTheCoreDoesWithTheSameSeed() {
    Shell shell;
    installSchool(shell);
    Project& project = shell.app->project;
    const TLoyiha before = project.image();
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    // These options mirror the dialog choices below: level 2 and teacher gaps ticked, with the
    // rooms box untouched so considerRooms keeps its default.
    GeneratorOptions options;
    options.level = 2;
    options.teacherGaps = true;
    project.random().reseed(7);
    startFromDialog(shell, runner, [](TFDars_jadvali_tuzish& dialog) {
      dialog.findChild<QCheckBox*>(QStringLiteral("Chuqituvchilar_darchalarini_hisobga_olish"))
          ->setChecked(true);
      dialog.findChild<QSlider*>(QStringLiteral("Triteratsiya"))->setValue(2);
    });
    QVERIFY(waitForEnd(runner, ended));
    const std::vector<TJoy> fromDialog = placements(project);
    QVERIFY(fromDialog.size() > 40);
    QVERIFY(samePlacements(fromDialog, directRun(before, 7, options)));
    // Another seed places differently, so the comparison above says something.
    QVERIFY(!samePlacements(fromDialog, directRun(before, 8, options)));

    // The progress window followed the run to its last placement, and closed.
    TFgenerator& window = *runner.progressWindow();
    // After the run the window is hidden, but its labels and bar still show the final counts of
    // the run control.
    QVERIFY(!window.isVisible());
    QCOMPARE(window.remainingLabel()->text(),
             QString::number(runner.runControl().remainingHalfUnits()));
    QCOMPARE(window.bar()->maximum(), runner.runControl().progressMaximum());
    QCOMPARE(window.bar()->value(), runner.runControl().placedHalfUnits());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                .match(window.timeLabel()->text())
                .hasMatch());
    // The step timer goes back to 100 ms and stops once the run is over. During a run it ticks
    // every 1 ms while the window is shown and every 1000 ms once it is closed.
    QCOMPARE(runner.stepTimer()->interval(), 100);
    QVERIFY(!runner.stepTimer()->isActive());
  }

  void eventsPostedToTheWindowAreProcessedBetweenSteps() {
    Shell shell;
    installSchool(shell);
    Project& project = shell.app->project;
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    // Probes go to the progress window, and every batch of placements is logged with the run's
    // current step number.
    EventOrder order(runner.progressWindow());
    Subscription steps = project.subscribe([&](const ChangeEvent& event) {
      if (std::holds_alternative<change::PlacementsAdded>(event))
        order.log.push_back(runner.runControl().steps());
    });
    startFromDialog(shell, runner);
    QVERIFY(runner.progressWindow()->isVisible());
    QCOMPARE(runner.stepTimer()->interval(), 1);
    // The first probe is posted after the start; after that, each probe handled posts the next
    // one.
    order.post();
    QVERIFY(waitForEnd(runner, ended));
    // Between the placements of two different steps the program handled a posted event.
    int lastStep = 0;
    int stepsSeen = 0;
    // eventSince starts out true, so the first step needs no probe before it.
    bool eventSince = true;
    for (const int entry : order.log) {
      if (entry == 0) {
        eventSince = true;
        continue;
      }
      // Several placements within one step share a number and need no probe between them; only a
      // change of step number must follow a probe.
      if (entry != lastStep) {
        QVERIFY2(eventSince,
                 qPrintable(
                     QStringLiteral("step %1 followed step %2 at once").arg(entry).arg(lastStep)));
        ++stepsSeen;
        eventSince = false;
        lastStep = entry;
      }
    }
    // More than 20 distinct steps must be seen, so the check above ran many times.
    QVERIFY(stepsSeen > 20);
  }

  void closingTheProgressWindowDoesNotStopTheRun() {
    Shell shell;
    installSchool(shell);
    GeneratorRunner runner(shell.app->project, shell.app->texts, shell.window.get());
    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    startFromDialog(shell, runner);
    runUntilStep(runner, 3);
    QVERIFY(runner.running());
    // Closing the window leaves the run going but slows the timer to 1000 ms.
    runner.progressWindow()->close();
    QVERIFY(runner.running());
    QCOMPARE(runner.stepTimer()->interval(), 1000);
    QVERIFY(runner.stepTimer()->isActive());
    const int steps = runner.runControl().steps();
    // At 1 s ticks, waiting up to 10 s is enough to see at least one more step.
    QTRY_VERIFY_WITH_TIMEOUT(runner.runControl().steps() > steps, 10000);
    QVERIFY(runner.running());
    QCOMPARE(ended.count(), 0);
    runner.stop();
    // runEnded is emitted within stop itself, with no event processing in between.
    QCOMPARE(ended.count(), 1);
  }

  void stopEndsTheRunAndKeepsWhatIsPlaced() {
    Shell shell;
    installSchool(shell);
    Project& project = shell.app->project;
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    startFromDialog(shell, runner);
    runUntilStep(runner, 5);
    QVERIFY(runner.running());
    const std::vector<TJoy> placed = placements(project);
    QVERIFY(!placed.empty());
    TFgenerator& window = *runner.progressWindow();
    QCOMPARE(window.stopButton()->text(), q(shell.line(lines::kGeneratorStop)));
    QVERIFY(window.width() >= TFgenerator::kClientWidth);
    QVERIFY(window.height() > TFgenerator::kClientHeight);
    // A mouse click on the stop button ends the run at once: the checks right after it run without
    // the event loop.
    QTest::mouseClick(window.stopButton(), Qt::LeftButton);
    QVERIFY(!runner.running());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!window.isVisible());
    const int steps = runner.runControl().steps();
    // Events are processed and 20 ms are waited, so any timer tick still queued would have shown
    // up as a new step.
    for (int i = 0; i < 30; ++i) QCoreApplication::processEvents();
    QTest::qWait(20);
    QCOMPARE(runner.runControl().steps(), steps);
    QVERIFY(samePlacements(placements(project), placed));
    // Stopping keeps what was placed and leaves the rest pending; it does not finish the run.
    QVERIFY(pendingHalfUnits(project) > 0);
    QCOMPARE(runner.stepTimer()->interval(), 100);
  }

  void aModalDialogHoldsTheRunUntilItIsAnswered() {
    Shell shell;
    installSchool(shell);
    GeneratorRunner runner(shell.app->project, shell.app->texts, shell.window.get());
    startFromDialog(shell, runner);
    runUntilStep(runner, 3);
    QVERIFY(runner.running());
    // A question of the board stays open over many ticks of the timer.
    int stepsWhenShown = -1;
    int stepsWhenAnswered = -1;
    shell.dialogs.answerNext([&](QDialog& dialog) {
      stepsWhenShown = runner.runControl().steps();
      // The dialog is given as the context, so the answer runs only while the dialog still exists.
      // The 100 ms it stays open spans many 1 ms ticks.
      QTimer::singleShot(100, &dialog, [&] {
        stepsWhenAnswered = runner.runControl().steps();
        dialog.reject();
      });
    });
    QDialog question(shell.window.get());
    question.setObjectName(QStringLiteral("question"));
    // exec blocks in a nested event loop until the queued answer rejects the dialog.
    question.exec();
    QVERIFY(stepsWhenShown >= 3);
    // No step was made while the dialog was open, even though the event loop kept running.
    QCOMPARE(stepsWhenAnswered, stepsWhenShown);
    // Answered, the run goes on.
    runUntilStep(runner, stepsWhenAnswered + 1);
    QVERIFY(runner.runControl().steps() > stepsWhenAnswered);
    runner.stop();
  }

  void structuralEditsEndTheRun_data() {
    QTest::addColumn<int>("edit");
    // Each row is one kind of structural edit, picked in the switch below by its number.
    QTest::newRow("class added") << 0;
    QTest::newRow("lesson deleted") << 1;
    QTest::newRow("rooms reordered") << 2;
    QTest::newRow("another image") << 3;
  }
  void structuralEditsEndTheRun() {
    QFETCH(int, edit);
    Shell shell;
    installSchool(shell);
    Project& project = shell.app->project;
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    startFromDialog(shell, runner);
    runUntilStep(runner, 3);
    QVERIFY(runner.running());
    switch (edit) {
      case 0: {
        project.prepareNewClass();
        TSinf added = project.buffer<TSinf>();
        storeText(added.name, "New");
        QVERIFY(project.append(added));
        break;
      }
      case 1:
        // Removes the lesson held at index 2 of the lesson table.
        project.remove(Table::Lessons, project.idAt(Table::Lessons, 2));
        break;
      case 2:
        project.moveDown(Table::Rooms, 1, 1);
        break;
      default: {
        TestProject t;
        buildSchool(t);
        project.replaceImage(t.project.image());
        break;
      }
    }
    // Ended when the edit was heard, before the next tick.
    QVERIFY(!runner.running());
    QCOMPARE(ended.count(), 1);
    const int steps = runner.runControl().steps();
    const int count = project.image().placementCount;
    // Processing more events must add neither steps nor placements after the run has ended.
    for (int i = 0; i < 30; ++i) QCoreApplication::processEvents();
    QCOMPARE(runner.runControl().steps(), steps);
    QCOMPARE(project.image().placementCount, count);
  }

  void theWholeRunIsOneUndoStep() {
    Shell shell;
    installSchool(shell);
    Project& project = shell.app->project;
    // The board shows the timetable with one lesson placed by hand; a second one was placed and
    // undone, so the history holds a state after the one shown.
    project.appendPlacement(1, 1, kKindWhole, project.idAt(Table::Lessons, 1), 0, 0);
    project.enterBoard();
    project.appendPlacement(2, 1, kKindWhole, project.idAt(Table::Lessons, 2), 0, 0);
    project.takeSnapshot();
    QVERIFY(project.undo());
    const std::vector<TJoy> before = placements(project);
    QCOMPARE(before.size(), std::size_t{1});
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    startFromDialog(shell, runner);
    QVERIFY(waitForEnd(runner, ended));
    const std::vector<TJoy> after = placements(project);
    // The run added more than 10 placements on top of the one placed by hand.
    QVERIFY(after.size() > before.size() + 10);
    // A single undo goes back to the state before the run, so the whole run is one step.
    QVERIFY(project.undo());
    QVERIFY(samePlacements(placements(project), before));
    QVERIFY(project.redo());
    QVERIFY(samePlacements(placements(project), after));
    // Starting the run dropped the redo state that was left by the undone hand placement.
    QVERIFY(!project.canRedo());
  }

  void aStoppedRunIsOneUndoStepToo() {
    Shell shell;
    installSchool(shell);
    Project& project = shell.app->project;
    project.appendPlacement(1, 1, kKindWhole, project.idAt(Table::Lessons, 1), 0, 0);
    project.enterBoard();
    const std::vector<TJoy> before = placements(project);
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    startFromDialog(shell, runner);
    // The run is stopped partway, after at least 6 steps.
    runUntilStep(runner, 6);
    runner.stop();
    const std::vector<TJoy> after = placements(project);
    QVERIFY(after.size() > before.size());
    QVERIFY(project.undo());
    QVERIFY(samePlacements(placements(project), before));
    // The run started right after entering: the history held that state already, and no copy
    // of it leaves an undo step that changes nothing.
    QVERIFY(!project.canUndo());
    QVERIFY(project.redo());
    QVERIFY(samePlacements(placements(project), after));
  }

  void startingAgainRestartsTheRunningRun() {
    Shell shell;
    installSchool(shell);
    Project& project = shell.app->project;
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    QSignalSpy started(&runner, &GeneratorRunner::runStarted);
    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    startFromDialog(shell, runner);
    runUntilStep(runner, 4);
    QVERIFY(runner.running());
    // Records what is still pending at the moment of the restart; the new run's total has to match
    // it.
    const int pending = pendingHalfUnits(project);
    // Closing the window slows the timer to 1000 ms, so the checks below show that the restart
    // brings the window and the 1 ms ticks back.
    runner.progressWindow()->close();
    startFromDialog(shell, runner, [](TFDars_jadvali_tuzish& dialog) {
      dialog.findChild<QSlider*>(QStringLiteral("Triteratsiya"))->setValue(2);
    });
    // A new total, counted from now, with the new options; the window and the 1 ms ticks back.
    QVERIFY(runner.running());
    QCOMPARE(runner.runControl().totalHalfUnits(), pending);
    QCOMPARE(runner.runControl().placedHalfUnits(), 0);
    QCOMPARE(runner.runControl().options().level, 2);
    QVERIFY(runner.progressWindow()->isVisible());
    QCOMPARE(runner.progressWindow()->bar()->value(), 0);
    QCOMPARE(runner.stepTimer()->interval(), 1);
    QVERIFY(waitForEnd(runner, ended));
    // Across both starts only one runStarted and one runEnded are seen, so restarting a running
    // run emits neither signal again.
    QCOMPARE(started.count(), 1);
    QCOMPARE(ended.count(), 1);
  }

  void aFullPlacementTableIsSaidOnce() {
    Shell shell;
    installSchool(shell);
    Project& project = shell.app->project;
    // Room for one more placement: the run places once, then meets the full table.
    TLoyiha& image = project.edit();
    // Slots 1 to kMaxPlacements-1 are filled with copies of slot 0, each set to whole kind, day 6,
    // period 14 and lesson id 0, so exactly one more placement fits.
    for (int n = 1; n < kMaxPlacements; ++n) {
      image.placements[n] = image.placements[0];
      image.placements[n].day = 6;
      image.placements[n].period = 14;
      image.placements[n].kind = kKindWhole;
      image.placements[n].lessonId = 0;  // names no lesson
    }
    image.placementCount = kMaxPlacements - 1;
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    startFromDialog(shell, runner);
    // The answer for the full-table message is queued before it appears.
    shell.dialogs.clickNext("Btok");  // the message of the full table
    QVERIFY(waitForEnd(runner, ended));
    // The extra processing gives a second full-table message a chance to appear, so the check
    // below can show it is said only once.
    for (int i = 0; i < 30; ++i) QCoreApplication::processEvents();
    QCOMPARE(runner.runControl().end(), RunEnd::PlacementTableFull);
    QCOMPARE(project.image().placementCount, kMaxPlacements);
    int said = 0;
    for (const DialogDriver::Seen& seen : shell.dialogs.seen)
      if (seen.text == q(shell.line(lines::kPlacementTableFull))) ++said;
    QCOMPARE(said, 1);
    QCOMPARE(shell.dialogs.unexpected, 0);
  }

  void roomScoresFollowTheLastRunOfTheSameLessons() {
    Shell shell;
    installSchool(shell);
    Project& project = shell.app->project;
    GeneratorRunner runner(project, shell.app->texts, shell.window.get());
    // Every score the runner gives, and whether any is not 0.
    auto scan = [&](const std::function<void(int, int, int, int, int, int, double)>& each) {
      bool any = false;
      for (int l = 1; l <= project.image().lessonCount; ++l)
        for (int d = 1; d <= kDays; ++d)
          for (int p = 1; p <= kPeriods; ++p)
            for (int kind = 1; kind <= 4; ++kind)
              for (int group = 1; group <= 2; ++group)
                for (int c = 0; c < 3; ++c) {
                  const double score = runner.roomScore(l, d, p, kind, group, c);
                  if (each) each(l, d, p, kind, group, c, score);
                  any = any || score != 0.0;
                }
      return any;
    };
    // Before any run, every score is 0.
    QVERIFY(!scan({}));

    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    startFromDialog(shell, runner);
    QVERIFY(waitForEnd(runner, ended));
    // The scores are the engine's, kind 3 and 4 from the whole block, kinds 1 and 2 from theirs.
    auto& records = const_cast<RunControl&>(runner.runControl()).engine().records();
    int mismatches = 0;
    QVERIFY(scan([&](int l, int d, int p, int kind, int group, int c, double score) {
      // Kind 1 reads the first half block, kind 2 the second, and kinds 3 and 4 the whole block.
      const int block = kind == 1 ? kHalf1Block : kind == 2 ? kHalf2Block : kWholeBlock;
      const RoomShares shares = records.roomShares.at(l, group, d, p, block);
      // A candidate index at or past the record's count is expected to score 0.
      const double expected = c < shares.count ? shares.score(c) : 0.0;
      if (score != expected) ++mismatches;
    }));
    QCOMPARE(mismatches, 0);
    // A half block of a lesson with an odd half-unit carries scores of its own.
    bool halfScored = false;
    scan([&](int, int, int, int kind, int, int, double score) {
      halfScored = halfScored || (kind <= 2 && score != 0.0);
    });
    QVERIFY(halfScored);

    // A lesson rewritten since: the records no longer belong to the lessons in their slots.
    project.replace(1, project.image().lessons[1]);
    QVERIFY(!scan({}));
  }

  // The road of an administrator: the timetable generated with the board's own button, a lesson
  // moved by hand to a period where its teacher teaches another class, the clash settled in the
  // conflict dialog, undone and redone, saved, and opened again.
  void aGeneratedTimetableCorrectedByHandSurvivesUndoRedoAndTheFile() {
    Shell shell;
    Project& project = shell.app->project;
    // A new school, named as the new-project command names one.
    {
      TestProject t;
      buildSchool(t);
      // The image is installed inside a block, so the throwaway project is gone before the board
      // is used.
      project.replaceImage(t.project.image(), "", "maktab");
    }
    shell.window->mainTabs().setCurrentIndex(TFbosh::kTimetableTab);
    TimetableTab& tab = shell.window->timetableTab();
    // A freshly installed image starts with an empty history.
    QVERIFY(!project.canUndo());
    GeneratorRunner& runner = tab.runner();
    QSignalSpy ended(&runner, &GeneratorRunner::runEnded);
    // The options dialog is answered with start only, so the run uses the dialog's defaults.
    shell.dialogs.answerNext([](QDialog& dialog) {
      dialog.findChild<QPushButton*>(QStringLiteral("Btboshlash"))->click();
    });
    tab.findChild<QToolButton*>(QStringLiteral("spgenerator"))->click();
    QVERIFY(waitForEnd(runner, ended));
    const std::vector<TJoy> generated = placements(project);
    QVERIFY(generated.size() > 40);
    // The undo button is enabled after the generated run.
    QVERIFY(tab.findChild<QToolButton*>(QStringLiteral("sportga"))->isEnabled());

    // A weekly placement of a fully placed lesson, and a period of its class that is free while
    // its teacher stands in another class.
    const TLoyiha& image = project.image();
    const IdMaps& ids = project.ids();
    const BoardState& state = tab.state();
    // Gives the class of a placement's lesson, found through the lesson's slot in the image.
    auto classOf = [&](int placement) {
      return image.lessons[ids.lessonSlot(image.placements[placement].lessonId)].classId;
    };
    int moved = 0;
    TJoy from{};
    Slot to;
    std::vector<int> displacedLessons;
    for (int n = 1; n <= image.placementCount && moved == 0; ++n) {
      const TJoy& p = image.placements[n];
      const int lesson = ids.lessonSlot(p.lessonId);
      // Only whole placements of lessons with nothing left pending are tried, so moving one can
      // only add to what is pending for the lessons it displaces.
      if (p.kind != kKindWhole || project.occupancy().lessonPending(lesson) != 0) continue;
      for (int row = 1; row <= state.rows.rowCount() && moved == 0; ++row) {
        const Slot slot = state.rows.slotOf(row);
        const std::vector<int> displaced =
            displacedPlacements(image, ids, project.occupancy(), lesson, slot.day, slot.period, 3);
        if (displaced.empty()) continue;
        bool otherClassesOnly = true;
        for (const int d : displaced)
          otherClassesOnly = otherClassesOnly && classOf(d) != image.lessons[lesson].classId;
        // A slot is accepted only if every displaced placement belongs to another class, so the
        // clash comes from outside the moved lesson's class.
        if (!otherClassesOnly) continue;
        moved = lesson;
        from = p;
        to = slot;
        for (const int d : displaced) displacedLessons.push_back(image.placements[d].lessonId);
      }
    }
    QVERIFY2(moved != 0, "no period of the generated timetable makes a clash");
    // The grid column is the class's slot.
    const int column = ids.classSlot(image.lessons[moved].classId);
    std::vector<int> pendingBefore;
    for (const int id : displacedLessons)
      pendingBefore.push_back(project.occupancy().lessonPending(ids.lessonSlot(id)));

    // Picked up from its cell, put down on the clash, every displaced lesson taken off.
    clickSchoolGrid(tab, column, from.day, from.period);
    QCOMPARE(state.hand.lessonSlot, moved);
    const std::vector<TJoy> pickedUp = placements(project);
    QCOMPARE(pickedUp.size(), generated.size() - 1);
    int rows = 0;
    shell.dialogs.answerNext([&rows](QDialog& dialog) {
      rows = qobject_cast<TFkonflikt*>(&dialog)->rowCount();
      auto* accept = dialog.findChild<ConflictRow*>(QStringLiteral("Shok"));
      // The Shok row is clicked at its centre to accept the conflict; the number of rows is
      // recorded first.
      QTest::mouseClick(accept, Qt::LeftButton, Qt::NoModifier, accept->rect().center());
    });
    clickSchoolGrid(tab, column, to.day, to.period);
    // The conflict dialog shows one row for each displaced lesson.
    QCOMPARE(rows, static_cast<int>(displacedLessons.size()));
    QVERIFY(state.hand.empty());
    const std::vector<TJoy> corrected = placements(project);
    // Both halves of the class's cell hold the same placement, and that placement belongs to the
    // moved lesson.
    QCOMPARE(project.occupancy().classAt(column, to.day, to.period, 1),
             project.occupancy().classAt(column, to.day, to.period, 2));
    const int standing = project.occupancy().classAt(column, to.day, to.period, 1);
    QVERIFY(standing != 0);
    QCOMPARE(ids.lessonSlot(image.placements[standing].lessonId), moved);
    // Each displaced lesson now has more left pending than it had before the move.
    for (std::size_t i = 0; i < displacedLessons.size(); ++i)
      QVERIFY(project.occupancy().lessonPending(ids.lessonSlot(displacedLessons[i])) >
              pendingBefore[i]);

    // Two steps back to the generated timetable, two forward to the corrected one.
    auto* undo = tab.findChild<QToolButton*>(QStringLiteral("sportga"));
    auto* redo = tab.findChild<QToolButton*>(QStringLiteral("spolga"));
    QVERIFY(!redo->isEnabled());
    undo->click();
    // The first undo undoes the put-down, and the second undoes the pick-up, so the hand move
    // takes two steps.
    QVERIFY(samePlacements(placements(project), pickedUp));
    undo->click();
    QVERIFY(samePlacements(placements(project), generated));
    QVERIFY(redo->isEnabled());
    redo->click();
    redo->click();
    QVERIFY(samePlacements(placements(project), corrected));
    QVERIFY(!redo->isEnabled());

    // Saved, another project, and the saved one again: the corrected timetable comes back.
    FileCommands& commands = shell.window->fileCommands();
    // saveAnswer is the path the save dialog will return.
    shell.files->saveAnswer = shell.home.path("road");
    QVERIFY(commands.saveAs());
    // A new project empties the timetable, so the reopened file is the only way the corrected
    // placements can come back.
    commands.newProject();
    QCOMPARE(project.image().placementCount, 0);
    QVERIFY(commands.openChosen(shell.home.path("road")));
    QVERIFY(samePlacements(placements(project), corrected));
    QCOMPARE(shell.dialogs.unexpected, 0);
  }
};

}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::GeneratorRunnerTest)
#include "generator_runner_test.moc"
