// A workbook as read from a spreadsheet file: sheets of rows of cells, each cell the text a
// person sees (a formula's cached value, a merged range's value in every cell it covers).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jadvalon {

struct WorkbookCell {
  std::string text;      // UTF-8, as shown; a number written the shortest way ("2.5", "12")
  bool numeric = false;  // the cell holds a number (then `number` is its value)
  double number = 0;
  bool date = false;  // the number is shown as a date or a time
};

struct WorkbookSheet {
  std::string name;
  // Row r (0-based) is spreadsheet row r + 1; empty rows stay as empty vectors, so that a
  // message can name the row the user sees.
  std::vector<std::vector<WorkbookCell>> rows;
  // Rows after the last one read: the reader stops at kMaxWorkbookRows.
  bool cut = false;
};

struct Workbook {
  std::vector<WorkbookSheet> sheets;
};

// Bounds that keep a huge or hostile file from taking the machine: no school needs more rows
// than its tables hold (5000 lessons), nor more columns than a sheet of the template has.
inline constexpr int kMaxWorkbookRows = 10000;
inline constexpr int kMaxWorkbookColumns = 64;
// Largest unpacked part of a workbook that is read (a zip bomb stops here).
inline constexpr unsigned long long kMaxWorkbookPartBytes = 200ull * 1024 * 1024;

// Why a file gave no workbook.
enum class WorkbookProblem {
  None,
  Unreadable,    // the file could not be read (detail: the system's reason)
  NotAWorkbook,  // neither an XLSX or ODS workbook nor CSV text
  Damaged,       // a zip that does not unpack, or a workbook whose parts are missing or broken
};

struct WorkbookRead {
  Workbook workbook;
  WorkbookProblem problem = WorkbookProblem::None;
  std::string detail;
  bool ok() const { return problem == WorkbookProblem::None; }
};

// Writes a number as a spreadsheet shows it by default: whole numbers without a point, others
// with as many digits as they need ("2.5", "0.1").
std::string numberText(double value);

// The text without the spaces, tabs and line breaks around it.
std::string_view trimmedText(std::string_view text);

// Puts `cell` at row r, column c (0-based) of the sheet, growing it; false beyond the bounds.
bool putCell(WorkbookSheet& sheet, int row, int column, WorkbookCell cell);

}  // namespace jadvalon
