// Splitting CSV text into rows and fields.
#include "import/csv_reader.h"

#include "model/text_codec.h"

namespace jadvalon {

// Counts only up to the first line break outside quotes; a quoted field's separators and line
// breaks are not counted. For "a;b;c,d" two semicolons beat one comma and give ';'. A tab must
// outnumber both others, and a tie between semicolons and commas gives ','.
char CsvReader::detectSeparator(std::string_view text) {
  int semicolons = 0, commas = 0, tabs = 0;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    semicolons += c == ';';
    commas += c == ',';
    tabs += c == '\t';
  }
  if (tabs > semicolons && tabs > commas) return '\t';
  return semicolons > commas ? ';' : ',';
}

WorkbookRead CsvReader::read() {
  WorkbookRead result;
  // The NUL check runs on the raw bytes, before any decoding.
  if (bytes_.find('\0') != std::string_view::npos) {
    result.problem = WorkbookProblem::NotAWorkbook;
    return result;
  }
  // UTF-8 (with or without its mark); text saved by an older program is read as Windows-1251.
  std::string text;
  std::string_view utf8 = bytes_;
  // The mark is stripped only for the UTF-8 path; the Windows-1251 fallback converts the whole of
  // bytes_.
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  if (isValidUtf8(utf8))
    text.assign(utf8);
  else
    text = cp1251ToUtf8(bytes_);

  const char separator = detectSeparator(text);
  WorkbookSheet sheet;
  sheet.name = sheetName_;
  std::string field;
  int row = 0, column = 0;
  bool quoted = false;
  bool wasQuoted = false;
  // An empty field stores no cell but still moves to the next column, so "a,,b" puts b in the
  // third column.
  auto endField = [&] {
    if (!field.empty()) putCell(sheet, row, column, WorkbookCell{std::move(field)});
    field.clear();
    wasQuoted = false;
    ++column;
  };
  auto endRow = [&] {
    endField();
    ++row;
    column = 0;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    // A quote opens a quoted field only at its start; wasQuoted stops a quote straight after an
    // empty quoted field ("") from opening a second one.
    if (c == '"' && field.empty() && !wasQuoted) {
      quoted = wasQuoted = true;
    } else if (c == separator) {
      endField();
    } else if (c == '\r' || c == '\n') {
      // CR LF ends one row; a lone CR or LF also ends a row.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRow();
      // Reading stops at the row limit; cut is set only when text remains after the last row read.
      if (row >= kMaxWorkbookRows) {
        sheet.cut = i + 1 < text.size();
        break;
      }
    } else {
      // A quote inside an unquoted field, or text after a closing quote, is kept as it is.
      field += c;
    }
  }
  // Ends a last line that has no line break; column > 0 keeps a last line such as "a," whose final
  // field is empty, while text ending in a line break adds no empty row.
  if (row < kMaxWorkbookRows && (!field.empty() || column > 0)) endRow();
  result.workbook.sheets.push_back(std::move(sheet));
  return result;
}

}  // namespace jadvalon
