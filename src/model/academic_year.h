// The academic year as the school tab names it ("2026-2027"): from 1 September of the first
// year to 31 August of the next. Dates outside it are refused by the substitution checks.
#pragma once

#include <optional>
#include <string_view>

namespace jadvalon {

struct AcademicYear {
  int firstYear = 0;
  int firstDay = 0;  // day number (serial_dates.h) of 1 September of the first year
  int lastDay = 0;   // of 31 August of the next year
  bool contains(int serial) const { return serial >= firstDay && serial <= lastDay; }
};

// Reads the first "YYYY-YYYY" in the text: the second year must follow the first, written
// with four digits or two ("2026-27"); a slash, a dash of any length or blanks may stand
// between them, and words before or after are ignored ("O'quv yili: 2026-2027"). Anything else
// cannot be read: nullopt.
std::optional<AcademicYear> parseAcademicYear(std::string_view text);

}  // namespace jadvalon
