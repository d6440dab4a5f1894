// A whole school described by hand: classes, subjects, rooms and teachers typed into their
// editors, lessons chosen in the lesson editor and the bulk entry, all from the lists tab's
// commands and keys; then the generator places every lesson without a fault.
#include <QTest>

#include "entry/bulk_lesson_dialog.h"
#include "model/lesson_hours.h"
#include "entry/tf_dars.h"
#include "entry_fixture.h"
#include "generator/run_control.h"
#include "generator/timetable_check.h"

namespace jadvalon::testing {
namespace {

void clickOk(QDialog& dialog) {
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Btok")), Qt::LeftButton);
}

void choose(QComboBox* box, const char* text) {
  const int index = box->findText(QString::fromUtf8(text));
  QVERIFY2(index >= 0, text);
  box->setCurrentIndex(index);
}

// One lesson as the user picks it in the lesson editor.
struct LessonChoice {
  const char* schoolClass;
  const char* teacher1;
  const char* subject1;
  int halfUnits;
  int room1;  // entry of the room chooser; -1 for none
  bool pair = false;
  const char* teacher2 = nullptr;
  const char* subject2 = nullptr;
  int room2 = -1;
};

}  // namespace

class SchoolByHandTest : public QObject {
  Q_OBJECT

  // The keys reach the tab while its window is the active one, as it is again after a dialog.
  static void activate(EntryFixture& f) {
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
  }

  static void addRecords(EntryFixture& f, ListKind list, std::initializer_list<const char*> names) {
    f.tab->showList(list);
    for (const char* name : names) {
      f.dialogs.answerNext(typeAndClick("Enomi", QString::fromUtf8(name), "Btok"));
      activate(f);
      QTest::keyClick(f.tab->grid(), Qt::Key_Insert);
      f.waitForDialogs();
    }
    QCOMPARE(f.tab->grid()->dataRowCount(), static_cast<int>(names.size()));
  }

  // The lesson editor filled as a user fills it. The rooms are set as the room chooser's OK
  // sets them (the chooser itself is tested with the editor).
  static void addLesson(EntryFixture& f, const LessonChoice& c) {
    const TLoyiha& image = f.image();
    f.dialogs.answerNext([c, &image](QDialog& dialog) {
      auto& editor = static_cast<TFdars&>(dialog);
      LessonGroupsForm& groups = *editor.groups();
      choose(editor.classBox(), c.schoolClass);
      choose(groups.teacher(0), c.teacher1);
      choose(groups.subject(0), c.subject1);
      if (c.teacher2 != nullptr) {
        choose(groups.teacher(1), c.teacher2);
        choose(groups.subject(1), c.subject2);
        groups.setRooms(1, {image.rooms[c.room2 + 1].id});
      }
      if (c.room1 >= 0) groups.setRooms(0, {image.rooms[c.room1 + 1].id});
      editor.hoursBox()->setCurrentIndex(choiceOfHalfUnits(c.halfUnits));
      editor.pairBox()->setChecked(c.pair);
      clickOk(editor);
    });
    activate(f);
    QTest::keyClick(f.tab->lessonPanel()->grid(), Qt::Key_Insert);
    f.waitForDialogs();
  }

 private slots:
  void aSchoolEnteredByHandIsGeneratedClean() {
    EntryFixture f;
    // The week, as the school tab sets it: five days of six periods.
    f.project().setWorkingDays(5);
    f.project().setShift(1, 1, 6);
    f.show();

    addRecords(f, ListKind::Classes, {"5-A", "6-A", "7-A"});
    addRecords(
        f, ListKind::Subjects,
        {"Matematika", "Ona tili", "Ingliz tili", "Nemis tili", "Tarix", "Jismoniy tarbiya"});
    addRecords(f, ListKind::Rooms, {"101-xona", "102-xona", "Sport zal"});
    addRecords(f, ListKind::Teachers,
               {"Karimov Anvar", "Olimova Barno", "Rustamov Sardor", "Yusupova Dilnoza"});
    QVERIFY(f.t.prompter.messages.empty());

    f.tab->showList(ListKind::Classes);
    f.tab->toggleLessonPanel();
    QVERIFY(f.tab->lessonPanelOpen());
    f.tab->lessonPanel()->grid()->setFocus();
    // No teacher and no room is needed more than eight or nine hours a week: classes keep their
    // lessons early in the day, so a class of ten hours has two periods a day for them.
    const LessonChoice lessons[] = {
        {"5-A", "Karimov Anvar", "Matematika", 8, 0, true},
        {"6-A", "Karimov Anvar", "Matematika", 6, 0},
        {"7-A", "Rustamov Sardor", "Matematika", 6, -1},
        {"5-A", "Olimova Barno", "Ona tili", 6, 1},
        {"6-A", "Olimova Barno", "Ona tili", 6, 1},
        {"7-A", "Olimova Barno", "Ona tili", 4, -1},
        // Two groups at once: English and German, each in its own room.
        {"5-A", "Rustamov Sardor", "Ingliz tili", 4, 0, false, "Yusupova Dilnoza", "Nemis tili", 1},
        {"6-A", "Rustamov Sardor", "Ingliz tili", 4, -1},
        {"7-A", "Yusupova Dilnoza", "Jismoniy tarbiya", 4, 2},
    };
    for (const LessonChoice& lesson : lessons) addLesson(f, lesson);
    QCOMPARE(int(f.image().lessonCount), 9);

    // History for every class at once, one hour a week, through the bulk entry.
    f.dialogs.answerNext([](QDialog& dialog) {
      auto& bulk = static_cast<BulkLessonDialog&>(dialog);
      choose(bulk.groups()->teacher(0), "Yusupova Dilnoza");
      choose(bulk.groups()->subject(0), "Tarix");
      // The row of one hour, every class (as the class chooser's OK gives them).
      bulk.setRowClasses(2, {1, 2, 3});
      clickOk(bulk);
    });
    activate(f);
    QTest::keyClick(f.tab->lessonPanel()->grid(), Qt::Key_Insert, Qt::ControlModifier);
    f.waitForDialogs();
    QCOMPARE(int(f.image().lessonCount), 12);
    // No class has two lessons of one subject: nothing was asked, nothing refused.
    QVERIFY(f.t.prompter.questions.empty());
    QVERIFY(f.t.prompter.messages.empty());

    // What the dialogs stored.
    const TLoyiha& image = f.image();
    const TDars& split = image.lessons[7];
    QCOMPARE(int(split.twoGroups), 1);
    QCOMPARE(int(split.roomCount1), 1);
    QCOMPARE(int(split.roomCount2), 1);
    QVERIFY(split.rooms1[0] != split.rooms2[0]);
    QCOMPARE(int(image.lessons[1].pairFlag), 1);
    QCOMPARE(int(image.lessons[1].weeklyLoad), 8);
    for (int l = 10; l <= 12; ++l) QCOMPARE(int(image.lessons[l].weeklyLoad), 2);
    // The panel shows the class chosen in the list, its lessons and its load: 4 + 3 + 2 + 1
    // hours.
    f.tab->grid()->selectRow(1);
    QCOMPARE(f.tab->lessonPanel()->grid()->dataRowCount(), 4);
    QVERIFY(f.tab->lessonPanel()->loadLabel()->text().contains(QStringLiteral(" 10 ")));

    // The generator places everything, and the timetable has no fault.
    f.project().random().reseed(11);
    RunControl run(f.project());
    run.start(GeneratorOptions{});
    run.runToEnd();
    int pending = 0;
    for (int l = 1; l <= image.lessonCount; ++l)
      pending += f.project().occupancy().lessonPending(l);
    QCOMPARE(pending, 0);
    const TimetableFaults faults = checkTimetable(image, f.project().ids());
    QVERIFY(faults.clashes.empty());
    QVERIFY(faults.forbidden.empty());
    QVERIFY(faults.empty());
    // Every placed lesson sits in one of its rooms; the two groups in two rooms.
    for (int n = 1; n <= image.placementCount; ++n) {
      const TJoy& placement = image.placements[n];
      const TDars& lesson = image.lessons[f.project().ids().lessonSlot(placement.lessonId)];
      if (lesson.roomCount1 > 0) QCOMPARE(int(placement.room1), int(lesson.rooms1[0]));
      if (lesson.twoGroups != 0) QCOMPARE(int(placement.room2), int(lesson.rooms2[0]));
    }
  }
};

}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::SchoolByHandTest)
#include "school_by_hand_test.moc"
