// Search benchmarks, printed as a table: for a generated 30-class school (doubles, halves,
// split groups, method days) and every bundled example, what construction leaves (pending,
// class gaps, teacher gaps in periods) and what 1 s and 10 s of search make of it, with moves
// attempted, evaluated and accepted per second on one core; then the completion time on
// schools built around a known complete timetable, and the quality after a fixed budget.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_school.h"
#include "generator/known_timetable_school.h"
#include "generator/run_control.h"
#include "generator/search_run.h"
#include "storage/stored_image.h"

namespace jadvalon::bench {
namespace {

struct School {
  std::string name;
  std::unique_ptr<TLoyiha> image;
};

std::vector<School> loadSchools() {
  std::vector<School> schools;
  {
    const LanguageTable texts;
    SilentPrompter prompter;
    Project project(texts, prompter);
    buildLargeSchool(project, 30);
    schools.push_back({"generated-30", std::make_unique<TLoyiha>(project.image())});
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

SearchResult search(const Project& project, double seconds, int effort, int threads) {
  SearchOptions options;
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

void qualityTable(const std::vector<School>& schools) {
  std::printf("%-24s %-8s %8s %10s %12s %10s %12s %12s %12s %8s\n", "school", "after", "pending",
              "class gaps", "teacher gaps", "teachers", "attempted/s", "evaluated/s", "accepted/s",
              "seconds");
  for (const School& school : schools) {
    const LanguageTable texts;
    SilentPrompter prompter;
    Project project(texts, prompter);
    project.replaceImage(*school.image);
    project.clearUnlockedPlacements();
    project.random().reseed(1);
    const auto started = std::chrono::steady_clock::now();
    RunControl run(project);
    GeneratorOptions options;
    run.start(options);
    run.runToEnd();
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

void completionTable() {
  std::printf("\n%-32s %8s %14s %14s %10s\n", "known-timetable school", "pending", "complete ms",
              "pending after", "seconds");
  for (const int classes : {10, 20, 30})
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      const LanguageTable texts;
      SilentPrompter prompter;
      Project project(texts, prompter);
      testing::KnownTimetableSchool shape;
      shape.classes = classes;
      shape.days = 6;
      shape.periods = 6;
      shape.seed = seed;
      testing::buildKnownTimetableSchool(project, shape);
      project.random().reseed(seed);
      RunControl run(project);
      run.start(GeneratorOptions{});
      run.runToEnd();
      const int pending = partsOf(project).unplacedHalfUnits;
      const SearchResult r = search(project, 10, 1, 1);
      std::printf("%-32s %8d %14.2f %14d %10.2f\n",
                  ("classes " + std::to_string(classes) + " seed " + std::to_string(seed)).c_str(),
                  pending, 1000 * r.stats.completeSeconds, r.end.unplacedHalfUnits,
                  r.stats.completeSeconds + r.stats.improveSeconds);
    }
}

// Quality after a fixed iteration budget (effort 1, 2), the same on every machine.
void budgetTable(const School& school) {
  const LanguageTable texts;
  SilentPrompter prompter;
  Project project(texts, prompter);
  project.replaceImage(*school.image);
  project.clearUnlockedPlacements();
  project.random().reseed(1);
  RunControl run(project);
  run.start(GeneratorOptions{});
  run.runToEnd();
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

}  // namespace
}  // namespace jadvalon::bench

int main() {
  const auto schools = jadvalon::bench::loadSchools();
  jadvalon::bench::qualityTable(schools);
  jadvalon::bench::completionTable();
  jadvalon::bench::budgetTable(schools.front());
  return 0;
}
