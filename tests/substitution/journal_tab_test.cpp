// The journal tab as the administrator uses it: the teacher shared with the board, the counter,
// the rows and their colours, delete with its question, the date filter, new records and whole
// days from the strip, the exports, the list following the project, and the board's menu item.
#include "substitution/journal_tab.h"

#include <cstdlib>

#include <QCheckBox>
#include <QDateEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include "app/shell_fixture.h"
#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "model/substitution_school.h"
#include "substitution/journal_grid.h"
#include "substitution/qt_dates.h"
#include "substitution/substitution_launch.h"
#include "substitution/tf_almashtirish.h"

namespace jadvalon::testing {

namespace {

// A Monday. The fixture's records fall on it and on the same weekday one week later.
const QDate kMonday(2026, 9, 7);
// Records are keyed by this day serial; adding 7 gives the following Monday.
const int kMondaySerial = serialOf(kMonday);

QString line(int n) { return QStringLiteral("line %1").arg(n); }

}  // namespace

class JournalTabTest : public QObject {
  Q_OBJECT

  struct Fixture {
    SubstitutionSchool s;
    UiTexts texts{s.t.texts};
    QTemporaryDir home;
    IconSet icons{std::filesystem::path(home.path().toStdString()) / "rasm"};
    // The teacher number shared with the board. The tab reads it on enter and writes it back when
    // the teacher changes.
    int remembered = 0;
    QMainWindow window;
    JournalTab* tab = nullptr;
    // Queues the answers for dialogs. The destructor fails the test if any dialog appeared with no
    // answer queued.
    DialogDriver dialogs;

    Fixture() {
      texts.setLoaded(true);
      Project& p = s.project();
      // Aliyev was absent twice and stood in once.
      p.appendSubstitution(s.record(kMondaySerial, 1, 1, s.aliyev, s.bakirova));
      p.appendSubstitution(s.record(kMondaySerial, 1, 4, s.valiyev, s.aliyev));
      p.appendSubstitution(s.record(kMondaySerial + 7, 1, 3, s.aliyev, 0));
      p.appendSubstitution(s.record(kMondaySerial + 7, 1, 6, s.dadaxon, s.gulova));
      tab = new JournalTab(p, texts, icons, remembered, &window);
      window.setCentralWidget(tab);
      window.resize(1100, 500);
      window.show();
      // Entering reads remembered and fills the teacher box, counter and grid.
      tab->enter();
    }
    ~Fixture() {
      if (dialogs.unexpected != 0) QTest::qFail("an unexpected dialog", __FILE__, __LINE__);
    }
    QString cell(int row, int column) { return tab->grid()->item(row, column)->text(); }
    QToolButton* button(const char* name) {
      return tab->findChild<QToolButton*>(QString::fromLatin1(name));
    }
  };

 private slots:
  void theFirstTeacherWithCountsAndRows() {
    Fixture f;
    // With nothing remembered (0), the tab takes the first teacher and writes 1 back.
    QCOMPARE(f.remembered, 1);
    QCOMPARE(f.tab->teacherBox()->currentText(), QStringLiteral("Aliyev"));
    // Minus counts absences and plus counts lessons stood in: Aliyev has two and one. The grid
    // shows all three records that name him.
    QCOMPARE(f.tab->counterLabel()->text(), QStringLiteral("-2  |  +1"));
    QCOMPARE(f.tab->grid()->rowCount(), 3);
    QCOMPARE(f.tab->grid()->columnCount(), 8);
    QCOMPARE(f.tab->grid()->horizontalHeaderItem(7)->text(), line(lines::kJournalHeaderFirst + 7));
    QCOMPARE(f.tab->grid()->columnWidth(4), 70);
    QVERIFY(f.tab->grid()->columnWidth(6) >= 250);
    // The two text columns share the spare width; an odd pixel goes to one of them.
    QVERIFY(std::abs(f.tab->grid()->columnWidth(6) - f.tab->grid()->columnWidth(7)) <= 1);
    QCOMPARE(f.cell(0, 0), QStringLiteral("1"));
    QCOMPARE(f.cell(0, 2), line(lines::kJournalWeekOne));
    QCOMPARE(f.cell(0, 4), QStringLiteral("1"));
    QCOMPARE(f.cell(0, 5), QStringLiteral("5-A"));
    // No rooms recorded: the teacher and the subject only.
    QCOMPARE(f.cell(0, 6), QStringLiteral("Aliyev, Mathematics"));
    QCOMPARE(f.cell(1, 7), QStringLiteral("Aliyev, Mathematics"));
    // The record with no teacher standing in shows the not-covered line.
    QCOMPARE(f.cell(2, 7), line(lines::kNotCovered));
  }

  void theTeacherIsTheOneTheBoardRemembers() {
    Fixture f;
    f.remembered = 5;  // the board's teacher view showed Dadaxon
    f.tab->enter();
    QCOMPARE(f.tab->teacherBox()->currentText(), QStringLiteral("Dadaxon"));
    // Dadaxon, number 5, was absent once and stood in nowhere.
    QCOMPARE(f.tab->counterLabel()->text(), QStringLiteral("-1  |  +0"));
    f.tab->teacherBox()->setCurrentIndex(3);
    emit f.tab->teacherBox()->activated(3);
    // Box index 3 writes back teacher 4, so an index is the teacher number minus one. That teacher
    // stood in once, for Dadaxon, which gives one row.
    QCOMPARE(f.remembered, 4);
    QCOMPARE(f.tab->counterLabel()->text(), QStringLiteral("-0  |  +1"));
    QCOMPARE(f.tab->grid()->rowCount(), 1);
  }

  void selectedRowsAreLilacWithLighterEdgesOthersWhite() {
    Fixture f;
    QCOMPARE(JournalGrid::rowFill(true), QColor(204, 204, 255));
    QCOMPARE(JournalGrid::rowFill(false), QColor(Qt::white));
    f.tab->grid()->selectRow(0);
    const QImage image = f.tab->grid()->viewport()->grab().toImage();
    const QRect first = f.tab->grid()->visualRect(f.tab->grid()->model()->index(0, 0));
    const QRect second = f.tab->grid()->visualRect(f.tab->grid()->model()->index(1, 0));
    const QPoint middle(first.left() + 3, first.center().y());
    QCOMPARE(image.pixelColor(middle), QColor(204, 204, 255));
    const QColor edge = image.pixelColor(first.left() + 3, first.top());
    // The edge pixel is lighter than the fill: red above 204, blue still 255.
    QVERIFY(edge.red() > 204 && edge.blue() == 255);
    QCOMPARE(image.pixelColor(second.left() + 3, second.center().y()), QColor(Qt::white));
  }

  void deleteAsksAndRemovesOnlyOnYes() {
    Fixture f;
    // Nothing current: nothing is asked.
    f.tab->grid()->setCurrentCell(-1, -1);
    f.tab->deleteRecord();
    QCOMPARE(f.dialogs.seen.size(), std::size_t{0});
    f.tab->grid()->setCurrentCell(1, 0);
    // The first answer keeps all four records, and the second, to the same question, removes one.
    f.dialogs.clickNext(QStringLiteral("Btyuq"));
    f.button("bta3")->click();
    QCOMPARE(f.dialogs.seen.back().text, line(lines::kDeleteSubstitutionQuestion));
    QCOMPARE(f.s.image().substitutionCount, 4);
    f.tab->grid()->setCurrentCell(1, 0);
    f.dialogs.clickNext(QStringLiteral("Btha"));
    f.button("bta3")->click();
    QCOMPARE(f.s.image().substitutionCount, 3);
    // Row 1 was the record where Aliyev stood in. The later records close up, so slot 2 now holds
    // one where he is absent, and the plus count drops to 0.
    QCOMPARE(int(f.s.image().substitutions[2].absentTeacher), f.s.aliyev);
    QCOMPARE(f.tab->counterLabel()->text(), QStringLiteral("-2  |  +0"));
    QCOMPARE(f.tab->grid()->rowCount(), 2);
  }

  void theDateFilterCountsOnlyItsDays() {
    Fixture f;
    f.tab->fromEdit()->setDate(kMonday);
    f.tab->toEdit()->setDate(kMonday.addDays(6));
    f.tab->dateFilterBox()->setChecked(true);
    QCOMPARE(f.tab->counterLabel()->text(), QStringLiteral("-1  |  +1"));
    QCOMPARE(f.tab->grid()->rowCount(), 2);
    f.tab->dateFilterBox()->setChecked(false);
    QCOMPARE(f.tab->grid()->rowCount(), 3);
  }

  void theListFollowsTheProject() {
    Fixture f;
    Project& p = f.s.project();
    QVERIFY(p.appendSubstitution(f.s.record(kMondaySerial + 14, 1, 5, f.s.gulova, f.s.aliyev)));
    // The counter changes without another enter, so the tab follows changes to the project.
    QCOMPARE(f.tab->counterLabel()->text(), QStringLiteral("-2  |  +2"));
    // Deleting a teacher takes the records that name them, absent or standing in.
    p.remove(Table::Teachers, f.s.bakirova);
    QCOMPARE(f.tab->counterLabel()->text(), QStringLiteral("-1  |  +2"));
    p.remove(Table::Teachers, f.s.aliyev);
    // When the shown teacher is removed, the box moves to Valiyev, who has no records left.
    QCOMPARE(f.tab->teacherBox()->currentText(), QStringLiteral("Valiyev"));
    QCOMPARE(f.tab->grid()->rowCount(), 0);
    QCOMPARE(p.image().substitutionCount, 1);
  }

  void aNewRecordShowsItsAbsentTeacher() {
    Fixture f;
    // Gulova is shown, but the dialog records Aliyev as absent.
    f.tab->selectTeacher(4);  // Gulova
    f.dialogs.answerNext([](QDialog& d) {
      auto& dialog = static_cast<TFalmashtirish&>(d);
      dialog.absentTeacherBox()->setCurrentIndex(0);  // Aliyev
      dialog.dateEdit()->setDate(kMonday);
      dialog.periodBox()->setCurrentIndex(2);
      dialog.findChild<QPushButton*>(QStringLiteral("Btok"))->click();
    });
    f.button("bta1")->click();
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.dialogs.seen.back().objectName, QStringLiteral("Falmashtirish"));
    QCOMPARE(f.s.image().substitutionCount, 5);
    // After OK the tab shows the new record's absent teacher and writes his number 1 back to
    // remembered.
    QCOMPARE(f.tab->teacherBox()->currentText(), QStringLiteral("Aliyev"));
    QCOMPARE(f.remembered, 1);
    QCOMPARE(f.tab->counterLabel()->text(), QStringLiteral("-3  |  +1"));
  }

  void aFullJournalOpensNothing() {
    Fixture f;
    // The count is forced to the maximum, so both buttons refuse before any dialog opens.
    f.s.project().edit().substitutionCount = kMaxSubstitutions;
    f.button("bta1")->click();
    f.button("wholeDay")->click();
    QCOMPARE(f.dialogs.seen.size(), std::size_t{0});
    // One message per button, and the last is the table-full line.
    QCOMPARE(f.s.t.prompter.messages.size(), std::size_t{2});
    QCOMPARE(f.s.t.prompter.messages.back(),
             "line " + std::to_string(lines::kSubstitutionsTableFull));
  }

  void exportsTheChosenTeacherOrEveryone() {
    Fixture f;
    std::vector<Report> exported;
    f.tab->setExcelExport([&](const Report& report) { exported.push_back(report); });
    f.tab->exportJournal(false);
    f.tab->exportJournal(true);
    QCOMPARE(exported.size(), std::size_t{2});
    // For the chosen teacher the table holds his three rows, and the caption is the counter text.
    QCOMPARE(exported[0].tables[0].bodyRows.size(), std::size_t{3});
    QCOMPARE(exported[0].tables[0].caption, std::string("-2  |  +1"));
    // Exporting everyone takes all four records.
    QCOMPARE(exported[1].tables[0].bodyRows.size(), std::size_t{4});
    std::vector<Report> lists;
    f.tab->setDayListPrint([&](const Report& report) { lists.push_back(report); });
    f.tab->grid()->setCurrentCell(2, 0);  // 14 September
    f.tab->printDayList();
    QCOMPARE(lists.size(), std::size_t{1});
    // The day list holds both records of the current row's day, whichever teacher they name.
    QCOMPARE(lists[0].tables[0].bodyRows.size(), std::size_t{2});
  }

  void theBoardsItemOpensTheDialogOnThePlacement() {
    Fixture f;
    // Placement 7 is the lesson in two groups at Monday 5; the teacher view's column is Aliyev.
    f.dialogs.answerNext([](QDialog& d) {
      auto& dialog = static_cast<TFalmashtirish&>(d);
      QCOMPARE(dialog.dayBox()->currentIndex(), 0);
      QCOMPARE(dialog.periodBox()->currentText(), QStringLiteral("5"));
      QCOMPARE(dialog.lessonSubjectField()->text(), QStringLiteral("German"));
      d.reject();
    });
    // Opens the dialog for placement 7, with the given teacher as the one absent. Rejecting it
    // adds nothing.
    substituteForPlacement(f.s.project(), f.texts, 7, f.s.teacherSlot(f.s.aliyev), &f.window);
    QVERIFY(f.dialogs.allAnswered());
    QCOMPARE(f.s.image().substitutionCount, 4);
    // A lesson whose teacher is gone cannot be substituted.
    f.s.project().edit().lessons[1].teacher1 = 999;
    f.s.project().edit().lessons[1].teacher2 = 999;
    // No teacher has id 999. The id maps are rebuilt so the lookup sees the change, and the dialog
    // shown is only the teacher-missing message.
    f.s.project().rebuildIdMaps();
    f.dialogs.clickNext(QStringLiteral("Btok"));
    substituteForPlacement(f.s.project(), f.texts, 1, 0, &f.window);
    QCOMPARE(f.dialogs.seen.back().text, line(lines::kSubstitutionTeacherMissing));
  }
};

}  // namespace jadvalon::testing

// Creates the application object that the widgets need and runs every private slot as a test.
QTEST_MAIN(jadvalon::testing::JournalTabTest)
#include "journal_tab_test.moc"
