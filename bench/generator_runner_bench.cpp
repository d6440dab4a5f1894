// A run driven from the board against the same run stepped back to back as jadvalon-cli does: the
// runner is started in an offscreen QApplication and the event loop runs until the run ends, so
// the figure holds the timer's wait between steps and the progress window's updates. Both runs
// use the same seed and must place the same lessons. Run the repetitions interleaved and read the
// medians:
//   build/<release>/bin/generator_runner_bench --benchmark_repetitions=5 \
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// Schools: the bundled examples in misollar/ beside the executable and the files named in
// JADVALON_BENCH_FILE (several separated by ':').
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ui_texts.h"
#include "board/generator_runner.h"
#include "generator/run_control.h"
#include "storage/stored_image.h"

namespace jadvalon::bench {
namespace {

constexpr std::uint64_t kSeed = 1;

double threadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

struct School {
  std::string name;
  std::unique_ptr<TLoyiha> image;
};

std::vector<School> loadSchools() {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && std::filesystem::is_directory(exe.parent_path() / "misollar"))
    for (const auto& entry : std::filesystem::directory_iterator(exe.parent_path() / "misollar"))
      if (entry.path().extension() == ".nol") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  if (const char* list = std::getenv("JADVALON_BENCH_FILE")) {
    const std::string paths = list;
    for (std::size_t start = 0; start <= paths.size();) {
      const std::size_t end = std::min(paths.find(':', start), paths.size());
      if (end > start) files.emplace_back(paths.substr(start, end - start));
      start = end + 1;
    }
  }
  std::vector<School> schools;
  for (const auto& file : files) {
    ReadResult read = readImageFile(file);
    if (read.ok())
      schools.push_back({file.stem().string(), std::move(read.image)});
    else
      std::fprintf(stderr, "generator_runner_bench: %s cannot be read\n", file.c_str());
  }
  return schools;
}

// A project holding a copy of a school, its timetable cleared, the tie-breaks seeded.
struct Bench {
  LanguageTable table;
  UiTexts texts{table};
  SilentPrompter prompter;
  Project project{table, prompter};

  void reset(const TLoyiha& image) {
    project.replaceImage(image);
    project.clearUnlockedPlacements();
    project.random().reseed(kSeed);
  }
  std::vector<TJoy> placements() const {
    const TLoyiha& image = project.image();
    return {&image.placements[1], &image.placements[1] + image.placementCount};
  }
};

GeneratorOptions optionsFor(int level) {
  GeneratorOptions options;
  options.level = level;
  return options;
}

// The core's run, back to back, as `jadvalon-cli generate --seed 1` performs it. Each step is
// timed on its own as well: on the board one step runs inside one timer tick of the window, so
// the longest step is how long the window can stall.
void direct(benchmark::State& state, const TLoyiha* image, int level) {
  Bench bench;
  for (auto _ : state) {
    state.PauseTiming();
    bench.reset(*image);
    RunControl run(bench.project);
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    run.start(optionsFor(level));
    auto stepStart = std::chrono::steady_clock::now();
    const double prepare = std::chrono::duration<double, std::milli>(stepStart - begin).count();
    double worst = 0;
    double worstCpu = 0;
    int worstStep = 0;
    std::vector<double> steps;
    double cpuStart = threadCpuMilliseconds();
    for (bool more = true; more;) {
      more = run.step();
      const auto now = std::chrono::steady_clock::now();
      const double cpuNow = threadCpuMilliseconds();
      const double ms = std::chrono::duration<double, std::milli>(now - stepStart).count();
      steps.push_back(ms);
      if (ms > worst) {
        worst = ms;
        worstStep = static_cast<int>(steps.size());
      }
      worstCpu = std::max(worstCpu, cpuNow - cpuStart);
      stepStart = now;
      cpuStart = cpuNow;
    }
    state.PauseTiming();
    std::sort(steps.begin(), steps.end());
    state.counters["steps"] = run.steps();
    state.counters["prepare_ms"] = prepare;
    state.counters["worst_step_ms"] = worst;
    state.counters["worst_step"] = worstStep;
    // The same on the thread's own clock: what the step costs, without the time other
    // processes held the core.
    state.counters["worst_step_cpu_ms"] = worstCpu;
    // The slowest steps but one in a hundred: a single slow step (another process took the
    // core) shows apart from steps that are slow by themselves.
    state.counters["p99_step_ms"] = steps.empty() ? 0.0 : steps[steps.size() * 99 / 100];
    state.counters["median_step_ms"] = steps.empty() ? 0.0 : steps[steps.size() / 2];
    state.ResumeTiming();
  }
}

// The same run from the board: one step per tick of the runner's timer.
void fromBoard(benchmark::State& state, const TLoyiha* image, int level) {
  Bench bench;
  std::vector<TJoy> expected;
  {
    bench.reset(*image);
    RunControl run(bench.project);
    run.start(optionsFor(level));
    run.runToEnd();
    expected = bench.placements();
  }
  for (auto _ : state) {
    state.PauseTiming();
    bench.reset(*image);
    GeneratorRunner runner(bench.project, bench.texts, nullptr);
    QEventLoop loop;
    QObject::connect(&runner, &GeneratorRunner::runEnded, &loop, &QEventLoop::quit);
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    runner.start(optionsFor(level));
    loop.exec();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.PauseTiming();
    const int steps = runner.runControl().steps();
    const std::vector<TJoy> placed = bench.placements();
    state.counters["steps"] = steps;
    state.counters["ms_per_step"] = steps > 0 ? 1000.0 * seconds / steps : 0.0;
    state.counters["same_placements"] =
        placed.size() == expected.size() &&
                (placed.empty() ||
                 std::memcmp(placed.data(), expected.data(), placed.size() * sizeof(TJoy)) == 0)
            ? 1
            : 0;
    state.ResumeTiming();
  }
}

void registerAll() {
  static std::vector<School> schools = loadSchools();
  for (const School& school : schools)
    for (const int level : {1, 3}) {
      const std::string suffix = "/" + school.name + "/level" + std::to_string(level);
      benchmark::RegisterBenchmark(("Direct" + suffix).c_str(), direct, school.image.get(), level)
          ->Iterations(1)
          ->Unit(benchmark::kSecond)
          ->UseRealTime();
      benchmark::RegisterBenchmark(("FromBoard" + suffix).c_str(), fromBoard, school.image.get(),
                                   level)
          ->Iterations(1)
          ->Unit(benchmark::kSecond)
          ->UseRealTime();
    }
}

}  // namespace
}  // namespace jadvalon::bench

int main(int argc, char** argv) {
  // No display is needed: the progress window is drawn offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  jadvalon::bench::registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
