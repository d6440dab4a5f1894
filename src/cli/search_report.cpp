// Printing a search's result and the pre-check findings.
#include "cli/search_report.h"

#include <iomanip>
#include <iostream>
#include <sstream>

#include "cli/cli_support.h"
#include "generator/search_texts.h"
#include "i18n/lines.h"
#include "model/hours.h"

namespace jadvalon::cli {
namespace {

// Gives the stable English code used in JSON. The return after the switch covers a value outside
// the enumerators.
const char* severityName(FindingSeverity severity) {
  switch (severity) {
    case FindingSeverity::Error:
      return "error";
    case FindingSeverity::Warning:
      return "warning";
    case FindingSeverity::Note:
      return "note";
  }
  return "error";
}

// Gives the JSON code for what a finding is about; a value outside the enumerators falls back to
// "rooms".
const char* subjectName(FindingSubject subject) {
  switch (subject) {
    case FindingSubject::Teacher:
      return "teacher";
    case FindingSubject::Class:
      return "class";
    case FindingSubject::Lesson:
      return "lesson";
    case FindingSubject::Rooms:
      return "rooms";
  }
  return "rooms";
}

// Gives the JSON code for why a placement was taken off; a value outside the enumerators falls
// back to "clash".
const char* reasonName(DropReason reason) {
  switch (reason) {
    case DropReason::Clash:
      return "clash";
    case DropReason::Unavailable:
      return "unavailable";
    case DropReason::DailyMaximum:
      return "daily_maximum";
    case DropReason::NoRoom:
      return "no_room";
    case DropReason::OverLoad:
      return "over_load";
  }
  return "clash";
}

// f.slot is a slot in the table that matches f.subject, and it is turned into that record's stored
// id. A Rooms finding has no single subject and gets id 0.
int subjectId(const Project& project, const Finding& f) {
  const TLoyiha& image = project.image();
  switch (f.subject) {
    case FindingSubject::Teacher:
      return image.teachers[f.slot].id;
    case FindingSubject::Class:
      return image.classes[f.slot].id;
    case FindingSubject::Lesson:
      return image.lessons[f.slot].id;
    case FindingSubject::Rooms:
      break;
  }
  return 0;
}

// Writes day, period and kind as numbers; the int casts keep them from printing as characters.
std::string placementJson(const TJoy& p) {
  std::ostringstream out;
  out << "{\"day\":" << int(p.day) << ",\"period\":" << int(p.period) << ",\"kind\":" << int(p.kind)
      << "}";
  return out.str();
}

}  // namespace

// The separator is always '.', whatever the language, because searchJson writes these strings
// unquoted as JSON numbers. Half-cells become periods, for example 7 becomes "3.5".
std::string periods(int halfCells) { return formatHours(halfCells, '.'); }

// Each finding becomes one object. Its check is "P" followed by checkNumber, and its slot lists
// are turned into stored ids. Only the "text" field depends on the interface language.
std::string findingsJson(const LanguageTable& texts, const Project& project,
                         const std::vector<Finding>& findings) {
  std::ostringstream out;
  out << "[";
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Finding& f = findings[i];
    out << (i ? "," : "") << "{\"check\":\"P" << checkNumber(f.code) << "\",\"code\":\""
        << findingName(f.code) << "\",\"severity\":\"" << severityName(f.severity)
        << "\",\"subject\":\"" << subjectName(f.subject) << "\",\"id\":" << subjectId(project, f)
        << ",\"need\":" << f.need << ",\"capacity\":" << f.capacity << ",\"day\":" << f.day
        << ",\"lesson_ids\":[";
    for (std::size_t k = 0; k < f.lessons.size(); ++k)
      out << (k ? "," : "") << project.image().lessons[f.lessons[k]].id;
    out << "],\"room_ids\":[";
    for (std::size_t k = 0; k < f.rooms.size(); ++k)
      out << (k ? "," : "") << project.image().rooms[f.rooms[k]].id;
    out << "],\"class_ids\":[";
    for (std::size_t k = 0; k < f.classes.size(); ++k)
      out << (k ? "," : "") << project.image().classes[f.classes[k]].id;
    // The text is the same sentence printFindings prints, escaped with jsonString.
    out << "],\"text\":" << jsonString(findingText(texts, project, f)) << "}";
  }
  return out.str() + "]";
}

void printFindings(const LanguageTable& texts, const Project& project,
                   const std::vector<Finding>& findings) {
  // The "none found" line is printed only for an empty list; otherwise each finding prints its own
  // line.
  if (findings.empty()) std::cout << texts.line(lines::kFindingsNone) << "\n";
  for (const Finding& f : findings) std::cout << findingText(texts, project, f) << "\n";
}

// std::fixed with 3 decimals affects only the floating-point seconds. The gap values are strings
// from periods() and the counts are integers, so neither changes.
std::string searchJson(const LanguageTable& texts, const Project& project, const SearchResult& r,
                       double constructionSeconds) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(3);
  out << "{\"seed\":" << r.seed << ",\"pending_half_units\":" << r.end.unplacedHalfUnits
      << ",\"class_gaps\":" << periods(r.end.classGapCells)
      << ",\"teacher_gaps\":" << periods(r.end.teacherGapCells)
      << ",\"teacher_gaps_unavailable\":" << periods(r.teacherGapCellsUnavailable)
      << ",\"broken_doubles\":" << r.end.brokenDoubles
      << ",\"start\":{\"pending_half_units\":" << r.start.unplacedHalfUnits
      << ",\"class_gaps\":" << periods(r.start.classGapCells)
      << ",\"teacher_gaps\":" << periods(r.start.teacherGapCells) << "}"
      << ",\"iteration_budget\":" << r.stats.iterationBudget
      << ",\"moves_attempted\":" << r.stats.attempted
      << ",\"moves_evaluated\":" << r.stats.evaluated << ",\"moves_accepted\":" << r.stats.accepted
      << ",\"stopped_by_time\":" << (r.stats.stoppedByTime ? "true" : "false")
      << ",\"seconds_construction\":" << constructionSeconds
      << ",\"seconds_complete\":" << r.stats.completeSeconds
      << ",\"seconds_improve\":" << r.stats.improveSeconds << ",\"dropped\":[";
  // For each placement that was taken off, the object gives where it was, a stable reason code and
  // the localized sentence.
  for (std::size_t i = 0; i < r.dropped.size(); ++i)
    out << (i ? "," : "") << "{\"lesson_id\":" << r.dropped[i].placement.lessonId
        << ",\"at\":" << placementJson(r.dropped[i].placement) << ",\"reason\":\""
        << reasonName(r.dropped[i].reason)
        << "\",\"text\":" << jsonString(droppedText(texts, project, r.dropped[i])) << "}";
  out << "],\"moved_placements\":" << r.movedPlacements << ",\"moved\":[";
  for (std::size_t i = 0; i < r.moved.size(); ++i)
    out << (i ? "," : "") << "{\"lesson_id\":" << r.moved[i].from.lessonId
        << ",\"from\":" << placementJson(r.moved[i].from)
        << ",\"to\":" << (r.moved[i].to.day == 0 ? "null" : placementJson(r.moved[i].to)) << "}";
  out << "]}";
  return out.str();
}

// Seconds print with 2 decimals. Pending half-units and gaps are shown as start -> end pairs.
void printSearch(const LanguageTable& texts, const Project& project, const SearchResult& r,
                 double constructionSeconds, bool repair) {
  std::cout << std::fixed << std::setprecision(2);
  std::cout << "Search (seed " << r.seed << "): pending " << r.start.unplacedHalfUnits << " -> "
            << r.end.unplacedHalfUnits << " half-units, class gaps "
            << periods(r.start.classGapCells) << " -> " << periods(r.end.classGapCells)
            << " periods, teacher gaps " << periods(r.start.teacherGapCells) << " -> "
            << periods(r.end.teacherGapCells) << " periods";
  // The share of teacher gaps at periods the teacher is unavailable is added only when it is above
  // zero.
  if (r.teacherGapCellsUnavailable > 0)
    std::cout << " (" << periods(r.teacherGapCellsUnavailable)
              << " of them at periods the teacher is not available)";
  std::cout << ", broken doubles " << r.end.brokenDoubles << "\n";
  std::cout << "Moves: " << r.stats.attempted << " attempted, " << r.stats.evaluated
            << " evaluated, " << r.stats.accepted << " accepted"
            << (r.stats.stoppedByTime ? " (the time limit ended the search)" : "") << "\n";
  std::cout << "Seconds: construction " << constructionSeconds << ", completion "
            << r.stats.completeSeconds << ", improvement " << r.stats.improveSeconds << "\n";
  for (const DroppedPlacement& d : r.dropped) std::cout << droppedText(texts, project, d) << "\n";
  // Which lessons a repair moved; a fresh search moves most of them, so it only counts them.
  std::cout << "Moved placements: " << r.movedPlacements << "\n";
  // Outside a repair, only the count of moved placements is printed.
  if (!repair) return;
  for (const MovedPlacement& m : r.moved) std::cout << movedText(texts, project, m) << "\n";
}

}  // namespace jadvalon::cli
