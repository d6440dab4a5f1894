// The parts of an .xlsx workbook read with pugixml.
#include "import/xlsx_reader.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <pugixml.hpp>

#include "import/cell_dates.h"
#include "import/xml_names.h"

namespace jadvalon {
namespace {

// The presence of this part alone is what recognises marks as an XLSX workbook.
constexpr const char* kWorkbookPart = "xl/workbook.xml";

// parse_ws_pcdata keeps whitespace-only text, so a cell holding only spaces keeps them.
bool parse(const std::string& bytes, pugi::xml_document& document) {
  return document
             .load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata)
             .status == pugi::status_ok;
}

// All text of <t> elements below the node, leaving out phonetic runs (<rPh>).
void appendText(const pugi::xml_node& node, std::string& text) {
  // Rich text runs (<r><t>) are reached by recursion, and rPh is skipped so that phonetic guides
  // never enter the text.
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (isElement(child, "rPh")) continue;
    if (isElement(child, "t"))
      text += child.text().get();
    else if (child.type() == pugi::node_element)
      appendText(child, text);
  }
}

// "B12" as 0-based column 1, row 11; false for anything else.
bool parseReference(std::string_view ref, int& column, int& row) {
  // At most four letters are read: "B12" gives column 1, row 11, and "AA1" gives c = 1*26+1 = 27,
  // which is column 26.
  std::size_t i = 0;
  long long c = 0;
  while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])) && i < 4)
    c = c * 26 + (std::toupper(static_cast<unsigned char>(ref[i++])) - 'A' + 1);
  // A reference with no letters, or with nothing after them, is rejected. A fifth letter is left
  // for the digit loop, which then rejects it.
  if (i == 0 || i == ref.size()) return false;
  long long r = 0;
  for (; i < ref.size(); ++i) {
    // The check before each digit keeps r bounded, so a very long row number fails instead of
    // overflowing.
    if (!std::isdigit(static_cast<unsigned char>(ref[i])) || r > 10'000'000) return false;
    r = r * 10 + (ref[i] - '0');
  }
  // Row 0 is not a spreadsheet row.
  if (r < 1) return false;
  column = static_cast<int>(c - 1);
  row = static_cast<int>(r - 1);
  return true;
}

// Which cell formats (by their index in cellXfs) show a number as a date or a time.
std::vector<bool> dateStyles(const ZipArchive& archive, bool& damaged) {
  // When the styles part is missing or broken, the vector stays empty and no cell is taken as a
  // date.
  std::vector<bool> styles;
  const auto bytes = archive.read("xl/styles.xml", kMaxWorkbookPartBytes, damaged);
  pugi::xml_document document;
  if (!bytes || !parse(*bytes, document)) return styles;
  const pugi::xml_node sheet = document.document_element();
  // A custom format's code decides whether its id is a date format. Ids without a custom format
  // are judged as built-in formats.
  std::map<int, bool> custom;
  for (pugi::xml_node f : childElement(sheet, "numFmts").children())
    if (isElement(f, "numFmt"))
      custom[attributeNamed(f, "numFmtId").as_int()] =
          isDateFormatCode(attributeNamed(f, "formatCode").value());
  // A style's position in cellXfs is the index that a cell's s attribute refers to.
  for (pugi::xml_node xf : childElement(sheet, "cellXfs").children()) {
    if (!isElement(xf, "xf")) continue;
    const int id = attributeNamed(xf, "numFmtId").as_int();
    const auto found = custom.find(id);
    styles.push_back(found != custom.end() ? found->second : isBuiltInDateFormat(id));
  }
  return styles;
}

// The position of each si element is the index that "s" cells refer to. A missing part leaves
// every such cell empty.
std::vector<std::string> sharedStrings(const ZipArchive& archive, bool& damaged) {
  std::vector<std::string> strings;
  const auto bytes = archive.read("xl/sharedStrings.xml", kMaxWorkbookPartBytes, damaged);
  pugi::xml_document document;
  if (!bytes || !parse(*bytes, document)) return strings;
  for (pugi::xml_node si : document.document_element().children()) {
    if (!isElement(si, "si")) continue;
    std::string text;
    appendText(si, text);
    strings.push_back(std::move(text));
  }
  return strings;
}

// Where the relationships of the workbook point: id to part name.
std::map<std::string, std::string> sheetTargets(const ZipArchive& archive, bool& damaged) {
  std::map<std::string, std::string> targets;
  const auto bytes = archive.read("xl/_rels/workbook.xml.rels", kMaxWorkbookPartBytes, damaged);
  pugi::xml_document document;
  if (!bytes || !parse(*bytes, document)) return targets;
  for (pugi::xml_node r : document.document_element().children()) {
    if (!isElement(r, "Relationship")) continue;
    std::string target = attributeNamed(r, "Target").value();
    // An absolute target "/xl/worksheets/sheet1.xml" loses its slash, and a relative one
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml". Both give the archive entry
    // name.
    if (!target.empty() && target.front() == '/')
      target.erase(0, 1);
    else
      target = "xl/" + target;
    targets[attributeNamed(r, "Id").value()] = target;
  }
  return targets;
}

// The context holds references, so it must not outlive the strings and styles that read keeps
// alive.
struct SheetContext {
  const std::vector<std::string>& strings;
  const std::vector<bool>& dates;
};

WorkbookCell cellValue(const pugi::xml_node& c, const SheetContext& context) {
  WorkbookCell cell;
  const std::string_view type = attributeNamed(c, "t").value();
  const pugi::xml_node v = childElement(c, "v");
  const std::string value = v.text().get();
  // An index that does not parse or is out of range leaves the text empty, so readSheet drops the
  // cell.
  if (type == "s") {
    char* end = nullptr;
    const long index = std::strtol(value.c_str(), &end, 10);
    if (end != value.c_str() && index >= 0 &&
        static_cast<std::size_t>(index) < context.strings.size())
      cell.text = context.strings[static_cast<std::size_t>(index)];
  } else if (type == "inlineStr") {
    appendText(childElement(c, "is"), cell.text);
  } else if (type == "str" || type == "e" || type == "d") {
    // A formula's text result, an error value, an ISO date: taken as written.
    cell.text = value;
    // The text of a "d" cell is kept as written, and the cell is only flagged as a date.
    cell.date = type == "d";
  } else if (type == "b") {
    // A boolean becomes the number 1 or 0, with the matching text.
    cell.text = value == "1" ? "1" : "0";
    cell.numeric = true;
    cell.number = value == "1" ? 1 : 0;
  } else if (!value.empty()) {
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    // A value that does not parse as a finite number is kept as text and not marked numeric.
    if (end == value.c_str() || !std::isfinite(number)) {
      cell.text = value;
      return cell;
    }
    cell.numeric = true;
    cell.number = number;
    // A missing s attribute means style 0. An index outside cellXfs never marks a date.
    const int style = attributeNamed(c, "s").as_int(0);
    cell.date = style >= 0 && static_cast<std::size_t>(style) < context.dates.size() &&
                context.dates[static_cast<std::size_t>(style)];
    // A date shows through serialDateText; any other number is written the shortest way.
    cell.text = cell.date ? serialDateText(number) : numberText(number);
  }
  return cell;
}

// Every cell of a merged range shows the value of its top left cell.
void spreadMergedRanges(const pugi::xml_node& worksheet, WorkbookSheet& sheet) {
  // Merge ranges are handled only after every row has been read, so that the top left cell is
  // already in place.
  for (pugi::xml_node m : childElement(worksheet, "mergeCells").children()) {
    if (!isElement(m, "mergeCell")) continue;
    const std::string_view ref = attributeNamed(m, "ref").value();
    const auto colon = ref.find(':');
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    if (colon == std::string_view::npos || !parseReference(ref.substr(0, colon), c1, r1) ||
        !parseReference(ref.substr(colon + 1), c2, r2) || c2 < c1 || r2 < r1)
      continue;
    // A range whose top left cell was never stored, such as an empty one, is skipped.
    if (static_cast<std::size_t>(r1) >= sheet.rows.size() ||
        static_cast<std::size_t>(c1) >= sheet.rows[static_cast<std::size_t>(r1)].size())
      continue;
    const WorkbookCell top = sheet.rows[static_cast<std::size_t>(r1)][static_cast<std::size_t>(c1)];
    if (top.text.empty()) continue;
    // The far corner is clamped to the bounds, so a range such as A1:XFD1048576 copies only within
    // 10000 rows and 64 columns.
    r2 = std::min(r2, kMaxWorkbookRows - 1);
    c2 = std::min(c2, kMaxWorkbookColumns - 1);
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c)
        if (r != r1 || c != c1) putCell(sheet, r, c, top);
  }
}

void readSheet(const pugi::xml_node& worksheet, const SheetContext& context, WorkbookSheet& sheet) {
  int nextRow = 0;
  for (pugi::xml_node row : childElement(worksheet, "sheetData").children()) {
    if (!isElement(row, "row")) continue;
    const pugi::xml_attribute number = attributeNamed(row, "r");
    // The r attribute is 1-based. Without it the row follows the previous one, and an r of 0 or
    // less gives a negative row, which is skipped.
    const int r = number ? number.as_int() - 1 : nextRow;
    nextRow = r + 1;
    if (r < 0) continue;
    // Rows at or past kMaxWorkbookRows mark the sheet as cut, and no further rows are read.
    if (r >= kMaxWorkbookRows) {
      sheet.cut = true;
      break;
    }
    int nextColumn = 0;
    for (pugi::xml_node c : row.children()) {
      if (!isElement(c, "c")) continue;
      // A cell without r takes the column after the previous cell. A cell whose r does not parse
      // is dropped, and it does not move the column counter.
      int column = nextColumn, ignoredRow = 0;
      const pugi::xml_attribute ref = attributeNamed(c, "r");
      if (ref && !parseReference(ref.value(), column, ignoredRow)) continue;
      nextColumn = column + 1;
      WorkbookCell cell = cellValue(c, context);
      // Cells with empty text are not stored. Unlike the ODS reader, an empty date cell is dropped
      // as well.
      if (!cell.text.empty()) putCell(sheet, r, column, std::move(cell));
    }
  }
  spreadMergedRanges(worksheet, sheet);
}

}  // namespace

bool XlsxReader::recognises(const ZipArchive& archive) { return archive.contains(kWorkbookPart); }

WorkbookRead XlsxReader::read() {
  WorkbookRead result;
  bool damaged = false;
  const auto workbookBytes = archive_.read(kWorkbookPart, kMaxWorkbookPartBytes, damaged);
  pugi::xml_document workbook;
  // Only a missing or unreadable workbook.xml ends the read at once with no sheets.
  if (!workbookBytes || !parse(*workbookBytes, workbook)) {
    result.problem = WorkbookProblem::Damaged;
    return result;
  }
  // Missing relationships, shared strings or styles give empty tables instead of failing. The
  // archive reads may still set `damaged`.
  const auto targets = sheetTargets(archive_, damaged);
  const auto strings = sharedStrings(archive_, damaged);
  const auto dates = dateStyles(archive_, damaged);
  const SheetContext context{strings, dates};
  for (pugi::xml_node s : childElement(workbook.document_element(), "sheets").children()) {
    if (!isElement(s, "sheet")) continue;
    // A sheet whose relationship id has no target is skipped without marking the workbook as
    // damaged.
    const auto target = targets.find(attributeNamed(s, "id").value());
    if (target == targets.end()) continue;
    const auto bytes = archive_.read(target->second, kMaxWorkbookPartBytes, damaged);
    pugi::xml_document document;
    // A sheet part that is missing or does not parse marks the workbook as damaged, while the
    // other sheets are still read.
    if (!bytes || !parse(*bytes, document)) {
      damaged = true;
      continue;
    }
    WorkbookSheet sheet;
    sheet.name = attributeNamed(s, "name").value();
    readSheet(document.document_element(), context, sheet);
    result.workbook.sheets.push_back(std::move(sheet));
  }
  // A damaged workbook keeps the sheets that were read, but ok() reports false.
  if (damaged) result.problem = WorkbookProblem::Damaged;
  return result;
}

}  // namespace jadvalon
