// Occupancy index benchmarks on the largest bundled example (by lessons) with a full timetable
// from a level-1 run: a full rebuild, and adding, removing, moving and renumbering single
// placements, on the index alone and through the document (which also sends the events).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "generator/run_control.h"
#include "model/occupancy_index.h"
#include "model/project.h"
#include "storage/stored_image.h"

namespace jadvalon::bench {
namespace {

// The largest example with the timetable a generator run gives it, read once.
struct Timetabled {
  LanguageTable texts;
  SilentPrompter prompter;
  Project project{texts, prompter};
  std::string name;

  Timetabled() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    std::unique_ptr<TLoyiha> largest;
    if (!error && std::filesystem::is_directory(exe.parent_path() / "misollar"))
      for (const auto& entry :
           std::filesystem::directory_iterator(exe.parent_path() / "misollar")) {
        ReadResult read = readImageFile(entry.path());
        if (!read.ok()) continue;
        if (!largest || read.image->lessonCount > largest->lessonCount) {
          largest = std::move(read.image);
          name = entry.path().stem().string();
        }
      }
    if (!largest) return;
    project.replaceImage(*largest);
    project.clearUnlockedPlacements();
    project.random().reseed(1);
    RunControl run(project);
    run.start(GeneratorOptions{});
    run.runToEnd();
  }
};

Timetabled& school() {
  static Timetabled timetabled;
  return timetabled;
}

bool ready(benchmark::State& state) {
  if (school().project.image().placementCount > 0) return true;
  state.SkipWithError("no example school found in misollar/ beside the executable");
  return false;
}

// An index of its own, rebuilt for the image.
std::unique_ptr<OccupancyIndex> indexFor(const TLoyiha& image, const IdMaps& ids) {
  auto index = std::make_unique<OccupancyIndex>();
  index->rebuild(image, ids);
  return index;
}

void Rebuild(benchmark::State& state) {
  if (!ready(state)) return;
  const Project& project = school().project;
  auto index = std::make_unique<OccupancyIndex>();
  for (auto _ : state) {
    index->rebuild(project.image(), project.ids());
    benchmark::DoNotOptimize(index->classAt(1, 1, 1, 1));
  }
  state.counters["placements"] = project.image().placementCount;
  state.SetLabel(school().name);
}

// Takes a placement out and enters it again: two operations per iteration.
void RemoveAndAdd(benchmark::State& state) {
  if (!ready(state)) return;
  const Project& project = school().project;
  const auto index = indexFor(project.image(), project.ids());
  const int count = project.image().placementCount;
  int n = 0;
  for (auto _ : state) {
    n = n % count + 1;
    index->remove(n);
    index->add(project.image(), project.ids(), n);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

// Moves placements to another day and back in a copy of the image.
void Move(benchmark::State& state) {
  if (!ready(state)) return;
  const Project& project = school().project;
  auto image = std::make_unique<TLoyiha>(project.image());
  const auto index = indexFor(*image, project.ids());
  const int count = image->placementCount;
  int n = 0;
  for (auto _ : state) {
    n = n % count + 1;
    TJoy& placement = image->placements[n];
    placement.day = static_cast<std::uint8_t>(placement.day % kDays + 1);
    index->move(*image, project.ids(), n);
  }
  state.SetItemsProcessed(state.iterations());
}

// A deletion in the middle of the list: the placement is taken out and the last one renumbered
// into its place; then the list is put back as it was (remove, renumber back, add).
void RemoveAndRenumber(benchmark::State& state) {
  if (!ready(state)) return;
  const Project& project = school().project;
  const auto index = indexFor(project.image(), project.ids());
  const int count = project.image().placementCount;
  int n = 0;
  for (auto _ : state) {
    n = n % (count - 1) + 1;
    index->remove(n);
    index->renumber(count, n);
    index->renumber(n, count);
    index->add(project.image(), project.ids(), n);
  }
  state.SetItemsProcessed(state.iterations() * 4);
}

// The same through the document: delete a placement and append it again, with the events and
// the index kept in step.
void DocumentDeleteAndAppend(benchmark::State& state) {
  if (!ready(state)) return;
  Project& project = school().project;
  project.occupancy();
  std::mt19937 rng(3);
  int heard = 0;
  const Subscription listener = project.subscribe([&heard](const ChangeEvent&) { ++heard; });
  for (auto _ : state) {
    const int count = project.image().placementCount;
    const int n = std::uniform_int_distribution(1, count)(rng);
    const TJoy p = project.image().placements[n];
    project.deletePlacement(n);
    project.appendPlacement(p.day, p.period, p.kind, p.lessonId, p.room1, p.room2);
  }
  state.SetItemsProcessed(state.iterations() * 2);
  benchmark::DoNotOptimize(heard);
}

BENCHMARK(Rebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(RemoveAndAdd)->Unit(benchmark::kNanosecond);
BENCHMARK(Move)->Unit(benchmark::kNanosecond);
BENCHMARK(RemoveAndRenumber)->Unit(benchmark::kNanosecond);
BENCHMARK(DocumentDeleteAndAppend)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace jadvalon::bench

BENCHMARK_MAIN();
