// Fuzz target: the bytes as the start of a raw project image, stored and read back, then checked,
// printed as the three reports and handed to the generator for a few steps.
//
// The target stores the image itself, so mutations meet the read's validation rather than zlib's
// checksum. Byte i of the input replaces byte i of a base image (bytes past the image size are
// ignored); an empty input is the base itself. The base is the shipped village school (the
// smallest example) built from its description, with the first 40 generator steps placed (first
// of equal candidates, so it is the same in every process). Two header bytes the program never
// reads choose the options: `unused3` the report columns and layout, `unused1` the generator's.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "generator/generator_options.h"
#include "generator/run_control.h"
#include "generator/timetable_check.h"
#include "i18n/language_files.h"
#include "model/occupancy_index.h"
#include "model/project.h"
#include "model/prompter.h"
#include "model/text_codec.h"
#include "reports/html_report_writer.h"
#include "reports/report_builder.h"
#include "storage/file_bytes.h"
#include "storage/stored_image.h"
#include "tools/school_compiler/description_parser.h"
#include "tools/school_compiler/school_builder.h"

namespace {

using namespace jadvalon;

constexpr int kBaseSteps = 40;
constexpr int kGeneratorSteps = 3;

const TLoyiha& baseImage() {
  static const std::unique_ptr<TLoyiha> base = [] {
    const std::filesystem::path source = std::filesystem::path(JADVALON_SOURCE_DATA_DIR) /
                                         "sources" / "misollar" / "Qishloq_maktabi.school";
    const FileBytes file = readFileBytes(source);
    FUZZ_CHECK(file.bytes.has_value());
    const school::ParseResult parsed = school::parseSchoolDescription(*file.bytes, "base");
    FUZZ_CHECK(parsed.school.has_value());
    const LanguageTable texts;
    SilentPrompter prompter;
    Project project(texts, prompter);
    project.random().reseed(1);
    school::buildSchool(*parsed.school, project);
    RunControl run(project);
    GeneratorOptions options;
    options.tieBreak = TieBreak::First;
    run.start(options);
    for (int s = 0; s < kBaseSteps && run.step(); ++s) {
    }
    FUZZ_CHECK(project.image().placementCount > 0);
    auto image = std::make_unique<TLoyiha>();
    std::memcpy(image.get(), &project.image(), kImageSize);
    return image;
  }();
  return *base;
}

ReportOptions reportOptions(ReportKind kind, std::uint8_t flags, int count) {
  ReportOptions options;
  options.kind = kind;
  options.approval = (flags & 0x01) != 0;
  options.times = (flags & 0x02) != 0;
  options.secondColumn = (flags & 0x04) != 0;
  options.thirdColumn = (flags & 0x08) != 0;
  options.separateColumn = (flags & 0x10) != 0;
  options.shortFirst = (flags & 0x20) != 0;
  options.shortSecond = options.shortThird = (flags & 0x40) != 0;
  options.arrangement =
      (flags & 0x80) != 0 ? ReportArrangement::Separate : ReportArrangement::Combined;
  for (int position = 1; position <= count; ++position) options.selection.push_back(position);
  return options;
}

void checkReports(const Project& project) {
  const TLoyiha& image = project.image();
  const std::uint8_t flags = image.header.unused3;
  const Report classes = buildReport(
      project, reportOptions(ReportKind::Classes, flags, std::min<int>(image.classCount, 150)));
  buildReport(project,
              reportOptions(ReportKind::Teachers, flags, std::min<int>(image.teacherCount, 400)));
  buildReport(project,
              reportOptions(ReportKind::Rooms, flags, std::min<int>(image.roomCount, 200)));
  // The page says it is UTF-8; every text in it must be.
  FUZZ_CHECK(isValidUtf8(HtmlReportWriter::render(classes)));
}

bool sameClashes(const std::vector<Clash>& a, const std::vector<Clash>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].resource != b[i].resource || a[i].slot != b[i].slot || a[i].day != b[i].day ||
        a[i].period != b[i].period || a[i].half != b[i].half || a[i].placements != b[i].placements)
      return false;
  return true;
}

// The index the generator kept in step, placement by placement, must be the one a rebuild from
// the image makes.
void checkIndexInStep(const Project& project) {
  const TLoyiha& image = project.image();
  const OccupancyIndex& kept = project.occupancy();
  OccupancyIndex fresh;
  fresh.recomputePeriodsPerDay(image);
  fresh.rebuild(image, project.ids());
  for (int l = 1; l <= std::min<int>(image.lessonCount, kMaxLessons); ++l) {
    FUZZ_CHECK(kept.lessonPending(l) == fresh.lessonPending(l));
    FUZZ_CHECK(kept.lessonPlaced(l) == fresh.lessonPlaced(l));
  }
  // Lessons reach classes, teachers and rooms through the id maps, which hold live slots only.
  const int classes = std::min<int>(image.classCount, kMaxClasses);
  const int teachers = std::min<int>(image.teacherCount, kMaxTeacherSlots);
  const int rooms = std::min<int>(image.roomCount, kMaxRooms);
  for (int day = 1; day <= kDays; ++day)
    for (int period = 1; period <= kPeriods; ++period)
      for (int half = 1; half <= 2; ++half) {
        for (int c = 1; c <= classes; ++c)
          FUZZ_CHECK(kept.classAt(c, day, period, half) == fresh.classAt(c, day, period, half));
        for (int t = 1; t <= teachers; ++t)
          FUZZ_CHECK(kept.teacherAt(t, day, period, half) == fresh.teacherAt(t, day, period, half));
        for (int r = 1; r <= rooms; ++r)
          FUZZ_CHECK(kept.roomAt(r, day, period, half) == fresh.roomAt(r, day, period, half));
      }
  for (int c = 1; c <= classes; ++c) FUZZ_CHECK(kept.classPending(c) == fresh.classPending(c));
  for (int t = 1; t <= teachers; ++t) FUZZ_CHECK(kept.teacherPending(t) == fresh.teacherPending(t));
  FUZZ_CHECK(sameClashes(kept.clashes(), fresh.clashes()));
}

void runGenerator(Project& project) {
  const std::uint8_t flags = project.image().header.unused1;
  GeneratorOptions options;
  options.considerRooms = (flags & 0x01) == 0;
  options.teacherGaps = (flags & 0x02) != 0;
  options.level = 1 + (flags >> 2) % 3;
  options.tieBreak = TieBreak::First;
  RunControl run(project);
  run.start(options);
  for (int s = 0; s < kGeneratorSteps && run.step(); ++s) {
  }
  FUZZ_CHECK(run.placedHalfUnits() <= run.totalHalfUnits());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto image = std::make_unique<TLoyiha>();
  std::memcpy(image.get(), &baseImage(), kImageSize);
  std::memcpy(image.get(), data, std::min(size, kImageSize));

  const std::vector<std::uint8_t> stored = encodeImage(*image, StoredForm::Plain);
  FUZZ_CHECK(!stored.empty());
  const ReadResult read = decodeImage(stored, StoredForm::Plain);
  // A whole, intact stream fails only the limits of the tables and texts.
  FUZZ_CHECK(read.ok() == imageWithinLimits(*image));
  if (!read.ok()) {
    FUZZ_CHECK(read.error == ReadError::TablesOutOfRange);
    return 0;
  }
  // The read may mend record ids; what it gives must then be a fixed point of saving and reading.
  fuzz::checkStoredRoundTrip(*read.image, {StoredForm::Plain});

  SilentPrompter prompter;
  const LanguageTable& texts = fuzz::shippedTexts();
  Project project(texts, prompter);
  project.random().reseed(1);
  project.replaceImage(*read.image, "fuzz.jdn", "fuzz.jdn");
  // Day names follow the language, as they do when the program reads a file.
  applyDayNames(texts, project);

  const TimetableFaults faults =
      checkTimetable(project.image(), project.ids(), project.occupancy());
  // Merging the two week halves only ever joins clashes.
  FUZZ_CHECK(faults.mergedClashes.size() <= faults.clashes.size());
  checkReports(project);
  runGenerator(project);
  checkIndexInStep(project);
  // What the generator leaves must save and read back.
  fuzz::checkStoredRoundTrip(project.image(), {StoredForm::Plain});
  return 0;
}
