// The timetable board driven as a user drives it: clicks and moves on the grids' viewports and
// the palette at the positions of their cells, the conflict dialog answered row by row, the
// commands of the strips and the popup menu; what the project holds afterwards is checked.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <optional>

#include "app/shell_fixture.h"
#include "board/board_controller.h"
#include "board/colour_helpers.h"
#include "board/conflict_row.h"
#include "board/floating_tile.h"
#include "board/info_panel.h"
#include "board/print_dialog.h"
#include "board/search_diagnosis_dialog.h"
#include "board/status_panel.h"
#include "board/tf_konflikt.h"
#include "board_fixture.h"
#include "i18n/lines.h"
#include "i18n/qt/style_catalogue.h"
#include "model/displaced_placements.h"

namespace jadvalon::testing {
namespace {

// Six days of six periods; classes A and B; teachers T1..T4; subjects S1..S4; rooms R1, R2.
struct SmallSchool {
  // Ids returned by the TestProject as each entity is added; tests compare against these stored
  // ids and the board slots derived from them, never against fixed numbers.
  int classA = 0, classB = 0;
  int t1 = 0, t2 = 0, t3 = 0, t4 = 0;
  int s1 = 0, s2 = 0, s3 = 0, s4 = 0;
  int r1 = 0, r2 = 0;

  // The week is set before any class or teacher is added, and every SmallSchool adds the same
  // entities in the same order.
  explicit SmallSchool(TestProject& t) {
    setWeek(t, 6, 6);
    classA = t.addClass("A");
    classB = t.addClass("B");
    t1 = t.addTeacher("T1");
    t2 = t.addTeacher("T2");
    t3 = t.addTeacher("T3");
    t4 = t.addTeacher("T4");
    s1 = t.addSubject("S1");
    s2 = t.addSubject("S2");
    s3 = t.addSubject("S3");
    s4 = t.addSubject("S4");
    r1 = t.addRoom("R1");
    r2 = t.addRoom("R2");
  }
};

}  // namespace

// Every slot builds its own BoardFixture and SmallSchool, so no test sees another's placements,
// hand, dialogs or beeps. Placement numbers start at 1 throughout: with a count of 1, the only
// placement is read at index 1.
class TimetableBoardTest : public QObject {
  Q_OBJECT

 private slots:
  // --- Putting lessons down ---

  void dropKindFollowsPendingHalfUnitsAndHeight_data() {
    // `load` is the lesson's pending half units, `y` is the click height as a fraction of the
    // cell, and `kind` is the expected placement kind: 1 and 2 for the single weeks, 3 for every
    // week.
    QTest::addColumn<int>("load");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("kind");
    // With an even pending count every height gives kind 3. With three pending the cell splits
    // into bands: top 1, middle 3, bottom 2. With one pending only the halves count, so a weekly
    // drop is never offered.
    QTest::newRow("4 pending, top") << 4 << 0.1 << 3;
    QTest::newRow("4 pending, bottom") << 4 << 0.9 << 3;
    QTest::newRow("3 pending, top band") << 3 << 0.2 << 1;
    QTest::newRow("3 pending, middle band") << 3 << 0.5 << 3;
    QTest::newRow("3 pending, bottom band") << 3 << 0.85 << 2;
    QTest::newRow("1 pending, upper half") << 1 << 0.3 << 1;
    QTest::newRow("1 pending, lower half") << 1 << 0.8 << 2;
  }
  void dropKindFollowsPendingHalfUnitsAndHeight() {
    QFETCH(int, load);
    QFETCH(double, y);
    QFETCH(int, kind);
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, load);
    b.show();
    // Taking from the palette fills the hand with the lesson's slot and shows the floating tile.
    // The click then lands at day 2, period 3 of class A's column, at height `y`.
    b.takeFromPalette(lesson);
    QCOMPARE(b.state().hand.lessonSlot, b.lessonSlotOf(lesson));
    QVERIFY(b.tab->floatingTile()->isVisible());
    b.clickGrid(b.classSlot(s.classA), 2, 3, y);
    QCOMPARE(b.image().placementCount, 1);
    const TJoy& placed = b.image().placements[1];
    QCOMPARE(int(placed.day), 2);
    QCOMPARE(int(placed.period), 3);
    QCOMPARE(int(placed.kind), kind);
    // Nothing was displaced: the hand is empty again and the tile gone.
    QVERIFY(b.state().hand.empty());
    QVERIFY(!b.tab->floatingTile()->isVisible());
    // The pending count drops by the half units of the kind put down: four pending with kind 3
    // leaves 4 − halfUnits(3).
    QCOMPARE(b.pending(lesson), load - halfUnits(kind));
  }

  // The popup carries both search commands by object name, each with a visible text; showFound
  // then moves the board to whatever was found.
  void theSearchsCommandsAndFindingsReachTheBoard() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classB, s.s1, s.t2, 2);
    b.project().appendPlacement(1, 1, 3, lesson, 0, 0);
    b.show();
    QMenu* popup = b.tab->popup();
    for (const char* name : {"searchComplete", "searchRepair"}) {
      auto* action = popup->findChild<QAction*>(QString::fromLatin1(name));
      QVERIFY(action);
      QVERIFY(!action->text().isEmpty());
    }
    // A found teacher switches the view kind, the selection and the entity combo together.
    b.tab->showFound({FoundEntity::Kind::Teacher, b.teacherSlot(s.t3)});
    QCOMPARE(b.state().kind, ResourceKind::Teacher);
    QCOMPARE(b.state().selected(), b.teacherSlot(s.t3));
    QCOMPARE(b.tab->entityCombo()->currentSlot(), b.teacherSlot(s.t3));
    // A lesson is shown in its class.
    b.tab->showFound({FoundEntity::Kind::Lesson, b.lessonSlotOf(lesson)});
    QCOMPARE(b.state().kind, ResourceKind::Class);
    QCOMPARE(b.state().selected(), b.classSlot(s.classB));
    // A slot that names nothing leaves the board as it is.
    b.tab->showFound({FoundEntity::Kind::Room, 99});
    b.tab->showFound({FoundEntity::Kind::Lesson, 99});
    QCOMPARE(b.state().kind, ResourceKind::Class);
    QCOMPARE(b.state().selected(), b.classSlot(s.classB));
  }

  // The week grid applies the same height rule as the school grid: three pending and a click at
  // 0.9 fall in the bottom band, so kind 2 is placed at day 4, period 2.
  void theWeekGridDropsLikeTheSchoolGrid() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 3);
    b.show();
    b.takeFromPalette(lesson);
    b.clickWeek(4, 2, 0.9);
    QCOMPARE(b.image().placementCount, 1);
    QCOMPARE(int(b.image().placements[1].day), 4);
    QCOMPARE(int(b.image().placements[1].period), 2);
    QCOMPARE(int(b.image().placements[1].kind), 2);
    // `dr` follows: its current row is the slot's.
    QCOMPARE(b.state().currentRow, b.state().rows.rowOf(4, 2));
  }

  // The lesson's load of 2 is fully used by one kind 3 placement. Picking it up removes the
  // placement (count 0) and puts both half units back in pending.
  void aPlacedLessonIsPickedUpByAClick() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 2);
    b.project().appendPlacement(1, 1, 3, lesson, 0, 0);
    b.show();
    b.clickGrid(b.classSlot(s.classA), 1, 1);
    QCOMPARE(b.image().placementCount, 0);
    QCOMPARE(b.state().hand.lessonSlot, b.lessonSlotOf(lesson));
    QCOMPARE(b.pending(lesson), 2);
    // The second click puts the held lesson down at day 3, period 4, as the only placement. No
    // beep marks the drop as accepted.
    b.clickGrid(b.classSlot(s.classA), 3, 4);
    QCOMPARE(b.image().placementCount, 1);
    QCOMPARE(int(b.image().placements[1].day), 3);
    QCOMPARE(int(b.image().placements[1].period), 4);
    QVERIFY(b.state().hand.empty());
    QCOMPARE(b.beeps, 0);
  }

  // A clash with the same class's other lesson opens no dialog. The carried lesson takes the slot,
  // the standing one loses its only placement, and it goes into the hand with its full load
  // pending.
  void droppingOnTheSameClassesOtherLessonTakesItIntoTheHand() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int carried = b.t.addLesson(s.classA, s.s1, s.t1, 2);
    const int standing = b.t.addLesson(s.classA, s.s2, s.t2, 2);
    b.project().appendPlacement(2, 2, 3, standing, 0, 0);
    b.show();
    DialogDriver& dialogs = b.dialogs;
    b.takeFromPalette(carried);
    b.clickGrid(b.classSlot(s.classA), 2, 2);
    QCOMPARE(static_cast<int>(dialogs.seen.size()), 0);
    QCOMPARE(b.numbersOf(standing).size(), std::size_t(0));
    QCOMPARE(b.numbersOf(carried).size(), std::size_t(1));
    QCOMPARE(b.state().hand.lessonSlot, b.lessonSlotOf(standing));
    QCOMPARE(b.pending(standing), 2);
  }

  // Dropping a lesson onto its own placement neither opens the dialog nor adds a second placement.
  // The standing placement is taken back into the hand instead.
  void droppingOnAnotherPlacementOfTheSameLessonTakesItBack() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 4);
    b.project().appendPlacement(1, 1, 3, lesson, 0, 0);
    b.show();
    DialogDriver& dialogs = b.dialogs;
    b.takeFromPalette(lesson);
    b.clickGrid(b.classSlot(s.classA), 1, 1);
    QCOMPARE(static_cast<int>(dialogs.seen.size()), 0);
    QCOMPARE(b.numbersOf(lesson).size(), std::size_t(1));
    QCOMPARE(b.state().hand.lessonSlot, b.lessonSlotOf(lesson));
  }

  // --- The conflict dialog ---

  void aWeeklySplitDropOnTwoFortnightlyLessonsAndABusyTeacher_data() {
    // Each answer is the object name of a ConflictRow to click. "escape" instead closes the dialog
    // with the key.
    QTest::addColumn<QString>("answer");
    QTest::newRow("first row") << "Shkonf1";
    QTest::newRow("second row") << "Shkonf2";
    QTest::newRow("third row") << "Shkonf3";
    QTest::newRow("accept all") << "Shok";
    QTest::newRow("cancel") << "Shno";
    QTest::newRow("closed by Escape") << "escape";
  }
  void aWeeklySplitDropOnTwoFortnightlyLessonsAndABusyTeacher() {
    QFETCH(QString, answer);
    BoardFixture b;
    SmallSchool s(b.t);
    // The split lesson has two teachers and two subjects (T1/S1 and T2/S2). Placements 1 and 2 are
    // class A's week-1 and week-2 lessons at day 1, period 1. Placement 3 is class B's lesson of
    // T2 at the same slot, so all three clash with a weekly drop.
    const int split = b.t.addLesson(s.classA, s.s1, s.t1, 2, {}, s.t2, s.s2);
    const int week1 = b.t.addLesson(s.classA, s.s3, s.t3, 1);
    const int week2 = b.t.addLesson(s.classA, s.s4, s.t4, 1);
    const int elsewhere = b.t.addLesson(s.classB, s.s2, s.t2, 2);
    b.project().appendPlacement(1, 1, 1, week1, 0, 0);      // 1
    b.project().appendPlacement(1, 1, 2, week2, 0, 0);      // 2
    b.project().appendPlacement(1, 1, 3, elsewhere, 0, 0);  // 3
    b.show();
    // This byte-level snapshot is what a cancelled dialog must leave unchanged.
    const std::vector<TJoy> before = b.placements();

    DialogDriver& dialogs = b.dialogs;
    int rows = -1;
    QStringList texts;
    bool fourthShown = true;
    // The callback runs once, when the next dialog opens. Any dialog other than TFkonflikt is
    // rejected, so a wrong dialog shows up as the failed checks below rather than a hang. It
    // records the row count, each row's text and whether a fourth row widget is visible before
    // answering.
    dialogs.answerNext([&](QDialog& dialog) {
      auto* conflicts = qobject_cast<TFkonflikt*>(&dialog);
      if (conflicts == nullptr) return dialog.reject();
      rows = conflicts->rowCount();
      for (int i = 0; i < rows; ++i) texts << conflicts->row(i)->text();
      fourthShown = dialog.findChild<ConflictRow*>(QStringLiteral("Shkonf4"))->isVisible();
      if (answer == QLatin1String("escape")) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return;
      }
      auto* row = dialog.findChild<ConflictRow*>(answer);
      // A click at the centre of the row widget answers the dialog the way a user does.
      QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
    });
    b.takeFromPalette(split);
    // Two pending at mid-height give kind 3, so every placement in that slot for either week is
    // displaced.
    b.clickGrid(b.classSlot(s.classA), 1, 1, 0.5);
    QCOMPARE(static_cast<int>(dialogs.seen.size()), 1);
    QCOMPARE(dialogs.seen[0].objectName, QStringLiteral("TFkonflikt"));
    QCOMPARE(rows, 3);
    QVERIFY(!fourthShown);
    // Highest placement number first: the busy teacher's lesson, then week 2, then week 1.
    QCOMPARE(texts.value(0), QStringLiteral("T2   (B)   :1"));
    QCOMPARE(texts.value(1), QStringLiteral("T4   (A)   :1  line 372"));
    QCOMPARE(texts.value(2), QStringLiteral("T3   (A)   :1  line 371"));

    // The rows list placements by descending number, 3, 2, 1, so row i maps to these lessons in
    // this order.
    const int lessonOfRow[] = {elsewhere, week2, week1};
    // Both a cancel and Escape keep the placements byte-identical and the split lesson still in
    // hand.
    if (answer == QLatin1String("Shno") || answer == QLatin1String("escape")) {
      QVERIFY(samePlacements(b.placements(), before));
      QCOMPARE(b.state().hand.lessonSlot, b.lessonSlotOf(split));
      return;
    }
    // The split lesson stands in the slot every week; the three displaced ones are unplaced.
    QCOMPARE(b.image().placementCount, 1);
    QCOMPARE(int(b.image().placements[1].lessonId), split);
    QCOMPARE(int(b.image().placements[1].kind), 3);
    QCOMPARE(b.pending(week1), 1);
    QCOMPARE(b.pending(week2), 1);
    QCOMPARE(b.pending(elsewhere), 2);
    // Accepting all leaves every displaced lesson pending and the hand empty. A single row instead
    // picks up that row's lesson.
    if (answer == QLatin1String("Shok")) {
      QVERIFY(b.state().hand.empty());
    } else {
      // The row name ends in its number: "Shkonf2" gives index 1, which is week2.
      const int row = answer.back().digitValue() - 1;
      QCOMPARE(b.state().hand.lessonSlot, b.lessonSlotOf(lessonOfRow[row]));
    }
  }

  // View kind 1 shows teachers. T1's column at day 3, period 2 looks free, but class A already has
  // T2's lesson there, so the dialog lists that one clash.
  void inTheTeacherViewAnotherTeachersLessonOpensTheDialogWithOneRow() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int carried = b.t.addLesson(s.classA, s.s1, s.t1, 2);
    const int classmate = b.t.addLesson(s.classA, s.s2, s.t2, 2);
    b.project().appendPlacement(3, 2, 3, classmate, 0, 0);
    b.show();
    // The teacher view is chosen before the entity, so that chooseEntity picks T1 among the
    // teachers.
    b.tab->setViewKind(1);
    b.tab->controller().chooseEntity(b.teacherSlot(s.t1));
    DialogDriver& dialogs = b.dialogs;
    int rows = 0;
    dialogs.answerNext([&](QDialog& dialog) {
      rows = qobject_cast<TFkonflikt*>(&dialog)->rowCount();
      auto* row = dialog.findChild<ConflictRow*>(QStringLiteral("Shkonf1"));
      QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
    });
    b.takeFromPalette(carried);
    b.clickGrid(b.teacherSlot(s.t1), 3, 2);
    QCOMPARE(static_cast<int>(dialogs.seen.size()), 1);
    QCOMPARE(rows, 1);
    QCOMPARE(b.state().hand.lessonSlot, b.lessonSlotOf(classmate));
    // The hand now holds T2's lesson: the teacher view follows its teacher.
    QCOMPARE(b.state().selected(), b.teacherSlot(s.t2));
  }

  // Nine placements; `filler` occupies class B's day 2 and keeps numbers 1, 3, 4, 6, 8 and 9 out
  // of the way. Each placement is given kind 1 for week1, kind 2 for week2 and kind 3 for anything
  // else.
  void theDisplacedPlacementsAreDeletedHighestFirst() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int split = b.t.addLesson(s.classA, s.s1, s.t1, 2, {}, s.t2, s.s2);
    const int week1 = b.t.addLesson(s.classA, s.s3, s.t3, 1);
    const int week2 = b.t.addLesson(s.classA, s.s4, s.t4, 1);
    const int busy = b.t.addLesson(s.classB, s.s2, s.t2, 2);
    const int filler = b.t.addLesson(s.classB, s.s3, s.t3, 12);
    // Placements 1..9: 2, 5 and 7 stand in the way of the split lesson at day 1, period 1.
    const int layout[9][3] = {{filler, 2, 1}, {week1, 1, 1},  {filler, 2, 2},
                              {filler, 2, 3}, {week2, 1, 1},  {filler, 2, 4},
                              {busy, 1, 1},   {filler, 2, 5}, {filler, 2, 6}};
    for (const auto& [lesson, day, period] : layout)
      b.project().appendPlacement(day, period,
                                  lesson == week1   ? 1
                                  : lesson == week2 ? 2
                                                    : 3,
                                  lesson, 0, 0);
    b.show();
    // The displaced numbers come back highest first. Each deletion moves the last placement into
    // the freed number, so going downward only moves placements from above the number just
    // deleted. The lower numbers still waiting to be deleted keep naming the same placements.
    QCOMPARE(displacedPlacements(b.image(), b.project().ids(), b.project().occupancy(),
                                 b.lessonSlotOf(split), 1, 1, 3),
             (std::vector<int>{7, 5, 2}));
    const std::vector<TJoy> before = b.placements();
    DialogDriver& dialogs = b.dialogs;
    dialogs.answerNext([](QDialog& dialog) {
      auto* row = dialog.findChild<ConflictRow*>(QStringLiteral("Shok"));
      QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
    });
    b.takeFromPalette(split);
    b.clickGrid(b.classSlot(s.classA), 1, 1);
    // 7 goes (9 moves in), then 5 (8 moves in), then 2 (9, now at 7, moves in); the new one last.
    const std::vector<TJoy> after = b.placements();
    QCOMPARE(after.size(), std::size_t(7));
    // after[i] must equal before[from[i] − 1]. Numbers 1, 3, 4 and 6 never move, 9 ends at 2 and 8
    // at 5, which gives this table.
    const int from[] = {1, 9, 3, 4, 8, 6};
    // memcmp compares the whole TJoy records, so a changed lock, room or kind field would fail
    // here too.
    for (int i = 0; i < 6; ++i)
      QVERIFY2(std::memcmp(&after[static_cast<std::size_t>(i)],
                           &before[static_cast<std::size_t>(from[i] - 1)], sizeof(TJoy)) == 0,
               qPrintable(QStringLiteral("placement %1").arg(i + 1)));
    QCOMPARE(int(after[6].lessonId), split);
  }

  // placement() is a pure function of the row count, cursor and screen, so it is checked without
  // opening a dialog.
  void theConflictDialogStaysOnTheScreen() {
    const QRect screen(0, 0, 1280, 800);
    // Three rows: 360 x 190, opened at the cursor.
    QCOMPARE(TFkonflikt::placement(3, QPoint(100, 100), screen), QRect(100, 100, 360, 190));
    // Near the bottom-right corner: moved left to the edge and up to 40 pixels above the bottom.
    QCOMPARE(TFkonflikt::placement(3, QPoint(1200, 700), screen), QRect(920, 570, 360, 190));
    // A damaged file may displace more than six: the dialog grows instead of dropping one.
    QCOMPARE(TFkonflikt::placement(8, QPoint(0, 0), screen).height(), 8 * 30 + 100);
  }

  // --- Commands ---

  void lockedPlacementsSurviveBothClears() {
    // Class A has `kept` at day 1, period 1 and `other` at period 2. Class B's `elsewhere` stands
    // at days 1 and 2, so clearing one entity can be told apart from clearing all.
    BoardFixture b;
    SmallSchool s(b.t);
    const int kept = b.t.addLesson(s.classA, s.s1, s.t1, 4);
    const int other = b.t.addLesson(s.classA, s.s2, s.t2, 4);
    const int elsewhere = b.t.addLesson(s.classB, s.s3, s.t3, 4);
    b.project().appendPlacement(1, 1, 3, kept, 0, 0);
    b.project().appendPlacement(1, 2, 3, other, 0, 0);
    b.project().appendPlacement(1, 1, 3, elsewhere, 0, 0);
    b.project().appendPlacement(2, 1, 3, elsewhere, 0, 0);
    b.show();
    // Locked through the popup of its cell.
    b.clickGrid(b.classSlot(s.classA), 1, 1, 0.5, Qt::RightButton);
    auto* lock = b.tab->findChild<QAction*>(QStringLiteral("N44"));
    QVERIFY(lock->isVisible());
    QVERIFY(!b.tab->findChild<QAction*>(QStringLiteral("N52"))->isVisible());
    QVERIFY(!b.tab->findChild<QAction*>(QStringLiteral("N14"))->isVisible());
    // The popup is hidden and the lock action triggered directly, just as if it were chosen from
    // the menu.
    b.tab->popup()->hide();
    lock->trigger();
    QCOMPARE(int(b.image().placements[b.numbersOf(kept)[0]].locked), 1);

    // With the prompter answering yes, spclear2 removes only the chosen class's unlocked
    // placements, and spclear1 then removes every unlocked one. Each clear asks once, which gives
    // two questions.
    b.t.prompter.answer = true;
    b.tab->findChild<QToolButton*>(QStringLiteral("spclear2"))->click();
    QCOMPARE(b.numbersOf(other).size(), std::size_t(0));
    QCOMPARE(b.numbersOf(kept).size(), std::size_t(1));
    QCOMPARE(b.numbersOf(elsewhere).size(), std::size_t(2));
    b.tab->findChild<QToolButton*>(QStringLiteral("spclear1"))->click();
    QCOMPARE(b.image().placementCount, 1);
    QCOMPARE(int(b.image().placements[1].lessonId), kept);
    QCOMPARE(b.t.prompter.questions.size(), std::size_t(2));
    QCOMPARE(b.t.prompter.questions[0], std::string("line 347"));
    // Locked is no fence against the hand.
    b.clickGrid(b.classSlot(s.classA), 1, 1);
    QCOMPARE(b.image().placementCount, 0);
    QCOMPARE(b.state().hand.lessonSlot, b.lessonSlotOf(kept));
  }

  // A declined question must leave both the placements and the undo history untouched.
  void aDeclinedClearChangesNothing() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 4);
    b.project().appendPlacement(1, 1, 3, lesson, 0, 0);
    b.show();
    b.t.prompter.answer = false;
    b.tab->findChild<QToolButton*>(QStringLiteral("spclear1"))->click();
    b.tab->findChild<QToolButton*>(QStringLiteral("spclear2"))->click();
    QCOMPARE(b.image().placementCount, 1);
    QVERIFY(!b.project().canUndo());
  }

  // spqulf1 and spkalit1 act on every placement, while spqulf2 and spkalit2 act only on the chosen
  // class A. Placement 1 is class A's and placement 2 is class B's.
  void lockAndUnlockAllAndOneEntity() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int a = b.t.addLesson(s.classA, s.s1, s.t1, 4);
    const int c = b.t.addLesson(s.classB, s.s2, s.t2, 4);
    b.project().appendPlacement(1, 1, 3, a, 0, 0);
    b.project().appendPlacement(1, 1, 3, c, 0, 0);
    b.show();
    auto locked = [&](int n) { return b.image().placements[n].locked != 0; };
    b.tab->findChild<QToolButton*>(QStringLiteral("spqulf1"))->click();
    QVERIFY(locked(1) && locked(2));
    QVERIFY(b.project().canUndo());
    b.tab->findChild<QToolButton*>(QStringLiteral("spkalit2"))->click();  // class A chosen
    QVERIFY(!locked(1) && locked(2));
    b.tab->findChild<QToolButton*>(QStringLiteral("spkalit1"))->click();
    QVERIFY(!locked(1) && !locked(2));
    b.tab->findChild<QToolButton*>(QStringLiteral("spqulf2"))->click();
    QVERIFY(locked(1) && !locked(2));
    // The hidden items answer their keys while the board has the focus.
    b.dr()->setFocus();
    // Ctrl+Q locks everything and Ctrl+K unlocks everything, mirroring the two buttons for all
    // placements.
    QTest::keyClick(b.dr(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(locked(1) && locked(2));
    QTest::keyClick(b.dr(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(!locked(1) && !locked(2));
  }

  // Placement n stands at day 1 + (n − 1) / 6 and period 1 + (n − 1) % 6, so n = 5 is at day 1,
  // period 5 and n = 7 at day 2, period 1. A load of 18 leaves room for nine weekly placements.
  void removingPlacementFiveOfNineMovesTheLastIntoItsNumber() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 18);
    for (int n = 1; n <= 9; ++n)
      b.project().appendPlacement(1 + (n - 1) / 6, 1 + (n - 1) % 6, 3, lesson, 0, 0);
    b.show();
    const std::vector<TJoy> before = b.placements();
    const TJoy fifth = before[4];
    b.clickGrid(b.classSlot(s.classA), fifth.day, fifth.period, 0.5, Qt::RightButton);
    auto* remove = b.tab->findChild<QAction*>(QStringLiteral("N62"));
    QVERIFY(remove->isVisible());
    b.tab->popup()->hide();
    remove->trigger();
    // Removing number 5 moves the last, 9, into it and leaves 8 placements. Numbers below 5, such
    // as 4, stay where they were.
    QCOMPARE(b.image().placementCount, 8);
    QVERIFY(std::memcmp(&b.image().placements[5], &before[8], sizeof(TJoy)) == 0);
    QVERIFY(std::memcmp(&b.image().placements[4], &before[3], sizeof(TJoy)) == 0);
  }

  // A right click on class B's column header selects that class first. The popup then shows only
  // the column commands, never the cell ones.
  void theHeaderPopupOffersTheColumnCommands() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classB, s.s1, s.t1, 4);
    b.project().appendPlacement(1, 1, 3, lesson, 0, 0);
    b.show();
    const QPoint at = b.headerPoint(b.classSlot(s.classB));
    QTest::mouseClick(b.dr()->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QCOMPARE(b.state().selected(), b.classSlot(s.classB));
    for (const char* name : {"N14", "N24", "N33"})
      QVERIFY(b.tab->findChild<QAction*>(QString::fromLatin1(name))->isVisible());
    for (const char* name : {"N44", "N52", "N62"})
      QVERIFY(!b.tab->findChild<QAction*>(QString::fromLatin1(name))->isVisible());
    QVERIFY(b.tab->popup()->isVisible());
    b.tab->popup()->hide();
  }

  // --- Undo and redo ---

  void undoIsDisabledRightAfterEntering() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 4);
    b.project().appendPlacement(1, 1, 3, lesson, 0, 0);
    b.project().appendPlacement(2, 1, 3, lesson, 0, 0);
    b.show();
    auto* undo = b.tab->findChild<QToolButton*>(QStringLiteral("sportga"));
    auto* redo = b.tab->findChild<QToolButton*>(QStringLiteral("spolga"));
    QCOMPARE(b.project().undoHistory().position(), 1);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    b.clickGrid(b.classSlot(s.classA), 1, 1);  // picked up: a change
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
  }

  void undoAndRedoRestoreExactly() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int first = b.t.addLesson(s.classA, s.s1, s.t1, 4, {b.t.addRoom("R3")});
    const int second = b.t.addLesson(s.classA, s.s2, s.t2, 3);
    b.project().appendPlacement(1, 1, 3, first, 0, 0);
    b.project().appendPlacement(2, 1, 3, second, 0, 0);
    b.show();
    // A snapshot is taken after each change: start, pick-up, put-down, the second lesson's week-1
    // drop onto its own weekly placement (which takes that one back), and the final drop at day 4.
    // Undo must walk back through them exactly and redo forward again.
    std::vector<std::vector<TJoy>> states{b.placements()};
    b.clickGrid(b.classSlot(s.classA), 1, 1);  // pick up
    states.push_back(b.placements());
    b.clickGrid(b.classSlot(s.classA), 3, 3);  // put down elsewhere
    states.push_back(b.placements());
    b.takeFromPalette(second);
    b.clickGrid(b.classSlot(s.classA), 2, 1, 0.1);  // week 1 on its own weekly placement
    states.push_back(b.placements());
    b.clickGrid(b.classSlot(s.classA), 4, 4, 0.1);  // the weekly one taken back, put at day 4
    states.push_back(b.placements());
    auto* undo = b.tab->findChild<QToolButton*>(QStringLiteral("sportga"));
    auto* redo = b.tab->findChild<QToolButton*>(QStringLiteral("spolga"));
    // The loop starts at size − 2 because the last snapshot is the current state; each undo
    // restores the one before it.
    for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
      undo->click();
      QVERIFY2(samePlacements(b.placements(), states[static_cast<std::size_t>(i)]),
               qPrintable(QStringLiteral("undo to state %1").arg(i)));
    }
    QVERIFY(!undo->isEnabled());
    for (std::size_t i = 1; i < states.size(); ++i) {
      redo->click();
      QVERIFY2(samePlacements(b.placements(), states[i]),
               qPrintable(QStringLiteral("redo to state %1").arg(i)));
    }
    QVERIFY(!redo->isEnabled());
    // Undo waits while something is in hand.
    b.clickGrid(b.classSlot(s.classA), 3, 3);
    const std::vector<TJoy> holding = b.placements();
    undo->click();
    QVERIFY(samePlacements(b.placements(), holding));
  }

  // --- The room view ---

  void aRefusedRoomViewDropBeepsAndChangesNothing() {
    // View kind 2 shows rooms. In the room view, picking up keeps the placement (hand.placement 1)
    // but clears its room. The lesson may use R1 or R2.
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 4, {s.r1, s.r2});
    b.project().appendPlacement(1, 2, 3, lesson, s.r1, 0);
    b.show();
    b.tab->setViewKind(2);
    b.clickGrid(b.roomSlot(s.r1), 1, 2);  // picks the placement up: it loses the room
    QCOMPARE(b.state().hand.placement, 1);
    QCOMPARE(int(b.image().placements[1].room1), 0);
    const std::vector<TJoy> holding = b.placements();
    // A drop in another slot's row is refused with a beep, and the tile blinks while it is still
    // held.
    b.clickGrid(b.roomSlot(s.r2), 1, 3);  // another slot's row
    QCOMPARE(b.beeps, 1);
    QVERIFY(samePlacements(b.placements(), holding));
    QCOMPARE(b.state().hand.placement, 1);
    QVERIFY(b.tab->floatingTile()->blinking());
    // A drop in its own row, in R2's column, sets the room without a further beep and empties the
    // hand.
    b.clickGrid(b.roomSlot(s.r2), 1, 2);  // its own row
    QCOMPARE(b.beeps, 1);
    QCOMPARE(int(b.image().placements[1].room1), s.r2);
    QVERIFY(b.state().hand.empty());
  }

  void aWeeklyRoomDropOnTwoFortnightlyOccupantsLeavesTheSecondInThePalette() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int weekly = b.t.addLesson(s.classA, s.s1, s.t1, 2, {s.r1});
    const int week1 = b.t.addLesson(s.classB, s.s2, s.t2, 1, {s.r1});
    const int week2 = b.t.addLesson(s.classB, s.s3, s.t3, 1, {s.r1});
    // Placement 1 is weekly and has no room yet. Placements 2 and 3 hold R1 in week 1 and week 2
    // at the same slot, so one weekly drop there clashes with both.
    b.project().appendPlacement(1, 1, 3, weekly, 0, 0);    // 1: no room yet
    b.project().appendPlacement(1, 1, 1, week1, s.r1, 0);  // 2
    b.project().appendPlacement(1, 1, 2, week2, s.r1, 0);  // 3
    b.show();
    b.tab->setViewKind(2);
    // The palette of the room view lists the roomless placements of the current row, so choosing
    // the row of day 1, period 1 leaves placement 1 as its only item.
    b.tab->controller().setCurrentRow(b.state().rows.rowOf(1, 1));
    QCOMPARE(b.state().palette.size(), std::size_t(1));
    b.clickPalette(0);
    QCOMPARE(b.state().hand.placement, 1);
    b.clickGrid(b.roomSlot(s.r1), 1, 1);
    // Placement 1 takes R1 and both fortnightly occupants lose it. Only one can go into the hand,
    // so week 1 is held and week 2 joins the palette as its second item.
    QCOMPARE(int(b.image().placements[1].room1), s.r1);
    QCOMPARE(int(b.image().placements[2].room1), 0);
    QCOMPARE(int(b.image().placements[3].room1), 0);
    // The week-1 occupant is in the hand, the week-2 one waits in the palette.
    QCOMPARE(b.state().hand.placement, 2);
    QCOMPARE(b.state().hand.kind, 1);
    QCOMPARE(b.state().palette.size(), std::size_t(2));
    QCOMPARE(b.state().palette[1].placement, 3);
  }

  // --- The palette, the toolbar and the panels ---

  void aPaletteBeyondFiveHundredShowsTheFirstFiveHundredAndSaysSoOnce() {
    BoardFixture b;
    SmallSchool s(b.t);
    // 501 lessons for class A overflow the palette's 500 items; class B's single lesson gives a
    // view that fits.
    for (int i = 0; i < 501; ++i) b.t.addLesson(s.classA, s.s1 + i % 4, s.t1, 1);
    b.t.addLesson(s.classB, s.s1, s.t2, 1);
    b.show();
    QCOMPARE(static_cast<int>(b.state().palette.size()), 500);
    auto said = [&] {
      return std::count(b.t.prompter.messages.begin(), b.t.prompter.messages.end(),
                        std::string("line 680"));
    };
    // The message about the cut is counted by its text. Switching to class B and back to class A
    // rebuilds the 500 items without saying it again.
    QCOMPARE(said(), 1);
    b.tab->controller().chooseEntity(b.classSlot(s.classB));
    QCOMPARE(static_cast<int>(b.state().palette.size()), 1);
    b.tab->controller().chooseEntity(b.classSlot(s.classA));
    QCOMPARE(static_cast<int>(b.state().palette.size()), 500);
    QCOMPARE(said(), 1);
  }

  void theToolbarShowsOnlyWhileThereArePlacements() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 4);
    b.show();
    // These tools appear only while the timetable has a placement. The loop checks all sixteen at
    // once.
    const char* const tools[] = {"spchap",     "spurta",      "spung",    "spround1",
                                 "sprect1",    "spgradient1", "Sprang",   "spcursor",
                                 "spmaxmin",   "spqulf1",     "spkalit1", "spclear1",
                                 "Spavtorang", "spqulf2",     "spkalit2", "spclear2"};
    auto shown = [&](bool expected) {
      for (const char* name : tools)
        if (b.tab->findChild<QToolButton*>(QString::fromLatin1(name))->isVisible() != expected)
          return false;
      return true;
    };
    QVERIFY(shown(false));
    // The generator and the availability of the column need no placements.
    QVERIFY(b.tab->findChild<QToolButton*>(QStringLiteral("spgenerator"))->isVisible());
    QVERIFY(b.tab->findChild<QToolButton*>(QStringLiteral("Spish_vaqti"))->isVisible());
    // Appending a placement straight to the project, without a board command, must still show the
    // tools.
    b.project().appendPlacement(1, 1, 3, lesson, 0, 0);  // as a generator step does
    QVERIFY(shown(true));
    QVERIFY(b.tab->findChild<QToolButton*>(QStringLiteral("Spish_vaqti"))->isVisible());
    // A board that has nowhere to print to (no program folder) offers no printing.
    QVERIFY(!b.tab->findChild<QToolButton*>(QStringLiteral("spprint1"))->isVisible());
    b.project().clearUnlockedPlacements();
    QVERIFY(shown(false));
  }

  void thePrintButtonsAndCtrlPOpenThePrintDialogOfTheView() {
    BoardFixture b;
    SmallSchool s(b.t);
    b.show();
    // Giving the board a program folder makes both print buttons and the Ctrl+P action available.
    b.tab->setPrintDesk({ProgramFolder(b.home.path().toStdString()), {}, {}});
    auto* all = b.tab->findChild<QToolButton*>(QStringLiteral("spprint1"));
    auto* current = b.tab->findChild<QToolButton*>(QStringLiteral("spprint2"));
    auto* keys = b.tab->findChild<QAction*>(QStringLiteral("Print1"));
    QVERIFY(all->isVisible() && current->isVisible() && keys->isEnabled());
    QCOMPARE(keys->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // In the teacher view every teacher is a possible printout.
    b.tab->setViewKind(1);
    struct Seen {
      QString title;
      std::vector<int> selection;
      bool currentChecked = false;
    };
    std::vector<Seen> seen;
    // Each opened PrintDialog has its title, its selection and the state of the "rbcurrent" button
    // recorded, and is then rejected. Each answerNext covers only one dialog, so the callback is
    // queued again before each of the three openings.
    auto look = [&seen](QDialog& dialog) {
      auto& print = static_cast<PrintDialog&>(dialog);
      seen.push_back({print.windowTitle(), print.selection(),
                      print.findChild<QRadioButton*>(QStringLiteral("rbcurrent"))->isChecked()});
      dialog.reject();
    };
    b.dialogs.answerNext(look);
    all->click();
    b.dialogs.answerNext(look);
    current->click();
    b.dialogs.answerNext(look);
    keys->trigger();
    QCOMPARE(seen.size(), std::size_t(3));
    const int teachers = b.project().image().teacherCount;
    // spprint1 offers all teachers with "rbcurrent" unchecked. spprint2 offers only the selected
    // teacher, with it checked. Ctrl+P matches spprint1.
    QCOMPARE(seen[0].title,
             QString::fromStdString(b.t.texts.line(lines::kPrintTeacherCaptionFirst)));
    QCOMPARE(int(seen[0].selection.size()), teachers);
    QVERIFY(!seen[0].currentChecked);
    QCOMPARE(seen[1].selection, std::vector<int>{b.tab->state().selected()});
    QVERIFY(seen[1].currentChecked);
    QCOMPARE(int(seen[2].selection.size()), teachers);
  }

  void theInformationPanelNamesTheLessonUnderTheMouse() {
    BoardFixture b;
    SmallSchool s(b.t);
    // Both groups have a teacher, subject and room each, so every label pairs them with "  |  ".
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 2, {s.r1}, s.t2, s.s2, {s.r2});
    b.project().appendPlacement(1, 1, 3, lesson, s.r1, s.r2);
    b.show();
    b.moveTo(b.dr()->viewport(), b.gridPoint(b.classSlot(s.classA), 1, 1));
    InfoPanel* info = b.tab->infoPanel();
    QCOMPARE(info->classLabel()->text(), QStringLiteral("A"));
    QCOMPARE(info->subjectLabel()->text(), QStringLiteral("S1  |  S2"));
    QCOMPARE(info->teacherLabel()->text(), QStringLiteral("T1  |  T2"));
    QCOMPARE(info->roomLabel()->text(), QStringLiteral("R1  |  R2"));
    // Hovering over an empty cell clears the labels.
    b.moveTo(b.dr()->viewport(), b.gridPoint(b.classSlot(s.classA), 2, 2));
    QVERIFY(info->classLabel()->text().isEmpty());
  }

  void refusedClicksBeepAndKeepTheLesson() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 2);
    b.show();
    b.takeFromPalette(lesson);
    // Class B's column refuses class A's lesson. A left click on class A's own header, made while
    // holding, also beeps. Neither places anything or changes the hand or selection.
    b.clickGrid(b.classSlot(s.classB), 1, 1);  // another class's column
    QCOMPARE(b.beeps, 1);
    QTest::mouseClick(b.dr()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      b.headerPoint(b.classSlot(s.classA)));
    QCOMPARE(b.beeps, 2);
    QCOMPARE(b.image().placementCount, 0);
    QCOMPARE(b.state().hand.lessonSlot, b.lessonSlotOf(lesson));
    QCOMPARE(b.state().selected(), b.classSlot(s.classA));
    // A click beside the tile in the palette lets the lesson go, and so does Escape.
    QTest::mouseClick(b.fd()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      b.fd()->itemRect(0).topLeft() + QPoint(5, 10));
    QVERIFY(b.state().hand.empty());
    b.takeFromPalette(lesson);
    QVERIFY(!b.state().hand.empty());
    QTest::keyClick(b.dr(), Qt::Key_Escape);
    QVERIFY(b.state().hand.empty());
    QVERIFY(!b.tab->floatingTile()->isVisible());
  }

  // The lesson's only placement is weekly and uses its whole load of 2. Taking it from the palette
  // then neither fills the hand nor shows the tile.
  void aLessonWithNothingPendingIsOnlyLookedAt() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 2);
    b.project().appendPlacement(1, 1, 3, lesson, 0, 0);
    b.show();
    b.takeFromPalette(lesson);
    QVERIFY(b.state().hand.empty());
    QVERIFY(!b.tab->floatingTile()->isVisible());
  }

  void aLessonIsAlsoMovedByDraggingItWithTheButtonHeld() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 2);
    const int fresh = b.t.addLesson(s.classA, s.s2, s.t2, 2);
    b.project().appendPlacement(1, 1, 3, lesson, 0, 0);
    b.show();
    const int column = b.classSlot(s.classA);
    QWidget* viewport = b.dr()->viewport();
    const QPoint from = b.gridPoint(column, 1, 1);
    const QPoint to = b.gridPoint(column, 5, 3);
    // The mouse is moved over the cell before pressing, so that the press lands where the board
    // already tracks the pointer. Press, move and release then carry the placement from day 1,
    // period 1 to day 5, period 3 in one gesture.
    BoardFixture::moveTo(viewport, from);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(b.image().placementCount, 1);
    QCOMPARE(int(b.image().placements[1].day), 5);
    QCOMPARE(int(b.image().placements[1].period), 3);
    QVERIFY(b.state().hand.empty());
    // From the palette onto the grid.
    const QRect item = b.fd()->itemRect(b.paletteIndexOf(fresh));
    // The press is kCountWidth + 15 pixels into the item, past its count area, so it grabs the
    // tile.
    const QPoint start(item.left() + LessonPalette::kCountWidth + 15, item.center().y());
    QTest::mousePress(b.fd()->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    const QPoint target = b.gridPoint(column, 2, 2);
    // The release is sent to the palette's viewport, at the grid point mapped through global
    // coordinates. A drag that ends over the grid must still place the lesson at day 2 there.
    QTest::mouseRelease(b.fd()->viewport(), Qt::LeftButton, Qt::NoModifier,
                        b.fd()->viewport()->mapFromGlobal(viewport->mapToGlobal(target)));
    QCOMPARE(b.numbersOf(fresh).size(), std::size_t(1));
    QCOMPARE(int(b.image().placements[b.numbersOf(fresh)[0]].day), 2);
    QVERIFY(b.state().hand.empty());
    QCOMPARE(b.beeps, 0);
  }

  void zoomStepsSizeTheGrids() {
    BoardFixture b;
    SmallSchool s(b.t);
    b.show();
    auto* cu1 = b.tab->findChild<QComboBox*>(QStringLiteral("cu1"));
    auto* tbuyi = b.tab->statusPanel()->findChild<QSlider*>(QStringLiteral("tbuyi"));
    auto* teni = b.tab->statusPanel()->findChild<QSlider*>(QStringLiteral("teni"));
    auto* lbuyi = b.tab->statusPanel()->findChild<QLabel*>(QStringLiteral("Lbuyi"));
    // At 100 % a school cell is 40 wide and 20 high. The checks below fit width 4 × (step + 3) and
    // height 2 × (step + 3): step 6 gives 36 and 18, step 3 gives 24 and 12, and step 7 gives 40
    // and 20.
    QCOMPARE(cu1->currentText(), QStringLiteral("100 %"));
    QCOMPARE(b.dr()->columnWidth(1), 40);
    QCOMPARE(b.dr()->rowHeight(1), 20);
    // spmin sets both sliders one step down, to 6, and the status label reads 90 %.
    b.tab->findChild<QToolButton*>(QStringLiteral("spmin"))->click();
    QCOMPARE(tbuyi->value(), 6);
    QCOMPARE(teni->value(), 6);
    QCOMPARE(b.dr()->columnWidth(1), 36);
    QCOMPARE(b.dr()->rowHeight(1), 18);
    QCOMPARE(lbuyi->text(), QStringLiteral("90 %"));
    b.tab->setSchoolZoom(3);
    QCOMPARE(b.dr()->columnWidth(1), 24);
    QCOMPARE(b.dr()->rowHeight(1), 12);
    QCOMPARE(b.dr()->headerHeight(), 20);
    // Ctrl with the wheel: the row height alone; Alt: the column width alone.
    const QPoint at = b.gridPoint(1, 1, 1);
    auto wheel = [&](Qt::KeyboardModifiers modifiers, int delta) {
      QWheelEvent event(at, b.dr()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                        Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
      QApplication::sendEvent(b.dr()->viewport(), &event);
    };
    // Starting from step 3, Ctrl with the wheel up raises tbuyi alone to 4, giving a height of 2 ×
    // 7 = 14. Alt with the wheel down lowers teni alone to 2, giving a width of 4 × 5 = 20.
    wheel(Qt::ControlModifier, 120);
    QCOMPARE(tbuyi->value(), 4);
    QCOMPARE(b.dr()->rowHeight(1), 14);
    QCOMPARE(b.dr()->columnWidth(1), 24);
    wheel(Qt::AltModifier, -120);
    QCOMPARE(teni->value(), 2);
    QCOMPARE(b.dr()->columnWidth(1), 20);
    QCOMPARE(b.dr()->rowHeight(1), 14);
    // sp100p1 brings both back to 40 and 20.
    b.tab->findChild<QToolButton*>(QStringLiteral("sp100p1"))->click();
    QCOMPARE(b.dr()->columnWidth(1), 40);
    QCOMPARE(b.dr()->rowHeight(1), 20);
    // The week grid has a zoom of its own; Ctrl with the wheel down makes it larger.
    b.tab->setWeekZoom(9);
    QCOMPARE(b.dre()->rowHeight(1), 30);
    const QPoint inWeek = b.weekPoint(1, 1);
    QWheelEvent down(inWeek, b.dre()->viewport()->mapToGlobal(inWeek), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(b.dre()->viewport(), &down);
    QCOMPARE(b.dre()->rowHeight(1), 40);
    QCOMPARE(b.dr()->rowHeight(1), 20);
  }

  void eachViewKindRemembersItsEntity() {
    BoardFixture b;
    SmallSchool s(b.t);
    b.show();
    // The school grid starts with one column per class (two). Spumax switches to four teachers,
    // with the first one selected.
    QCOMPARE(b.dr()->entityCount(), 2);
    b.tab->controller().chooseEntity(b.classSlot(s.classB));
    b.tab->findChild<QToolButton*>(QStringLiteral("Spumax"))->click();
    QCOMPARE(b.dr()->entityCount(), 4);
    QCOMPARE(b.state().selected(), 1);
    b.tab->controller().chooseEntity(b.teacherSlot(s.t3));
    QCOMPARE(b.tab->entityCombo()->currentSlot(), b.teacherSlot(s.t3));
    // After Spxmin the grid has two columns and Spxmax is the checked button. Spsmax and
    // setViewKind(1) then each bring back the entity last chosen in that kind: class B and T3.
    b.tab->findChild<QToolButton*>(QStringLiteral("Spxmin"))->click();
    QCOMPARE(b.dr()->entityCount(), 2);
    QVERIFY(b.tab->findChild<QToolButton*>(QStringLiteral("Spxmax"))->isChecked());
    QVERIFY(!b.tab->findChild<QToolButton*>(QStringLiteral("Spumax"))->isChecked());
    b.tab->findChild<QToolButton*>(QStringLiteral("Spsmax"))->click();
    QCOMPARE(b.state().selected(), b.classSlot(s.classB));
    b.tab->setViewKind(1);
    QCOMPARE(b.state().selected(), b.teacherSlot(s.t3));
  }

  void newTeacherColoursAfterTheQuestion() {
    BoardFixture b;
    SmallSchool s(b.t);
    b.show();
    // The colours are kept so the declined and accepted runs can be compared teacher by teacher.
    std::vector<std::uint32_t> before;
    for (int t = 1; t <= b.image().teacherCount; ++t)
      before.push_back(b.image().teachers[t].colour);
    // Both the hidden Avtorang1 action and the Spavtorang button ask the same question first. A
    // "no" keeps every colour.
    b.t.prompter.answer = false;
    b.tab->findChild<QAction*>(QStringLiteral("Avtorang1"))->trigger();
    QCOMPARE(b.t.prompter.questions.back(), std::string("line 114"));
    for (int t = 1; t <= b.image().teacherCount; ++t)
      QCOMPARE(b.image().teachers[t].colour, before[static_cast<std::size_t>(t - 1)]);
    b.t.prompter.answer = true;
    b.tab->findChild<QToolButton*>(QStringLiteral("Spavtorang"))->click();
    int changed = 0;
    for (int t = 1; t <= b.image().teacherCount; ++t) {
      const QColor colour = fromWindowsColour(b.image().teachers[t].colour);
      changed += b.image().teachers[t].colour != before[static_cast<std::size_t>(t - 1)];
      // Light colours: every channel lightened by a quarter from at least 50.
      QVERIFY(colour.red() >= 101 && colour.green() >= 101 && colour.blue() >= 101);
    }
    // At least three of the four teachers get a new colour, and the project is marked modified.
    QVERIFY(changed >= 3);
    QVERIFY(b.project().isModified());
  }

  // Sprang only becomes checked once the "fon_rang" colour dialog is accepted. A rejected dialog
  // leaves it unchecked and the background unused.
  void theBackgroundColourIsChosenBeforeItIsUsed() {
    BoardFixture b;
    SmallSchool s(b.t);
    b.show();
    auto* sprang = b.tab->findChild<QToolButton*>(QStringLiteral("Sprang"));
    DialogDriver& dialogs = b.dialogs;
    dialogs.answerNext([](QDialog& dialog) { dialog.reject(); });
    sprang->click();
    QCOMPARE(dialogs.seen.at(0).objectName, QStringLiteral("fon_rang"));
    QVERIFY(!sprang->isChecked());
    QVERIFY(!b.state().tiles.useBackground);
    dialogs.answerNext([](QDialog& dialog) {
      qobject_cast<QColorDialog*>(&dialog)->setCurrentColor(QColor(10, 200, 30));
      dialog.accept();
    });
    sprang->click();
    QVERIFY(sprang->isChecked());
    QVERIFY(b.state().tiles.useBackground);
    QCOMPARE(b.state().tiles.background, QColor(10, 200, 30));
    // Unchecking opens no third dialog: two dialogs seen in total.
    sprang->click();  // released: the teacher colours again, no question
    QCOMPARE(static_cast<int>(dialogs.seen.size()), 2);
    QVERIFY(!b.state().tiles.useBackground);
  }

  void theGridHasARowPerPeriodOfEachDayThatHasOne() {
    // A board with no classes still has the corner cell, one column and one row, and an empty
    // palette.
    BoardFixture empty;
    empty.show();
    // No classes: the corner alone, nothing to draw.
    QCOMPARE(empty.dr()->columnCount(), 1);
    QCOMPARE(empty.dr()->rowCount(), 1);
    QVERIFY(empty.state().palette.empty());

    BoardFixture b;
    setWeek(b.t, 5, 6);
    const int early = b.t.addClass("A");
    // Removing the sixth period of day 1 from both classes leaves that day five rows. Day 6 has no
    // period in any class and gets no row.
    classById(b.t, early).grid[0][5] = 0;  // no sixth period on Monday
    b.t.addClass("B");
    classById(b.t, b.image().classNextId).grid[0][5] = 0;
    b.show();
    // Saturday has no periods at all and no rows; Monday has five.
    QCOMPARE(b.dr()->rowCount(), 1 + 5 + 4 * 6);
    QCOMPARE(b.state().rows.rowOf(1, 6), 0);
    QCOMPARE(b.state().rows.rowOf(2, 1), 6);
    QCOMPARE(b.state().rows.rowOf(6, 1), 0);
    QVERIFY(b.state().rows.endsDay(5));
    // The week grid has a header row and one row per period, here 1 + 6.
    QCOMPARE(b.dre()->rowCount(), 1 + 6);
  }

  // --- Rooms of a placement made by hand ---

  void aPlacementMadeByHandTakesTheLastFreeCandidateRoom() {
    BoardFixture b;
    SmallSchool s(b.t);
    // Both groups may use R1, R2 or R3. R3 is taken at day 1, period 1 by class B's placement,
    // which is number 1, so the new placement is number 2.
    const int r3 = b.t.addRoom("R3");
    const int lesson =
        b.t.addLesson(s.classA, s.s1, s.t1, 4, {s.r1, s.r2, r3}, s.t2, s.s2, {s.r1, s.r2, r3});
    const int other = b.t.addLesson(s.classB, s.s3, s.t3, 2, {r3});
    b.project().appendPlacement(1, 1, 3, other, r3, 0);
    b.show();
    b.takeFromPalette(lesson);
    b.clickGrid(b.classSlot(s.classA), 1, 1);
    const TJoy& placed = b.image().placements[2];
    // Scores are all 0 before a run: the later of equal ones wins; R3 is taken; the second group
    // never takes the first group's room.
    QCOMPARE(int(placed.room1), s.r2);
    QCOMPARE(int(placed.room2), s.r1);
  }

  // --- Painting ---

  void colourHelpersRoundHalfAwayFromZero() {
    QCOMPARE(darken(QColor(100, 201, 255), 15), QColor(85, 171, 217));
    QCOMPARE(lighten(QColor(100, 201, 0), 12), QColor(119, 207, 31));
    QCOMPARE(darken(QColor(10, 30, 50), 25), QColor(7, 22, 37));
    QCOMPARE(lighten(QColor(245, 0, 255), 25), QColor(248, 64, 255));
  }

  void aLessonOnAnUnavailableSlotGetsARedMarkerAndItsTeacherColour() {
    BoardFixture b;
    SmallSchool s(b.t);
    const int lesson = b.t.addLesson(s.classA, s.s1, s.t1, 4);
    // 0x0000FF00 read through the Windows colour order is pure green, which is the fill expected
    // below.
    teacherById(b.t, s.t1).colour = 0x0000FF00;  // green
    teacherById(b.t, s.t1).grid[0][1] = 0;       // not on day 1, period 2
    b.project().appendPlacement(1, 1, 3, lesson, 0, 0);
    b.project().appendPlacement(1, 2, 3, lesson, 0, 0);
    b.show();
    const int column = b.classSlot(s.classB);  // not the current column: a white background
    (void)column;
    // The viewport is rendered into an image, so the painted pixels are read directly. Column x 1
    // of the available cell shows the teacher colour. In the unavailable cell, x 2 is the red
    // marker and x 8 is back to the teacher colour.
    QImage image(b.dr()->viewport()->size(), QImage::Format_RGB32);
    b.dr()->viewport()->render(&image);
    const QRect fine = b.dr()->cellRect(b.state().rows.rowOf(1, 1), b.classSlot(s.classA));
    const QRect red = b.dr()->cellRect(b.state().rows.rowOf(1, 2), b.classSlot(s.classA));
    QCOMPARE(QColor(image.pixel(fine.left() + 1, fine.top() + 3)), QColor(0, 255, 0));
    QCOMPARE(QColor(image.pixel(red.left() + 2, red.top() + 3)), QColor(255, 50, 50));
    QCOMPARE(QColor(image.pixel(red.left() + 8, red.top() + 3)), QColor(0, 255, 0));
  }

  // --- In the main window ---

  void anOpenedExampleLandsOnTheBoardWithItsStatusPanel() {
    // The whole main window is built here. Opening the example must switch to the timetable tab
    // and show the status panel, which hides again once the school tab is current.
    Shell shell;
    QVERIFY(
        shell.window->fileCommands().openExample(QString::fromLatin1(ProgramHome::kExampleName)));
    QCOMPARE(shell.window->mainTabs().currentIndex(), TFbosh::kTimetableTab);
    auto* status = shell.window->findChild<QWidget*>(QStringLiteral("status"));
    QVERIFY(status != nullptr && status->isVisible());
    TimetableTab& board = shell.window->timetableTab();
    QCOMPARE(static_cast<int>(board.state().palette.size()), 1);
    shell.window->mainTabs().setCurrentIndex(TFbosh::kSchoolTab);
    QVERIFY(!status->isVisible());
  }

  void theMainMenuClearIsTheBoardsOnTheBoard() {
    Shell shell;
    Project& project = shell.app->project;
    QVERIFY(
        shell.window->fileCommands().openExample(QString::fromLatin1(ProgramHome::kExampleName)));
    // The example opens with one undo step recorded.
    QCOMPARE(project.undoHistory().counter(), 1);
    // One placement locked, so that the clear leaves a timetable to keep as an undo step.
    QVERIFY(project.setLocked({1}, true));
    // The next dialog is answered by its "Btha" button. The main menu's N51 then clears the
    // unlocked placements through the board, so the locked one remains.
    shell.dialogs.clickNext(QStringLiteral("Btha"));
    shell.window->findChild<QAction*>(QStringLiteral("N51"))->trigger();
    QCOMPARE(project.image().placementCount, 1);
    QVERIFY(project.canUndo());
    // The board's undo button undoes the main menu's clear, bringing back every placement of the
    // example.
    shell.window->timetableTab().findChild<QToolButton*>(QStringLiteral("sportga"))->click();
    QCOMPARE(project.image().placementCount, ProgramHome::kExamplePlacements);
  }
};

}  // namespace jadvalon::testing

// QTEST_MAIN creates the application and runs each private slot. Each slot named with "_data"
// supplies the rows for the test of the same name.
QTEST_MAIN(jadvalon::testing::TimetableBoardTest)
#include "timetable_board_test.moc"
