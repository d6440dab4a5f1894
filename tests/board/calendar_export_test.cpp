// The print dialog's calendar target: its fields, OK writing one .ics per chosen entity into the
// chosen folder and saying how many lessons went in and which were left out, and the refusals
// that write nothing and keep the dialog open.
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <fstream>

#include "board/calendar_export_panel.h"
#include "i18n/lines.h"
#include "i18n/qt/path_text.h"
#include "print_desk_home.h"

namespace jadvalon::testing {
namespace {

// Each slot builds its own Setup, so the project, the dialog and the output folder start fresh
// every time and nothing carries over from one test to the next.
class CalendarExportTest : public QObject {
  Q_OBJECT

  // Three classes with a lesson each; the school year 2026-2027.
  struct Setup : PrintDeskHome {
    std::unique_ptr<PrintDialog> dialog;
    // The folder sits two levels below the root, so the export has to create both "phones" and
    // "calendars"; the last refusal puts a plain file at "phones" so that this creation fails.
    std::filesystem::path out = folder.root() / "phones" / "calendars";

    Setup() {
      // Known patterns let the tests compare whole messages: %1 is the count of lessons written,
      // %2 the count of files and %3 the folder, as in "2 lessons, 3 files, <folder>".
      t.texts.setLine(lines::kCalendarsWritten, "%1 lessons, %2 files, %3");
      t.texts.setLine(lines::kCalendarBadHolidays, "cannot read %1");
      storeText(t.project.edit().header.academicYear, "2026-2027");
      // Period p gets the time (7+p):00-(7+p):45, so period 1 runs 8:00-8:45, period 2 9:00-9:45
      // and period 3 10:00-10:45. Clearing index 2 later leaves period 3 with no time.
      for (int p = 1; p <= 3; ++p)
        storeText(t.project.edit().header.periodTimes[p - 1],
                  std::to_string(7 + p) + ":00-" + std::to_string(7 + p) + ":45");
      const int maths = t.addSubject("Matematika");
      const int karimova = t.addTeacher("Karimova");
      int period = 1;
      // The classes take periods 1, 2 and 3 of day 1 in this order, so 5-A is at 8:00, 6-B at 9:00
      // and 7-V at 10:00.
      for (const char* name : {"5-A", "6-B", "7-V"}) {
        const int schoolClass = t.addClass(name);
        t.project.appendPlacement(1, period++, 3, t.addLesson(schoolClass, maths, karimova, 2), 0,
                                  0);
      }
      dialog = std::make_unique<PrintDialog>(t.project, texts, icons, desk());
      // The dialog is prepared for all classes, so one calendar file is expected for each of the
      // three classes.
      dialog->prepare(ReportKind::Classes, 1, PrintDialog::Selection::All);
      // Clicking the calendar target is what shows the calendar panel; the first test checks that
      // picking the PDF target hides it again.
      find<QRadioButton>("rbcalendar")->click();
      find<QLineEdit>("calendarFolder")->setText(QString::fromStdString(out.string()));
    }
    template <typename T>
    T* find(const char* name) {
      // findChild looks the widget up by its object name and returns null when no child has that
      // name, so a renamed widget makes the test fail here.
      return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    std::string lastMessage() const {
      // Gives an empty string when nothing was said, so the equality checks still have something
      // to compare against.
      return t.prompter.messages.empty() ? "" : t.prompter.messages.back();
    }
  };

 private slots:
  void theFieldsShowWithTheTargetAndHoldTheSchoolYear() {
    Setup s;
    auto* panel = s.dialog->findChild<CalendarExportPanel*>();
    QVERIFY(!panel->isHidden());
    // The days come from the academic year "2026-2027": 1 September of the first year and 31 May
    // of the second.
    QCOMPARE(s.find<QDateEdit>("calendarFirstDay")->date(), QDate(2026, 9, 1));
    QCOMPARE(s.find<QDateEdit>("calendarLastDay")->date(), QDate(2027, 5, 31));
    s.find<QRadioButton>("rbpdf")->click();
    QVERIFY(panel->isHidden());
    // Days the user set stay when the dialog opens again for the same year.
    s.find<QDateEdit>("calendarLastDay")->setDate(QDate(2027, 6, 15));
    // Preparing the dialog again for the same year keeps the last day the user chose, 15 June
    // 2027.
    s.dialog->prepare(ReportKind::Teachers, 1, PrintDialog::Selection::All);
    QCOMPARE(s.find<QDateEdit>("calendarLastDay")->date(), QDate(2027, 6, 15));
    // With a new year, 2027-2028, the last day is worked out again and becomes 31 May 2028.
    storeText(s.t.project.edit().header.academicYear, "2027-2028");
    s.dialog->prepare(ReportKind::Teachers, 1, PrintDialog::Selection::All);
    QCOMPARE(s.find<QDateEdit>("calendarLastDay")->date(), QDate(2028, 5, 31));
  }

  void okWritesACalendarPerClassSaysSoAndShowsTheFolder() {
    Setup s;
    // Period 3 now has no time, so 7-V's lesson cannot be dated. The message counts 2 lessons but
    // still 3 files, names 7-V among the lessons left out, and is raised as a warning.
    storeText(s.t.project.edit().header.periodTimes[2], "");  // 7-V's lesson has no time
    // The holiday range covers 2 to 8 November 2026, so 5-A's 8:00 lesson on 2 November has to be
    // excluded from its calendar.
    s.find<QLineEdit>("calendarHolidays")->setText("02.11.2026-08.11.2026");
    s.dialog->accept();
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    for (const char* file : {"5-A.ics", "6-B.ics", "7-V.ics"})
      QVERIFY2(std::filesystem::exists(s.out / file), file);
    std::ifstream in(s.out / "5-A.ics", std::ios::binary);
    // The file is read in binary mode, so the CRLF line endings show up exactly as they were
    // written.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // EXDATE uses the lesson's start time of period 1, 08:00, on the first day of the holidays.
    QVERIFY(text.find("EXDATE:20261102T080000\r\n") != std::string::npos);
    const std::string message = s.lastMessage();
    // The folder as the user reads it: with the system's separators.
    const std::string shown = QDir::toNativeSeparators(qStringFromPath(s.out)).toStdString();
    // rfind(x, 0) == 0 is a starts-with test: the summary has to open the message.
    QVERIFY2(message.rfind("2 lessons, 3 files, " + shown, 0) == 0, message.c_str());
    QVERIFY2(message.find("line 449\n7-V — ") != std::string::npos, message.c_str());
    QVERIFY2(message.find("3: 7-V, Matematika, Karimova") != std::string::npos, message.c_str());
    QCOMPARE(s.t.prompter.severities.back(), Severity::Warning);
    // Exactly one folder was opened after writing, and it is the export folder.
    QCOMPARE(s.opened.size(), std::size_t(1));
    QCOMPARE(pathFromQString(s.opened[0].toLocalFile()), s.out);
  }

  void refusalsWriteNothingAndKeepTheDialogOpen() {
    struct Case {
      const char* holidays;
      QDate lastDay;
      const char* message;
    };
    // 31.11.2026 is not a real date, so the holiday list cannot be read. A last day of 31 August
    // 2026 falls before the first day, 1 September 2026, and 31 May 2028 lies a year past the
    // school year; both of these get the same refusal.
    const Case cases[] = {
        {"02.11.2026-08.11.2026; 31.11.2026", QDate(2027, 5, 31), "cannot read 31.11.2026"},
        {"", QDate(2026, 8, 31), "line 451"},
        {"", QDate(2028, 5, 31), "line 451"},
    };
    for (const Case& c : cases) {
      // A fresh Setup for each case means the export folder does not exist yet, so checking that
      // it is still missing shows nothing was written.
      Setup s;
      s.find<QLineEdit>("calendarHolidays")->setText(c.holidays);
      s.find<QDateEdit>("calendarLastDay")->setDate(c.lastDay);
      s.dialog->accept();
      QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
      QCOMPARE(s.lastMessage(), std::string(c.message));
      QVERIFY(!std::filesystem::exists(s.out));
      QVERIFY(s.opened.empty());
    }
    // A folder that cannot be made: a file stands in the way.
    Setup s;
    // A plain file named "phones" occupies the place of the first folder, so creating the
    // directories fails.
    std::ofstream(s.folder.root() / "phones") << "a file";
    s.dialog->accept();
    QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
    // The path in this message is the plain string form, not the native-separator form used in the
    // success message.
    QVERIFY2(s.lastMessage().rfind("line 452\n" + s.out.string(), 0) == 0, s.lastMessage().c_str());
    QCOMPARE(s.t.prompter.severities.back(), Severity::Error);
  }
};

}  // namespace
}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::CalendarExportTest)
#include "calendar_export_test.moc"
