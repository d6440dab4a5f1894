// The intersection window (its six kinds of flips under the mouse, the week grid and its drag
// selection, OK storing the flips as one change and Cancel leaving the project as it was) and
// the distribution window (its rows, totals and filter, the wheel, the workbook it writes).
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cstring>

#include "app/ui_texts.h"
#include "board/tf_kesishma.h"
#include "board/tf_taqsimot.h"
#include "i18n/qt/icon_set.h"
#include "model/test_support.h"
#include "reports/package_reader.h"
#include "storage/program_folder.h"

namespace jadvalon::testing {
namespace {

// One class; a split lesson (Math by Ali in room 101 | Art by Vali in rooms 102 and 103) and a
// plain one; Sobir teaches nothing. Every grid open.
struct School {
  // Members are set up in declaration order: texts uses t.texts, and icons and folder use home's
  // path, so these must come first.
  TestProject t;
  UiTexts texts{t.texts};
  QTemporaryDir home;
  IconSet icons{std::filesystem::path(home.path().toStdString()) / "rasm"};
  ProgramFolder folder{std::filesystem::path(home.path().toStdString())};
  // The ids returned by the add calls, used to look up slots in the tests.
  int classA, classB, math, art, ali, vali, room1, room2, room3, split, plain;
  // Every URL the desk was asked to open.
  std::vector<QUrl> opened;

  School() {
    // Only the third full day name is set; other lines show as "line N", which the expected texts
    // depend on.
    t.texts.setLine(lines::kFullDayNameFirst + 2, "Wednesday");
    texts.setLoaded(true);
    folder.ensureDataFolders();
    classA = t.addClass("5-A");
    classB = t.addClass("6-B");
    math = t.addSubject("Math");
    art = t.addSubject("Art");
    ali = t.addTeacher("Ali");
    vali = t.addTeacher("Vali");
    t.addTeacher("Sobir");
    room1 = t.addRoom("101");
    room2 = t.addRoom("102");
    room3 = t.addRoom("103");
    // The split lesson: Math by Ali in 101 for one group, Art by Vali in 102 and 103 for the
    // other.
    split = t.addLesson(classA, math, ali, 3, {room1}, vali, art, {room2, room3});
    plain = t.addLesson(classB, math, ali, 4);
    // Opens every slot of both class grids, so openCells starts at kGridCells.
    for (int c = 1; c <= 2; ++c) fillGrid(t.project.edit().classes[c].grid, 1);
    // Starts unmodified, so the Cancel case can check that nothing was marked modified.
    t.project.setModified(false);
  }
  // A copy of the whole project image, so stores can be detected by comparing bytes.
  std::vector<std::uint8_t> bytes() const {
    return std::vector<std::uint8_t>(t.project.bytes(), t.project.bytes() + kImageSize);
  }
  // Open requests are recorded instead of acted on, and reported as successful.
  PrintDesk desk() {
    return {folder,
            [this](const QUrl& url) {
              opened.push_back(url);
              return true;
            },
            {}};
  }
};

void clickCell(FlagGrid* grid, int row, int column) {
  QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->cellRect(row, column).center());
}

// cell takes the period (row) before the day (column); an open slot is filled light green.
bool weekOpen(Tfkesishma& window, int day, int period) {
  return window.weekGrid()->cell(period, day).fill == QColor(150, 255, 150);
}

// Counts the open cells over all 7 days and kPeriods periods.
int openCells(Tfkesishma& window) {
  int count = 0;
  for (int d = 1; d <= 7; ++d)
    for (int p = 1; p <= kPeriods; ++p) count += weekOpen(window, d, p) ? 1 : 0;
  return count;
}

class AnalysisWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyConstraintGridFlipsItsFlagAtTheChosenSlot() {
    struct Case {
      int grid;
      int row;
      int column;
      int closedCells;  // a method day closes the whole day
    };
    // Grids 3 to 5 are also tested in column 1, the split lesson's second group. Grid 5 is a
    // method day and closes 14 cells, the whole chosen day.
    const Case cases[] = {{1, 1, 0, 1}, {2, 1, 0, 1},  {3, 1, 0, 1},  {3, 1, 1, 1}, {4, 1, 0, 1},
                          {4, 1, 1, 1}, {5, 1, 0, 14}, {5, 1, 1, 14}, {6, 1, 0, 1}};
    for (const Case& c : cases) {
      // A new School per case, so no flip carries over to the next case.
      School s;
      Tfkesishma window(s.t.project, s.texts, s.icons, s.t.project.ids().lessonSlot(s.split));
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QCOMPARE(openCells(window), kGridCells);
      // Day 3, period 2.
      window.selectSlot(3, 2);
      FlagGrid* grid = window.constraintGrid(c.grid);
      QVERIFY(grid->cell(c.row, c.column).clickable);
      clickCell(grid, c.row, c.column);
      const QString what = QStringLiteral("g%1 column %2").arg(c.grid).arg(c.column);
      QVERIFY2(!weekOpen(window, 3, 2), qPrintable(what));
      QVERIFY2(openCells(window) == kGridCells - c.closedCells, qPrintable(what));
      QCOMPARE(window.findChild<QLabel*>("LJAMI")->text(),
               QStringLiteral("line 117 %1 line 119").arg(kGridCells - c.closedCells));
      // The cell now shows that it forbids the slot; a second click opens it again.
      QVERIFY(grid->cell(c.row, c.column).fill.isValid());
      // A second click restores the full count, including the 14 cells of a method day.
      clickCell(grid, c.row, c.column);
      QCOMPARE(openCells(window), kGridCells);
    }
  }

  void onlyWhatTheLessonNamesCanBeClicked() {
    School s;
    Tfkesishma window(s.t.project, s.texts, s.icons, s.t.project.ids().lessonSlot(s.plain));
    QCOMPARE(window.windowTitle(), QStringLiteral("line 678 - (6-B, Math)"));
    // One group and no rooms: the second columns and the room grid are empty.
    for (int k = 3; k <= 5; ++k) QVERIFY(!window.constraintGrid(k)->cell(1, 1).clickable);
    // The lesson has no rooms, so no cell of the room grid can be clicked.
    for (int row = 1; row <= 10; ++row)
      for (int column = 0; column < 2; ++column)
        QVERIFY(!window.constraintGrid(6)->cell(row, column).clickable);
    QCOMPARE(window.constraintGrid(4)->cell(1, 0).text, QStringLiteral("Ali"));
    // Day 7 is never open and cannot be chosen.
    QVERIFY(!weekOpen(window, 7, 1));
    // Column 7 of the week grid is day 7; it cannot be clicked.
    QVERIFY(!window.weekGrid()->cell(1, 7).clickable);
  }

  void dragChoosesTheCellUnderTheMouse() {
    School s;
    Tfkesishma window(s.t.project, s.texts, s.icons, s.t.project.ids().lessonSlot(s.split));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The selection starts at day 1, period 1.
    QCOMPARE(window.selectedDay(), 1);
    QCOMPARE(window.selectedPeriod(), 1);
    FlagGrid* zc = window.weekGrid();
    // Cell (2, 2) is period 2 of day 2.
    QTest::mousePress(zc, Qt::LeftButton, Qt::NoModifier, zc->cellRect(2, 2).center());
    QCOMPARE(window.selectedDay(), 2);
    // Moving with the button held chooses each cell passed over.
    QMouseEvent move(QEvent::MouseMove, QPointF(zc->cellRect(5, 3).center()),
                     zc->mapToGlobal(QPointF(zc->cellRect(5, 3).center())), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // The move is built by hand so that the event carries the held left button. Cell (5, 3) is
    // period 5 of day 3, shown as "Wednesday - 5".
    QApplication::sendEvent(zc, &move);
    QCOMPARE(window.selectedDay(), 3);
    QCOMPARE(window.selectedPeriod(), 5);
    QCOMPARE(window.findChild<QLabel*>("lvaqt")->text(), QStringLiteral("Wednesday - 5"));
    QTest::mouseRelease(zc, Qt::LeftButton, Qt::NoModifier, zc->cellRect(5, 3).center());
  }

  void okStoresTheFlipsAsOneChangeAndCancelLeavesTheProject() {
    // The same flips, applied once with OK and once with Cancel, each time on a fresh School.
    for (const bool ok : {true, false}) {
      School s;
      const std::vector<std::uint8_t> before = s.bytes();
      Tfkesishma window(s.t.project, s.texts, s.icons, s.t.project.ids().lessonSlot(s.split));
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      // Day 2, period 4; the grid indexes below are [1][3], that is [day - 1][period - 1].
      window.selectSlot(2, 4);
      clickCell(window.constraintGrid(4), 1, 1);  // Vali's availability
      clickCell(window.constraintGrid(5), 1, 0);  // Ali's method day
      clickCell(window.constraintGrid(6), 2, 1);  // room 103
      // Nothing is stored while the window is open.
      QVERIFY(s.bytes() == before);
      std::vector<Table> tables;
      // The subscription starts after the clicks, so it records only the events OK causes.
      const Subscription listening = s.t.project.subscribe([&](const ChangeEvent& e) {
        if (const auto* changed = std::get_if<change::RecordsChanged>(&e))
          tables.push_back(changed->table);
      });
      window.findChild<QPushButton*>(ok ? "Btok" : "btno")->click();
      if (!ok) {
        QVERIFY(s.bytes() == before);
        QVERIFY(!s.t.project.isModified());
        QVERIFY(tables.empty());
        continue;
      }
      QVERIFY(s.t.project.isModified());
      // One event per table, teachers first, even though two teacher flips were made.
      QCOMPARE(tables, (std::vector<Table>{Table::Teachers, Table::Rooms}));
      const TLoyiha& image = s.t.project.image();
      // Teacher slot 2 is Vali; that slot closes and the available count drops by one.
      QCOMPARE(int(image.teachers[2].grid[1][3]), 0);
      QCOMPARE(int(image.teachers[2].availableCount), kGridCells - 1);
      // Teacher slot 1 is Ali; day 2 becomes his method day.
      QCOMPARE(int(image.teachers[1].methodDays[1]), 1);
      QCOMPARE(int(image.rooms[3].grid[1][3]), 0);
      // Room 102, in the same group as 103, stays open; only the clicked room changes.
      QCOMPARE(int(image.rooms[2].grid[1][3]), 1);
    }
  }

  void planAndLoadSheetAddUpByClass() {
    School s;
    TFtaqsimot window(s.t.project, s.texts, s.icons, s.desk());
    window.showLayout(DistributionLayout::CurriculumPlan);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The rows are filled by a timer; the wait ends when the run is over.
    QTRY_VERIFY(!window.running());
    DistributionGrid* grid = window.grid();
    // Math: 5-A half of 1.5 hours (split), 6-B 2 hours. Art: 5-A the other half.
    const QStringList plan[] = {{"1", "Math", "0,75", "2"}, {"2", "Art", "0,75", ""}};
    // Two heading rows plus one row per subject taught; the numbers use the default comma.
    QCOMPARE(grid->rowCount(), 4);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 4; ++c) QCOMPARE(grid->text(r + 2, c), plan[r][c]);
    QCOMPARE(grid->text(0, 2), QStringLiteral("5-A"));
    // Row 1 holds the totals per class: 5-A has 0.75 + 0.75 = 1.5 hours and 6-B has 2.
    QCOMPARE(grid->text(1, 1), QStringLiteral("line 377"));
    QCOMPARE(grid->text(1, 2), QStringLiteral("1,5"));
    QCOMPARE(grid->text(1, 3), QStringLiteral("2"));

    // The load sheet in English writes a point; Sobir has no row.
    s.t.texts.setDecimalSeparator('.');
    // finishRun fills the whole sheet at once instead of waiting for the timer.
    window.showLayout(DistributionLayout::TeacherLoads);
    window.finishRun();
    QCOMPARE(grid->rowCount(), 4);
    // Ali's 3.5 is 1.5 in 5-A plus 2 in 6-B.
    const QStringList loads[] = {{"1", "Ali", "Math", "3.5", "1.5", "2"},
                                 {"2", "Vali", "Art", "1.5", "1.5", ""}};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 6; ++c) QCOMPARE(grid->text(r + 2, c), loads[r][c]);
    // The totals row: 3.5 + 1.5 = 5 hours in all, and 1.5 + 1.5 = 3 in 5-A.
    QCOMPARE(grid->text(1, 3), QStringLiteral("5"));
    QCOMPARE(grid->text(1, 4), QStringLiteral("3"));

    // Only Vali: item 2 of the filter.
    window.filterBox()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal the filter listens to is emitted by
    // hand.
    emit window.filterBox()->activated(2);
    window.finishRun();
    // One heading pair plus Vali's row; the totals now cover only Vali.
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->text(2, 1), QStringLiteral("Vali"));
    QCOMPARE(grid->text(1, 3), QStringLiteral("1.5"));
  }

  void theWheelMovesFourRows() {
    School s;
    // Thirty more subjects make the plan taller than the 300-pixel window, so it can scroll.
    for (int i = 0; i < 30; ++i) s.t.addSubject("S" + std::to_string(i));
    TFtaqsimot window(s.t.project, s.texts, s.icons, s.desk());
    window.resize(600, 300);
    window.showLayout(DistributionLayout::CurriculumPlan);
    window.finishRun();
    DistributionGrid* grid = window.grid();
    // Scrolling starts below the two fixed heading rows.
    QCOMPARE(grid->firstScrolledRow(), 2);
    const QPointF at(50, 50);
    QWheelEvent down(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &down);
    // One wheel notch (-120) moves from row 2 to row 6.
    QCOMPARE(grid->firstScrolledRow(), 6);
  }

  void theSheetIsWrittenAsAWorkbookAndOpened() {
    School s;
    TFtaqsimot window(s.t.project, s.texts, s.icons, s.desk());
    window.showLayout(DistributionLayout::TeacherLoads);
    // Written whole even while the timer is still filling it.
    window.findChild<QToolButton*>("spprint")->click();
    // The sheet is exported before finishRun, so the export must complete the fill itself.
    QCOMPARE(s.opened.size(), std::size_t{1});
    const std::filesystem::path file = s.folder.temp() / "html0.xlsx";
    QCOMPARE(s.opened[0], QUrl::fromLocalFile(QString::fromStdString(file.string())));
    const auto parts = readPackage(file);
    QVERIFY(parts.count("xl/worksheets/sheet1.xml") == 1);
    for (const auto& [name, text] : parts)
      if (name.ends_with(".xml")) QVERIFY2(xmlProblem(text).empty(), name.c_str());
    const std::string& strings = parts.at("xl/sharedStrings.xml");
    // "3,5" shows that the export keeps the comma separator of this School.
    for (const char* text : {"Ali", "Vali", "Math", "Art", "3,5", "line 378"})
      QVERIFY2(strings.find(text) != std::string::npos, text);
    // The next export takes the next number; a temp folder that is gone is said, not hidden.
    window.findChild<QToolButton*>("spprint")->click();
    // The second export is numbered 1.
    QVERIFY(std::filesystem::exists(s.folder.temp() / "html1.xlsx"));
    std::filesystem::remove_all(s.folder.temp());
    // With the temp folder gone the export fails, one message is shown, and nothing more is
    // opened.
    QVERIFY(!window.exportSheet());
    QCOMPARE(s.t.prompter.messages.size(), std::size_t{1});
    QVERIFY(s.t.prompter.messages[0].starts_with("line 742"));
    QCOMPARE(s.opened.size(), std::size_t{2});
  }
};

}  // namespace
}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::AnalysisWindowsTest)
#include "analysis_windows_test.moc"
