// Search benchmarks, printed as tables. "diagnose": the checks before a search on each school
// and their time (at the table limits too). "quality": for every bundled example and generated
// 30-class schools (doubles, halves, split groups, method days; one as generated, one with the
// laboratories it lacks), what construction leaves (pending, class gaps, teacher gaps in
// periods) and what 1 s and 10 s of search make of it, with moves attempted, evaluated and
// accepted per second on one core. "complete": the completion time on schools built around a
// known complete timetable. "budget": the quality after a fixed iteration budget, the same on
// every machine; "seeds": the same over seeds 1..5; "full": class-full schools with and
// without clashes allowed for a while. "write": the generated schools as example files in the
// current folder. Usage: search_bench [part] [school-prefix,...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_school.h"
#include "generator/known_timetable_school.h"
#include "generator/pre_checks.h"
#include "generator/run_control.h"
#include "generator/search_run.h"
#include "model/text_codec.h"
#include "storage/stored_image.h"

namespace jadvalon::bench {
namespace {

struct School {
  std::string name;
  std::unique_ptr<TLoyiha> image;
};

// Two more rooms in every list that names the last room (a science laboratory).
void addScienceLaboratories(Project& project) {
  const int lab = project.image().rooms[project.image().roomCount].id;
  int added[2];
  for (int& id : added) {
    project.prepareNewRoom();
    storeText(project.edit().roomBuffer.name, "Laboratoriya");
    project.append(Table::Rooms);
    id = project.image().roomNextId;
  }
  TLoyiha& image = project.edit();
  for (int l = 1; l <= image.lessonCount; ++l) {
    TDars& lesson = image.lessons[l];
    auto extend = [&](std::uint8_t& count, std::uint16_t* rooms) {
      if (std::find(rooms, rooms + count, lab) == rooms + count) return;
      for (const int id : added)
        if (count < 10) rooms[count++] = static_cast<std::uint16_t>(id);
    };
    extend(lesson.roomCount1, lesson.rooms1);
    extend(lesson.roomCount2, lesson.rooms2);
  }
}

// A school at the table limits: 150 classes, 397 teachers, 100 subjects, 200 rooms and 5000
// lessons (singles, doubles and half-hour lessons, some in two groups), every lesson with
// three candidate rooms. No random numbers: the same school every time.
void buildTableLimitSchool(Project& project) {
  TLoyiha& image = project.edit();
  image.header.workingDays = 6;
  image.header.shifts[0].firstPeriod = 1;
  image.header.shifts[0].lessonsPerDay = 7;
  project.deriveShiftGrids();
  // `count` records named prefix1, prefix2, ... through the table's edit buffer; `shape` sets
  // the rest of record i. Their ids.
  auto addMany = [&](Table table, int count, const char* prefix, void (Project::*prepare)(),
                     auto buffer, auto nextId, auto shape) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
      (project.*prepare)();
      auto& record = project.edit().*buffer;
      const std::string name = prefix + std::to_string(i + 1);
      storeText(record.name, name);
      storeText(record.shortName, name);
      shape(record, i);
      project.append(table);
      ids.push_back(static_cast<int>(project.image().*nextId));
    }
    return ids;
  };
  auto plain = [](auto&, int) {};
  const std::vector<int> classes =
      addMany(Table::Classes, kMaxClasses, "S", &Project::prepareNewClass, &TLoyiha::classBuffer,
              &TLoyiha::classNextId, plain);
  const std::vector<int> subjects =
      addMany(Table::Subjects, kMaxSubjects, "F", &Project::prepareNewSubject,
              &TLoyiha::subjectBuffer, &TLoyiha::subjectNextId, plain);
  const std::vector<int> rooms = addMany(Table::Rooms, kMaxRooms, "X", &Project::prepareNewRoom,
                                         &TLoyiha::roomBuffer, &TLoyiha::roomNextId, plain);
  const std::vector<int> teachers =
      addMany(Table::Teachers, kMaxAddedTeachers, "U", &Project::prepareNewTeacher,
              &TLoyiha::teacherBuffer, &TLoyiha::teacherNextId, [](TUqituvchi& teacher, int i) {
                teacher.dailyMaximum = static_cast<std::uint8_t>(5 + i % 3);
                if (i % 9 == 4) teacher.methodDays[i % 6] = 1;
              });
  for (int l = 0; l < kMaxLessons; ++l) {
    const int c = l % kMaxClasses;
    const int k = l / kMaxClasses;
    project.prepareNewLesson();
    TDars& lesson = project.edit().lessonBuffer;
    lesson.classId = static_cast<std::uint16_t>(classes[c]);
    lesson.subject1 = lesson.subject2 = static_cast<std::uint16_t>(subjects[(c + k) % 100]);
    lesson.teacher1 = lesson.teacher2 = static_cast<std::uint16_t>(teachers[(l * 7) % 397]);
    if (k % 11 == 5) {
      lesson.teacher2 = static_cast<std::uint16_t>(teachers[(l * 7 + 1) % 397]);
      lesson.twoGroups = 1;
    }
    lesson.pairFlag = k % 8 == 3;
    lesson.weeklyLoad = static_cast<std::uint8_t>(lesson.pairFlag ? 4 : k % 6 == 1 ? 3 : 2);
    for (int g = 0; g < 2; ++g) {
      std::uint16_t* list = g == 0 ? lesson.rooms1 : lesson.rooms2;
      std::uint8_t& count = g == 0 ? lesson.roomCount1 : lesson.roomCount2;
      if (g == 1 && lesson.twoGroups == 0) break;
      for (int i = 0; i < 3; ++i)
        list[count++] = static_cast<std::uint16_t>(rooms[(l + 67 * i + g) % 200]);
    }
    project.append(Table::Lessons);
  }
}

// A project of its own for a benchmark, with the texts and prompter it refers to.
struct BenchProject {
  const LanguageTable texts;
  SilentPrompter prompter;
  Project project{texts, prompter};
  BenchProject() = default;
  // The school with its unlocked placements cleared, as a run from scratch starts.
  explicit BenchProject(const School& school) {
    project.replaceImage(*school.image);
    project.clearUnlockedPlacements();
  }
};

// A construction run to its end, as the command line makes it.
void construct(Project& project, std::uint64_t seed) {
  project.random().reseed(seed);
  RunControl run(project);
  run.start(GeneratorOptions{});
  run.runToEnd();
}

std::vector<School> loadSchools() {
  std::vector<School> schools;
  {
    BenchProject bench;
    Project& project = bench.project;
    buildLargeSchool(project, 30);
    schools.push_back({"generated-30", std::make_unique<TLoyiha>(project.image())});
    // Its two science laboratories hold 168 of the 233 half-units that need them in the
    // morning shift (the checks say so); with two more the school can be completed.
    addScienceLaboratories(project);
    schools.push_back({"generated-30-labs", std::make_unique<TLoyiha>(project.image())});
  }
  {
    BenchProject bench;
    Project& project = bench.project;
    buildTableLimitSchool(project);
    schools.push_back({"table-limits", std::make_unique<TLoyiha>(project.image())});
  }
  std::vector<std::filesystem::path> files;
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && std::filesystem::is_directory(exe.parent_path() / "misollar"))
    for (const auto& entry : std::filesystem::directory_iterator(exe.parent_path() / "misollar"))
      if (entry.path().extension() == ".nol") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    ReadResult read = readImageFile(file);
    if (read.ok()) schools.push_back({file.stem().string(), std::move(read.image)});
  }
  return schools;
}

double since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string periods(int halfCells) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", halfCells / 2.0);
  return text;
}

// The cost parts of the project as it stands.
CostParts partsOf(const Project& project) {
  SearchOptions options;
  const SearchProblem problem(project.image(), project.ids(), options, true);
  SearchState state(problem);
  std::vector<DroppedUnit> dropped;
  state.enterStarts(dropped);
  return state.parts();
}

SearchResult search(const Project& project, double seconds, int effort, int threads,
                    std::uint64_t seed = 1, bool clashPenalty = true) {
  SearchOptions options;
  options.seed = seed;
  options.clashPenalty = clashPenalty;
  options.enabled = true;
  options.seconds = seconds;
  options.effort = effort;
  options.threads = threads;
  const SearchProblem problem(project.image(), project.ids(), options, true);
  SearchLimits limits;
  limits.deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(seconds));
  return runSearch(problem, limits);
}

// What the checks before a search find on each school, and how long they take.
void diagnoseTable(const std::vector<School>& schools) {
  std::printf("%-24s %10s  %s\n", "checks", "ms", "findings (code severity need/capacity)");
  for (const School& school : schools) {
    BenchProject bench(school);
    const Project& project = bench.project;
    const auto started = std::chrono::steady_clock::now();
    const SearchProblem problem(project.image(), project.ids(), SearchOptions{}, true);
    const double built = 1000 * since(started);
    const std::vector<Finding> findings = runPreChecks(problem);
    const double ms = 1000 * since(started);
    std::printf("%-24s %10.2f (%.2f building) ", school.name.c_str(), ms, built);
    for (const Finding& f : findings)
      std::printf(" %s/%d/%d:%d/%d", findingName(f.code), static_cast<int>(f.severity), f.slot,
                  f.need, f.capacity);
    std::printf("\n");
  }
  std::fflush(stdout);
}

void qualityTable(const std::vector<School>& schools) {
  std::printf("%-24s %-8s %8s %10s %12s %10s %12s %12s %12s %8s\n", "school", "after", "pending",
              "class gaps", "teacher gaps", "teachers", "attempted/s", "evaluated/s", "accepted/s",
              "seconds");
  for (const School& school : schools) {
    BenchProject bench(school);
    Project& project = bench.project;
    const auto started = std::chrono::steady_clock::now();
    construct(project, 1);
    const double construction = since(started);
    const CostParts built = partsOf(project);
    int teachers = 0;
    for (int t = 1; t <= project.image().teacherCount; ++t)
      teachers += project.occupancy().teacherTotal(t) > 0 ? 1 : 0;
    std::printf("%-24s %-8s %8d %10s %12s %10d %12s %12s %12s %8.2f\n", school.name.c_str(),
                "build", built.unplacedHalfUnits, periods(built.classGapCells).c_str(),
                periods(built.teacherGapCells).c_str(), teachers, "-", "-", "-", construction);
    for (const double seconds : {1.0, 10.0}) {
      const SearchResult r = search(project, seconds, 3, 1);
      const double improve = std::max(r.stats.improveSeconds, 1e-9);
      std::printf(
          "%-24s %-8s %8d %10s %12s %10d %12.0f %12.0f %12.0f %8.2f\n", school.name.c_str(),
          (std::to_string(int(seconds)) + " s").c_str(), r.end.unplacedHalfUnits,
          periods(r.end.classGapCells).c_str(),
          (periods(r.end.teacherGapCells) + " (" + periods(r.teacherGapCellsUnavailable) + ")")
              .c_str(),
          teachers, r.stats.attempted / improve, r.stats.evaluated / improve,
          r.stats.accepted / improve, r.stats.completeSeconds + r.stats.improveSeconds);
    }
  }
}

// The known timetable made tight: each teacher is unavailable at most periods where the known
// timetable gives them no lesson, and may teach no more a day than it does on their fullest day.
// The known timetable still fits; construction, which never moves a placement, often gets stuck.
void tightenAroundKnownTimetable(Project& project, int blockedPercent, std::uint32_t seed) {
  std::uint32_t state = seed * 2654435761u + 1;
  auto percent = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 16) % 100);
  };
  TLoyiha& image = project.edit();
  const IdMaps& ids = project.ids();
  for (int t = 1; t <= image.teacherCount; ++t) {
    TUqituvchi& teacher = image.teachers[t];
    bool taught[kDays][kPeriods] = {};
    int perDay[kDays] = {};
    for (int n = 1; n <= image.placementCount; ++n) {
      const TJoy& p = image.placements[n];
      if (image.lessons[ids.lessonSlot(p.lessonId)].teacher1 != teacher.id) continue;
      taught[p.day - 1][p.period - 1] = true;
      ++perDay[p.day - 1];
    }
    for (int d = 0; d < kDays; ++d)
      for (int p = 0; p < kPeriods; ++p)
        if (!taught[d][p] && percent() < blockedPercent) teacher.grid[d][p] = 0;
    teacher.availableCount = static_cast<std::uint8_t>(countAvailable(teacher.grid));
    teacher.dailyMaximum = static_cast<std::uint8_t>(*std::max_element(perDay, perDay + kDays));
  }
  project.clearUnlockedPlacements();
}

// A school of 6-period days around a known timetable, tightened by `blockedPercent`.
void buildTightKnownTimetableSchool(Project& project, int classes, int days, std::uint32_t seed,
                                    int blockedPercent) {
  testing::KnownTimetableSchool shape;
  shape.classes = classes;
  shape.days = days;
  shape.periods = 6;
  shape.seed = seed;
  testing::buildKnownTimetableSchool(project, shape, /*keepPlacements=*/true);
  tightenAroundKnownTimetable(project, blockedPercent, seed);
}

void completionTable() {
  std::printf("\n%-32s %8s %14s %14s %10s\n", "known-timetable school", "pending", "complete ms",
              "pending after", "seconds");
  for (const int days : {5, 6})
    for (const int classes : {10, 20, 30})
      for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        BenchProject bench;
        Project& project = bench.project;
        buildTightKnownTimetableSchool(project, classes, days, seed, 60);
        construct(project, seed);
        const int pending = partsOf(project).unplacedHalfUnits;
        const SearchResult r = search(project, 10, 1, 1);
        std::printf("%-32s %8d %14.2f %14d %10.2f\n",
                    ("days " + std::to_string(days) + " classes " + std::to_string(classes) +
                     " seed " + std::to_string(seed))
                        .c_str(),
                    pending, 1000 * r.stats.completeSeconds, r.end.unplacedHalfUnits,
                    r.stats.completeSeconds + r.stats.improveSeconds);
        std::fflush(stdout);
      }
}

// Quality after a fixed iteration budget (effort 1, 2), the same on every machine.
void budgetTable(const School& school) {
  BenchProject bench(school);
  Project& project = bench.project;
  construct(project, 1);
  std::printf("\n%-24s %6s %12s %12s %12s %10s %12s %8s\n", "fixed budget", "effort", "iterations",
              "evaluated", "accepted", "class gaps", "teacher gaps", "seconds");
  for (const int effort : {1, 2}) {
    const SearchResult r = search(project, 600, effort, 1);
    std::printf("%-24s %6d %12lld %12lld %12lld %10s %12s %8.2f\n", school.name.c_str(), effort,
                static_cast<long long>(r.stats.attempted),
                static_cast<long long>(r.stats.evaluated), static_cast<long long>(r.stats.accepted),
                periods(r.end.classGapCells).c_str(), periods(r.end.teacherGapCells).c_str(),
                r.stats.completeSeconds + r.stats.improveSeconds);
  }
}

// Schools whose classes use every period (built around a known timetable, so complete ones
// exist): teacher gaps after a fixed budget with and without the stretches of swaps that may
// pass through clashes, over seeds 1..3.
void classFullTable() {
  std::printf("\n%-28s %8s %22s %22s %12s %12s\n", "class-full school", "pending",
              "teacher gaps (clashes)", "teacher gaps (none)", "eval/s", "eval/s none");
  for (const int classes : {10, 20, 30})
    for (std::uint32_t school = 1; school <= 2; ++school) {
      BenchProject bench;
      Project& project = bench.project;
      buildTightKnownTimetableSchool(project, classes, 5, school, 30);
      construct(project, school);
      std::string gaps[2];
      double rate[2] = {};
      int pending = 0;
      for (const bool penalty : {true, false})
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
          const SearchResult r = search(project, 600, 2, 1, seed, penalty);
          gaps[penalty ? 0 : 1] += periods(r.end.teacherGapCells) + (seed < 3 ? "/" : "");
          rate[penalty ? 0 : 1] += r.stats.evaluated / std::max(r.stats.improveSeconds, 1e-9) / 3;
          pending = std::max(pending, r.end.unplacedHalfUnits + r.end.classGapCells);
        }
      std::printf(
          "%-28s %8d %22s %22s %12.0f %12.0f\n",
          ("classes " + std::to_string(classes) + " school " + std::to_string(school)).c_str(),
          pending, gaps[0].c_str(), gaps[1].c_str(), rate[0], rate[1]);
      std::fflush(stdout);
    }
}

// The same budget over several seeds: one seed's result is as much luck as method, so a change
// to the moves is judged by the mean over seeds 1..5 (and the moves per second of all of them).
void seedsTable(const std::vector<School>& schools) {
  // Moves per second of the improvement's wall time, and per processor second of the whole
  // search (building, completing, improving): the second holds when other programs share the
  // machine.
  std::printf("\n%-24s %6s %28s %28s %12s %12s %10s\n", "seeds 1..5", "effort", "class gaps",
              "teacher gaps", "evaluated/s", "eval/cpu-s", "cpu s");
  for (const School& school : schools) {
    if (school.name == "table-limits") continue;
    BenchProject bench(school);
    Project& project = bench.project;
    construct(project, 1);
    for (const int effort : {1, 2}) {
      std::string classGaps, teacherGaps;
      double evaluated = 0, seconds = 0, processor = 0;
      for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const std::clock_t clock = std::clock();
        const SearchResult r = search(project, 600, effort, 1, seed);
        processor += static_cast<double>(std::clock() - clock) / CLOCKS_PER_SEC;
        classGaps += periods(r.end.classGapCells) + (seed < 5 ? "/" : "");
        teacherGaps += periods(r.end.teacherGapCells) + (seed < 5 ? "/" : "");
        evaluated += static_cast<double>(r.stats.evaluated);
        seconds += r.stats.improveSeconds;
      }
      std::printf("%-24s %6d %28s %28s %12.0f %12.0f %10.2f\n", school.name.c_str(), effort,
                  classGaps.c_str(), teacherGaps.c_str(), evaluated / std::max(seconds, 1e-9),
                  evaluated / std::max(processor, 1e-9), processor);
      std::fflush(stdout);
    }
  }
}

}  // namespace
}  // namespace jadvalon::bench

int main(int argc, char** argv) {
  const std::string part = argc > 1 ? argv[1] : "all";
  auto schools = jadvalon::bench::loadSchools();
  // A second argument keeps the schools whose name starts with one of its comma-separated
  // prefixes ("Shahar,generated").
  if (argc > 2) {
    const std::string prefixes = std::string(argv[2]) + ",";
    std::erase_if(schools, [&](const auto& school) {
      for (std::size_t at = 0, next; (next = prefixes.find(',', at)) != std::string::npos;
           at = next + 1)
        if (next > at && school.name.starts_with(prefixes.substr(at, next - at))) return false;
      return true;
    });
  }
  if (part == "write") {
    // The generated schools as example files, for timing and measuring the command line.
    for (const auto& school : schools) {
      if (std::filesystem::exists(school.name + ".nol")) continue;
      const auto bytes = jadvalon::encodeImage(*school.image, jadvalon::StoredForm::Plain);
      std::FILE* file = std::fopen((school.name + ".nol").c_str(), "wb");
      if (file == nullptr) return 1;
      std::fwrite(bytes.data(), 1, bytes.size(), file);
      std::fclose(file);
    }
    return 0;
  }
  if (part == "all" || part == "diagnose") jadvalon::bench::diagnoseTable(schools);
  if (part == "all" || part == "quality") jadvalon::bench::qualityTable(schools);
  if (part == "all" || part == "complete") jadvalon::bench::completionTable();
  if (part == "all" || part == "budget") jadvalon::bench::budgetTable(schools.front());
  if (part == "seeds") jadvalon::bench::seedsTable(schools);
  if (part == "full") jadvalon::bench::classFullTable();
  return 0;
}
