// The substitution dialog and the whole-day absence as a user fills them in: date and day kept
// together, the lesson found for the teacher, the searches, every check on OK in its order, the
// journal's limit, and what reaches the journal.
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include "app/shell_fixture.h"
#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "model/substitution_school.h"
#include "substitution/qt_dates.h"
#include "substitution/tf_almashtirish.h"
#include "substitution/whole_day_dialog.h"

namespace jadvalon::testing {

namespace {

// Every fixture opens the dialog on this date, a Monday, so the day box starts at index 0. The
// records written later are compared against serialOf of this date.
const QDate kMonday(2026, 9, 7);

// Expected texts are built the way the loaded fixture texts render a line id, "line " followed by
// its number, so a test can compare a whole message or check how it starts.
QString line(int n) { return QStringLiteral("line %1").arg(n); }

// Copies the entries in box order, including a leading "-", so that a whole list can be compared
// in one QCOMPARE.
QStringList itemsOf(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

}  // namespace

// Each private slot is one test and builds its own Fixture, so no school, journal or dialog state
// carries over from one test to the next.
class SubstitutionDialogTest : public QObject {
  Q_OBJECT

  struct Fixture {
    // Members are built in declaration order: the school first, then the texts taken from it, and
    // the dialog last, once the project and texts it is given exist.
    SubstitutionSchool s;
    UiTexts texts{s.t.texts};
    // Collects the message boxes raised while the fixture lives; the destructor fails the test
    // when it counted any dialog as unexpected.
    DialogDriver dialogs;
    TFalmashtirish dialog{s.project(), texts};

    // Without setLoaded(true) the texts would not render as "line N", and every message comparison
    // would fail.
    Fixture() {
      texts.setLoaded(true);
      // This year makes kMonday fall inside it and 2027-09-06 fall outside it, which the OK-order
      // test relies on.
      s.project().setSchoolDetail(SchoolDetail::AcademicYear, "2026-2027");
      // Not shown: a shown modal dialog would stand in front of the messages it raises.
      dialog.prepare(s.teacherSlot(s.aliyev), kMonday);
    }
    // The check runs here so that every test using a Fixture fails on a stray message box without
    // asserting it itself.
    ~Fixture() {
      if (dialogs.unexpected != 0) QTest::qFail("an unexpected dialog", __FILE__, __LINE__);
    }
    // Periods count from 1 and the box from 0, so period 5 is index 4.
    void choosePeriod(int p) { dialog.periodBox()->setCurrentIndex(p - 1); }
    void chooseMode(int m) { dialog.modeButton(m)->click(); }
    // The OK button is found by its object name rather than through an accessor.
    void clickOk() { dialog.findChild<QPushButton*>(QStringLiteral("Btok"))->click(); }
    // OK, expecting a refusal: its message is answered and its text returned.
    QString refusal() {
      // The count is taken before clicking so that only a message raised by this click is
      // returned.
      const std::size_t before = dialogs.seen.size();
      // Arms the answer before the click, so the message the click raises is pressed on its own OK
      // button and not counted as unexpected.
      dialogs.clickNext(QStringLiteral("Btok"));
      clickOk();
      // With no new message the result is an empty string, so a comparison fails instead of
      // reading an earlier message.
      return dialogs.seen.size() > before ? dialogs.seen.back().text : QString();
    }
  };

 private slots:
  // Checks the state right after prepare, for the prepared teacher on kMonday in week 1.
  void opensOnTheTeachersFirstPeriod() {
    Fixture f;
    QCOMPARE(f.dialog.absentTeacherBox()->count(), 6);
    QCOMPARE(f.dialog.absentTeacherBox()->currentText(), QStringLiteral("Aliyev"));
    QCOMPARE(f.dialog.dayBox()->currentIndex(), 0);
    QCOMPARE(f.dialog.weekBox()->currentIndex(), 0);
    QCOMPARE(f.dialog.periodBox()->currentText(), QStringLiteral("1"));
    QVERIFY(f.dialog.modeButton(0)->isChecked());
    QCOMPARE(f.dialog.classField()->text(), QStringLiteral("5-A"));
    QCOMPARE(f.dialog.lessonSubjectField()->text(), QStringLiteral("Mathematics"));
    QCOMPARE(f.dialog.lessonRoomField()->text(), QStringLiteral("R1"));
    QCOMPARE(f.dialog.subjectBox()->currentText(), QStringLiteral("Mathematics"));
    // The "-" entry at index 0 means no room; choosing it later writes substituteRoom 0.
    QCOMPARE(itemsOf(f.dialog.roomBox()), (QStringList{"-", "R1", "R2", "R3"}));
    QCOMPARE(f.dialog.roomBox()->currentText(), QStringLiteral("R1"));
    // Period 1 has no gap before it: mode 0 lists nobody; mode 1 those busy at period 2.
    QCOMPARE(itemsOf(f.dialog.substituteBox()), QStringList{"-"});
    // Clicking a mode refills the substitute list, and the first real candidate becomes current.
    f.chooseMode(1);
    QCOMPARE(itemsOf(f.dialog.substituteBox()), (QStringList{"-", "Bakirova"}));
    QCOMPARE(f.dialog.substituteBox()->currentText(), QStringLiteral("Bakirova"));
    // The note stays hidden because kMonday lies inside 2026-2027.
    QVERIFY(f.dialog.yearNoteLabel()->isHidden());
  }

  // Monday is index 0, so 2026-09-06 (a Sunday) selects index 6.
  void dateAndDayMoveTogether() {
    Fixture f;
    f.dialog.dateEdit()->setDate(QDate(2026, 9, 6));
    QCOMPARE(f.dialog.dayBox()->currentIndex(), 6);  // Sunday
    // Choosing Wednesday moves the date by the difference between the days.
    f.dialog.dayBox()->setCurrentIndex(2);
    emit f.dialog.dayBox()->activated(2);
    // From Sunday (index 6) to Wednesday (index 2) moves the date by 2 - 6 = -4 days, from 6 to 2
    // September.
    QCOMPARE(f.dialog.dateEdit()->date(), QDate(2026, 9, 2));
    f.dialog.dayBox()->setCurrentIndex(0);
    emit f.dialog.dayBox()->activated(0);
    // From index 2 to index 0 moves it two more days back, to 31 August, which lies before the
    // year set in the fixture.
    QCOMPARE(f.dialog.dateEdit()->date(), QDate(2026, 8, 31));
    // Outside the academic year: the note says so at once.
    QVERIFY(!f.dialog.yearNoteLabel()->isHidden());
    QVERIFY(f.dialog.yearNoteLabel()->text().startsWith(line(lines::kSubstitutionOutsideYear)));
  }

  // Each step removes the cause of the previous refusal, so the next check in the order is
  // reached: Sunday, no lesson at the period, no substitute, no subject, outside the year.
  void okChecksInOrderAndKeepsTheDialogOpen() {
    Fixture f;
    f.dialog.dateEdit()->setDate(QDate(2026, 9, 6));
    QCOMPARE(f.refusal(), line(lines::kSubstitutionOnSunday));
    f.dialog.dateEdit()->setDate(kMonday);
    f.choosePeriod(2);
    QCOMPARE(f.refusal(), line(lines::kSubstitutionNoLesson));
    f.choosePeriod(1);
    // In mode 0 at period 1 the list holds only "-", so nobody is chosen.
    QCOMPARE(f.refusal(), line(lines::kSubstitutionNoSubstitute));
    f.chooseMode(4);
    // The first subject entry counts as no subject.
    f.dialog.subjectBox()->setCurrentIndex(0);
    QCOMPARE(f.refusal(), line(lines::kSubstitutionNoSubject));
    f.dialog.subjectBox()->setCurrentIndex(1);
    // 2027-09-06 is also a Monday, so only the year check is left to refuse.
    f.dialog.dateEdit()->setDate(QDate(2027, 9, 6));
    QVERIFY(f.refusal().startsWith(line(lines::kSubstitutionOutsideYear)));
    QVERIFY(f.dialog.result() != QDialog::Accepted);
    // After all five refusals the journal is still empty.
    QCOMPARE(f.s.image().substitutionCount, 0);
  }

  // Period 5 is a split lesson taught to the second group, and the record must describe that
  // group.
  void okWritesTheSplitLessonsSecondGroup() {
    Fixture f;
    f.choosePeriod(5);
    QCOMPARE(f.dialog.lessonSubjectField()->text(), QStringLiteral("German"));
    QCOMPARE(f.dialog.lessonRoomField()->text(), QStringLiteral("R3"));
    f.chooseMode(4);
    QCOMPARE(itemsOf(f.dialog.substituteBox()),
             (QStringList{"-", "Bakirova", "Valiyev", "Dadaxon"}));
    // Index 0 is "-", so the record's substituteRoom is 0 while room keeps the lesson's room.
    f.dialog.roomBox()->setCurrentIndex(0);
    f.clickOk();
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.s.image().substitutionCount, 1);
    // The first record written is at index 1, not 0.
    const TAlmashtirish& r = f.s.image().substitutions[1];
    QCOMPARE(serialOf(kMonday), static_cast<int>(r.date));
    QCOMPARE(int(r.day), 1);
    QCOMPARE(int(r.period), 5);
    // Week box index 0 is stored as week 1, and Monday as day 1.
    QCOMPARE(int(r.week), 1);
    QCOMPARE(int(r.classId), f.s.classA6);
    QCOMPARE(int(r.absentTeacher), f.s.aliyev);
    QCOMPARE(int(r.substituteTeacher), f.s.bakirova);
    QCOMPARE(int(r.subject), f.s.german);
    // The subject box followed the lesson's subject, so both subject fields hold the same value.
    QCOMPARE(int(r.substituteSubject), f.s.german);
    QCOMPARE(int(r.room), f.s.r3);
    QCOMPARE(int(r.substituteRoom), 0);
    QVERIFY(f.s.project().isModified());
  }

  // Records already in the journal shape the candidates: a record with substitute 0 marks a
  // teacher absent, and a record with a substitute marks that teacher as busy in its own week
  // only.
  void nobodyAbsentOrAlreadyStandingInIsOffered() {
    Fixture f;
    Project& p = f.s.project();
    // The final 0 is the substitute, so this record makes that teacher absent rather than covered.
    TAlmashtirish absent = f.s.record(serialOf(kMonday), 1, 2, f.s.bakirova, 0);
    QVERIFY(p.appendSubstitution(absent));
    QVERIFY(
        p.appendSubstitution(f.s.record(serialOf(kMonday), 1, 3, f.s.ergashev, f.s.dadaxon, 2)));
    f.choosePeriod(3);
    f.chooseMode(4);
    // Bakirova is absent that day; Dadaxon stands in at period 3 of week 2 only.
    QCOMPARE(itemsOf(f.dialog.substituteBox()), (QStringList{"-", "Valiyev", "Dadaxon"}));
    f.dialog.weekBox()->setCurrentIndex(1);
    // Moving to week 2 removes the teacher who stands in that week and adds another candidate.
    QCOMPARE(itemsOf(f.dialog.substituteBox()), (QStringList{"-", "Valiyev", "Gulova"}));
  }

  void aFullJournalRefusesAndKeepsItsRecords() {
    Fixture f;
    // The count is raised directly, with no records behind it, to reach the limit without filling
    // the journal.
    f.s.project().edit().substitutionCount = kMaxSubstitutions;
    f.choosePeriod(3);
    f.clickOk();
    // The result is not Accepted; the full-journal message goes to the school's prompter and not
    // to the DialogDriver.
    QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.s.image().substitutionCount, kMaxSubstitutions);
    QCOMPARE(f.s.t.prompter.messages.back(),
             "line " + std::to_string(lines::kSubstitutionsTableFull));
  }

  // A year the dialog cannot read shows a different note, but OK still writes the record.
  void anUnreadableYearWarnsButDoesNotRefuse() {
    Fixture f;
    f.s.project().setSchoolDetail(SchoolDetail::AcademicYear, "next year");
    f.dialog.dateEdit()->setDate(QDate(2031, 9, 1));  // a Monday
    QVERIFY(!f.dialog.yearNoteLabel()->isHidden());
    QVERIFY(f.dialog.yearNoteLabel()->text().startsWith(line(lines::kAcademicYearUnreadable)));
    // Mode 1 preselects a substitute, so OK has one to write.
    f.chooseMode(1);
    f.clickOk();
    QCOMPARE(f.s.image().substitutionCount, 1);
  }

  // The whole-day dialog is built by hand without a Fixture, so it checks dialogs.unexpected
  // itself at the end.
  void aWholeDayIsWrittenAtOnceOrNotAtAll() {
    SubstitutionSchool s;
    UiTexts texts{s.t.texts};
    texts.setLoaded(true);
    DialogDriver dialogs;
    WholeDayDialog dialog(s.project(), texts, s.teacherSlot(s.aliyev), kMonday);
    dialog.show();
    // Aliyev on Monday, week 1: periods 1, 3 and 5.
    QCOMPARE(dialog.lessonGrid()->rowCount(), 3);
    QCOMPARE(dialog.lessonGrid()->item(2, 0)->text(), QStringLiteral("5"));
    QCOMPARE(dialog.lessonGrid()->item(2, 2)->text(), QStringLiteral("German, R3"));
    QCOMPARE(dialog.substituteBox(0)->itemText(0), line(lines::kNotCovered));
    dialog.substituteBox(0)->setCurrentIndex(dialog.substituteBox(0)->findText("Bakirova"));
    // Row 2 keeps its first entry, "not covered".
    dialog.substituteBox(1)->setCurrentIndex(dialog.substituteBox(1)->findText("Bakirova"));
    // Not enough room for the three of them: nothing is written.
    s.project().edit().substitutionCount = kMaxSubstitutions - 2;
    dialog.findChild<QPushButton*>(QStringLiteral("Btok"))->click();
    QCOMPARE(s.image().substitutionCount, kMaxSubstitutions - 2);
    // Nothing is written and the dialog stays visible, so the user can try again.
    QVERIFY(dialog.isVisible());
    s.project().edit().substitutionCount = 0;
    dialog.findChild<QPushButton*>(QStringLiteral("Btok"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // All three rows are written, in grid order, at indexes 1 to 3.
    QCOMPARE(s.image().substitutionCount, 3);
    QCOMPARE(int(s.image().substitutions[1].substituteTeacher), s.bakirova);
    QCOMPARE(int(s.image().substitutions[2].substituteTeacher), s.bakirova);
    // An uncovered row is still written, with substitute 0 and the lesson's subject kept.
    QCOMPARE(int(s.image().substitutions[3].substituteTeacher), 0);
    QCOMPARE(int(s.image().substitutions[3].subject), s.german);
    QCOMPARE(dialogs.unexpected, 0);
  }
};

}  // namespace jadvalon::testing

// QTEST_MAIN runs every private slot in its own order; the moc include is needed because Q_OBJECT
// sits in a .cpp file.
QTEST_MAIN(jadvalon::testing::SubstitutionDialogTest)
#include "substitution_dialog_test.moc"
