// The content part of an .ods file read with pugixml.
#include "import/ods_reader.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

#include "import/xml_names.h"

namespace jadvalon {
namespace {

// The mimetype entry only has to begin with this text, because recognises compares it at position
// 0 with rfind.
constexpr const char* kMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// The text of a paragraph: spans, spaces (<text:s text:c="3"/>), tabs and line breaks.
void appendParagraph(const pugi::xml_node& node, std::string& text) {
  // Children are walked in document order, so spans, spaces and breaks come out in the order they
  // appear in the paragraph.
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      text += child.value();
    } else if (isElement(child, "s")) {
      // A text:s element stands for c spaces, one when c is absent. The count is clamped to
      // 1..100, so c="3" gives three spaces, while c="5000" gives 100 and a zero or negative c
      // gives one.
      const int count = std::clamp(attributeNamed(child, "c").as_int(1), 1, 100);
      text.append(static_cast<std::size_t>(count), ' ');
    } else if (isElement(child, "tab")) {
      text += '\t';
    } else if (isElement(child, "line-break")) {
      text += '\n';
    } else if (isElement(child, "annotation")) {
      // a comment attached to the cell is not its value
    } else if (child.type() == pugi::node_element) {
      // Any other element, such as a span or a link, is descended into so that its text is kept.
      // Annotations were already passed over above.
      appendParagraph(child, text);
    }
  }
}

// The text comes from the cell's paragraphs first. The value-type attribute may then replace it
// with the stored number or mark the cell as a date.
WorkbookCell cellValue(const pugi::xml_node& c) {
  WorkbookCell cell;
  for (pugi::xml_node p = c.first_child(); p; p = p.next_sibling()) {
    if (!isElement(p, "p")) continue;
    // Several paragraphs in one cell are joined by a line break: two text:p holding "a" and "b"
    // give "a\nb".
    if (!cell.text.empty()) cell.text += '\n';
    appendParagraph(p, cell.text);
  }
  const std::string_view type = attributeNamed(c, "value-type").value();
  if (type == "float" || type == "percentage" || type == "currency") {
    const char* value = attributeNamed(c, "value").value();
    char* end = nullptr;
    // When office:value does not start with a number, end stays at value. The paragraph text is
    // then kept and the cell stays non-numeric.
    const double number = std::strtod(value, &end);
    if (end != value) {
      cell.numeric = true;
      cell.number = number;
      // The value as a number, not as the cell's display format rounds it ("2,50 so'm").
      cell.text = numberText(number);
    }
  } else if (type == "date" || type == "time") {
    // Date and time cells keep their displayed paragraph text; only the flag is set.
    cell.date = true;
  }
  return cell;
}

// A cell that spans rows or columns is remembered here with its position. It is copied over the
// covered cells after the whole table is read, because the covered rows come later.
struct Spread {
  int row, column, rows, columns;
  WorkbookCell cell;
};

void readRows(const pugi::xml_node& parent, WorkbookSheet& sheet, int& row,
              std::vector<Spread>& spreads) {
  for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
    // Because the recursion shares `sheet`, a cut reached inside a nested group also stops the
    // outer loops.
    if (sheet.cut) return;
    if (isElement(node, "table-header-rows") || isElement(node, "table-row-group") ||
        isElement(node, "table-rows")) {
      // Header rows and row groups hold table-row elements of their own. Recursing with the same
      // `row` counter keeps the numbering continuous across them.
      readRows(node, sheet, row, spreads);
      continue;
    }
    if (!isElement(node, "table-row")) continue;
    // A missing, zero or negative repeat count is taken as one row.
    const int repeated = std::max(1, attributeNamed(node, "number-rows-repeated").as_int(1));
    // One row of cells, then the same row as often as it repeats; empty repeats (the million
    // blank rows at the end of many sheets) only move the row number.
    std::vector<std::pair<int, WorkbookCell>> cells;
    int column = 0;
    // Cells past kMaxWorkbookColumns are never looked at.
    for (pugi::xml_node c = node.first_child(); c && column < kMaxWorkbookColumns;
         c = c.next_sibling()) {
      // A covered cell takes up a column position but has no value of its own. Its value arrives
      // through the spread of the cell that covers it.
      const bool covered = isElement(c, "covered-table-cell");
      if (!covered && !isElement(c, "table-cell")) continue;
      const int across = std::max(1, attributeNamed(c, "number-columns-repeated").as_int(1));
      WorkbookCell cell = covered ? WorkbookCell{} : cellValue(c);
      // Empty cells are not stored, but they still move `column` below. Date cells are stored even
      // when their text is empty.
      if (!cell.text.empty() || cell.date) {
        const int spanRows = std::max(1, attributeNamed(c, "number-rows-spanned").as_int(1));
        const int spanColumns = std::max(1, attributeNamed(c, "number-columns-spanned").as_int(1));
        // A cell with number-columns-repeated is stored in every column it repeats into, within
        // the bound. A span is recorded for each copy.
        for (int k = 0; k < across && column + k < kMaxWorkbookColumns; ++k) {
          cells.emplace_back(column + k, cell);
          if (spanRows > 1 || spanColumns > 1)
            spreads.push_back({row, column + k, spanRows, spanColumns, cell});
        }
      }
      // The step is capped so that a huge repeat count cannot overflow `column`. A cell repeated
      // 1000000 times moves `column` by 64, which ends the loop.
      column += std::min(across, kMaxWorkbookColumns);
    }
    // A row without values only advances the row number, capped at kMaxWorkbookRows per row
    // element, so it never reaches the per-repeat loop below.
    if (cells.empty()) {
      row += std::min(repeated, kMaxWorkbookRows);
      continue;
    }
    // Each repeat writes the same cells on the next row. Reaching kMaxWorkbookRows marks the sheet
    // as cut and stops reading it.
    for (int k = 0; k < repeated; ++k, ++row) {
      if (row >= kMaxWorkbookRows) {
        sheet.cut = true;
        return;
      }
      for (const auto& [c, cell] : cells) putCell(sheet, row, c, cell);
    }
  }
}

}  // namespace

// The mimetype entry is read with a 256-byte limit, and its damaged flag is not used here.
bool OdsReader::recognises(const ZipArchive& archive) {
  bool damaged = false;
  const auto mime = archive.read("mimetype", 256, damaged);
  return mime && mime->rfind(kMimeType, 0) == 0 && archive.contains("content.xml");
}

WorkbookRead OdsReader::read() {
  WorkbookRead result;
  bool damaged = false;
  // content.xml is read up to kMaxWorkbookPartBytes. A larger or missing part gives no bytes and
  // so becomes Damaged below.
  const auto bytes = archive_.read("content.xml", kMaxWorkbookPartBytes, damaged);
  pugi::xml_document document;
  // parse_ws_pcdata keeps whitespace-only text nodes, so a space standing alone between two spans
  // stays in the cell text.
  if (!bytes || document.load_buffer(bytes->data(), bytes->size(),
                                     pugi::parse_default | pugi::parse_ws_pcdata)
                        .status != pugi::status_ok) {
    result.problem = WorkbookProblem::Damaged;
    return result;
  }
  // The path is document root, then body, then spreadsheet. If a level is missing the loop finds
  // no tables, and the result holds no sheets but reports no problem.
  const pugi::xml_node spreadsheet =
      childElement(childElement(document.document_element(), "body"), "spreadsheet");
  for (pugi::xml_node table : spreadsheet.children()) {
    if (!isElement(table, "table")) continue;
    WorkbookSheet sheet;
    sheet.name = attributeNamed(table, "name").value();
    // Each table starts counting rows from 0, and it has its own list of spans.
    int row = 0;
    std::vector<Spread> spreads;
    readRows(table, sheet, row, spreads);
    // A spanned cell shows its value over the cells it covers.
    for (const Spread& s : spreads)
      for (int r = s.row; r < std::min(s.row + s.rows, kMaxWorkbookRows); ++r)
        for (int c = s.column; c < std::min(s.column + s.columns, kMaxWorkbookColumns); ++c)
          if (r != s.row || c != s.column) putCell(sheet, r, c, s.cell);
    // Every table becomes a sheet, in document order, even one without cells.
    result.workbook.sheets.push_back(std::move(sheet));
  }
  return result;
}

}  // namespace jadvalon
