// The lesson panel's ways into the analysis windows: the intersection column of a lesson opens
// its intersection window (OK stores its flips, Cancel nothing), and the two links open the
// distribution window in their layouts.
#include <QPushButton>
#include <QTest>

#include "board/flag_grid.h"
#include "board/tf_kesishma.h"
#include "board/tf_taqsimot.h"
#include "entry/lesson_list_grid.h"
#include "entry_fixture.h"

namespace jadvalon::testing {
namespace {

struct Lessons {
  int lesson = 0;
  explicit Lessons(TestProject& t) {
    const int a = t.addClass("5-A");
    const int math = t.addSubject("Math");
    const int ali = t.addTeacher("Ali");
    lesson = t.addLesson(a, math, ali, 4);
    fillGrid(t.project.edit().classes[1].grid, 1);
    t.project.setModified(false);
  }
};

// The intersection thumbnail of a lesson row, where the hand shows.
QPoint intersectionSpot(LessonListGrid& grid, int row) {
  grid.scrollToCell(row, LessonListGrid::kOpenSlots);
  const QRect cell = grid.cellRect(row, LessonListGrid::kOpenSlots);
  return QPoint(cell.left() + cell.width() - 10, cell.top() + cell.height() - 10);
}

class AnalysisLinksTest : public QObject {
  Q_OBJECT

 private slots:
  void theIntersectionColumnOpensTheWindowOfItsLesson() {
    for (const bool ok : {false, true}) {
      EntryFixture f;
      const Lessons lessons(f.t);
      f.show();
      f.tab->toggleLessonPanel();
      LessonListGrid& grid = *f.tab->lessonPanel()->grid();
      QCOMPARE(grid.text(1, LessonListGrid::kOpenSlots), QString::number(kGridCells));
      const std::vector<std::uint8_t> before = f.bytes();
      // Ali's Tuesday is made a method day in the window.
      f.dialogs.answerNext([ok](QDialog& dialog) {
        auto& window = static_cast<Tfkesishma&>(dialog);
        window.selectSlot(2, 1);
        FlagGrid* methodDays = window.constraintGrid(5);
        QTest::mouseClick(methodDays, Qt::LeftButton, Qt::NoModifier,
                          methodDays->cellRect(1, 0).center());
        dialog.findChild<QPushButton*>(ok ? "Btok" : "btno")->click();
      });
      QCOMPARE(grid.hotSpotAt(intersectionSpot(grid, 1)), LessonHotSpot::Intersection);
      QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, intersectionSpot(grid, 1));
      f.waitForDialogs();
      QCOMPARE(f.dialogs.seen.size(), std::size_t{1});
      QCOMPARE(f.dialogs.seen[0].objectName, QStringLiteral("Tfkesishma"));
      if (!ok) {
        QVERIFY(f.bytes() == before);
        QVERIFY(!f.project().isModified());
        continue;
      }
      QCOMPARE(int(f.image().teachers[1].methodDays[1]), 1);
      QVERIFY(f.project().isModified());
      // The list shows the lesson's week as it now is.
      QCOMPARE(grid.text(1, LessonListGrid::kOpenSlots), QString::number(kGridCells - kPeriods));
    }
  }

  void theLinksOpenTheDistributionWindowInTheirLayouts() {
    EntryFixture f;
    const Lessons lessons(f.t);
    f.show();
    f.tab->toggleLessonPanel();
    LessonPanel& panel = *f.tab->lessonPanel();
    for (const auto layout :
         {DistributionLayout::CurriculumPlan, DistributionLayout::TeacherLoads}) {
      QPushButton* link = panel.distributionLink(layout);
      QVERIFY(link->isVisible());
      QTest::mouseClick(link, Qt::LeftButton);
      TFtaqsimot* window = f.tab->distributionWindow();
      QVERIFY(window != nullptr);
      QVERIFY(window->isVisible());
      QCOMPARE(window->layout(), layout);
      QCOMPARE(window->windowTitle(), link->text());
      QTRY_VERIFY(!window->running());
      QCOMPARE(window->grid()->text(2, layout == DistributionLayout::CurriculumPlan ? 1 : 2),
               QStringLiteral("Math"));
    }
  }
};

}  // namespace
}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::AnalysisLinksTest)
#include "analysis_links_test.moc"
