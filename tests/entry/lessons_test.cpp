// Lessons on the lists tab: the hour choices, which lessons an entity has, the lesson editor's
// coupling, checks and rooms, the bulk lesson entry, and the lesson panel with its commands.
#include <QTest>

#include "entry/bulk_lesson_dialog.h"
#include "entry/lesson_filter.h"
#include "entry/new_record.h"
#include "entry/tf_dars.h"
#include "entry/tf_ish_vaqti.h"
#include "entry/tf_tanlov.h"
#include "entry_fixture.h"
#include "model/lesson_hours.h"

namespace jadvalon::testing {
namespace {

// Three classes, three subjects, three teachers and `rooms` rooms, by id.
struct School {
  // These are the ids returned by the TestProject add calls, in the order added. The tests index
  // them from 0, so classes[0] is 5-A and teachers[1] is Olimova B.
  std::vector<int> classes, subjects, teachers, rooms;
};

// The default is three rooms, R1 to R3. The room test passes 12 to get R1 to R12.
School buildSchool(TestProject& t, int rooms = 3) {
  School s;
  for (const char* name : {"5-A", "5-B", "6-A"}) s.classes.push_back(t.addClass(name));
  for (const char* name : {"Matematika", "Ingliz tili", "Nemis tili"})
    s.subjects.push_back(t.addSubject(name));
  for (const char* name : {"Karimov A.", "Olimova B.", "Rustamov C."})
    s.teachers.push_back(t.addTeacher(name));
  for (int r = 0; r < rooms; ++r) s.rooms.push_back(t.addRoom("R" + std::to_string(r + 1)));
  return s;
}

// The answer that ticks entries (0-based) of the selection dialog and clicks OK.
DialogDriver::Answer tick(std::vector<int> entries) {
  // The dialog is cast to TFtanlov without a check, so this answer may only be queued for the
  // selection dialog. Entries are toggled in the order given, then OK is clicked.
  return [entries](QDialog& dialog) {
    auto& selection = static_cast<TFtanlov&>(dialog);
    for (const int entry : entries) selection.toggle(entry);
    selection.findChild<QAbstractButton*>(QStringLiteral("Btok"))->click();
  };
}

// The button is found by its object name. The tests use Btok for OK and btno for cancel.
DialogDriver::Answer click(const char* button) {
  return [button = QString::fromLatin1(button)](QDialog& dialog) {
    dialog.findChild<QAbstractButton*>(button)->click();
  };
}

// This is a real mouse click on the button named Btok, as a user would make it.
void clickOk(QDialog& dialog) {
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Btok")), Qt::LeftButton);
}

// The grid scrolls to the cell first, so the centre returned is a visible point of the viewport
// that a click can reach.
QPoint lessonCell(LessonListGrid& grid, int row, int column) {
  grid.scrollToCell(row, column);
  return grid.cellRect(row, column).center();
}

}  // namespace

// Each slot builds its own fixture or TestProject. A modal dialog is answered by queueing a driver
// answer before the action that opens it. waitForDialogs then checks that every queued answer was
// used, and the fixture's destructor fails the test on any dialog nobody expected.
class LessonsTest : public QObject {
  Q_OBJECT

 private slots:
  // Choices 0 to 9 hold half an hour to five hours in half-hour steps. From choice 10 on they go
  // by whole hours, 6 to 10, so 12 to 20 half-units. The mapping must round-trip both ways.
  void hourChoicesHoldTheirHalfUnits() {
    const int halfUnits[kHourChoices] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
    for (int choice = 0; choice < kHourChoices; ++choice) {
      QCOMPARE(halfUnitsOfChoice(choice), halfUnits[choice]);
      QCOMPARE(choiceOfHalfUnits(halfUnits[choice]), choice);
    }
    // A new lesson shows one hour; a load no choice holds shows none.
    QCOMPARE(choiceOfHalfUnits(0), 1);
    // 11 half-units, 5.5 hours, falls between choices 9 and 10, so no choice holds it.
    QCOMPARE(choiceOfHalfUnits(11), -1);
    // Double periods: an even number of whole hours.
    for (const int h : {4, 8, 12, 16, 20}) QVERIFY(pairAllowed(h));
    for (const int h : {2, 5, 6, 10, 14}) QVERIFY(!pairAllowed(h));
  }

  void anEntityHasTheLessonsThatNameIt() {
    TestProject t;
    const School s = buildSchool(t);
    // 1: class 5-A, one group in room 1. 2: class 5-B split, rooms 2 and 3. 3: class 5-A, one
    // group; room 3 in its unused group-2 list does not count.
    t.addLesson(s.classes[0], s.subjects[0], s.teachers[0], 4, {s.rooms[0]});
    t.addLesson(s.classes[1], s.subjects[1], s.teachers[0], 4, {s.rooms[1]}, s.teachers[1],
                s.subjects[2], {s.rooms[2]});
    t.addLesson(s.classes[0], s.subjects[2], s.teachers[1], 4, {}, 0, 0, {s.rooms[2]});
    struct Case {
      LessonFilterKind kind;
      int id;
      std::vector<int> expected;
    };
    // Teacher and subject match in either group, so lesson 2 counts for Olimova B. and Nemis tili
    // through its second group. Room R3 finds only lesson 2, because lesson 3 is one group. Id 0
    // finds nothing, although lesson 3's second-teacher field is 0.
    const Case cases[] = {
        {LessonFilterKind::Class, s.classes[0], {1, 3}},
        {LessonFilterKind::Class, s.classes[2], {}},
        {LessonFilterKind::Teacher, s.teachers[1], {2, 3}},
        {LessonFilterKind::Subject, s.subjects[2], {2, 3}},
        {LessonFilterKind::Room, s.rooms[2], {2}},
        {LessonFilterKind::Room, s.rooms[0], {1}},
        {LessonFilterKind::Teacher, 0, {}},
    };
    for (const Case& c : cases) QCOMPARE(lessonsOf(t.project.image(), c.kind, c.id), c.expected);
  }

  // A teacher chosen for group 1 is copied to group 2. Group 1's subject is copied as well. While
  // both teachers are the same, group 2's subject and rooms are disabled.
  void theSecondGroupFollowsTheFirstUntilItsTeacherDiffers() {
    EntryFixture f;
    const School s = buildSchool(f.t);
    TFdars dialog(f.project(), f.texts, f.icons, newRecord<TDars>(f.project()));
    dialog.show();
    LessonGroupsForm& groups = *dialog.groups();
    groups.teacher(0)->chooseTeacher(s.teachers[0]);
    QCOMPARE(groups.teacher(1)->teacherId(), s.teachers[0]);
    groups.subject(0)->setCurrentIndex(1);
    QCOMPARE(groups.subject(1)->currentIndex(), 1);
    QVERIFY(!groups.subject(1)->isEnabled());
    QVERIFY(!groups.rooms(1)->isEnabled());
    // Another teacher for group 2: two groups, each with its own subject and rooms.
    groups.teacher(1)->chooseTeacher(s.teachers[1]);
    QVERIFY(groups.subject(1)->isEnabled());
    QVERIFY(groups.rooms(1)->isEnabled());
    // Group 2's subject is changed here, so the next step can show it being reset.
    groups.subject(1)->setCurrentIndex(2);
    // The same teacher again: one group, with group 1's subject.
    groups.teacher(1)->chooseTeacher(s.teachers[0]);
    QVERIFY(!groups.subject(1)->isEnabled());
    // Setting the same teacher again throws away group 2's own subject, index 2, and puts back
    // group 1's index 1.
    QCOMPARE(groups.subject(1)->currentIndex(), 1);
    dialog.classBox()->setCurrentIndex(0);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const TDars& lesson = dialog.record();
    // One group is stored as twoGroups 0, with group 2's teacher and subject the same as group
    // 1's. Index 1 of the subject box is stored as subjects[1] here.
    QCOMPARE(int(lesson.twoGroups), 0);
    QCOMPARE(int(lesson.teacher2), s.teachers[0]);
    QCOMPARE(int(lesson.subject2), s.subjects[1]);
    QCOMPARE(int(lesson.subject1), s.subjects[1]);
    QCOMPARE(int(lesson.classId), s.classes[0]);
    // A new lesson is one hour a week.
    QCOMPARE(int(lesson.weeklyLoad), 2);
  }

  void theDoublePeriodBoxFollowsTheHours() {
    EntryFixture f;
    buildSchool(f.t);
    TFdars dialog(f.project(), f.texts, f.icons, newRecord<TDars>(f.project()));
    dialog.show();
    // The box opens on choice 1, one hour, and a double period is not allowed for that load, so
    // the box is hidden.
    QCOMPARE(dialog.hoursBox()->currentIndex(), 1);
    QVERIFY(dialog.pairBox()->isHidden());
    dialog.hoursBox()->setCurrentIndex(7);  // 4 hours
    QVERIFY(!dialog.pairBox()->isHidden());
    // The box shows unticked even though nothing was ticked before. The tick is set next, so the
    // following step can show it being cleared.
    QVERIFY(!dialog.pairBox()->isChecked());
    dialog.pairBox()->setChecked(true);
    dialog.hoursBox()->setCurrentIndex(4);  // 2.5 hours
    // 2.5 hours cannot be a double period. The box hides, and its tick is cleared, not just
    // hidden.
    QVERIFY(dialog.pairBox()->isHidden());
    QVERIFY(!dialog.pairBox()->isChecked());
    dialog.hoursBox()->setCurrentIndex(10);  // 6 hours
    QVERIFY(!dialog.pairBox()->isHidden());
  }

  // The lesson is filled in beforehand so that OK can close at the end.
  void twelveRoomsTickedKeepTheFirstTenInTableOrder() {
    EntryFixture f;
    const School s = buildSchool(f.t, 12);
    TDars lesson = newRecord<TDars>(f.project());
    lesson.classId = static_cast<std::uint16_t>(s.classes[0]);
    lesson.subject1 = lesson.subject2 = static_cast<std::uint16_t>(s.subjects[0]);
    lesson.teacher1 = lesson.teacher2 = static_cast<std::uint16_t>(s.teachers[0]);
    TFdars dialog(f.project(), f.texts, f.icons, lesson);
    dialog.show();
    // The room chooser, every room ticked from the last to the first.
    f.dialogs.answerNext(tick({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    QTest::mouseClick(dialog.groups()->rooms(0), Qt::LeftButton);
    f.waitForDialogs();
    QCOMPARE(f.dialogs.seen.back().objectName, QStringLiteral("TFtanlov"));
    // The tooltip lists the rooms in table order, not in the order they were ticked.
    QVERIFY(dialog.groups()->rooms(0)->toolTip().startsWith(QStringLiteral("R1, R2, R3")));
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(int(dialog.record().roomCount1), 10);
    // Only ten room slots are stored. The first ten in table order, R1 to R10, are kept, and R11
    // and R12 are dropped.
    for (int i = 0; i < 10; ++i) QCOMPARE(int(dialog.record().rooms1[i]), s.rooms[i]);
    // One group: the second sits in the same rooms.
    QCOMPARE(int(dialog.record().roomCount2), 10);
  }

  // Each check of OK: its message, the dialog kept open, the focus on the box to fix.
  void okChecksTheLessonInOrder() {
    // The flags say which boxes the case fills. line is the message OK must show, and focus is the
    // object name of the box that must get the focus.
    struct Case {
      const char* what;
      bool teacher1, subject1, classChosen, teacher2, subject2;
      int line;
      const char* focus;
    };
    // Each case fills every box but the one it tests. The two group-2 cases change group 2's
    // teacher, which makes the lesson two groups, and then leave either its teacher or its subject
    // empty.
    const Case cases[] = {
        {"no teacher", false, true, true, false, false, lines::kLessonNoTeacher, "teacher1"},
        {"no subject", true, false, true, false, false, lines::kLessonNoSubject, "subject1"},
        {"no class", true, true, false, false, false, lines::kLessonNoClass, "sinf"},
        // Group 1 has a teacher and group 2 none: two groups, the second without teacher.
        {"no teacher 2", true, true, true, false, false, lines::kLessonNoTeacher, "teacher2"},
        {"no subject 2", true, true, true, true, false, lines::kLessonNoSubject, "subject2"},
    };
    for (const Case& c : cases) {
      EntryFixture f;
      const School s = buildSchool(f.t);
      TDars lesson = newRecord<TDars>(f.project());
      TFdars dialog(f.project(), f.texts, f.icons, lesson);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      LessonGroupsForm& groups = *dialog.groups();
      if (c.teacher1) groups.teacher(0)->chooseTeacher(s.teachers[0]);
      // Subject index 0 is Matematika, the first subject added.
      if (c.subject1) groups.subject(0)->setCurrentIndex(0);
      if (c.classChosen) dialog.classBox()->setCurrentIndex(0);
      // The group-2 rows are told apart by the 2 in their description. Group 2's teacher is set to
      // teachers[1] or cleared with 0. Its subject is set to index 1 or to none with -1.
      if (std::string(c.what).find('2') != std::string::npos) {
        groups.teacher(1)->chooseTeacher(c.teacher2 ? s.teachers[1] : 0);
        groups.subject(1)->setCurrentIndex(c.subject2 ? 1 : -1);
      }
      // The message box is modal, so its answer must be queued before OK is clicked.
      f.dialogs.clickNext(QStringLiteral("Btok"));
      clickOk(dialog);
      f.waitForDialogs();
      QVERIFY2(dialog.isVisible(), c.what);
      QCOMPARE(f.dialogs.seen.size(), std::size_t{1});
      QCOMPARE(f.dialogs.seen[0].text, f.texts.text(c.line));
      // The check polls, since the focus can only come back once the editor is active again after
      // the message closes.
      QTRY_COMPARE(dialog.focusWidget()->objectName(), QString::fromLatin1(c.focus));
    }
  }

  // Room R2 is in both groups' lists. OK must refuse the lesson and keep the dialog open.
  void oneRoomForBothGroupsIsRefused() {
    EntryFixture f;
    const School s = buildSchool(f.t);
    TFdars dialog(f.project(), f.texts, f.icons, newRecord<TDars>(f.project()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    LessonGroupsForm& groups = *dialog.groups();
    groups.teacher(0)->chooseTeacher(s.teachers[0]);
    groups.subject(0)->setCurrentIndex(1);
    groups.teacher(1)->chooseTeacher(s.teachers[1]);
    groups.subject(1)->setCurrentIndex(2);
    dialog.classBox()->setCurrentIndex(0);
    groups.setRooms(0, {s.rooms[0], s.rooms[1]});
    groups.setRooms(1, {s.rooms[1]});
    f.dialogs.clickNext(QStringLiteral("Btok"));
    clickOk(dialog);
    f.waitForDialogs();
    QVERIFY(dialog.isVisible());
    QCOMPARE(f.dialogs.seen.back().text, f.texts.text(lines::kSameRoomInBothGroups));
    // Other rooms for group 2: the split lesson closes with its own rooms.
    groups.setRooms(1, {s.rooms[2]});
    // No answer is queued for this click. Any message now would count as unexpected and fail the
    // test when the fixture is destroyed.
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(int(dialog.record().twoGroups), 1);
    QCOMPARE(int(dialog.record().roomCount2), 1);
    QCOMPARE(int(dialog.record().rooms2[0]), s.rooms[2]);
    QCOMPARE(int(dialog.record().subject2), s.subjects[2]);
  }

  // The pair box is ticked for every row. Only loads that allow a double period keep it: 4 and 8
  // half-units get pairFlag 1, while 6 half-units, three hours, gets 0.
  void bulkRowsMakeOneLessonPerClass() {
    EntryFixture f;
    const School s = buildSchool(f.t);
    BulkLessonDialog dialog(f.project(), f.texts, f.icons, newRecord<TDars>(f.project()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.groups()->teacher(0)->chooseTeacher(s.teachers[0]);
    dialog.groups()->subject(0)->setCurrentIndex(0);
    dialog.pairBox()->setChecked(true);
    // A click on the row of 2 hours asks for its classes.
    f.dialogs.answerNext(tick({0}));
    HoursClassesGrid& grid = *dialog.hoursGrid();
    // Row 4 of the hours grid is 4 half-units, two hours. A click on its column 1 opens the class
    // chooser, where entry 0 is 5-A.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid.cellRect(4, 1).center());
    f.waitForDialogs();
    QCOMPARE(dialog.rowClasses(4), std::vector<int>{s.classes[0]});
    dialog.setRowClasses(6, {s.classes[1], s.classes[2]});  // 3 hours
    dialog.setRowClasses(8, {s.classes[2]});                // 4 hours
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const std::vector<TDars>& made = dialog.lessons();
    // One lesson is made per class in each row, row by row: 5-A from row 4, 5-B and 6-A from row
    // 6, and 6-A again from row 8.
    QCOMPARE(made.size(), std::size_t{4});
    struct Expected {
      int classId, halfUnits, pair;
    };
    const Expected expected[] = {
        {s.classes[0], 4, 1}, {s.classes[1], 6, 0}, {s.classes[2], 6, 0}, {s.classes[2], 8, 1}};
    for (std::size_t i = 0; i < made.size(); ++i) {
      QCOMPARE(int(made[i].classId), expected[i].classId);
      QCOMPARE(int(made[i].weeklyLoad), expected[i].halfUnits);
      QCOMPARE(int(made[i].pairFlag), expected[i].pair);
      QCOMPARE(int(made[i].teacher1), s.teachers[0]);
      QCOMPARE(int(made[i].subject1), s.subjects[0]);
      // Each made lesson is fully available, like a new record.
      QCOMPARE(int(made[i].availableCount), kGridCells);
    }
  }

  void bulkWithoutClassesSaysSoAndMakesNothing() {
    EntryFixture f;
    const School s = buildSchool(f.t);
    BulkLessonDialog dialog(f.project(), f.texts, f.icons, newRecord<TDars>(f.project()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.groups()->teacher(0)->chooseTeacher(s.teachers[0]);
    dialog.groups()->subject(0)->setCurrentIndex(0);
    f.dialogs.clickNext(QStringLiteral("Btok"));
    clickOk(dialog);
    f.waitForDialogs();
    QVERIFY(dialog.isVisible());
    QCOMPARE(f.dialogs.seen.back().text, f.texts.text(lines::kLessonNoClass));
    // With no class in any row, OK shows the no-class message, stays open and makes no lesson.
    QVERIFY(dialog.lessons().empty());
  }

  // Without classes, subjects or teachers the panel does not open: the message says what is
  // missing and that list is shown.
  void thePanelNeedsClassesSubjectsAndTeachers() {
    // The cases fill the lists one after another and add no teacher at all. So the third case
    // lacks only teachers.
    struct Case {
      int classes, subjects;
      int line;
      ListKind shown;
    };
    const Case cases[] = {{0, 1, lines::kNoClassesYet, ListKind::Classes},
                          {1, 0, lines::kNoSubjectsYet, ListKind::Subjects},
                          {1, 1, lines::kNoTeachersYet, ListKind::Teachers}};
    for (const Case& c : cases) {
      EntryFixture f;
      if (c.classes > 0) f.t.addClass("5-A");
      if (c.subjects > 0) f.t.addSubject("Matematika");
      f.show();
      // Starting on the rooms list makes the switch to the missing list visible.
      f.tab->showList(ListKind::Rooms);
      f.tab->toggleLessonPanel();
      QVERIFY(!f.tab->lessonPanelOpen());
      QVERIFY(f.tab->lessonPanel()->isHidden());
      // The refusal goes through the prompter as a message, not through a dialog the driver would
      // have to answer.
      QCOMPARE(f.t.prompter.messages, std::vector<std::string>{f.t.texts.line(c.line)});
      QCOMPARE(f.tab->currentList(), c.shown);
      // The panel's toggle button must stay unticked when the panel does not open.
      QVERIFY(!f.tab->findChild<QToolButton*>(QStringLiteral("spdarslar"))->isChecked());
    }
  }

  void thePanelShowsTheLessonsOfWhatTheListsChoose() {
    EntryFixture f;
    const School s = buildSchool(f.t);
    f.t.addLesson(s.classes[0], s.subjects[0], s.teachers[0], 4);
    f.t.addLesson(s.classes[1], s.subjects[1], s.teachers[0], 5, {}, s.teachers[1], s.subjects[2]);
    f.t.addLesson(s.classes[0], s.subjects[1], s.teachers[2], 3);
    f.show();
    f.tab->toggleLessonPanel();
    QVERIFY(f.tab->lessonPanelOpen());
    LessonPanel& panel = *f.tab->lessonPanel();
    // The panel follows the list the tab opened on, classes here, and shows 5-A's lessons 1 and 3.
    QCOMPARE(panel.kind(), LessonFilterKind::Class);
    QCOMPARE(panel.entityBox()->currentText(), QStringLiteral("5-A"));
    QCOMPARE(panel.grid()->lessonSlots(), (std::vector<int>{1, 3}));
    // 4 + 3 half-units: three and a half hours.
    QVERIFY(panel.loadLabel()->text().contains(QStringLiteral("3")));
    QVERIFY(panel.loadLabel()->text().endsWith(f.texts.text(lines::kTotalHoursUnit)));
    // Another class chosen in the list.
    f.tab->grid()->selectRow(2);
    QCOMPARE(panel.grid()->lessonSlots(), std::vector<int>{2});
    QCOMPARE(panel.grid()->text(1, LessonListGrid::kGroupTwo), QStringLiteral("Olimova B."));
    // The teachers list: the panel shows teachers, the remembered one first.
    f.tab->showList(ListKind::Teachers);
    QCOMPARE(panel.kind(), LessonFilterKind::Teacher);
    // Karimov A. teaches group 1 of lessons 1 and 2.
    QCOMPARE(panel.grid()->lessonSlots(), (std::vector<int>{1, 2}));
    // The arrows step through the teachers and stop at the ends.
    panel.step(-1);
    QCOMPARE(panel.entitySlot(), 1);
    panel.step(1);
    panel.step(1);
    QCOMPARE(panel.entitySlot(), 3);
    QCOMPARE(panel.grid()->lessonSlots(), std::vector<int>{3});
    QCOMPARE(f.tab->grid()->currentRow(), 3);
    panel.step(1);
    QCOMPARE(panel.entitySlot(), 3);
    // A lesson added elsewhere shows at once.
    f.t.addLesson(s.classes[2], s.subjects[0], s.teachers[2], 2);
    QCOMPARE(panel.grid()->lessonSlots(), (std::vector<int>{3, 4}));
    // Closed again: the list's own commands are back.
    f.tab->toggleLessonPanel();
    QVERIFY(panel.isHidden());
    // Closing the panel brings back the list's own buttons, such as spquyish.
    QVERIFY(!f.tab->findChild<QToolButton*>(QStringLiteral("spquyish"))->isHidden());
  }

  void addingALessonAsksAboutASecondOfTheSameSubject() {
    EntryFixture f;
    const School s = buildSchool(f.t);
    f.show();
    f.tab->toggleLessonPanel();
    // The same fill is queued three times. It picks Olimova B., Matematika and choice 3, which is
    // 4 half-units. Group 2 copies group 1's teacher, so teacher2 is Olimova B.
    auto fill = [&](QDialog& dialog) {
      auto& editor = static_cast<TFdars&>(dialog);
      // The class the panel shows is chosen already.
      QCOMPARE(editor.classBox()->currentText(), QStringLiteral("5-A"));
      editor.groups()->teacher(0)->chooseTeacher(s.teachers[1]);
      editor.groups()->subject(0)->setCurrentIndex(0);
      editor.hoursBox()->setCurrentIndex(3);  // 2 hours
      clickOk(editor);
    };
    f.dialogs.answerNext(fill);
    f.tab->lessonPanel()->grid()->setFocus();
    // Insert on the panel grid opens the lesson editor with the panel's class already chosen.
    QTest::keyClick(f.tab->lessonPanel()->grid(), Qt::Key_Insert);
    f.waitForDialogs();
    QCOMPARE(int(f.image().lessonCount), 1);
    QCOMPARE(int(f.image().lessons[1].weeklyLoad), 4);
    QCOMPARE(int(f.image().lessons[1].teacher2), s.teachers[1]);
    QCOMPARE(f.tab->lessonPanel()->grid()->currentRow(), 1);
    // The first lesson of a subject for a class is added without a question.
    QVERIFY(f.t.prompter.questions.empty());
    // The same subject again: a question, and No adds nothing.
    f.t.prompter.answer = false;
    f.dialogs.answerNext(fill);
    f.tab->add();
    f.waitForDialogs();
    QCOMPARE(int(f.image().lessonCount), 1);
    QCOMPARE(f.t.prompter.questions.size(), std::size_t{1});
    // A second Matematika lesson for 5-A brings the question, which names the class. With No the
    // lesson is not added.
    QVERIFY(f.t.prompter.questions[0].find("5-A") != std::string::npos);
    f.t.prompter.answer = true;
    f.dialogs.answerNext(fill);
    f.tab->add();
    f.waitForDialogs();
    QCOMPARE(int(f.image().lessonCount), 2);
    QCOMPARE(f.tab->lessonPanel()->grid()->dataRowCount(), 2);
  }

  void bulkEntryAppendsItsLessonsWithTheirQuestions() {
    EntryFixture f;
    const School s = buildSchool(f.t);
    f.t.addLesson(s.classes[1], s.subjects[0], s.teachers[0], 2);
    f.show();
    f.tab->toggleLessonPanel();
    // 5-B already has a Matematika lesson, so only its row asks. With No, 5-B is skipped and 5-A
    // and 6-A are still appended.
    f.t.prompter.answer = false;  // no second lesson of the subject for 5-B
    f.dialogs.answerNext([&](QDialog& dialog) {
      auto& bulk = static_cast<BulkLessonDialog&>(dialog);
      bulk.groups()->teacher(0)->chooseTeacher(s.teachers[0]);
      bulk.groups()->subject(0)->setCurrentIndex(0);
      bulk.setRowClasses(4, {s.classes[0], s.classes[1]});
      bulk.setRowClasses(6, {s.classes[2]});
      clickOk(bulk);
    });
    f.tab->lessonPanel()->grid()->setFocus();
    // Ctrl+Insert opens the bulk dialog instead of the single-lesson editor.
    QTest::keyClick(f.tab->lessonPanel()->grid(), Qt::Key_Insert, Qt::ControlModifier);
    f.waitForDialogs();
    QCOMPARE(f.dialogs.seen[0].objectName, QStringLiteral("BulkLessonDialog"));
    QCOMPARE(f.t.prompter.questions.size(), std::size_t{1});
    QCOMPARE(int(f.image().lessonCount), 3);
    // The new lessons come after the existing lesson 1, in row order: 5-A with 4 half-units, then
    // 6-A with 6.
    QCOMPARE(int(f.image().lessons[2].classId), s.classes[0]);
    QCOMPARE(int(f.image().lessons[2].weeklyLoad), 4);
    QCOMPARE(int(f.image().lessons[3].classId), s.classes[2]);
    QCOMPARE(int(f.image().lessons[3].weeklyLoad), 6);
  }

  void pairBoxAndAvailabilityAreClickedInTheGrid() {
    EntryFixture f;
    const School s = buildSchool(f.t);
    f.t.addLesson(s.classes[0], s.subjects[0], s.teachers[0], 4);  // 2 hours
    f.t.addLesson(s.classes[0], s.subjects[1], s.teachers[0], 5);  // 2.5 hours
    f.project().setWorkingDays(5);
    f.show();
    f.tab->toggleLessonPanel();
    LessonListGrid& grid = *f.tab->lessonPanel()->grid();
    // Lesson 1, at two hours, allows a double period, so a click on its pair cell sets the flag.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      lessonCell(grid, 1, LessonListGrid::kPair));
    QCOMPARE(int(f.image().lessons[1].pairFlag), 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                      lessonCell(grid, 2, LessonListGrid::kPair));
    // Lesson 2, at 2.5 hours, does not allow one, so the click leaves the flag at 0.
    QCOMPARE(int(f.image().lessons[2].pairFlag), 0);
    // The availability thumbnail opens the lesson's grid; Monday's first period is closed.
    f.dialogs.answerNext([](QDialog& dialog) {
      auto& availability = static_cast<TFish_vaqti&>(dialog);
      AvailabilityGrid& cells = *availability.grid();
      // Cell (1,1) of the availability grid is Monday's first period. A click closes it before OK.
      QTest::mouseClick(&cells, Qt::LeftButton, Qt::NoModifier, cells.cellRect(1, 1).center());
      click("Btok")(dialog);
    });
    const QRect cell = grid.cellRect(2, LessonListGrid::kAvailability);
    // The thumbnail is picked 10 pixels in from the cell's bottom-right corner, and must register
    // as the availability hot spot.
    const QPoint thumbnail(cell.left() + cell.width() - 10, cell.top() + cell.height() - 10);
    QCOMPARE(grid.hotSpotAt(thumbnail), LessonHotSpot::Availability);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, thumbnail);
    f.waitForDialogs();
    QCOMPARE(int(f.image().lessons[2].grid[0][0]), 0);
    // Counted over the five working days.
    QCOMPARE(int(f.image().lessons[2].availableCount), 5 * kPeriods - 1);
    // Lesson 1's grid must be left open.
    QCOMPARE(int(f.image().lessons[1].grid[0][0]), 1);
    // Where the lesson can go is a hot spot too: it opens the intersection window.
    const QRect open = grid.cellRect(2, LessonListGrid::kOpenSlots);
    // The open-slots hot spot sits at the cell's right, 16 pixels below its top.
    QCOMPARE(grid.hotSpotAt(QPoint(open.left() + open.width() - 10, open.top() + 16)),
             LessonHotSpot::Intersection);
  }

  void deletingLessonsTakesTheirPlacements() {
    EntryFixture f;
    const School s = buildSchool(f.t);
    const int first = f.t.addLesson(s.classes[0], s.subjects[0], s.teachers[0], 4);
    f.t.addLesson(s.classes[0], s.subjects[1], s.teachers[1], 4);
    f.t.addLesson(s.classes[1], s.subjects[1], s.teachers[1], 4);
    f.project().appendPlacement(1, 1, 3, first, 0, 0);
    f.show();
    f.tab->toggleLessonPanel();
    LessonListGrid& grid = *f.tab->lessonPanel()->grid();
    // Rows 1 and 2 of the panel are 5-A's two lessons, and only the first of them is placed.
    grid.selectRange(1, 2);
    f.t.prompter.answer = false;
    QTest::keyClick(&grid, Qt::Key_Delete);
    QCOMPARE(int(f.image().lessonCount), 3);
    QCOMPARE(
        f.t.prompter.questions.back(),
        (f.texts.text(lines::kDeleteRowsQuestion) + QStringLiteral("\ncost 0 1 0")).toStdString());
    f.t.prompter.answer = true;
    f.tab->deleteSelected();
    // Only the 5-B lesson is left, and the panel, which still shows 5-A, has no rows.
    QCOMPARE(int(f.image().lessonCount), 1);
    QCOMPARE(int(f.image().placementCount), 0);
    QCOMPARE(grid.dataRowCount(), 0);
    // Nothing left to delete: said, not asked.
    f.tab->deleteSelected();
    // An empty selection gives a message through the prompter and asks no question.
    QCOMPARE(f.t.prompter.messages.back(), f.t.texts.line(lines::kNothingToDelete));
  }

  void cancelledLessonDialogsLeaveTheProjectByteIdentical() {
    EntryFixture f;
    const School s = buildSchool(f.t);
    f.t.addLesson(s.classes[0], s.subjects[0], s.teachers[0], 4, {s.rooms[0]});
    f.project().setModified(false);
    f.show();
    f.tab->toggleLessonPanel();
    const std::vector<std::uint8_t> before = f.bytes();
    // Changes made in each dialog, then Cancel.
    auto changeAndCancel = [](QDialog& dialog) {
      if (auto* editor = qobject_cast<TFdars*>(&dialog)) {
        editor->groups()->teacher(0)->chooseTeacher(0);
        editor->hoursBox()->setCurrentIndex(9);
      } else if (auto* bulk = qobject_cast<BulkLessonDialog*>(&dialog)) {
        bulk->setRowClasses(3, {1});
      } else if (auto* availability = qobject_cast<TFish_vaqti*>(&dialog)) {
        AvailabilityGrid& cells = *availability->grid();
        QTest::mouseClick(&cells, Qt::LeftButton, Qt::NoModifier, cells.cellRect(2, 2).center());
      }
      click("btno")(dialog);
    };
    // All four answers are queued at once and used in the order the dialogs open.
    for (int i = 0; i < 4; ++i) f.dialogs.answerNext(changeAndCancel);
    f.tab->add();
    f.tab->edit();
    f.tab->autoFill();
    f.tab->editAvailability();
    f.waitForDialogs();
    QCOMPARE(f.dialogs.seen.size(), std::size_t{4});
    // After four cancelled dialogs the image must match the copy byte for byte, and the project
    // must not be marked modified.
    QVERIFY(f.bytes() == before);
    QVERIFY(!f.project().isModified());
  }
};

}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::LessonsTest)
#include "lessons_test.moc"
