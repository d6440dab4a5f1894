// Reading the academic year from the school's own text.
#include "model/academic_year.h"

#include <string>

#include "model/serial_dates.h"

namespace jadvalon {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips what may stand between the two years: blanks, '-', '/', and the en and em dashes
// (UTF-8 E2 80 93 and E2 80 94). True when at least one separator (not only blanks) was seen.
std::size_t skipSeparator(std::string_view text, std::size_t at, bool& separated) {
  separated = false;
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ' || c == '\t') {
      ++at;
    } else if (c == '-' || c == '/') {
      separated = true;
      ++at;
    } else if (text.substr(at, 3) == "\xE2\x80\x93" || text.substr(at, 3) == "\xE2\x80\x94") {
      separated = true;
      at += 3;
    } else {
      break;
    }
  }
  return at;
}

// The run of digits starting at `at` (empty when there is none).
std::string_view digitsAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && isDigit(text[end])) ++end;
  return text.substr(at, end - at);
}

int numberOf(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::optional<AcademicYear> parseAcademicYear(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!isDigit(text[at]) || (at > 0 && isDigit(text[at - 1]))) continue;
    const std::string_view first = digitsAt(text, at);
    if (first.size() != 4) continue;
    bool separated = false;
    const std::size_t next = skipSeparator(text, at + first.size(), separated);
    const std::string_view second = digitsAt(text, next);
    if (!separated || (second.size() != 4 && second.size() != 2)) continue;
    const int year = numberOf(first);
    const int following = numberOf(second);
    const bool follows = second.size() == 4 ? following == year + 1 : following == (year + 1) % 100;
    if (year < 1900 || !follows) continue;
    return AcademicYear{year, serialDay({year, 9, 1}), serialDay({year + 1, 8, 31})};
  }
  return std::nullopt;
}

}  // namespace jadvalon
