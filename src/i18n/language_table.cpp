// The in-memory language table.
#include "i18n/language_table.h"

#include <utility>

#include "i18n/lines.h"

namespace jadvalon {

// An empty line of the language reads the fallback, except piece lines, which stay empty.
// Out-of-range numbers get a static empty string, so the returned reference stays valid.
const std::string& LanguageTable::line(int n) const {
  static const std::string empty;
  if (n < 1 || n > kLineCount) return empty;
  const auto index = static_cast<std::size_t>(n - 1);
  if (!lines_[index].empty() || lines::isPieceLine(n)) return lines_[index];
  return fallback_[index];
}

void LanguageTable::setLine(int n, std::string text) {
  // Numbers outside 1..800 are ignored.
  if (n < 1 || n > kLineCount) return;
  lines_[static_cast<std::size_t>(n - 1)] = std::move(text);
}

}  // namespace jadvalon
