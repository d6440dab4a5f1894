// Report pages: the first page of the combined class timetable of every class of the largest
// bundled example (after a generator run) laid out and drawn as the preview draws it, the
// same again after an option changes, and the whole PDF; the separate layout's PDF beside it.
// Prints the median of several runs with its target. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/<release>/bin/pages_bench
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "bench_timing.h"
#include "generator/run_control.h"
#include "i18n/language_files.h"
#include "model/project.h"
#include "pages/page_painter.h"
#include "pages/pdf_report_writer.h"
#include "pages/report_paginator.h"
#include "pages/text_measure.h"
#include "reports/report_builder.h"
#include "storage/program_folder.h"
#include "storage/stored_image.h"

namespace jadvalon::bench {
namespace {

// Runs `work` the given number of times, timing each run on its own, and returns the median of
// those times, so a single run slowed by another process does not move the figure.
double medianMilliseconds(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    work();
    times.push_back(millisecondsSince(start));
  }
  return median(std::move(times));
}

// What the preview does after a change: the report, its pages, the first page on the screen.
void firstPage(const Project& project, const ReportOptions& options) {
  // Builds the report, lays it out on the default page setup and paints only page 0. The layout
  // must give at least one page.
  const Report report = buildReport(project, options);
  TextMeasure measure;
  const PagedReport paged = ReportPaginator(report, measure).layout(PageSetup{});
  // Converts points (72 per inch) to screen pixels (96 per inch): a page 595 points wide becomes
  // an image about 794 pixels wide.
  const double unitsPerPoint = 96.0 / 72.0;
  QImage image((paged.pages[0].size * unitsPerPoint).toSize(), QImage::Format_RGB32);
  QPainter painter(&image);
  PagePainter::paint(painter, paged.pages[0], unitsPerPoint);
}

}  // namespace
}  // namespace jadvalon::bench

int main(int argc, char** argv) {
  using namespace jadvalon;
  using namespace jadvalon::bench;
  QGuiApplication application(argc, argv);
  std::unique_ptr<TLoyiha> largest;
  // Keeps the example with the most classes. On equal counts, the first one found stays.
  for (const auto& entry : std::filesystem::directory_iterator(programFolder() / "misollar")) {
    ReadResult read = readImageFile(entry.path());
    if (read.ok() && (!largest || read.image->classCount > largest->classCount))
      largest = std::move(read.image);
  }
  if (!largest) {
    std::fprintf(stderr, "pages_bench: no example beside the program\n");
    return 1;
  }
  LanguageTable texts;
  LanguageFiles(ProgramFolder(programFolder()).languages()).load(1, texts);
  SilentPrompter prompter;
  Project project(texts, prompter);
  project.replaceImage(*largest);
  // Clearing the unlocked placements and reseeding with 1 makes the generator give the same
  // timetable on every run of this program, so the figures can be compared.
  project.clearUnlockedPlacements();
  project.random().reseed(1);
  RunControl run(project);
  run.start(GeneratorOptions{});
  run.runToEnd();

  ReportOptions options;
  options.kind = ReportKind::Classes;
  // Every class is selected, so the combined timetable spans the whole school.
  options.secondColumn = options.thirdColumn = options.times = options.approval = true;
  for (int c = 1; c <= project.image().classCount; ++c) options.selection.push_back(c);
  options.arrangement = ReportArrangement::Combined;
  // The copy differs in one option only, so the second first-page figure shows the cost of
  // rebuilding after a single change.
  ReportOptions changed = options;
  changed.shortSecond = true;

  std::printf("%d classes, %d placements\n", project.image().classCount,
              project.image().placementCount);
  const double model = medianMilliseconds(7, [&] { buildReport(project, options); });
  std::printf("combined, the report model alone: %.1f ms\n", model);
  // Built once outside the timed work, so the layout figures below hold pagination alone.
  const Report combined = buildReport(project, options);
  for (const PaperOrientation orientation :
       {PaperOrientation::Portrait, PaperOrientation::Landscape}) {
    std::size_t pages = 0;
    // Each run gets a new TextMeasure, as firstPage makes one, so the layout runs do not share a
    // measurer.
    const double layout = medianMilliseconds(7, [&] {
      TextMeasure measure;
      pages = ReportPaginator(combined, measure)
                  .layout(PageSetup{PaperSize::A4, orientation})
                  .pages.size();
    });
    std::printf("combined, page layout on A4 %s: %.1f ms, %zu pages\n",
                orientation == PaperOrientation::Portrait ? "portrait" : "landscape", layout,
                pages);
  }
  const double first = medianMilliseconds(7, [&] { firstPage(project, options); });
  std::printf("combined, first page in the preview: %.1f ms (target <= 300)\n", first);
  const double again = medianMilliseconds(7, [&] { firstPage(project, changed); });
  std::printf("combined, first page after an option changed: %.1f ms (target <= 300)\n", again);
  for (const ReportArrangement arrangement :
       {ReportArrangement::Combined, ReportArrangement::Separate}) {
    // Changes `options` itself, so it stays Separate after this loop; nothing later reads it.
    options.arrangement = arrangement;
    std::size_t bytes = 0;
    // Each of the 5 runs rebuilds the report as well, so the PDF figure holds model, layout and
    // writing; `bytes` keeps the size from the last run.
    const double pdf = medianMilliseconds(
        5, [&] { bytes = PdfReportWriter().render(buildReport(project, options)).size(); });
    std::printf("%s, whole PDF: %.1f ms, %zu bytes (target <= 3000)\n",
                arrangement == ReportArrangement::Combined ? "combined" : "separate", pdf, bytes);
  }
  return 0;
}
