// The search's commands on the board: the options dialog, the search on its worker thread with
// the result applied as one undo step (or not at all when the project changed meanwhile), the
// progress window and its stop, the diagnosis list that selects what a line names, and the two
// commands from the dialog to the list.
#include "board/search_commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <cstring>
#include <vector>

#include "app/shell_fixture.h"
#include "app/ui_texts.h"
#include "board/search_diagnosis_dialog.h"
#include "board/search_dialog.h"
#include "board/search_progress_window.h"
#include "board/search_session.h"
#include "generator/known_timetable_school.h"
#include "generator/school_builder.h"
#include "generator/timetable_check.h"
#include "i18n/lines.h"
#include "model/test_support.h"

namespace jadvalon::testing {
namespace {

// Copies the placement records from index 1 through placementCount. Slot 0 of the image is
// skipped, since the range is 1-based.
std::vector<TJoy> placements(const Project& project) {
  const TLoyiha& image = project.image();
  return {&image.placements[1], &image.placements[1] + image.placementCount};
}

// Compares the raw bytes of the records. The empty case is checked first because memcmp must not
// be given the possibly null data() of an empty vector.
bool same(const std::vector<TJoy>& a, const std::vector<TJoy>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(TJoy)) == 0);
}

// Sums lessonPending over lessons 1 through lessonCount. sessionAppliesItsResultAsOneUndoStep
// compares this total with the result's unplacedHalfUnits.
int pendingHalfUnits(const Project& project) {
  int pending = 0;
  for (int l = 1; l <= project.image().lessonCount; ++l)
    pending += project.occupancy().lessonPending(l);
  return pending;
}

// True only when checkTimetable finds no clashes, no forbidden slots, no overload and nothing over
// the daily maximum.
bool hardRulesHold(const Project& project) {
  const TimetableFaults faults = checkTimetable(project.image(), project.ids());
  return faults.clashes.empty() && faults.forbidden.empty() && faults.overloaded.empty() &&
         faults.overDailyMaximum.empty();
}

// A school with a solution, after a construction run: placed in part, with gaps.
void buildConstructed(TestProject& t, std::uint32_t seed = 3) {
  // Six classes from the given seed. The project's random generator is reseeded with the same seed
  // so the construction run repeats exactly. runToEnd returns only once the run has finished.
  KnownTimetableSchool shape;
  shape.classes = 6;
  shape.seed = seed;
  buildKnownTimetableSchool(t.project, shape);
  t.project.random().reseed(seed);
  RunControl run(t.project);
  run.start(GeneratorOptions{});
  run.runToEnd();
}

// A teacher with more hours than the week has periods: the checks prove it cannot be placed.
int buildOverbookedTeacher(TestProject& t) {
  // Two lessons of 24 each put 48 on one teacher, which the comment above says the week set here
  // cannot hold.
  setWeek(t, 5, 4);
  const int teacher = t.addTeacher("Karimova", 0);
  const int subject = t.addSubject("Matematika");
  t.addLesson(t.addClass("5-A"), subject, teacher, 24);
  t.addLesson(t.addClass("5-B"), subject, teacher, 24);
  return teacher;
}

// A 60 s limit, 20000 iterations and 2 threads. Tests that stop the search themselves set
// iterations to 0 and effort 3.
SearchOptions quickSearch() {
  SearchOptions options;
  options.enabled = true;
  options.seconds = 60;
  options.iterations = 20000;
  options.threads = 2;
  return options;
}

// The modeless diagnosis list the last command left open, if any.
SearchDiagnosisDialog* openDiagnosis() {
  // Returns the first visible SearchDiagnosisDialog among the top-level widgets, or nullptr when
  // there is none.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<SearchDiagnosisDialog*>(widget);
        dialog != nullptr && dialog->isVisible())
      return dialog;
  return nullptr;
}

void closeDiagnosis() {
  // Closes the lists one at a time. processEvents lets each close take effect before openDiagnosis
  // looks again.
  while (SearchDiagnosisDialog* dialog = openDiagnosis()) {
    dialog->close();
    QApplication::processEvents();
  }
}

}  // namespace

class SearchCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every test slot, so a list left open by one test is never found by openDiagnosis in
  // the next.
  void cleanup() { closeDiagnosis(); }

  void dialogGivesTheOptionsItsControlsShow() {
    TestProject t;
    UiTexts texts(t.texts);
    texts.setLoaded(true);
    // The %1 marks where the time box goes. The dialog splits the line around it into the labels
    // "Limit" and "sec".
    t.texts.setLine(lines::kSearchTimeLimit, "Limit %1 sec");
    {
      SearchDialog dialog(texts, SearchDialog::Mode::Complete);
      // The line is split around its box.
      const auto labels = dialog.findChildren<QLabel*>();
      QStringList shown;
      for (const QLabel* label : labels) shown << label->text();
      QVERIFY(shown.contains(QStringLiteral("Limit")));
      QVERIFY(shown.contains(QStringLiteral("sec")));
      // Complete mode has no cap-moves box at all, so its options keep repair off and maxMoves at
      // -1, meaning no cap.
      QCOMPARE(dialog.capMovesBox(), nullptr);
      dialog.timeLimitBox()->setValue(5);
      dialog.effortSlider()->setValue(3);
      dialog.teacherGapWeightBox()->setValue(40);
      dialog.ignoreRoomsBox()->setChecked(true);
      dialog.breakDoublesBox()->setChecked(true);
      const SearchOptions options = dialog.options();
      QCOMPARE(options.seconds, 5.0);
      QCOMPARE(options.effort, 3);
      QCOMPARE(options.teacherGapWeight, 40);
      QVERIFY(options.breakDoubles);
      QVERIFY(!options.repair);
      QCOMPARE(options.maxMoves, -1);
      // Ticking ignoreRooms turns considerRooms off.
      QVERIFY(!dialog.considerRooms());
    }
    {
      SearchDialog dialog(texts, SearchDialog::Mode::Repair);
      QVERIFY(dialog.options().repair);
      // Without the box ticked there is no cap, whatever the number says.
      QVERIFY(!dialog.maxMovesBox()->isEnabled());
      QCOMPARE(dialog.options().maxMoves, -1);
      dialog.capMovesBox()->setChecked(true);
      dialog.maxMovesBox()->setValue(7);
      QCOMPARE(dialog.options().maxMoves, 7);
      // What was chosen last comes back.
      SearchOptions last;
      last.seconds = 30;
      last.effort = 1;
      last.maxMoves = 0;
      // maxMoves 0 comes back as a ticked cap of 0, which is not the same as no cap. The second
      // argument true comes back as considerRooms.
      dialog.setOptions(last, true);
      QCOMPARE(dialog.timeLimitBox()->value(), 30);
      QVERIFY(dialog.capMovesBox()->isChecked());
      QCOMPARE(dialog.options().maxMoves, 0);
      QVERIFY(dialog.considerRooms());
    }
  }

  void sessionAppliesItsResultAsOneUndoStep() {
    TestProject t;
    buildConstructed(t);
    // The snapshot gives undo a point to return to.
    t.project.takeSnapshot();
    const std::vector<TJoy> before = placements(t.project);
    const int pendingBefore = pendingHalfUnits(t.project);
    SearchSession session(t.project);
    QSignalSpy finished(&session, &SearchSession::finished);
    QVERIFY(session.start(quickSearch(), true));
    QVERIFY(session.running());
    // A second start while one search runs is refused and returns false.
    QVERIFY(!session.start(quickSearch(), true));  // one search at a time
    QVERIFY(finished.wait(60000));
    // The first argument of finished is true: the result was applied. Pending can only shrink, and
    // it matches the result's own count.
    QCOMPARE(finished.front().front().toBool(), true);
    QVERIFY(!session.running());
    QVERIFY(hardRulesHold(t.project));
    QVERIFY(!same(placements(t.project), before));
    QVERIFY(pendingHalfUnits(t.project) <= pendingBefore);
    QCOMPARE(pendingHalfUnits(t.project), session.result()->end.unplacedHalfUnits);
    // One undo brings back the timetable from before the search.
    QVERIFY(t.project.undo());
    QVERIFY(same(placements(t.project), before));
  }

  void aChangeWhileTheSearchRunsKeepsTheProjectAsTheUserLeftIt() {
    TestProject t;
    buildConstructed(t);
    SearchSession session(t.project);
    QSignalSpy finished(&session, &SearchSession::finished);
    SearchOptions options = quickSearch();
    options.iterations = 0;
    options.effort = 3;
    QVERIFY(session.start(options, true));
    // The user locks a placement before the search hands its result over.
    t.project.setLocked({1}, true);
    const std::vector<TJoy> edited = placements(t.project);
    session.requestStop();
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.front().front().toBool(), false);
    QVERIFY(same(placements(t.project), edited));
  }

  void progressWindowFollowsTheSearchAndStopKeepsTheBest() {
    TestProject t;
    buildConstructed(t, 5);
    UiTexts texts(t.texts);
    texts.setLoaded(true);
    t.texts.setLine(lines::kSearchProgress, "P %1 C %2 T %3 E %4");
    SearchSession session(t.project);
    SearchOptions options = quickSearch();
    options.iterations = 0;
    // Combined with iterations 0, this keeps the search running until the window asks it to stop.
    options.effort = 3;  // far more than the test waits for
    QVERIFY(session.start(options, true));
    SearchProgressWindow window(texts, session);
    QSignalSpy finished(&session, &SearchSession::finished);
    window.show();
    // 200 ms lets the first progress numbers reach the label.
    QTest::qWait(200);
    QVERIFY(window.numbersLabel()->text().startsWith(QStringLiteral("P ")));
    QVERIFY(window.isVisible());
    // Closing the window asks the search to stop; it closes once the result is in.
    window.close();
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.front().front().toBool(), true);
    QVERIFY(session.result()->stats.stoppedByUser);
    // The window stays open until the result is in, so QTRY_VERIFY polls until it hides.
    QTRY_VERIFY(!window.isVisible());
    const SearchResult& r = *session.result();
    // Half cells shown as periods: 6 gives "3", 7 gives "3.5". Only P, C and T are compared; E is
    // not.
    auto periods = [](int halfCells) {
      return halfCells % 2 == 0 ? QString::number(halfCells / 2)
                                : QString::number(halfCells / 2.0, 'f', 1);
    };
    QVERIFY(window.numbersLabel()->text().startsWith(QStringLiteral("P %1 C %2 T %3 E ")
                                                         .arg(r.end.unplacedHalfUnits)
                                                         .arg(periods(r.end.classGapCells))
                                                         .arg(periods(r.end.teacherGapCells))));
    QVERIFY(hardRulesHold(t.project));
  }

  void diagnosisListSelectsWhatALineNames() {
    TestProject t;
    const int teacher = buildOverbookedTeacher(t);
    UiTexts texts(t.texts);
    texts.setLoaded(true);
    // Default options, with the final argument true, build the problem that runPreChecks examines.
    // The overbooked teacher must give at least one finding.
    const SearchProblem problem(t.project.image(), t.project.ids(), SearchOptions{}, true);
    const std::vector<Finding> findings = runPreChecks(problem);
    QVERIFY(!findings.empty());
    std::vector<FoundEntity> selected;
    SearchDiagnosisDialog dialog(texts, t.project, findings, nullptr,
                                 [&](const FoundEntity& e) { selected.push_back(e); });
    dialog.show();
    QCOMPARE(dialog.list()->count(), static_cast<int>(findings.size()));
    int row = -1;
    // row ends at the last TeacherCapacity finding. The list has one line per finding, in the same
    // order.
    for (int i = 0; i < dialog.list()->count(); ++i)
      if (findings[static_cast<std::size_t>(i)].code == FindingCode::TeacherCapacity) row = i;
    QVERIFY(row >= 0);
    QListWidgetItem* item = dialog.list()->item(row);
    // Clicking the centre of that line calls the callback once, with the teacher's slot taken from
    // ids().teacherSlot, not its id.
    QTest::mouseClick(dialog.list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      dialog.list()->visualItemRect(item).center());
    QCOMPARE(static_cast<int>(selected.size()), 1);
    QCOMPARE(selected.front(),
             (FoundEntity{FoundEntity::Kind::Teacher, t.project.ids().teacherSlot(teacher)}));

    // The checks alone, as the board's diagnosis command shows them.
    showDiagnosis(nullptr, t.project, texts);
    SearchDiagnosisDialog* shown = openDiagnosis();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->list()->count(), static_cast<int>(findings.size()));
    QCOMPARE(shown->entityOf(row), selected.front());

    // Nothing to tell: one line says so, and clicking it selects nothing.
    SearchDiagnosisDialog empty(texts, t.project, {}, nullptr,
                                [&](const FoundEntity& e) { selected.push_back(e); });
    QCOMPARE(empty.list()->count(), 1);
    QCOMPARE(empty.list()->item(0)->text(),
             QString::fromStdString(t.texts.line(lines::kFindingsNone)));
  }

  void completeAndImproveFromTheDialogToTheList() {
    {
      TestProject t;
      buildConstructed(t, 2);
      UiTexts texts(t.texts);
      texts.setLoaded(true);
      DialogDriver dialogs;
      // The first scripted answer handles the options dialog: effort 1, then start. The second
      // handles the progress window, which closes by itself.
      dialogs.answerNext([](QDialog& dialog) {
        auto& options = dynamic_cast<SearchDialog&>(dialog);
        options.effortSlider()->setValue(1);
        options.startButton()->click();
      });
      dialogs.answerNext([](QDialog&) {});  // the progress window closes by itself
      t.project.takeSnapshot();
      const std::vector<TJoy> before = placements(t.project);
      QVERIFY(completeAndImprove(nullptr, t.project, texts));
      QCOMPARE(dialogs.unexpected, 0);
      // Everything is placed and the hard rules hold, so no diagnosis list opens. One undo
      // restores the placements from before.
      QCOMPARE(pendingHalfUnits(t.project), 0);
      QVERIFY(hardRulesHold(t.project));
      // Everything placed and nothing taken off: no list to show.
      QCOMPARE(openDiagnosis(), nullptr);
      QVERIFY(t.project.undo());
      QVERIFY(same(placements(t.project), before));
    }
    {
      // What cannot be placed is explained, and a click selects the teacher.
      TestProject t;
      const int teacher = buildOverbookedTeacher(t);
      UiTexts texts(t.texts);
      texts.setLoaded(true);
      DialogDriver dialogs;
      // Starts with the dialog's defaults. completeAndImprove still returns true although lessons
      // stay pending, and the open list has a line naming the teacher.
      dialogs.clickNext(QStringLiteral("start"));
      dialogs.answerNext([](QDialog&) {});
      std::vector<FoundEntity> selected;
      QVERIFY(completeAndImprove(nullptr, t.project, texts,
                                 [&](const FoundEntity& e) { selected.push_back(e); }));
      QVERIFY(pendingHalfUnits(t.project) > 0);
      SearchDiagnosisDialog* list = openDiagnosis();
      QVERIFY(list != nullptr);
      bool named = false;
      for (int i = 0; i < list->list()->count(); ++i)
        named = named || list->entityOf(i) == FoundEntity{FoundEntity::Kind::Teacher,
                                                          t.project.ids().teacherSlot(teacher)};
      QVERIFY(named);
    }
    {
      // Cancel runs nothing.
      TestProject t;
      buildConstructed(t);
      UiTexts texts(t.texts);
      texts.setLoaded(true);
      DialogDriver dialogs;
      // Cancel returns false and leaves the placements byte for byte as they were.
      dialogs.clickNext(QStringLiteral("cancel"));
      const std::vector<TJoy> before = placements(t.project);
      QVERIFY(!completeAndImprove(nullptr, t.project, texts));
      QVERIFY(same(placements(t.project), before));
    }
  }

  void repairMovesNoMoreThanTheCapAndListsWhatItTookOff() {
    TestProject t;
    KnownTimetableSchool shape;
    shape.classes = 6;
    // keepPlacements keeps the known solution placed, so the repair starts from a full timetable.
    buildKnownTimetableSchool(t.project, shape, /*keepPlacements=*/true);
    // The first teacher can no longer come on Tuesday.
    TUqituvchi& teacher = t.project.edit().teachers[1];
    // Row 1 of grid is Tuesday, which placements record as day 2, the day mustMove counts below.
    for (int p = 0; p < kPeriods; ++p) teacher.grid[1][p] = 0;
    const int teacherId = teacher.id;
    int mustMove = 0;
    // Counts the placements on day 2 whose lesson's first teacher is this teacher. All of them
    // must move.
    for (const TJoy& p : placements(t.project))
      mustMove +=
          p.day == 2 &&
          t.project.image().lessons[t.project.ids().lessonSlot(p.lessonId)].teacher1 == teacherId;
    QVERIFY(mustMove > 0);
    const std::vector<TJoy> before = placements(t.project);
    UiTexts texts(t.texts);
    texts.setLoaded(true);
    DialogDriver dialogs;
    dialogs.answerNext([](QDialog& dialog) {
      auto& options = dynamic_cast<SearchDialog&>(dialog);
      QCOMPARE(options.mode(), SearchDialog::Mode::Repair);
      options.effortSlider()->setValue(1);
      options.capMovesBox()->setChecked(true);
      // The cap allows 2 moves beyond those the change forces.
      options.maxMovesBox()->setValue(2);
      options.startButton()->click();
    });
    dialogs.answerNext([](QDialog&) {});
    QVERIFY(repairAfterChange(nullptr, t.project, texts));
    QVERIFY(hardRulesHold(t.project));
    // Placements that stand where they stood, beyond those the change forced off.
    const std::vector<TJoy> after = placements(t.project);
    int kept = 0;
    // A record counts as kept when an identical record exists after the repair. The moved ones
    // must not exceed mustMove plus the cap of 2.
    for (const TJoy& p : before)
      for (const TJoy& q : after)
        if (std::memcmp(&p, &q, sizeof(TJoy)) == 0) {
          ++kept;
          break;
        }
    QVERIFY(static_cast<int>(before.size()) - kept <= mustMove + 2);
    // The list names what was taken off.
    SearchDiagnosisDialog* list = openDiagnosis();
    QVERIFY(list != nullptr);
    // The list has at least one line for each placement the change forced off.
    QVERIFY(list->list()->count() >= mustMove);
  }
};

}  // namespace jadvalon::testing

// QTEST_MAIN creates the application. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(jadvalon::testing::SearchCommandsTest)
#include "search_commands_test.moc"
