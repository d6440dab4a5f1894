// The stretch of days a timetable's calendar events recur over: the first and last day of the
// school year, and the holidays on which no lesson is held. Days are serial day numbers
// (model/serial_dates.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jadvalon {

struct DayRange {
  int first = 0;
  int last = 0;
  bool contains(int day) const { return day >= first && day <= last; }
};

struct CalendarTerm {
  // Longest term accepted: a year and a day, so that a mistyped year ("2062") is caught
  // instead of writing decades of lessons.
  static constexpr int kLongestDays = 366;

  int firstDay = 0;
  int lastDay = 0;
  std::vector<DayRange> holidays;

  bool isHoliday(int day) const;
};

// 1 September to 31 May of the academic year named in the school's text ("2026-2027");
// nullopt when the text names no year.
std::optional<CalendarTerm> defaultCalendarTerm(std::string_view academicYearText);

// A date written "2026-09-01" or "01.09.2026"; nullopt for anything else or a date that
// does not exist.
std::optional<int> parseCalendarDate(std::string_view text);
std::string isoDateText(int day);     // "2026-09-01"
std::string dottedDateText(int day);  // "01.09.2026"

// Holidays as the user writes them: ranges "FROM..TO" or "FROM-TO" (with the dotted form) or
// single dates, separated by ';', ',' or new lines. On failure `bad` holds the piece that could
// not be read (a date that does not exist, or a range that ends before it starts).
std::optional<std::vector<DayRange>> parseHolidays(std::string_view text, std::string& bad);
std::optional<DayRange> parseHolidayRange(std::string_view text);
// The holidays written back in the dotted form, "02.11.2026-08.11.2026; 01.01.2027".
std::string holidaysText(const std::vector<DayRange>& holidays);

// Why the term cannot be used, in English for the command line; empty when it can.
std::string termProblem(const CalendarTerm& term);

}  // namespace jadvalon
