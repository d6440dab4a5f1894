// The timetable board on its own for a test: a project built through its typed operations, the
// texts, styles and pictures the board takes, a main window to float over, and the clicks and
// moves a user makes on the grids and the palette at the positions of their cells.
#pragma once

#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <vector>

#include "app/shell_fixture.h"
#include "app/style_manager.h"
#include "app/ui_texts.h"
#include "board/board_commands.h"
#include "board/entity_combo.h"
#include "board/lesson_palette.h"
#include "board/school_grid.h"
#include "board/timetable_tab.h"
#include "board/week_grid.h"
#include "generator/school_builder.h"
#include "i18n/qt/icon_set.h"
#include "model/test_support.h"

namespace jadvalon::testing {

// The point in a `dr` cell of an entity (table slot) at a slot, `y` of the way down; the grid is
// scrolled to show it.
inline QPoint schoolGridPoint(TimetableTab& tab, int column, int day, int period, double y = 0.5) {
  SchoolGrid* grid = tab.schoolGrid();
  const int row = tab.state().rows.rowOf(day, period);
  grid->scrollToCell(row, column);
  const QRect rect = grid->cellRect(row, column);
  return QPoint(rect.left() + rect.width() / 2,
                rect.top() + std::min(rect.height() - 1, static_cast<int>(y * rect.height())));
}

// The mouse comes to a point from a pixel away: a move to where the mouse already is (as the
// last test left it) is no move at all.
inline void moveMouseTo(QWidget* target, const QPoint& at) {
  QTest::mouseMove(target, at + QPoint(1, 0));
  QTest::mouseMove(target, at);
}

// A click on a `dr` cell as a user makes it: the mouse moves there first, so that the board
// knows what is under it.
inline void clickSchoolGrid(TimetableTab& tab, int column, int day, int period, double y = 0.5,
                            Qt::MouseButton button = Qt::LeftButton) {
  const QPoint at = schoolGridPoint(tab, column, day, period, y);
  QWidget* viewport = tab.schoolGrid()->viewport();
  moveMouseTo(viewport, at);
  QTest::mouseClick(viewport, button, Qt::NoModifier, at);
}

struct BoardFixture {
  TestProject t;
  UiTexts texts{t.texts};
  QTemporaryDir home;
  IconSet icons{std::filesystem::path(home.path().toStdString()) / "rasm"};
  StyleManager styles{std::filesystem::path(home.path().toStdString()) / "dizayn_index.txt", icons};
  QMainWindow window;
  TimetableTab* tab = nullptr;
  int beeps = 0;
  // Answers the dialogs a test expects; one it did not expect is recorded and closed, so that
  // a test fails instead of waiting for an answer forever.
  DialogDriver dialogs;

  BoardFixture() { texts.setLoaded(true); }
  ~BoardFixture() {
    if (dialogs.unexpected != 0)
      QTest::qFail("a dialog nobody expected was shown", __FILE__, __LINE__);
  }

  // The board in its window, shown; `enter` as the main window enters the tab.
  void show() {
    tab = new TimetableTab(t.project, texts, styles, icons, &window, &window);
    window.setCentralWidget(tab);
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    tab->controller().setBeep([this] { ++beeps; });
    enter();
  }
  void enter() {
    t.project.enterBoard();
    tab->enter();
  }

  Project& project() { return t.project; }
  const TLoyiha& image() { return t.project.image(); }
  BoardState& state() { return tab->state(); }
  SchoolGrid* dr() { return tab->schoolGrid(); }
  WeekGrid* dre() { return tab->weekGrid(); }
  LessonPalette* fd() { return tab->lessonPalette(); }

  QPoint gridPoint(int column, int day, int period, double y = 0.5) {
    return schoolGridPoint(*tab, column, day, period, y);
  }
  QPoint headerPoint(int column) {
    dr()->scrollToCell(1, column);
    return dr()->cellRect(0, column).center();
  }
  QPoint weekPoint(int day, int period, double y = 0.5) {
    const QRect rect = dre()->cellRect(period, day);
    return QPoint(rect.left() + rect.width() / 2,
                  rect.top() + std::min(rect.height() - 1, static_cast<int>(y * rect.height())));
  }
  static void moveTo(QWidget* target, const QPoint& at) { moveMouseTo(target, at); }
  void clickGrid(int column, int day, int period, double y = 0.5,
                 Qt::MouseButton button = Qt::LeftButton) {
    clickSchoolGrid(*tab, column, day, period, y, button);
  }
  void clickWeek(int day, int period, double y = 0.5) {
    const QPoint at = weekPoint(day, period, y);
    moveTo(dre()->viewport(), at);
    QTest::mouseClick(dre()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
  // Item i (0-based) of the palette, clicked on its tile.
  void clickPalette(int item) {
    const QRect rect = fd()->itemRect(item);
    const QPoint at(rect.left() + LessonPalette::kCountWidth + 15, rect.center().y());
    QTest::mouseClick(fd()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
  // The palette item of a lesson (by id); -1 when it is not offered.
  int paletteIndexOf(int lessonId) {
    const auto& items = state().palette;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (image().lessons[items[i].lessonSlot].id == lessonId) return static_cast<int>(i);
    return -1;
  }
  void takeFromPalette(int lessonId) {
    const int index = paletteIndexOf(lessonId);
    QVERIFY2(index >= 0, "the lesson is not in the palette");
    clickPalette(index);
  }
  int classSlot(int id) { return t.project.ids().classSlot(id); }
  int teacherSlot(int id) { return t.project.ids().teacherSlot(id); }
  int roomSlot(int id) { return t.project.ids().roomSlot(id); }
  int lessonSlotOf(int id) { return t.project.ids().lessonSlot(id); }
  int pending(int lessonId) { return t.project.occupancy().lessonPending(lessonSlotOf(lessonId)); }

  std::vector<TJoy> placements() {
    return {image().placements + 1, image().placements + 1 + image().placementCount};
  }
  // The placements of a lesson, by placement number.
  std::vector<int> numbersOf(int lessonId) {
    std::vector<int> found;
    for (int n = 1; n <= image().placementCount; ++n)
      if (image().placements[n].lessonId == lessonId) found.push_back(n);
    return found;
  }
};

inline bool samePlacements(const std::vector<TJoy>& a, const std::vector<TJoy>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(TJoy)) == 0);
}

}  // namespace jadvalon::testing
