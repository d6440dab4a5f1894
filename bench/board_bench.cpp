// Timetable board benchmarks: a full repaint of `dr` from cold caches (the window's part of it
// and the whole grid), one put-down that displaces a lesson of the same class with the repaint
// of the changed cells, undo and redo with their repaint, entering the tab, and an undo
// snapshot written to files on disk. Schools: the largest bundled example after a generator
// run, and generated schools of 33 and 150 classes filled greedily. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/<release>/bin/board_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/style_manager.h"
#include "app/ui_texts.h"
#include "bench_school.h"
#include "bench_timing.h"
#include "board/board_commands.h"
#include "board/board_controller.h"
#include "board/conflict_row.h"
#include "board/school_grid.h"
#include "board/tf_konflikt.h"
#include "board/timetable_tab.h"
#include "board/week_grid.h"
#include "generator/run_control.h"
#include "i18n/qt/icon_set.h"
#include "model/displaced_placements.h"
#include "storage/snapshot_files.h"
#include "storage/stored_image.h"

namespace jadvalon::bench {
namespace {

// Nobody is there to answer the conflict dialog: a drop that displaces more than the board
// settles alone lets every displaced lesson go (the accept row), at once, and is counted.
class AcceptEveryConflict : public QObject {
 public:
  int shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    ++shown;
    auto* dialog = static_cast<QWidget*>(watched);
    QMetaObject::invokeMethod(
        dialog,
        [dialog] {
          auto* accept = dialog->findChild<ConflictRow*>(QStringLiteral("Shok"));
          if (accept == nullptr) return;
          const QPoint at = accept->rect().center();
          const QPoint global = accept->mapToGlobal(at);
          QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
          QApplication::sendEvent(accept, &press);
          QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier);
          QApplication::sendEvent(accept, &release);
        },
        Qt::QueuedConnection);
    return false;
  }
};

// A school with its timetable, and the board on it in a window of 1280 x 800.
struct Board {
  std::string name;
  LanguageTable table;
  SilentPrompter prompter;
  Project project{table, prompter};
  UiTexts texts{table};
  QTemporaryDir home;
  IconSet icons{programFolder() / "rasm"};
  StyleManager styles{std::filesystem::path(home.path().toStdString()) / "dizayn_index.txt", icons};
  QMainWindow window;
  TimetableTab* tab = nullptr;
  AcceptEveryConflict conflicts;

  void show() {
    styles.apply(0);
    tab = new TimetableTab(project, texts, styles, icons, &window, &window);
    tab->conflictDialog()->installEventFilter(&conflicts);
    window.setCentralWidget(tab);
    window.resize(1280, 800);
    window.show();
    settle();
    enter();
  }
  void enter() {
    project.enterBoard();
    tab->enter();
    settle();
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // What is invalid is painted now, as the event loop would after the change.
  static void paintInvalid() {
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QApplication::processEvents();
  }
  void press(QWidget* target, const QPoint& at) {
    const QPoint global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }
};

std::vector<std::unique_ptr<Board>>& boards() {
  static std::vector<std::unique_ptr<Board>> all;
  return all;
}

void loadBoards() {
  // The largest example by lessons, timetabled by a level-1 run.
  std::unique_ptr<TLoyiha> largest;
  std::string largestName;
  const auto examples = programFolder() / "misollar";
  if (std::filesystem::is_directory(examples))
    for (const auto& entry : std::filesystem::directory_iterator(examples)) {
      ReadResult read = readImageFile(entry.path());
      if (read.ok() && (!largest || read.image->lessonCount > largest->lessonCount)) {
        largest = std::move(read.image);
        largestName = entry.path().stem().string();
      }
    }
  if (largest) {
    auto board = std::make_unique<Board>();
    board->name = largestName;
    board->project.replaceImage(*largest);
    board->project.clearUnlockedPlacements();
    board->project.random().reseed(1);
    RunControl run(board->project);
    run.start(GeneratorOptions{});
    run.runToEnd();
    boards().push_back(std::move(board));
  } else {
    std::fprintf(stderr, "board_bench: no example in %s\n", examples.c_str());
  }
  for (const int classes : {33, 150}) {
    auto board = std::make_unique<Board>();
    board->name = "generated-" + std::to_string(classes);
    buildLargeSchool(board->project, classes);
    fillTimetableGreedily(board->project);
    boards().push_back(std::move(board));
  }
  for (auto& board : boards()) board->show();
}

// Counters every benchmark reports: the median of its timed runs and the school's size.
void report(benchmark::State& state, const Board& board, const std::vector<double>& times) {
  state.counters["median_ms"] = median(times);
  state.counters["columns"] = board.tab->schoolGrid()->entityCount();
  state.counters["placements"] = board.project.image().placementCount;
}

// The part of `dr` the window shows, painted from nothing: the fitted texts and names are
// forgotten before every paint.
void repaintWindow(benchmark::State& state, Board* board) {
  SchoolGrid* grid = board->tab->schoolGrid();
  QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  std::vector<double> times;
  for (auto _ : state) {
    grid->fitter().clear();
    const auto start = Clock::now();
    QPainter painter(&image);
    grid->paintArea(painter, image.rect());
    painter.end();
    const double ms = millisecondsSince(start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  report(state, *board, times);
  state.counters["width"] = image.width();
  state.counters["height"] = image.height();
}

// Every cell of `dr`, on a grid as large as its content.
void repaintWhole(benchmark::State& state, Board* board) {
  SchoolGrid grid(board->project, board->tab->state(), board->tab->names());
  grid.rebuild();
  const QSize content = grid.contentSize();
  // Laid out as a window of that size (never shown on a screen): a hidden scroll area keeps its
  // viewport at the size it was created with.
  grid.setAttribute(Qt::WA_DontShowOnScreen);
  grid.show();
  grid.resize(content + QSize(2 * grid.frameWidth() + 20, 2 * grid.frameWidth() + 20));
  Board::settle();
  if (grid.viewport()->width() < content.width() || grid.viewport()->height() < content.height()) {
    state.SkipWithError("the grid's viewport does not hold its content");
    return;
  }
  QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  std::vector<double> times;
  for (auto _ : state) {
    grid.fitter().clear();
    const auto start = Clock::now();
    QPainter painter(&image);
    grid.paintArea(painter, image.rect());
    painter.end();
    const double ms = millisecondsSince(start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  report(state, *board, times);
  state.counters["width"] = image.width();
  state.counters["height"] = image.height();
}

// A cell of the chosen class that holds a placement: where it is in `dr`'s viewport and its slot.
struct PlacedCell {
  QPoint at;
  Slot slot;
};

// The cells of the chosen class that hold a placement and that the window shows.
std::vector<PlacedCell> placedCells(Board& board) {
  std::vector<PlacedCell> cells;
  SchoolGrid* grid = board.tab->schoolGrid();
  BoardState& s = board.tab->state();
  const int column = s.selected();
  grid->scrollToCell(1, column);
  for (int row = 1; row <= s.rows.rowCount(); ++row) {
    const Slot slot = s.rows.slotOf(row);
    if (board.project.occupancy().classAt(column, slot.day, slot.period, 1) == 0) continue;
    const QRect rect = grid->cellRect(row, column);
    if (rect.top() < grid->headerHeight() || rect.bottom() >= grid->viewport()->height()) continue;
    cells.push_back({rect.center(), slot});
  }
  return cells;
}

// The class view with the class that shows the most placed cells chosen: earlier benchmarks on
// the same board may have emptied the one chosen before.
std::vector<PlacedCell> busiestClass(Board& board) {
  board.tab->setViewKind(0);
  Board::settle();
  int best = 0;
  std::size_t most = 0;
  for (int c = 1; c <= board.tab->schoolGrid()->entityCount(); ++c) {
    board.tab->controller().chooseEntity(c);
    const std::size_t count = placedCells(board).size();
    if (count > most) {
      most = count;
      best = c;
    }
  }
  if (best != 0) board.tab->controller().chooseEntity(best);
  Board::settle();
  return placedCells(board);
}

// The next cell, from `from` on, where the lesson in hand displaces exactly one placement, of
// its own class: the drop the board settles without a question. Nothing when there is none.
std::optional<PlacedCell> nextSwap(Board& board, const std::vector<PlacedCell>& cells,
                                   std::size_t& from) {
  const Project& project = board.project;
  const TLoyiha& image = project.image();
  const int lesson = board.tab->state().hand.lessonSlot;
  if (lesson == 0) return std::nullopt;
  const int pending = project.occupancy().lessonPending(lesson);
  const int kind = pending % 2 == 0 || pending >= 3 ? 3 : 1;  // the drop kind at a cell's middle
  for (std::size_t tried = 0; tried < cells.size(); ++tried) {
    const PlacedCell& cell = cells[(from + tried) % cells.size()];
    const std::vector<int> displaced = displacedPlacements(
        image, project.ids(), project.occupancy(), lesson, cell.slot.day, cell.slot.period, kind);
    if (displaced.size() != 1) continue;
    const int other = project.ids().lessonSlot(image.placements[displaced.front()].lessonId);
    if (image.lessons[other].classId != image.lessons[lesson].classId) continue;
    from = (from + tried + 1) % cells.size();
    return cell;
  }
  return std::nullopt;
}

// A lesson in hand put down on a cell of another lesson of its class: the displaced lesson is
// collected, taken into the hand without a question, the lesson placed with its rooms, the
// snapshot taken (in memory here) and the changed cells painted. Each put-down starts the next;
// the cells are chosen (untimed) so that no drop needs the conflict dialog.
void putDown(benchmark::State& state, Board* board) {
  board->conflicts.shown = 0;
  QWidget* viewport = board->tab->schoolGrid()->viewport();
  std::vector<PlacedCell> cells = busiestClass(*board);
  if (cells.size() < 2) {
    state.SkipWithError("no class has two placed cells in the window");
    return;
  }
  std::vector<double> times;
  std::size_t next = 0;
  for (auto _ : state) {
    std::optional<PlacedCell> target = nextSwap(*board, cells, next);
    if (!target) {
      // A new pick-up, from a cell the window shows now.
      board->tab->controller().emptyHand();
      cells = placedCells(*board);
      if (cells.empty()) break;
      board->press(viewport, cells[next % cells.size()].at);
      Board::paintInvalid();
      cells = placedCells(*board);
      target = nextSwap(*board, cells, next);
      if (!target) {
        state.SkipWithError("no cell of the class takes the lesson in hand without a question");
        break;
      }
    }
    const auto start = Clock::now();
    board->press(viewport, target->at);
    Board::paintInvalid();
    const double ms = millisecondsSince(start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  board->tab->controller().emptyHand();
  report(state, *board, times);
  // 0 unless a drop was not the swap it was chosen to be.
  state.counters["conflict_dialogs"] = board->conflicts.shown;
}

// Undo and redo in turn, each with the repaint of the cells that changed.
void undoRedo(benchmark::State& state, Board* board) {
  QWidget* viewport = board->tab->schoolGrid()->viewport();
  const std::vector<PlacedCell> cells = busiestClass(*board);
  if (cells.size() < 3) {
    state.SkipWithError("no class has three placed cells in the window");
    return;
  }
  // Two changes to step over: a pick-up and a put-down.
  board->press(viewport, cells[0].at);
  board->press(viewport, cells[1].at);
  board->tab->controller().emptyHand();
  Board::paintInvalid();
  std::vector<double> times;
  bool undo = true;
  int refused = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool done = undo ? board->tab->commands().undo() : board->tab->commands().redo();
    refused += done ? 0 : 1;
    Board::paintInvalid();
    const double ms = millisecondsSince(start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
    undo = !undo;
  }
  // An undo that did nothing would time nothing.
  if (refused != 0) {
    std::fprintf(stderr, "UndoRedo/%s: %d of %zu refused, hand %s, can undo %d, can redo %d\n",
                 board->name.c_str(), refused, times.size(),
                 board->tab->state().hand.empty() ? "empty" : "full", int(board->project.canUndo()),
                 int(board->project.canRedo()));
    state.SkipWithError("undo or redo did nothing");
  }
  report(state, *board, times);
}

// Entering the tab: the index rebuilt, the first snapshot, the views built and painted.
void enterTab(benchmark::State& state, Board* board) {
  std::vector<double> times;
  for (auto _ : state) {
    board->tab->leave();
    board->project.leaveBoard();
    board->tab->schoolGrid()->fitter().clear();
    const auto start = Clock::now();
    board->project.enterBoard();
    board->tab->enter();
    Board::paintInvalid();
    const double ms = millisecondsSince(start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  report(state, *board, times);
}

// An undo snapshot of the whole placement list written as files, in a folder on the disk of
// the build (not a memory file system).
void snapshotToDisk(benchmark::State& state, Board* board) {
  const auto folder = programFolder() / "board_bench_snapshots";
  std::filesystem::create_directories(folder);
  board->project.setSnapshotStore(std::make_unique<SnapshotFiles>(folder, board->table));
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    board->project.takeSnapshot();
    const double ms = millisecondsSince(start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  board->project.clearHistory();
  board->project.setSnapshotStore(std::make_unique<MemorySnapshotStore>());
  std::filesystem::remove_all(folder);
  report(state, *board, times);
}

void registerAll() {
  loadBoards();
  for (auto& owned : boards()) {
    Board* board = owned.get();
    auto add = [&](const char* what, void (*run)(benchmark::State&, Board*)) {
      benchmark::RegisterBenchmark((std::string(what) + "/" + board->name).c_str(), run, board)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    };
    add("RepaintWindow", repaintWindow);
    add("RepaintWholeGrid", repaintWhole);
    add("PutDown", putDown);
    add("UndoRedo", undoRedo);
    add("EnterTab", enterTab);
    add("SnapshotToDisk", snapshotToDisk);
  }
}

}  // namespace
}  // namespace jadvalon::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  jadvalon::bench::registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  jadvalon::bench::boards().clear();
  return 0;
}
