// Helpers shared by the workbook readers.
#include "import/workbook.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace jadvalon {

std::string numberText(double value) {
  // NaN and infinities give empty text.
  if (!std::isfinite(value)) return {};
  // Whole numbers below 1e15 in size are printed without a point: 12.0 gives "12" and -3.0 gives
  // "-3".
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
  }
  // The shortest of 15 to 17 digits that reads back as the same number.
  char buffer[40];
  // The loop tries 15, 16 and 17 significant digits and stops at the first that reads back
  // exactly. 0.1 stops at 15 as "0.1", and when none matches the 17-digit form is kept.
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  return buffer;
}

std::string_view trimmedText(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text made only of spaces, tabs and line breaks gives an empty view.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

bool putCell(WorkbookSheet& sheet, int row, int column, WorkbookCell cell) {
  if (row < 0 || row >= kMaxWorkbookRows || column < 0 || column >= kMaxWorkbookColumns)
    return false;
  const auto r = static_cast<std::size_t>(row);
  const auto c = static_cast<std::size_t>(column);
  // Missing rows and cells before the target are added empty, so every index keeps matching its
  // position in the spreadsheet.
  if (sheet.rows.size() <= r) sheet.rows.resize(r + 1);
  auto& cells = sheet.rows[r];
  if (cells.size() <= c) cells.resize(c + 1);
  cells[c] = std::move(cell);
  return true;
}

}  // namespace jadvalon
