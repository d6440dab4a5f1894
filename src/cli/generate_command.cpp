// jadvalon-cli generate FILE -o OUT [options]: runs the timetable generator to its end on a stored
// project, writes the result and prints what was achieved.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/search_report.h"
#include "generator/pre_checks.h"
#include "generator/run_control.h"
#include "generator/timetable_summary.h"
#include "i18n/language_table.h"
#include "model/hours.h"
#include "model/project.h"
#include "model/prompter.h"
#include "model/record_names.h"
#include "storage/atomic_file.h"
#include "storage/utf8_path.h"

namespace jadvalon::cli {
namespace {

// Printed whenever the remaining arguments do not reduce to exactly one input file with -o given.
// The search sub-options are nested under --search because parseSearch rejects them without it.
constexpr const char* kUsage =
    "usage: jadvalon-cli generate FILE -o OUT [--level 1|2|3] [--ignore-rooms] [--teacher-gaps] "
    "[--seed N] [--tiebreak first|random] [--trace FILE] [--clear-unlocked] [--json] "
    "[--search SECONDS [--effort 1|2|3] [--teacher-gap-weight W] [--break-doubles] [--threads N] "
    "[--repair [--max-moves N]]]";

// Everything the command line decided, filled by parse() before any file is opened.
struct GenerateRequest {
  std::filesystem::path input;
  std::filesystem::path output;
  GeneratorOptions options;
  // Kept apart from options.search.seed because it also reseeds the project's own random source;
  // nullopt leaves that source as loaded.
  std::optional<std::uint64_t> seed;
  // Empty means no trace was asked for; every trace step tests for emptiness.
  std::filesystem::path tracePath;
  bool clearUnlocked = false;
  bool json = false;
};

// A whole number within [low, high]; false (after the message) otherwise.
bool parseWhole(const std::string& option, const std::string& text, int low, int high, int& value) {
  // from_chars takes no leading '+' or spaces and must consume the whole text. So "3x" fails on
  // the end check, and "12" with range 1..3 fails on the range check, both with the same message.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
      value > high) {
    usageError(option + " must be a whole number from " + std::to_string(low) + " to " +
               std::to_string(high));
    return false;
  }
  return true;
}

// The search's options; false (after the message) when they are not usable.
bool parseSearch(Args& args, bool& missing, GenerateRequest& request) {
  // Every search option is taken out first, even when unused, so none is left behind to spoil the
  // single-positional check in parse(). A flag given without its value sets the shared `missing`.
  const auto seconds = takeOption(args, "--search", missing);
  const auto effort = takeOption(args, "--effort", missing);
  const auto weight = takeOption(args, "--teacher-gap-weight", missing);
  const auto threads = takeOption(args, "--threads", missing);
  const auto maxMoves = takeOption(args, "--max-moves", missing);
  SearchOptions& search = request.options.search;
  search.breakDoubles = takeFlag(args, "--break-doubles");
  search.repair = takeFlag(args, "--repair");
  // Without --search, any search sub-option is an error rather than silently ignored.
  if (!seconds) {
    if (effort || weight || threads || maxMoves || search.breakDoubles || search.repair) {
      usageError("the search options need --search SECONDS");
      return false;
    }
    return true;
  }
  search.enabled = true;
  double value = 0;
  const auto [end, error] =
      std::from_chars(seconds->data(), seconds->data() + seconds->size(), value);
  // The negated comparison also rejects a NaN, which fails every comparison. The upper limit is
  // 86400 seconds, although the message names only the lower bound.
  if (seconds->empty() || error != std::errc() || end != seconds->data() + seconds->size() ||
      !(value > 0) || value > 86400) {
    usageError("--search must be a number of seconds above 0");
    return false;
  }
  search.seconds = value;
  // Each optional value keeps the default already in SearchOptions when it is absent.
  if (effort && !parseWhole("--effort", *effort, 1, 3, search.effort)) return false;
  if (weight && !parseWhole("--teacher-gap-weight", *weight, 0, 9999, search.teacherGapWeight))
    return false;
  if (threads && !parseWhole("--threads", *threads, 1, 16, search.threads)) return false;
  // --max-moves is checked against --repair only after both have been taken, so their order on the
  // line does not matter.
  if (maxMoves) {
    if (!search.repair) {
      usageError("--max-moves needs --repair");
      return false;
    }
    if (!parseWhole("--max-moves", *maxMoves, 0, kMaxPlacements, search.maxMoves)) return false;
  }
  return true;
}

// Parses the arguments; false (after the message) when they are not usable.
bool parse(const Args& arguments, GenerateRequest& request) {
  // All options and flags are removed before the positional check. Whatever remains must be the
  // single input file, so any unknown option is left over and rejected.
  Args args = arguments;
  bool missing = false;
  const auto output = takeOption(args, "-o", missing);
  const auto level = takeOption(args, "--level", missing);
  const auto seed = takeOption(args, "--seed", missing);
  const auto tiebreak = takeOption(args, "--tiebreak", missing);
  const auto trace = takeOption(args, "--trace", missing);
  request.options.considerRooms = !takeFlag(args, "--ignore-rooms");
  request.options.teacherGaps = takeFlag(args, "--teacher-gaps");
  request.clearUnlocked = takeFlag(args, "--clear-unlocked");
  request.json = takeFlag(args, "--json");
  // Called before the `missing` test because it takes options too and may set `missing` itself.
  if (!parseSearch(args, missing, request)) return false;
  // A leftover starting with "-" is an unknown option, not a file name.
  if (missing || !output || args.size() != 1 || args[0].starts_with("-")) {
    usageError(kUsage);
    return false;
  }
  request.input = pathFromUtf8(args[0]);
  request.output = pathFromUtf8(*output);
  if (level) {
    if (*level != "1" && *level != "2" && *level != "3") {
      usageError("--level must be 1, 2 or 3");
      return false;
    }
    // The text is one of "1", "2" or "3", so subtracting '0' gives 1 to 3.
    request.options.level = (*level)[0] - '0';
  }
  if (seed) {
    std::uint64_t value = 0;
    // from_chars into an unsigned type rejects "-5", and values beyond 2^64-1 give an out-of-range
    // error.
    const auto [end, error] = std::from_chars(seed->data(), seed->data() + seed->size(), value);
    if (error != std::errc() || end != seed->data() + seed->size() || seed->empty()) {
      usageError("--seed must be a whole number");
      return false;
    }
    request.seed = value;
    request.options.search.seed = value;
  }
  if (tiebreak) {
    if (*tiebreak != "first" && *tiebreak != "random") {
      usageError("--tiebreak must be first or random");
      return false;
    }
    // Left at the GeneratorOptions default when --tiebreak is absent.
    request.options.tieBreak = *tiebreak == "first" ? TieBreak::First : TieBreak::Random;
  }
  if (trace) request.tracePath = pathFromUtf8(*trace);
  return true;
}

// A one-line progress bar, redrawn in place, for a terminal.
void drawProgress(const RunControl& run) {
  // Reads the run's counters on each call, so it can be called as often as runToEnd chooses.
  const int total = run.progressMaximum();
  const int done = run.progressPosition();
  constexpr int kWidth = 40;
  // Example: total 200 and done 50 give 50*40/200 = 10 '#' and 30 '.'. A total of 0 draws a full
  // bar instead of dividing by zero.
  const int filled = total > 0 ? done * kWidth / total : kWidth;
  // The leading '\r' returns to the start of the line, so each draw overwrites the last. flush
  // makes it appear at once.
  std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] "
            << done << "/" << total << " half-units, " << std::fixed << std::setprecision(1)
            << run.elapsedSeconds() << " s" << std::flush;
}

// The command line writes numbers as JSON does, with a point.
std::string hours(int halfUnits) { return formatHours(halfUnits, '.'); }

struct LessonNames {
  std::string className, subject, teacher;
};

// Builds a RecordNames over the current image and ids on every call. The slot indexes
// project.image().lessons directly, so it must be valid for that image.
LessonNames namesOf(const Project& project, int lessonSlot) {
  const RecordNames names(project.image(), project.ids(), "?");
  const TDars& lesson = project.image().lessons[lessonSlot];
  return {names.className(lesson.classId), names.lessonSubjects(lesson),
          names.lessonTeachers(lesson)};
}

// The lessons of the list as a JSON array.
std::string lessonsJson(const Project& project, const std::vector<UnplacedLesson>& lessons) {
  // A comma is written before every element except the first, so an empty list gives "[]".
  std::ostringstream out;
  out << "[";
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    const UnplacedLesson& u = lessons[i];
    const LessonNames names = namesOf(project, u.lessonSlot);
    out << (i ? "," : "") << "{\"lesson_id\":" << project.image().lessons[u.lessonSlot].id
        << ",\"class\":" << jsonString(names.className)
        << ",\"subject\":" << jsonString(names.subject)
        << ",\"teacher\":" << jsonString(names.teacher)
        << ",\"pending_half_units\":" << u.pendingHalfUnits
        << ",\"pending_hours\":" << hours(u.pendingHalfUnits) << "}";
  }
  return out.str() + "]";
}

// One indented line per lesson, with the same names as the JSON form.
void printLessons(const Project& project, const std::vector<UnplacedLesson>& lessons) {
  for (const UnplacedLesson& u : lessons) {
    const LessonNames names = namesOf(project, u.lessonSlot);
    std::cout << "  " << names.className << ", " << names.subject << ", " << names.teacher << ": "
              << hours(u.pendingHalfUnits) << " h pending\n";
  }
}

// `searchJson`, when not empty, is the search's object, added under the key "search".
void printSummary(const Project& project, const TimetableSummary& summary, int steps,
                  double seconds, bool json, const std::string& searchJson = {}) {
  // Everything is built in one string and written with a single output, so the JSON object reaches
  // stdout whole.
  if (json) {
    std::ostringstream out;
    out << "{\"total_half_units\":" << summary.totalHalfUnits
        << ",\"placed_half_units\":" << summary.placedHalfUnits
        << ",\"unplaced_lessons\":" << lessonsJson(project, summary.unplaced)
        << ",\"skipped_lessons\":" << lessonsJson(project, summary.skipped)
        << ",\"broken_placements\":[";
    // Broken placements are streamed as they are, unquoted, into a JSON array.
    for (std::size_t i = 0; i < summary.brokenPlacements.size(); ++i)
      out << (i ? "," : "") << summary.brokenPlacements[i];
    out << "],\"class_gaps\":" << summary.classGaps << ",\"teacher_gaps\":" << summary.teacherGaps
        << ",\"over_daily_max\":" << summary.overDailyMaximum << ",\"steps\":" << steps
        << ",\"seconds\":" << std::fixed << std::setprecision(3) << seconds;
    // searchJson is inserted verbatim, so it must already be a complete JSON object.
    if (!searchJson.empty()) out << ",\"search\":" << searchJson;
    out << "}\n";
    std::cout << out.str();
    return;
  }
  // Example: 150 of 200 half-units gives 75.0 %. An empty timetable counts as 100 % rather than
  // dividing by zero.
  const double share =
      summary.totalHalfUnits > 0 ? 100.0 * summary.placedHalfUnits / summary.totalHalfUnits : 100.0;
  std::cout << "Placed " << summary.placedHalfUnits << " of " << summary.totalHalfUnits
            << " half-units (" << std::fixed << std::setprecision(1) << share << " %) in " << steps
            << " steps, " << std::setprecision(2) << seconds << " s\n";
  std::cout << "Unplaced lessons: " << summary.unplaced.size() << "\n";
  printLessons(project, summary.unplaced);
  if (!summary.skipped.empty()) {
    std::cout << "Skipped lessons (they name a class, teacher or subject that does not exist): "
              << summary.skipped.size() << "\n";
    printLessons(project, summary.skipped);
  }
  if (!summary.brokenPlacements.empty()) {
    std::cout << "Placements that name no lesson or no valid slot, kept as they were: "
              << summary.brokenPlacements.size() << " (";
    for (std::size_t i = 0; i < summary.brokenPlacements.size(); ++i)
      std::cout << (i ? ", " : "") << summary.brokenPlacements[i];
    std::cout << ")\n";
  }
  std::cout << "Class gaps: " << summary.classGaps << "\n"
            << "Teacher gaps: " << summary.teacherGaps << "\n"
            << "Teachers over their daily maximum: " << summary.overDailyMaximum << "\n";
}

}  // namespace

// The order is parse, load, check the outputs, run, write the timetable, write the trace, then
// report. The exit status comes last, so a stopped run still writes and reports what it reached.
int runGenerate(const Args& arguments) {
  GenerateRequest request;
  if (!parse(arguments, request)) return kExitBadInput;
  const auto image = loadImageOrReport(request.input);
  if (!image) return kExitBadInput;
  // Every output is checked before the run: an hour's run must not end at a read-only file.
  if (!writableOrReport(request.output)) return kExitBadInput;
  if (!request.tracePath.empty() && !writableOrReport(request.tracePath)) return kExitBadInput;

  LanguageTable texts;
  loadMessageTexts(texts);
  StderrPrompter prompter;
  Project project(texts, prompter);
  project.replaceImage(*image);
  // Unlocked placements are cleared before the run starts, so the generator places those lessons
  // afresh.
  if (request.clearUnlocked) project.clearUnlockedPlacements();
  if (request.seed) project.random().reseed(*request.seed);

  RunControl run(project);
  // The trace is kept in memory and written after the timetable, which is what was asked for.
  std::string trace;
  // Each placement becomes one line "step day period kind lessonId room1 room2". For example, step
  // 7 placing lesson 12 on day 2, period 3, kind 0, rooms 5 and 0 gives "7 2 3 0 12 5 0".
  if (!request.tracePath.empty())
    run.setPlacementSink([&trace](int step, const TJoy& p) {
      trace += std::to_string(step) + ' ' + std::to_string(p.day) + ' ' + std::to_string(p.period) +
               ' ' + std::to_string(p.kind) + ' ' + std::to_string(p.lessonId) + ' ' +
               std::to_string(p.room1) + ' ' + std::to_string(p.room2) + '\n';
    });
  // The bar is drawn only on a terminal, so redirected stderr does not fill with '\r' redraws.
  const bool showProgress = isatty(STDERR_FILENO) != 0;
  run.start(request.options);
  // An empty std::function is passed when there is no terminal.
  run.runToEnd(showProgress ? std::function<void()>([&run] { drawProgress(run); })
                            : std::function<void()>());
  const double seconds = run.elapsedSeconds();
  // Ends the bar's line so later messages start on a fresh one.
  if (showProgress) std::cerr << "\n";

  // The timetable is written before the trace. A failed trace therefore still leaves the timetable
  // in place, and the error message says where it went.
  if (!writeImageOrReport(project.image(), request.output)) return kExitBadInput;
  if (!request.tracePath.empty()) {
    const WriteResult written = writeTextAtomically(request.tracePath, trace);
    if (!written.ok()) {
      // A trace that does not belong to this timetable would mislead: none is better.
      std::error_code ec;
      // The error_code overload keeps a failing removal from throwing.
      std::filesystem::remove(request.tracePath, ec);
      std::cerr << "jadvalon-cli: " << utf8FromPath(request.tracePath)
                << ": the trace cannot be written: " << written.detail
                << " (the timetable was written to " << utf8FromPath(request.output) << ")\n";
      return kExitBadInput;
    }
  }
  const TimetableSummary summary =
      summarizeTimetable(project.image(), project.ids(), project.occupancy());
  // Without a search result, the plain summary is all that is printed.
  const SearchResult* search = run.search().result();
  if (search == nullptr) {
    printSummary(project, summary, run.steps(), seconds, request.json);
  } else {
    // What the search found and, when something stays pending, why, in the interface language.
    LanguageTable language;
    // When no interface language can be read, the message texts loaded earlier are used instead.
    if (!loadInterfaceLanguage(language, "the search's messages are written in English",
                               "the search's messages"))
      language = texts;
    std::vector<Finding> findings;
    // The pre-checks run only when the search left half-units unplaced, to say why.
    if (search->end.unplacedHalfUnits > 0) findings = runPreChecks(*run.search().problem());
    // Construction time is whatever the completion and improvement phases did not use, clamped at
    // 0. Example: 10 s in all, 3 s completing and 5 s improving gives 2 s.
    const double construction =
        std::max(0.0, seconds - search->stats.completeSeconds - search->stats.improveSeconds);
    if (request.json) {
      std::string object = searchJson(language, project, *search, construction);
      // The findings are inserted just before the object's last character, its closing brace. So
      // {"a":1} becomes {"a":1,"findings":[...]}.
      object.insert(object.size() - 1,
                    ",\"findings\":" + findingsJson(language, project, findings));
      printSummary(project, summary, run.steps(), seconds, true, object);
    } else {
      printSummary(project, summary, run.steps(), seconds, false);
      printSearch(language, project, *search, construction, request.options.search.repair);
      if (!findings.empty()) printFindings(language, project, findings);
    }
  }
  // A stopped run overrides the placement-based status with 3, after the timetable and report have
  // been written.
  switch (run.end()) {
    case RunEnd::PlacementTableFull:
      std::cerr << "jadvalon-cli: the run stopped: the placement table is full (" << kMaxPlacements
                << " placements)\n";
      return kExitRunStopped;
    case RunEnd::LessonsChanged:
      std::cerr << "jadvalon-cli: the run stopped: the lessons changed while it ran\n";
      return kExitRunStopped;
    case RunEnd::Finished:
      break;
  }
  // Any unplaced or skipped lesson makes the result exit status 1.
  return summary.unplaced.empty() && summary.skipped.empty() ? kExitDone : kExitPending;
}

}  // namespace jadvalon::cli
