// Lists tab benchmarks on a school at the table limits (150 classes, 100 subjects, 200 rooms,
// 397 teachers, 5000 lessons): filling the tab with the teacher list (loads counted afresh,
// columns measured, the visible rows painted), one teacher's lesson grid in the lesson panel, and
// the search box finding the next match with Enter, the worst case being a text no name holds
// (the whole list twice, the red box, row 1).
// Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/<release>/bin/lists_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ui_texts.h"
#include "bench_timing.h"
#include "entry/lesson_filter.h"
#include "entry/lesson_list_grid.h"
#include "entry/lesson_panel.h"
#include "entry/lists_tab.h"
#include "i18n/qt/icon_set.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon::bench {
namespace {

const char* const kFamilies[] = {"Abdullayev", "Karimova",  "Yusupov",  "Rahimova",
                                 "Toshmatov",  "Nazarova",  "Ismoilov", "Qodirova",
                                 "Xolmatov",   "Sultonova", "Ergashev", "Mirzayeva"};

// Every table at its limit, built in place (the benchmark measures the tab, not the building).
void buildSchoolAtTheLimits(Project& project) {
  TLoyiha& image = project.edit();
  image.header.workingDays = 6;
  project.deriveShiftGrids();
  auto named = [](auto& record, int id, const std::string& name, const std::string& shortName) {
    record.id = static_cast<std::uint16_t>(id);
    storeText(record.name, name);
    storeText(record.shortName, shortName);
    std::fill(&record.grid[0][0], &record.grid[0][0] + kGridCells, std::uint8_t{1});
    record.availableCount = kGridCells;
  };
  for (int c = 1; c <= kMaxClasses; ++c) {
    named(image.classes[c], c, std::to_string(c % 11 + 1) + "-" + char('A' + c / 11),
          std::to_string(c % 11 + 1) + char('A' + c / 11));
    image.classes[c].shift = 1;
    image.classes[c].grade = static_cast<std::uint8_t>(c % 11 + 1);
  }
  image.classCount = kMaxClasses;
  image.classNextId = kMaxClasses;
  for (int s = 1; s <= kMaxSubjects; ++s) {
    named(image.subjects[s], s, "Fan nomi " + std::to_string(s), "F" + std::to_string(s));
    image.subjects[s].difficulty = static_cast<std::uint8_t>(s % 15);
  }
  image.subjectCount = kMaxSubjects;
  image.subjectNextId = kMaxSubjects;
  for (int r = 1; r <= kMaxRooms; ++r)
    named(image.rooms[r], r, std::to_string(r) + "-xona", std::to_string(r));
  image.roomCount = kMaxRooms;
  image.roomNextId = kMaxRooms;
  for (int t = 1; t <= kMaxAddedTeachers; ++t) {
    TUqituvchi& teacher = image.teachers[t];
    named(teacher, t, std::string(kFamilies[t % 12]) + " Ismoil Rustamovich " + std::to_string(t),
          std::string(1, kFamilies[t % 12][0]) + ".I.R." + std::to_string(t));
    teacher.colour = 0x00C0D0E0u + static_cast<std::uint32_t>(t);
    teacher.dailyMaximum = 6;
    teacher.methodDays[t % 6] = 1;
    storeText(teacher.phone, "901234567");
  }
  image.teacherCount = kMaxAddedTeachers;
  image.teacherNextId = kMaxAddedTeachers;
  for (int l = 1; l <= kMaxLessons; ++l) {
    TDars& lesson = image.lessons[l];
    lesson.id = static_cast<std::uint16_t>(l);
    lesson.classId = static_cast<std::uint16_t>(l % kMaxClasses + 1);
    lesson.subject1 = lesson.subject2 = static_cast<std::uint16_t>(l % kMaxSubjects + 1);
    lesson.teacher1 = lesson.teacher2 = static_cast<std::uint16_t>(l % kMaxAddedTeachers + 1);
    if (l % 10 == 0) {
      lesson.teacher2 = static_cast<std::uint16_t>((l + 7) % kMaxAddedTeachers + 1);
      lesson.twoGroups = 1;
      lesson.roomCount2 = 1;
      lesson.rooms2[0] = static_cast<std::uint16_t>((l + 3) % kMaxRooms + 1);
    }
    lesson.roomCount1 = 1;
    lesson.rooms1[0] = static_cast<std::uint16_t>(l % kMaxRooms + 1);
    lesson.weeklyLoad = static_cast<std::uint8_t>(2 + l % 3);
    std::fill(&lesson.grid[0][0], &lesson.grid[0][0] + kGridCells, std::uint8_t{1});
    lesson.availableCount = kGridCells;
  }
  image.lessonCount = kMaxLessons;
  image.lessonNextId = kMaxLessons;
  project.rebuildIdMaps();
}

struct ListsSchool {
  LanguageTable table;
  SilentPrompter prompter;
  Project project{table, prompter};
  UiTexts texts{table};
  IconSet icons{programFolder() / "rasm"};
  QMainWindow window;
  ListsTab* tab = nullptr;

  ListsSchool() {
    buildSchoolAtTheLimits(project);
    texts.setLoaded(true);
    tab = new ListsTab(project, texts, icons, &window);
    tab->setBeep([] {});
    window.setCentralWidget(tab);
    window.resize(1280, 800);
    window.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
};

// Made on first use and dropped before the application ends (its windows need it).
std::unique_ptr<ListsSchool>& schoolHolder() {
  static std::unique_ptr<ListsSchool> instance;
  return instance;
}

ListsSchool& school() {
  if (!schoolHolder()) schoolHolder() = std::make_unique<ListsSchool>();
  return *schoolHolder();
}

// The teacher list shown from another list: loads, rows, column widths, total and tool strip,
// and the rows in view painted.
void fillTeachers(benchmark::State& state) {
  ListsSchool& s = school();
  EntityListGrid* grid = s.tab->grid();
  std::vector<double> times;
  for (auto _ : state) {
    s.tab->showList(ListKind::Classes);
    QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const auto start = Clock::now();
    s.tab->showList(ListKind::Teachers);
    QPainter painter(&image);
    grid->paintArea(painter, image.rect());
    painter.end();
    const double ms = millisecondsSince(start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  state.counters["median_ms"] = median(times);
  state.counters["rows"] = grid->dataRowCount();
}

// The lesson panel open on teachers: stepping to the next teacher fills his lesson grid (his
// lessons found among all 5000, the load, the rows) and the rows in view are painted.
void fillTeacherLessons(benchmark::State& state) {
  ListsSchool& s = school();
  s.tab->showList(ListKind::Teachers);
  if (!s.tab->lessonPanelOpen()) s.tab->toggleLessonPanel();
  LessonPanel* panel = s.tab->lessonPanel();
  panel->showKind(LessonFilterKind::Teacher);
  LessonListGrid* grid = panel->grid();
  std::vector<double> times;
  int step = 1;
  for (auto _ : state) {
    // Back and forth between two teachers, so every step changes the grid.
    QImage image(grid->viewport()->size().expandedTo(QSize(1, 1)),
                 QImage::Format_ARGB32_Premultiplied);
    const auto start = Clock::now();
    panel->step(step);
    QPainter painter(&image);
    grid->paintArea(painter, image.rect());
    painter.end();
    const double ms = millisecondsSince(start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
    step = -step;
  }
  state.counters["median_ms"] = median(times);
  state.counters["rows"] = grid->dataRowCount();
  s.tab->toggleLessonPanel();
}

// Enter in the search box: the next teacher whose name holds the text.
void nextMatch(benchmark::State& state, const char* text) {
  ListsSchool& s = school();
  s.tab->showList(ListKind::Teachers);
  s.tab->searchBox()->setText(QString::fromLatin1(text));
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    s.tab->search(true);
    const double ms = millisecondsSince(start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  state.counters["median_ms"] = median(times);
  state.counters["row"] = s.tab->grid()->currentRow();
}

void registerAll() {
  benchmark::RegisterBenchmark("FillTeacherList", fillTeachers)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("FillTeacherLessonGrid", fillTeacherLessons)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  // A text many names hold, one only the last teacher's name holds, and one none holds.
  for (const char* text : {"rahimova", "Rustamovich 397", "zzz"})
    benchmark::RegisterBenchmark((std::string("FindNextMatch/") + text).c_str(), nextMatch, text)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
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
  jadvalon::bench::schoolHolder().reset();
  return 0;
}
