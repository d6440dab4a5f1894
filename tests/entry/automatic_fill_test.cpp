// The lists filled many records at a time (classes by grade with their letters, the subject
// catalogue, numbered rooms and teachers) up to the table limits, and a teacher's lessons given
// to another teacher.
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include "entry/teacher_replacement.h"
#include "entry_fixture.h"
#include "model/serial_dates.h"

namespace jadvalon::testing {
namespace {

// Sets the number box `name` of the dialog and presses OK.
DialogDriver::Answer setNumberAndConfirm(const char* name, int value) {
  // The answer copies the box name into a QString and keeps the value, so it still works when the
  // driver runs it after this helper has returned. If the box is missing, QVERIFY records the
  // failure and returns from the lambda before any click.
  return [name = QString::fromLatin1(name), value](QDialog& dialog) {
    auto* box = dialog.findChild<QSpinBox*>(name);
    QVERIFY(box != nullptr);
    box->setValue(value);
    dialog.findChild<QAbstractButton*>(QStringLiteral("Btok"))->click();
  };
}

// The tests pick the list with showList before calling this. waitForDialogs lets every queued
// answer run, so the assertions after it see the project once the fill has finished.
void runAutomaticFill(EntryFixture& f) {
  f.tab->autoFill();
  f.waitForDialogs();
}

}  // namespace

class AutomaticFillTest : public QObject {
  Q_OBJECT

 private slots:
  void classesGradeByGradeSkippingNamesThatExist() {
    EntryFixture f;
    // The fill takes its letters from this line, as the names below show. Three grade-5 classes
    // are asked for, and 5-a already exists in another letter case, so only 5-B and 5-V are added;
    // grade 11 takes 11-A and 11-B.
    f.t.texts.setLine(lines::kClassLetterAlphabetFirst + 1, "ABVGD");
    f.t.addClass("5-a");
    f.show();
    f.dialogs.answerNext([](QDialog& dialog) {
      dialog.findChild<QSpinBox*>(QStringLiteral("grade5"))->setValue(3);
      dialog.findChild<QSpinBox*>(QStringLiteral("grade11"))->setValue(2);
      dialog.findChild<QAbstractButton*>(QStringLiteral("Btok"))->click();
    });
    f.dialogs.answerNext([](QDialog& dialog) {
      // The second dialog asks for the letters, and its Rd1 choice is confirmed.
      dialog.findChild<QAbstractButton*>(QStringLiteral("Rd1"))->click();
      dialog.findChild<QAbstractButton*>(QStringLiteral("Btok"))->click();
    });
    // Ctrl+Insert on the class grid starts the same fill from the keyboard, and the two queued
    // answers are used in order.
    QTest::keyClick(f.tab->grid(), Qt::Key_Insert, Qt::ControlModifier);
    f.waitForDialogs();
    QCOMPARE(f.names<TSinf>(), (std::vector<std::string>{"5-a", "5-B", "5-V", "11-A", "11-B"}));
    QCOMPARE(loadText(f.image().classes[3].shortName), std::string("5V"));
    QCOMPARE(f.image().classes[4].grade, 11);
    QCOMPARE(f.image().classes[4].shift, 1);
    // The current row ends on row 5, the last class added.
    QCOMPARE(f.tab->grid()->currentRow(), 5);
    QVERIFY(f.t.prompter.messages.empty());
  }

  // Cancel in any of the dialogs leaves every byte as it was.
  void cancelledFillDialogsChangeNothing() {
    EntryFixture f;
    f.t.addClass("5-A");
    f.show();
    // Clearing the flag after show gives the baseline that the final isModified check compares
    // against.
    f.project().setModified(false);
    const std::vector<std::uint8_t> before = f.bytes();
    // First class fill: the grade dialog is confirmed with two grade-1 classes and then the letter
    // dialog is cancelled. Nothing may be written, even though the first step was accepted.
    f.dialogs.answerNext(setNumberAndConfirm("grade1", 2));
    f.dialogs.clickNext(QStringLiteral("btno"));  // the letters
    runAutomaticFill(f);
    f.dialogs.clickNext(QStringLiteral("btno"));
    runAutomaticFill(f);
    for (const ListKind kind : {ListKind::Rooms, ListKind::Teachers}) {
      f.tab->showList(kind);
      f.dialogs.clickNext(QStringLiteral("btno"));
      runAutomaticFill(f);
    }
    // Five dialogs: two from the first class fill and one each from the second class fill, rooms
    // and teachers. The subject list is left out because its fill asks nothing, as the next test
    // shows.
    QCOMPARE(f.dialogs.seen.size(), std::size_t{5});
    QVERIFY(f.bytes() == before);
    QVERIFY(!f.project().isModified());
  }

  void catalogueSubjectsStopAtTheLimitWithOneMessage() {
    EntryFixture f;
    // The loop adds 70 records and the line after it adds one more, so the fill starts writing at
    // slot 72 and stops at kMaxSubjects.
    for (int i = 1; i <= 70; ++i) f.t.addSubject("Fan " + std::to_string(i));
    f.t.addSubject("LINE 171");  // the first catalogue name, in another letter case
    f.show();
    f.tab->showList(ListKind::Subjects);
    runAutomaticFill(f);
    QVERIFY(f.dialogs.seen.empty());
    QCOMPARE(f.image().subjectCount, kMaxSubjects);
    QCOMPARE(f.t.prompter.messages,
             std::vector<std::string>{f.t.texts.line(lines::kSubjectsTableFull)});
    // Slot 72 is the first record the fill adds. A filled subject is usable in all kGridCells and
    // has difficulty 5.
    QCOMPARE(loadText(f.image().subjects[72].name), std::string("line 172"));
    QCOMPARE(loadText(f.image().subjects[72].shortName), std::string("line 212"));
    QCOMPARE(f.image().subjects[72].availableCount, kGridCells);
    QCOMPARE(f.image().subjects[72].difficulty, 5);
    // Full: said before anything else, and nothing changes.
    const std::vector<std::uint8_t> before = f.bytes();
    // A second run on a full table gives one more message and leaves every byte unchanged.
    runAutomaticFill(f);
    QCOMPARE(f.t.prompter.messages.size(), std::size_t{2});
    QVERIFY(f.bytes() == before);
  }

  void roomFillSkipsAnExistingNameInAnotherLetterCase() {
    EntryFixture f;
    // Under this pattern a count of 5 asks for 1-xona to 5-xona. 2-XONA already exists in
    // capitals, so only four rooms are added, in number order after it, and slot 3 holds 3-xona.
    f.t.texts.setLine(lines::kAutoRoomName, "%1-xona");
    f.t.addRoom("2-XONA");
    f.show();
    f.tab->showList(ListKind::Rooms);
    f.dialogs.answerNext(setNumberAndConfirm("count", 5));
    runAutomaticFill(f);
    QCOMPARE(f.names<TXona>(),
             (std::vector<std::string>{"2-XONA", "1-xona", "3-xona", "4-xona", "5-xona"}));
    QCOMPARE(loadText(f.image().rooms[3].shortName), std::string("3"));
    QCOMPARE(f.image().rooms[3].reserved, 1);
    // Nothing new to add: said, rather than doing nothing in silence.
    f.dialogs.answerNext(setNumberAndConfirm("count", 3));
    runAutomaticFill(f);
    QCOMPARE(f.t.prompter.messages,
             std::vector<std::string>{f.t.texts.line(lines::kAutomaticFillNothingNew)});
    QCOMPARE(f.image().roomCount, 5);
  }

  void teacherFillStopsAtTheLimit() {
    EntryFixture f;
    f.t.texts.setLine(lines::kAutoTeacherName, "Teacher %1");
    f.t.texts.setLine(lines::kAutoTeacherShortName, "T%1");
    // This leaves two places below kMaxAddedTeachers, so of the five teachers asked for only
    // Teacher 1 and Teacher 2 are added before the full-table message.
    for (int i = 1; i <= kMaxAddedTeachers - 2; ++i) f.t.addTeacher("X" + std::to_string(i));
    f.show();
    f.tab->showList(ListKind::Teachers);
    f.dialogs.answerNext(setNumberAndConfirm("count", 5));
    runAutomaticFill(f);
    QCOMPARE(f.image().teacherCount, kMaxAddedTeachers);
    QCOMPARE(f.t.prompter.messages,
             std::vector<std::string>{f.t.texts.line(lines::kTeachersTableFull)});
    const TUqituvchi& last = f.image().teachers[kMaxAddedTeachers];
    QCOMPARE(loadText(last.name), std::string("Teacher 2"));
    QCOMPARE(loadText(last.shortName), std::string("T2"));
    QCOMPARE(loadText(last.phone), std::string("000000000"));
    QVERIFY(last.colour != f.image().teachers[kMaxAddedTeachers - 1].colour);
    // A full table says so before the count is asked.
    runAutomaticFill(f);
    // The dialog count stays at 1 because the second fill reports the full table without asking
    // for a count.
    QCOMPARE(f.dialogs.seen.size(), std::size_t{1});
    QCOMPARE(f.t.prompter.messages.size(), std::size_t{2});
  }

  // Every lesson of the teacher who leaves, in either group, passes to the one chosen, as one
  // change; the placements stay.
  void replaceTeacherMovesBothGroupsInOneChange() {
    EntryFixture f;
    f.t.texts.setLine(lines::kReplaceTeacherQuestion, "%1|%2|%3|%4");
    const int c = f.t.addClass("5-A");
    const int s = f.t.addSubject("Fizika");
    const int a = f.t.addTeacher("Aliyev");
    const int b = f.t.addTeacher("Botirov");
    const int v = f.t.addTeacher("Valiyev");
    const int own = f.t.addLesson(c, s, a, 4);
    // A split lesson with Valiyev in the first group and Aliyev in the second. The replacement
    // therefore has to reach the second-group field as well.
    const int split = f.t.addLesson(c, s, v, 2, {}, a, s);
    const int other = f.t.addLesson(c, s, b, 2);
    QVERIFY(f.project().appendPlacement(1, 1, 3, own, 0, 0));
    QVERIFY(f.project().appendPlacement(1, 2, 1, split, 0, 0));
    QVERIFY(f.project().appendPlacement(1, 2, 2, other, 0, 0));  // the other week half
    f.show();
    f.tab->showList(ListKind::Teachers);
    f.project().setModified(false);
    int events = 0;
    // Only RecordsChanged events are counted. A count of 1 after the confirmed replacement shows
    // that all of Aliyev's lessons moved in a single change.
    const Subscription counting = f.project().subscribe([&](const ChangeEvent& event) {
      if (std::holds_alternative<change::RecordsChanged>(event)) ++events;
    });
    auto chooseBotirov = [](QDialog& dialog) {
      auto* box = dialog.findChild<QComboBox*>(QStringLiteral("teachers"));
      // Aliyev is not offered, so the box lists Botirov and Valiyev. Each entry reads as a name
      // followed by the short name in brackets.
      QCOMPARE(box->count(), 2);  // every teacher but the one who leaves
      box->setCurrentIndex(box->findText(QStringLiteral("Botirov (Botirov)")));
      dialog.findChild<QAbstractButton*>(QStringLiteral("Btok"))->click();
    };
    const std::vector<std::uint8_t> before = f.bytes();
    // With the prompter answering No, the question is still asked, but the bytes must stay as they
    // were.
    f.t.prompter.answer = false;
    f.dialogs.answerNext(chooseBotirov);
    f.tab->replaceTeacher();
    f.waitForDialogs();
    QCOMPARE(f.t.prompter.questions.back(), std::string("Aliyev|2|2|Botirov"));
    QVERIFY(f.bytes() == before);

    f.t.prompter.answer = true;
    f.dialogs.answerNext(chooseBotirov);
    f.tab->replaceTeacher();
    f.waitForDialogs();
    QCOMPARE(events, 1);
    QVERIFY(f.project().isModified());
    // No lesson of Aliyev is left. His own lesson now names Botirov in both teacher fields, and
    // the split lesson keeps Valiyev first with Botirov second.
    QVERIFY(lessonsOfTeacher(f.project(), a).lessonIds.empty());
    const TDars& moved = f.image().lessons[1];
    QCOMPARE(moved.teacher1, b);
    QCOMPARE(moved.teacher2, b);
    QCOMPARE(f.image().lessons[2].teacher1, v);
    QCOMPARE(f.image().lessons[2].teacher2, b);
    QCOMPARE(f.image().placementCount, 3);
  }

  void replaceTeacherRefusesAClashAndSaysWhere() {
    EntryFixture f;
    f.t.texts.setLine(lines::kReplaceTeacherClash, "%1|%2|%3|%4");
    f.t.texts.setLine(lines::kReplaceTeacherOtherGroup, "%1|%2");
    f.t.texts.setLine(lines::kReplaceTeacherNoLessons, "none %1");
    const int c5 = f.t.addClass("5-A");
    const int c6 = f.t.addClass("6-B");
    const int s = f.t.addSubject("Fizika");
    const int a = f.t.addTeacher("Aliyev");
    const int b = f.t.addTeacher("Botirov");
    const int v = f.t.addTeacher("Valiyev");
    f.t.addTeacher("Hakimov");
    const int own = f.t.addLesson(c5, s, a, 2);
    const int busy = f.t.addLesson(c6, s, b, 2);
    f.t.addLesson(c6, s, v, 2, {}, a, s);  // Valiyev and Aliyev share a split lesson
    // Aliyev's lesson and Botirov's busy lesson share their first two placement arguments. Giving
    // Aliyev's lessons to Botirov would therefore place him twice at once.
    QVERIFY(f.project().appendPlacement(3, 4, 1, own, 0, 0));
    QVERIFY(f.project().appendPlacement(3, 4, 3, busy, 0, 0));
    f.t.prompter.questions.clear();  // the duplicate-lesson question of the setup
    f.show();
    f.tab->showList(ListKind::Teachers);
    f.project().setModified(false);
    const std::vector<std::uint8_t> before = f.bytes();
    auto choose = [](const char* name) {
      return [name = QString::fromLatin1(name)](QDialog& dialog) {
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("teachers"));
        box->setCurrentIndex(box->findText(name + QStringLiteral(" (") + name + ')'));
        dialog.findChild<QAbstractButton*>(QStringLiteral("Btok"))->click();
      };
    };
    const std::string wednesday = loadText(f.image().header.dayNames[2].fullName);
    f.dialogs.answerNext(choose("Botirov"));
    f.tab->replaceTeacher();
    f.waitForDialogs();
    // The clash message names Botirov, the full name of the day at index 2, the number 4 and 6-B,
    // the class of his busy lesson.
    QCOMPARE(f.t.prompter.messages.back(), "Botirov|" + wednesday + "|4|6-B");
    f.dialogs.answerNext(choose("Valiyev"));
    f.tab->replaceTeacher();
    f.waitForDialogs();
    // Valiyev is refused because he already teaches the other group of the split lesson in 6-B.
    QCOMPARE(f.t.prompter.messages.back(), std::string("Valiyev|6-B"));
    // Cancel, and a teacher without lessons (no dialog at all).
    f.dialogs.clickNext(QStringLiteral("btno"));
    f.tab->replaceTeacher();
    f.waitForDialogs();
    // Row 4 is Hakimov, who has no lessons. His message comes at once and no dialog opens, which
    // is why only three dialogs were seen.
    f.tab->grid()->selectRow(4);
    f.tab->replaceTeacher();
    QCOMPARE(f.t.prompter.messages.back(), std::string("none Hakimov"));
    QCOMPARE(f.dialogs.seen.size(), std::size_t{3});
    QVERIFY(f.t.prompter.questions.empty());
    QVERIFY(f.bytes() == before);
    QVERIFY(!f.project().isModified());
  }

  // The journal: the leaving teacher's stand-ins from the day of the change on pass over; the
  // earlier ones and the teacher's own absences are what happened and stay.
  void replaceTeacherPassesTheStandInsFromThatDayOn() {
    EntryFixture f;
    const int c5 = f.t.addClass("5-A");
    const int s = f.t.addSubject("Fizika");
    const int a = f.t.addTeacher("Aliyev");
    const int b = f.t.addTeacher("Botirov");
    const int v = f.t.addTeacher("Valiyev");
    f.t.addLesson(c5, s, a, 2);
    // day is a serial day number. The records lie one week before it, on it, and one week after
    // it.
    const int day = serialDay(CivilDate{2026, 12, 14});
    auto record = [&](int serial, int period, int absent, int substitute) {
      TAlmashtirish r{};
      r.date = serial;
      r.day = static_cast<std::uint8_t>(weekdayOf(serial));
      r.period = static_cast<std::uint8_t>(period);
      r.week = 1;
      r.classId = static_cast<std::uint16_t>(c5);
      r.absentTeacher = static_cast<std::uint16_t>(absent);
      r.substituteTeacher = static_cast<std::uint16_t>(substitute);
      r.subject = r.substituteSubject = static_cast<std::uint16_t>(s);
      return r;
    };
    const TAlmashtirish records[] = {record(day - 7, 1, v, a), record(day, 2, v, a),
                                     record(day + 7, 3, a, v), record(day + 7, 4, v, a)};
    QVERIFY(f.project().appendSubstitutions(records));
    // From day on, Aliyev stands in only in records 2 and 4. Record 1 is earlier, and in record 3
    // he is the absent teacher, so neither of those counts.
    QCOMPARE(standInsFrom(f.project(), a, day), (std::vector<int>{2, 4}));
    // Valiyev is absent on the day of record 2: he cannot take that stand-in.
    QCOMPARE(standInClash(f.project(), a, v, day), std::optional<int>(2));
    QCOMPARE(standInClash(f.project(), a, b, day), std::optional<int>());

    replaceTeacher(f.project(), a, b, day);
    const auto& journal = f.image().substitutions;
    QCOMPARE(int{journal[1].substituteTeacher}, a);
    QCOMPARE(int{journal[2].substituteTeacher}, b);
    QCOMPARE(int{journal[3].absentTeacher}, a);
    QCOMPARE(int{journal[4].substituteTeacher}, b);
    QCOMPARE(int{f.image().lessons[1].teacher1}, b);
    QVERIFY(f.project().isModified());
  }
};

}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::AutomaticFillTest)
#include "automatic_fill_test.moc"
