// The availability grid under the mouse: a press toggles, a drag toggles every cell it enters
// once, the headers toggle whole periods, days and the week, days beyond the working week stay
// blocked.
#include "entry/availability_grid.h"

#include <QMouseEvent>
#include <QTest>

namespace jadvalon::testing {
namespace {

// A grid with a pattern that tells toggled cells from kept ones: (d + p) even is usable.
void checkerboard(Grid& grid) {
  for (int d = 0; d < kDays; ++d)
    for (int p = 0; p < kPeriods; ++p) grid[d][p] = (d + p) % 2 == 0 ? 1 : 0;
}

QPoint centreOf(const AvailabilityGrid& grid, int column, int row) {
  return grid.cellRect(column, row).center();
}

void send(AvailabilityGrid& grid, QEvent::Type type, const QPoint& at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, grid.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&grid, &event);
}

void click(AvailabilityGrid& grid, int column, int row) {
  send(grid, QEvent::MouseButtonPress, centreOf(grid, column, row));
  send(grid, QEvent::MouseButtonRelease, centreOf(grid, column, row));
}

}  // namespace

class AvailabilityGridTest : public QObject {
  Q_OBJECT

 private slots:
  void aDragTogglesEveryCellItEntersOnce() {
    AvailabilityGrid grid;
    Grid start{};
    checkerboard(start);
    grid.setGrid(start, 6);
    // Straight down day 2 over ten periods, several moves inside each cell.
    send(grid, QEvent::MouseButtonPress, centreOf(grid, 2, 1));
    for (int p = 1; p <= 10; ++p) {
      const QRect cell = grid.cellRect(2, p);
      for (const int dy : {2, cell.height() / 2, cell.height() - 2})
        send(grid, QEvent::MouseMove, QPoint(cell.center().x(), cell.top() + dy));
    }
    send(grid, QEvent::MouseButtonRelease, centreOf(grid, 2, 10));
    for (int d = 1; d <= kDays; ++d)
      for (int p = 1; p <= kPeriods; ++p) {
        const bool toggled = d == 2 && p <= 10;
        QCOMPARE(grid.grid()[d - 1][p - 1] != start[d - 1][p - 1], toggled);
      }
  }

  void aDragBackIntoACellChangesItAgain() {
    AvailabilityGrid grid;
    Grid start{};
    fillGrid(start, 1);
    grid.setGrid(start, 6);
    send(grid, QEvent::MouseButtonPress, centreOf(grid, 1, 1));
    send(grid, QEvent::MouseMove, centreOf(grid, 1, 2));
    send(grid, QEvent::MouseMove, centreOf(grid, 1, 1));
    send(grid, QEvent::MouseButtonRelease, centreOf(grid, 1, 1));
    QCOMPARE(grid.grid()[0][0], 1);  // blocked on the press, usable again on the way back
    QCOMPARE(grid.grid()[0][1], 0);
    // After the release moves change nothing.
    send(grid, QEvent::MouseMove, centreOf(grid, 1, 3));
    QCOMPARE(grid.grid()[0][2], 1);
  }

  void headersToggleEachCellOfTheirPeriodDayOrWeek() {
    AvailabilityGrid grid;
    Grid start{};
    checkerboard(start);
    grid.setGrid(start, 5);
    click(grid, 0, 3);  // the number of period 3
    for (int d = 1; d <= kDays; ++d) QCOMPARE(grid.grid()[d - 1][2] != start[d - 1][2], d <= 5);
    click(grid, 0, 3);
    QVERIFY(std::equal(&start[0][0], &start[0][0] + kGridCells, &grid.grid()[0][0]));

    click(grid, 4, 0);  // the name of day 4: its partly blocked column is inverted
    for (int p = 1; p <= kPeriods; ++p) QCOMPARE(grid.grid()[3][p - 1], 1 - start[3][p - 1]);
    click(grid, 4, 0);

    click(grid, 6, 0);  // day 6 is no working day: its name does nothing
    QVERIFY(std::equal(&start[0][0], &start[0][0] + kGridCells, &grid.grid()[0][0]));

    click(grid, 0, 0);  // the corner: every cell of the working days
    for (int d = 1; d <= kDays; ++d)
      for (int p = 1; p <= kPeriods; ++p)
        QCOMPARE(grid.grid()[d - 1][p - 1] != start[d - 1][p - 1], d <= 5);
  }

  void daysBeyondTheWorkingWeekStayBlocked() {
    AvailabilityGrid grid;
    Grid start{};
    fillGrid(start, 1);
    grid.setGrid(start, 5);
    // Day 6 is usable in the record, yet no lesson can be there: not counted.
    QCOMPARE(grid.availableCount(), 5 * kPeriods);
    click(grid, 6, 4);
    QCOMPARE(grid.grid()[5][3], 0);
    click(grid, 6, 4);
    QCOMPARE(grid.grid()[5][3], 0);
    click(grid, 7, 4);  // day 7 cannot be chosen at all
    click(grid, 1, 4);
    QCOMPARE(grid.grid()[0][3], 0);
    QCOMPARE(grid.availableCount(), 5 * kPeriods - 1);
  }

  void aReadOnlyGridOnlyShows() {
    AvailabilityGrid grid;
    Grid start{};
    grid.setGrid(start, 6);
    grid.setReadOnly(true);
    click(grid, 0, 0);
    click(grid, 2, 2);
    QCOMPARE(grid.availableCount(), 0);
  }
};

}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::AvailabilityGridTest)
#include "availability_grid_test.moc"
