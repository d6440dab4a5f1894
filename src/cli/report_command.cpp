// jadvalon-cli report FILE --kind classes|teachers|rooms ... -o OUT: a class, teacher or room
// timetable written as an HTML page, an Excel workbook, a Word document, PDF pages, or one
// iCalendar file per entity.
#include <charconv>
#include <ctime>
#include <iostream>
#include <memory>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/pdf_output.h"
#include "i18n/language_files.h"
#include "model/project.h"
#include "model/text_codec.h"
#include "reports/calendar_files.h"
#include "reports/docx_report_writer.h"
#include "reports/html_report_writer.h"
#include "reports/ics_text.h"
#include "reports/report_builder.h"
#include "reports/xlsx_report_writer.h"
#include "storage/utf8_path.h"

namespace jadvalon::cli {
namespace {

// Printed when options are missing, lack a value, or leave anything other than exactly one FILE.
constexpr const char* kUsage =
    "usage: jadvalon-cli report FILE --kind classes|teachers|rooms [--select all|N,N,...] "
    "[--layout combined|separate] [--times] [--second] [--third] [--separate-column] "
    "[--short-first] [--short-second] [--short-third] [--approval] "
    "[--format html|xlsx|docx|pdf|ics] [--paper a4|a3] [--orientation portrait|landscape|auto] "
    "[--valid-from DATE] [--year-start DATE] [--year-end DATE] [--holiday FROM..TO]... -o OUT";

// "all" or comma-separated 1-based positions within 1..count; nullopt after printing why not.
std::optional<std::vector<int>> parseSelection(const std::string& text, int count,
                                               const std::string& what) {
  // The positions are kept in the order given, and duplicates are not removed: "3,3" yields {3,
  // 3}. With "all" and a count of 0, the result is an empty vector.
  std::vector<int> positions;
  if (text == "all") {
    for (int n = 1; n <= count; ++n) positions.push_back(n);
    return positions;
  }
  std::size_t start = 0;
  // The loop runs while start is at most the text's length, so a trailing comma or an empty text
  // produces one more, empty item, which the check below rejects. For example, "2," fails on its
  // second item "".
  while (start <= text.size()) {
    // find returns npos after the last comma. The min turns that into the text's length, so substr
    // takes the rest of the text and start moves past the end, which ends the loop.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    int position = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), position);
    // from_chars must use up the whole item. "3x", " 3" and "+3" are therefore rejected, as is a
    // number too large for int.
    if (item.empty() || error != std::errc() || end != item.data() + item.size()) {
      usageError("--select: \"" + item + "\" is not a position (use all or N,N,...)");
      return std::nullopt;
    }
    // Positions are 1-based against the count of the chosen kind. For example, with 12 classes,
    // "0" and "13" are both refused.
    if (position < 1 || position > count) {
      usageError("--select: " + what + " " + item + " does not exist (the project has " +
                 std::to_string(count) + ")");
      return std::nullopt;
    }
    positions.push_back(position);
    start = comma + 1;
  }
  return positions;
}

// The term of --format ics: the school's academic year unless the options name other days.
std::optional<CalendarTerm> calendarTermOrReport(const TLoyiha& image,
                                                 const std::optional<std::string>& start,
                                                 const std::optional<std::string>& end,
                                                 const std::vector<std::string>& holidays) {
  // The term starts from the dates in the school's academic-year text. When that text gives none,
  // the term is empty, with firstDay and lastDay both 0.
  const std::string yearText = loadText(image.header.academicYear);
  CalendarTerm term = defaultCalendarTerm(yearText).value_or(CalendarTerm{});
  // This is an error only when the year gives no dates and at least one of the two options is
  // absent. If both options are given, they replace the default entirely. If only one is given,
  // the other end comes from the academic year.
  if ((!start || !end) && term.firstDay == 0 && term.lastDay == 0) {
    usageError("the school's academic year \"" + yearText +
               "\" names no years (write it as 2026-2027 on the school tab), so give both "
               "--year-start and --year-end");
    return std::nullopt;
  }
  // The pairs let one loop parse both options. The pointer comparison below decides whether the
  // parsed day goes into firstDay or lastDay.
  const std::pair<const char*, const std::optional<std::string>*> days[] = {
      {"--year-start", &start}, {"--year-end", &end}};
  for (const auto& [name, value] : days) {
    if (!*value) continue;
    const auto day = parseCalendarDate(**value);
    if (!day) {
      usageError(std::string(name) + ": \"" + **value +
                 "\" is not a date (write 2026-09-01 or 01.09.2026)");
      return std::nullopt;
    }
    (value == &start ? term.firstDay : term.lastDay) = *day;
  }
  // Each --holiday is added in the order given. A single bad one stops the command.
  for (const std::string& text : holidays) {
    const auto range = parseHolidayRange(text);
    if (!range) {
      usageError("--holiday: \"" + text +
                 "\" is not a date or a range of dates (write 2026-11-02..2026-11-08)");
      return std::nullopt;
    }
    term.holidays.push_back(*range);
  }
  // termProblem is checked only after every option has been applied, so it judges the final
  // combination; a non-empty text means the term is refused.
  if (const std::string problem = termProblem(term); !problem.empty()) {
    usageError(problem);
    return std::nullopt;
  }
  return term;
}

// One .ics per entity: the named file for a single entity, else files named after the
// entities in the folder OUT.
int writeCalendars(const Project& project, const ReportOptions& options, const CalendarTerm& term,
                   const std::string& out) {
  // One timestamp, taken from the current time, is shared by every file written in this run.
  const CalendarFiles files(project, term, icsUtcStamp(std::time(nullptr)));
  const std::filesystem::path target = pathFromUtf8(out);
  std::error_code error;
  // The error_code form does not throw. A path that does not exist counts as not a folder and is
  // treated as the name of a single file.
  const bool folder = std::filesystem::is_directory(target, error);
  // Without a folder, exactly one entity must be selected. An empty selection, for example "all"
  // in a project with no rooms, is also refused here.
  if (!folder && options.selection.size() != 1)
    return usageError("-o " + out + ": with several calendars, name an existing folder");
  const CalendarExport done = folder
                                  ? files.writeToFolder(options.kind, options.selection, target)
                                  : files.writeToFile(options.kind, options.selection[0], target);
  // The files written and the entities left out are printed before the result is checked, so a
  // failure part-way still lists what was already written.
  for (const auto& file : done.files) std::cout << "wrote " << utf8FromPath(file) << "\n";
  for (const CalendarSkip& skip : done.skipped)
    std::cerr << "jadvalon-cli: " << skip.entity << ": left out, period " << skip.placement.period
              << " has no clock time (day " << skip.placement.day << "): " << skip.placement.lesson
              << "\n";
  std::cout << done.events << " events in " << done.files.size() << " calendar files\n";
  // done.failedFile names the file that could not be written; the message is returned through
  // usageError.
  if (!done.result.ok())
    return usageError(utf8FromPath(done.failedFile) + ": cannot be written: " + done.result.detail);
  return 0;
}

}  // namespace

// Each takeOption call removes its option from args. If any call sets missing, the command stops
// with kUsage at the check below.
int runReport(const Args& arguments) {
  Args args = arguments;
  bool missing = false;
  const auto kind = takeOption(args, "--kind", missing);
  const auto select = takeOption(args, "--select", missing);
  const auto layout = takeOption(args, "--layout", missing);
  const auto format = takeOption(args, "--format", missing);
  const auto out = takeOption(args, "-o", missing);
  const auto paper = takeOption(args, "--paper", missing);
  const auto orientation = takeOption(args, "--orientation", missing);
  const auto validFrom = takeOption(args, "--valid-from", missing);
  const auto yearStart = takeOption(args, "--year-start", missing);
  const auto yearEnd = takeOption(args, "--year-end", missing);
  std::vector<std::string> holidays;
  while (const auto holiday = takeOption(args, "--holiday", missing)) holidays.push_back(*holiday);
  ReportOptions options;
  options.times = takeFlag(args, "--times");
  options.secondColumn = takeFlag(args, "--second");
  options.thirdColumn = takeFlag(args, "--third");
  options.separateColumn = takeFlag(args, "--separate-column");
  options.shortFirst = takeFlag(args, "--short-first");
  options.shortSecond = takeFlag(args, "--short-second");
  options.shortThird = takeFlag(args, "--short-third");
  options.approval = takeFlag(args, "--approval");
  // Unknown options are never removed, so they stay in args and make its size differ from 1. That
  // ends in the usage text.
  if (missing || !kind || !out || args.size() != 1) return usageError(kUsage);
  if (*kind != "classes" && *kind != "teachers" && *kind != "rooms")
    return usageError("--kind must be classes, teachers or rooms");
  if (layout && *layout != "combined" && *layout != "separate")
    return usageError("--layout must be combined or separate");
  // Without --format, the report is written as HTML.
  const std::string fileFormat = format ? *format : "html";
  if (fileFormat != "html" && fileFormat != "xlsx" && fileFormat != "docx" && fileFormat != "pdf" &&
      fileFormat != "ics")
    return usageError("--format must be html, xlsx, docx, pdf or ics");
  // A build without PDF output refuses pdf before the project is loaded.
  if (fileFormat == "pdf" && !pdfAvailable())
    return usageError(
        "--format pdf: this jadvalon-cli was built without the Qt libraries, which draw the "
        "pages; write html, xlsx or docx, or use a build with the desktop program");
  if (paper && *paper != "a4" && *paper != "a3") return usageError("--paper must be a4 or a3");
  if (orientation && *orientation != "portrait" && *orientation != "landscape" &&
      *orientation != "auto")
    return usageError("--orientation must be portrait, landscape or auto");
  if (validFrom) options.validFrom = *validFrom;

  const auto image = loadImageOrReport(pathFromUtf8(args[0]));
  // Calendars of several entities go into a folder, which writing each file checks.
  std::error_code error;
  // A folder given as the target of an ics report skips the writability check here, because
  // writing each calendar file checks its own path.
  const bool intoFolder =
      fileFormat == "ics" && std::filesystem::is_directory(pathFromUtf8(*out), error);
  // The output is checked only after the image has loaded, so an unreadable project is reported on
  // its own. Both failures exit with kExitBadInput.
  if (image && !intoFolder && !writableOrReport(pathFromUtf8(*out))) return kExitBadInput;
  if (!image) return kExitBadInput;
  options.kind = *kind == "classes"    ? ReportKind::Classes
                 : *kind == "teachers" ? ReportKind::Teachers
                                       : ReportKind::Rooms;
  options.arrangement =
      layout && *layout == "separate" ? ReportArrangement::Separate : ReportArrangement::Combined;
  // The count of the chosen kind bounds --select; what names that kind in the error texts.
  const int count = options.kind == ReportKind::Classes    ? image->classCount
                    : options.kind == ReportKind::Teachers ? image->teacherCount
                                                           : image->roomCount;
  const std::string what = options.kind == ReportKind::Classes    ? "class"
                           : options.kind == ReportKind::Teachers ? "teacher"
                                                                  : "room";
  // Without --select, every entity of the kind is reported.
  const auto positions = parseSelection(select ? *select : "all", count, what);
  if (!positions) return kExitBadInput;
  options.selection = *positions;

  LanguageTable texts;
  // The headings come from the interface language, so a language that fails to load stops the
  // command before any file is written.
  if (!loadInterfaceLanguage(texts, "the report's headings come from it, so no report was written",
                             "the report"))
    return kExitBadInput;
  StderrPrompter prompter;
  // The Project is built around the loaded image so that the report builders and calendar files
  // can read it through the Project.
  Project project(texts, prompter);
  project.replaceImage(*image);
  // Day names follow the language, as they do when the desktop program loads one.
  applyDayNames(texts, project);

  // The --year-start, --year-end and --holiday options are read only in this branch; the other
  // formats accept them but do not use them.
  if (fileFormat == "ics") {
    const auto term = calendarTermOrReport(*image, yearStart, yearEnd, holidays);
    if (!term) return kExitBadInput;
    return writeCalendars(project, options, *term, *out);
  }
  const Report report = buildReport(project, options);
  // A PDF defaults to A4 paper with automatic orientation, and its failure is reported the same
  // way as the other writers'.
  if (fileFormat == "pdf") {
    const WriteResult written = writePdf(report, pathFromUtf8(*out), paper ? *paper : "a4",
                                         orientation ? *orientation : "auto");
    if (!written.ok()) return usageError(*out + ": cannot be written: " + written.detail);
    return 0;
  }
  // Only html, xlsx and docx can reach this point, because pdf and ics have returned and other
  // formats were refused earlier. Each of the three sets writer below.
  std::unique_ptr<ReportWriter> writer;
  if (fileFormat == "html") writer = std::make_unique<HtmlReportWriter>();
  // Word and Excel take the paper the pages would be printed on.
  const PageSetup setup =
      pageSetupFromWords(paper ? *paper : "a4", orientation ? *orientation : "auto");
  if (fileFormat == "xlsx") writer = std::make_unique<XlsxReportWriter>(setup);
  if (fileFormat == "docx") writer = std::make_unique<DocxReportWriter>(setup);
  const WriteResult written = writer->write(report, pathFromUtf8(*out));
  if (!written.ok()) return usageError(*out + ": cannot be written: " + written.detail);
  return 0;
}

}  // namespace jadvalon::cli
