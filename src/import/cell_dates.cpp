// Date formats of spreadsheet cells.
#include "import/cell_dates.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "model/serial_dates.h"

namespace jadvalon {

// Ids 14–22, 27–36, 45–47 and 50–58 count as dates or times; any other id does not.
bool isBuiltInDateFormat(int id) {
  return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
         (id >= 50 && id <= 58);
}

// A quote toggles quoted text, and bracket counts nesting; for example "0\"d\"" and "[Red]0" both
// give false, because their d lies inside quotes or brackets.
bool isDateFormatCode(std::string_view code) {
  bool quoted = false;
  int bracket = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (quoted) {
      quoted = c != '"';
      continue;
    }
    if (c == '"') {
      quoted = true;
    } else if (c == '\\' || c == '_' || c == '*') {
      // Skips the escaped character, so "\d" shows a literal d and is not a day part.
      ++i;  // the next character is shown as it is
    } else if (c == '[') {
      ++bracket;
    } else if (c == ']') {
      if (bracket > 0) --bracket;
    } else if (bracket == 0) {
      const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == 'd' || lower == 'm' || lower == 'y' || lower == 'h' || lower == 's') return true;
    }
  }
  return false;
}

std::string serialDateText(double serial) {
  // NaN, infinities and serials outside this range give empty text; floor drops the time of day,
  // so 45000.75 and 45000 give the same day.
  if (!std::isfinite(serial) || serial < -700000 || serial > 3000000) return {};
  const CivilDate date = civilDate(static_cast<int>(std::floor(serial)));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day, date.month, date.year);
  return buffer;
}

}  // namespace jadvalon
