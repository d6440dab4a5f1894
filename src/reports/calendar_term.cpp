// Reading and checking the days a timetable calendar covers.
#include "reports/calendar_term.h"

#include <algorithm>
#include <cstdio>

#include "model/academic_year.h"
#include "model/serial_dates.h"

namespace jadvalon {

namespace {

// Only spaces, tabs, carriage returns and line feeds at the two ends are removed; blanks inside
// the text stay, so "01.09. 2026" still fails to parse.
std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Digits only, exactly `count` of them.
std::optional<int> number(std::string_view text, std::size_t count) {
  // The width is exact, so "09" reads as 9 but "9" is refused as a two-digit month. A sign or a
  // blank also gives nullopt, and with at most four digits the value cannot overflow.
  if (text.size() != count) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<int> dateOf(std::optional<int> year, std::optional<int> month,
                          std::optional<int> day) {
  // A part that failed to read makes the whole date nullopt. Years before 1900 are refused even
  // when isValidDate would accept them.
  if (!year || !month || !day) return std::nullopt;
  const CivilDate date{*year, *month, *day};
  if (*year < 1900 || !isValidDate(date)) return std::nullopt;
  return serialDay(date);
}

// Every separator ends a piece, so doubled or trailing separators give empty pieces: "a;;b;"
// yields "a", "", "b", "". An empty text yields one empty piece. Callers skip these pieces.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string twoDigits(int value) {
  char text[8];
  // Pads to two digits: 5 becomes "05".
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

bool CalendarTerm::isHoliday(int day) const {
  return std::any_of(holidays.begin(), holidays.end(),
                     [day](const DayRange& range) { return range.contains(day); });
}

// The first day is whatever parseAcademicYear reports. The last day is 31 May of the following
// calendar year, so "2026-2027" ends on 2027-05-31.
std::optional<CalendarTerm> defaultCalendarTerm(std::string_view academicYearText) {
  const auto year = parseAcademicYear(academicYearText);
  if (!year) return std::nullopt;
  CalendarTerm term;
  term.firstDay = year->firstDay;
  term.lastDay = serialDay({year->firstYear + 1, 5, 31});
  return term;
}

std::optional<int> parseCalendarDate(std::string_view text) {
  text = trimmed(text);
  // The shape is decided by where the separators sit before any digit is read. "1.9.2026" is eight
  // characters long and matches neither form.
  if (text.size() == 10 && text[4] == '-' && text[7] == '-')
    return dateOf(number(text.substr(0, 4), 4), number(text.substr(5, 2), 2),
                  number(text.substr(8, 2), 2));
  if (text.size() == 10 && text[2] == '.' && text[5] == '.')
    return dateOf(number(text.substr(6, 4), 4), number(text.substr(3, 2), 2),
                  number(text.substr(0, 2), 2));
  return std::nullopt;
}

std::string isoDateText(int day) {
  const CivilDate date = civilDate(day);
  return std::to_string(date.year) + "-" + twoDigits(date.month) + "-" + twoDigits(date.day);
}

std::string dottedDateText(int day) {
  const CivilDate date = civilDate(day);
  return twoDigits(date.day) + "." + twoDigits(date.month) + "." + std::to_string(date.year);
}

std::optional<DayRange> parseHolidayRange(std::string_view text) {
  text = trimmed(text);
  // ".." is tried first. A single '-' counts as the range mark only when there is no ".." and the
  // text has a dot, since ISO dates carry dashes of their own. So "2026-11-02..2026-11-08" and
  // "02.11.2026-08.11.2026" both parse, while "2026-11-02-2026-11-08" is read as one date and
  // fails.
  std::size_t dash = text.find("..");
  std::size_t width = 2;
  // "01.11.2026-08.11.2026": a dash between two dotted dates (an ISO date has dashes of its own).
  if (dash == std::string_view::npos && text.find('.') != std::string_view::npos) {
    dash = text.find('-');
    width = 1;
  }
  if (dash == std::string_view::npos) {
    const auto day = parseCalendarDate(text);
    if (!day) return std::nullopt;
    return DayRange{*day, *day};
  }
  const auto first = parseCalendarDate(text.substr(0, dash));
  const auto last = parseCalendarDate(text.substr(dash + width));
  // Equal ends make a one-day range; only a range whose end comes before its start is refused.
  if (!first || !last || *last < *first) return std::nullopt;
  return DayRange{*first, *last};
}

std::optional<std::vector<DayRange>> parseHolidays(std::string_view text, std::string& bad) {
  std::vector<DayRange> holidays;
  // Blank pieces from doubled separators or empty lines are skipped, so an empty text gives an
  // empty list rather than nullopt. The first unreadable piece stops the parse.
  for (const std::string_view piece : split(text, ";,\n")) {
    if (trimmed(piece).empty()) continue;
    const auto range = parseHolidayRange(piece);
    if (!range) {
      bad = std::string(trimmed(piece));
      return std::nullopt;
    }
    holidays.push_back(*range);
  }
  return holidays;
}

std::string holidaysText(const std::vector<DayRange>& holidays) {
  std::string text;
  for (const DayRange& range : holidays) {
    if (!text.empty()) text += "; ";
    text += dottedDateText(range.first);
    // A one-day range is written as a single date, and "-" is used between dotted dates, so
    // parseHolidays reads the text back.
    if (range.last != range.first) text += "-" + dottedDateText(range.last);
  }
  return text;
}

std::string termProblem(const CalendarTerm& term) {
  // The reversed term is checked first, so the length check only sees non-negative spans. A span
  // of exactly 366 days passes: 2026-09-01 to 2027-09-02 is accepted, and 2027-09-03 is not.
  if (term.lastDay < term.firstDay)
    return "the last day (" + isoDateText(term.lastDay) + ") comes before the first day (" +
           isoDateText(term.firstDay) + ")";
  if (term.lastDay - term.firstDay > CalendarTerm::kLongestDays)
    return "the term from " + isoDateText(term.firstDay) + " to " + isoDateText(term.lastDay) +
           " is longer than a year";
  return {};
}

}  // namespace jadvalon
