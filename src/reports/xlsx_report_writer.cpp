// Writing the report model with libxlsxwriter.
#include "reports/xlsx_report_writer.h"

#include <algorithm>
#include <numeric>

#include "reports/paper_table_plan.h"
#include "reports/table_columns.h"
#include "reports/workbook_file.h"
#include "reports/worksheet_names.h"

namespace jadvalon {

namespace {

constexpr double kFontSize = 9;  // the page's font size

struct Formats {
  explicit Formats(lxw_workbook* workbook) {
    grey = cellFormat(workbook, 0xDDDDDD, true);
    secondHeader = cellFormat(workbook, 0xFFFFAA, true);
    body = cellFormat(workbook, 0xFFFFCC, false);
    boldBody = cellFormat(workbook, 0xFFFFCC, true);
    room = cellFormat(workbook, 0xFFFFAA, false);
    // Rich-string parts carry their own font; without one a part falls back to 11 pt.
    bold = workbook_add_format(workbook);
    format_set_bold(bold);
    format_set_font_name(bold, "Calibri");
    format_set_font_size(bold, kFontSize);
    regular = workbook_add_format(workbook);
    format_set_font_name(regular, "Calibri");
    format_set_font_size(regular, kFontSize);
    heading = textFormat(workbook, LXW_ALIGN_CENTER, true, 14);
    caption = textFormat(workbook, LXW_ALIGN_CENTER, true, 11);
    // Bold, as the Word document has its approval block.
    approval = textFormat(workbook, LXW_ALIGN_RIGHT, true, 10);
    signature = textFormat(workbook, LXW_ALIGN_LEFT, false, 10);
  }

  static lxw_format* cellFormat(lxw_workbook* workbook, lxw_color_t fill, bool boldText) {
    lxw_format* f = workbook_add_format(workbook);
    format_set_bg_color(f, fill);
    format_set_pattern(f, LXW_PATTERN_SOLID);
    format_set_border(f, LXW_BORDER_THIN);
    format_set_align(f, LXW_ALIGN_CENTER);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(f);
    format_set_font_name(f, "Calibri");
    format_set_font_size(f, kFontSize);
    if (boldText) format_set_bold(f);
    return f;
  }
  static lxw_format* textFormat(lxw_workbook* workbook, std::uint8_t align, bool boldText,
                                double size) {
    lxw_format* f = workbook_add_format(workbook);
    format_set_align(f, align);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    format_set_font_name(f, "Calibri");
    format_set_font_size(f, size);
    if (boldText) format_set_bold(f);
    return f;
  }

  lxw_format* formatOf(CellKind kind) const {
    switch (kind) {
      case CellKind::HeaderTwoRows:
      case CellKind::HeaderSpan:
      case CellKind::GreyLabel:
      case CellKind::DaySpan:
        return grey;
      case CellKind::SecondHeader:
        return secondHeader;
      case CellKind::Body:
      case CellKind::BoldBody:
        return body;
      case CellKind::RoomCell:
        return room;
    }
    return body;
  }

  lxw_format* grey;
  lxw_format* secondHeader;
  lxw_format* body;
  lxw_format* boldBody;
  lxw_format* room;
  lxw_format* bold;
  lxw_format* regular;
  lxw_format* heading;
  lxw_format* caption;
  lxw_format* approval;
  lxw_format* signature;
};

class SheetWriter {
 public:
  // `secondBeside`: the second text of a bold cell beside the first instead of under it.
  SheetWriter(lxw_worksheet* sheet, const Formats& formats, int columns, bool secondBeside)
      : sheet_(sheet),
        formats_(formats),
        lastColumn_(std::max(columns, 1) - 1),
        secondBeside_(secondBeside) {}

  // A line of text across the whole width of the table.
  void wideLine(const std::string& text, lxw_format* format) {
    if (lastColumn_ == 0)
      worksheet_write_string(sheet_, row_, 0, text.c_str(), format);
    else
      worksheet_merge_range(sheet_, row_, 0, row_, static_cast<lxw_col_t>(lastColumn_),
                            text.c_str(), format);
    heights_.push_back(kDefaultRowHeight);
    ++row_;
  }
  void skipRow() {
    heights_.push_back(kDefaultRowHeight);
    ++row_;
  }

  void table(const ReportTable& table) {
    const lxw_row_t first = row_;
    tableFirst_ = first;
    const std::vector<PlacedCell> placed = placeCells(table);
    for (const PlacedCell& cell : placed) writeCell(cell, first);
    setRowHeights(table, first);
    row_ = first + static_cast<lxw_row_t>(table.headerRows.size() + table.bodyRows.size());
  }

  // The sheet's rows so far and their heights in points.
  lxw_row_t rows() const { return row_; }
  const std::vector<double>& heights() const { return heights_; }
  lxw_row_t tableFirstRow() const { return tableFirst_; }

 private:
  void writeCell(const PlacedCell& placed, lxw_row_t firstRow) {
    const ReportCell& cell = *placed.cell;
    const lxw_row_t row = firstRow + static_cast<lxw_row_t>(placed.row);
    const auto column = static_cast<lxw_col_t>(placed.column);
    lxw_format* format = formats_.formatOf(cell.kind);
    if (cell.kind == CellKind::BoldBody) {
      writeBoldCell(cell, row, column, format);
      return;
    }
    // Lessons sharing a room at once stand one under the other, as on the page.
    std::string text;
    for (std::size_t i = 0; i < cell.lines.size(); ++i) text += (i ? " /\n" : "") + cell.lines[i];
    if (cell.rowSpan > 1 || cell.colSpan > 1)
      worksheet_merge_range(sheet_, row, column, row + static_cast<lxw_row_t>(cell.rowSpan) - 1,
                            column + static_cast<lxw_col_t>(cell.colSpan) - 1, text.c_str(),
                            format);
    else
      worksheet_write_string(sheet_, row, column, text.c_str(), format);
  }

  // First text bold, second text under it in the same cell.
  void writeBoldCell(const ReportCell& cell, lxw_row_t row, lxw_col_t column, lxw_format* format) {
    const std::string first = cell.lines.empty() ? std::string() : cell.lines[0];
    const std::string second = cell.lines.size() > 1 ? cell.lines[1] : std::string();
    if (first.empty() || second.empty()) {
      // A rich string needs non-empty parts: with one text missing only the other is written.
      const std::string& text = first.empty() ? second : first;
      worksheet_write_string(sheet_, row, column, text.c_str(),
                             first.empty() ? format : formats_.boldBody);
      return;
    }
    const std::string rest = (secondBeside_ ? " " : "\n") + second;
    lxw_rich_string_tuple boldPart{formats_.bold, const_cast<char*>(first.c_str())};
    lxw_rich_string_tuple plainPart{formats_.regular, const_cast<char*>(rest.c_str())};
    lxw_rich_string_tuple* parts[] = {&boldPart, &plainPart, nullptr};
    worksheet_write_rich_string(sheet_, row, column, parts, format);
  }

  void setRowHeights(const ReportTable& table, lxw_row_t first) {
    const std::vector<double> heights = rowHeightsOf(table, secondBeside_);
    for (std::size_t r = 0; r < heights.size(); ++r) {
      if (heights[r] != kDefaultRowHeight)
        worksheet_set_row(sheet_, first + static_cast<lxw_row_t>(r), heights[r], nullptr);
      heights_.push_back(heights[r]);
    }
  }

 public:
  // Spreadsheet programs do not grow a row for the lines of a cell when they open a file, so
  // every row gets the height of its tallest cell, with long texts counted as wrapped.
  static std::vector<double> rowHeightsOf(const ReportTable& table, bool secondBeside) {
    std::vector<int> lines(table.headerRows.size() + table.bodyRows.size(), 1);
    for (const PlacedCell& p : placeCells(table)) {
      if (p.cell->rowSpan > 1) continue;
      int width = 0;
      for (int c = p.column; c < std::min(table.columnCount(), p.column + p.cell->colSpan); ++c)
        width += table.columnWidths[c];
      int needed = 0;
      if (secondBeside && p.cell->kind == CellKind::BoldBody)
        needed = wrappedLines(joinedBeside(*p.cell), width);
      else
        for (const std::string& text : p.cell->lines) needed += wrappedLines(text, width);
      lines[p.row] = std::max(lines[p.row], needed);
    }
    std::vector<double> heights;
    for (const int n : lines) heights.push_back(n > 1 ? kLineHeight * n + 3 : kDefaultRowHeight);
    return heights;
  }

  // The two texts of a bold cell on one line.
  static std::string joinedBeside(const ReportCell& cell) {
    std::string text;
    for (const std::string& line : cell.lines)
      if (!line.empty()) text += (text.empty() ? "" : " ") + line;
    return text;
  }

 private:
  static int wrappedLines(const std::string& text, int widthPixels) {
    int characters = 0;
    for (const char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    const int usable = std::max(widthPixels - 8, 10);
    return std::max(1, (characters * kCharacterPixels + usable - 1) / usable);
  }

  static constexpr double kLineHeight = 11.5;      // points per line of 9 pt text
  static constexpr int kCharacterPixels = 6;       // average width of a 9 pt character
  static constexpr double kDefaultRowHeight = 15;  // a spreadsheet's row of one line

  lxw_worksheet* sheet_;
  const Formats& formats_;
  int lastColumn_;
  lxw_row_t row_ = 0;
  lxw_row_t tableFirst_ = 0;
  std::vector<double> heights_;
  bool secondBeside_ = false;
};

std::string signatureText(const SignatureLine& signature) {
  return signature.label + "   _________   " +
         (signature.name.empty() ? std::string("________________________________")
                                 : signature.name);
}

// The sheet of paper in points, less the margins set below.
struct PrintableArea {
  double width;
  double height;
};
PrintableArea printableArea(PaperSize paper, bool landscape) {
  double width = paper == PaperSize::A3 ? 842 : 595;
  double height = paper == PaperSize::A3 ? 1191 : 842;
  if (landscape) std::swap(width, height);
  // Margins of 0.4 inch left and right, 0.5 inch top and bottom, and the page number's line.
  return {width - 2 * 0.4 * 72, height - 2 * 0.5 * 72 - 20};
}

constexpr double kPointsPerPixel = 0.75;

// The table with every column at least as wide as its longest word at the sheet's text size:
// a spreadsheet breaks a word that does not fit its column letter by letter.
ReportTable withWholeWords(ReportTable table) {
  const std::vector<double> least = PaperTablePlanner(table).minimumWidths(kFontSize);
  for (std::size_t c = 0; c < table.columnWidths.size() && c < least.size(); ++c)
    table.columnWidths[c] =
        std::max(table.columnWidths[c], static_cast<int>(least[c] / 20 / kPointsPerPixel) + 1);
  return table;
}
// A table of all entities prints at this scale: 9 pt text comes out at 7.2 pt.
constexpr int kCombinedScale = 80;
// Spreadsheet programs measure columns in letters of their own font, so a column may come out
// a little wider than planned: a page is filled only this far.
constexpr double kPageFill = 0.92;
// A sheet of one entity is shrunk onto one page only as far as 9 pt text stays at 8 pt.
constexpr double kSmallestSeparateScale = 8.0 / 9.0;

// A table of all entities: turned when it is wider than an upright page at its scale, unless
// the user chose.
bool combinedLandscape(const ReportTable& table, const PageSetup& setup) {
  if (setup.orientation != PaperOrientation::Automatic)
    return setup.orientation == PaperOrientation::Landscape;
  return table.width() * kPointsPerPixel >
         printableArea(setup.paper, false).width * kCombinedScale / 100;
}

// Where the pages of a table of all entities end across: between entities, each page with the
// label columns and as many whole entities as fit beside them.
std::vector<lxw_col_t> columnBreaksOf(const ReportTable& table, const PageSetup& setup) {
  const ColumnGroups groups = columnGroupsOf(table);
  const PrintableArea area = printableArea(setup.paper, combinedLandscape(table, setup));
  const double room = kPageFill * area.width * 100 / kCombinedScale;
  std::vector<lxw_col_t> breaks;
  double labelWidth = 0;
  for (int c = 0; c < std::min(groups.labels, table.columnCount()); ++c)
    labelWidth += table.columnWidths[c] * kPointsPerPixel;
  double used = labelWidth;
  for (const auto& [begin, end] : groups.groups) {
    double width = 0;
    for (int c = begin; c < end && c < table.columnCount(); ++c)
      width += table.columnWidths[c] * kPointsPerPixel;
    if (begin > groups.groups.front().first && used + width > room) {
      breaks.push_back(static_cast<lxw_col_t>(begin));
      used = labelWidth;
    }
    used += width;
  }
  return breaks;
}

// A sheet of one entity gets the column widths that fit the paper's width at the sheet's text
// size, each column at least as wide as its longest word; the paper is turned when the table
// needs it (or as the user chose).
ReportTable fittedToPaper(ReportTable table, const PageSetup& setup, bool& landscape) {
  const PaperTablePlanner planner(table);
  const std::vector<double> least = planner.minimumWidths(kFontSize);
  const double needed = std::accumulate(least.begin(), least.end(), 0.0);
  landscape = setup.orientation == PaperOrientation::Automatic
                  ? needed > 20 * printableArea(setup.paper, false).width
                  : setup.orientation == PaperOrientation::Landscape;
  const int width = static_cast<int>(20 * printableArea(setup.paper, landscape).width);
  const TablePlan plan = planner.plan(width, 0, kFontSize, kFontSize, false);
  const std::vector<int>& widths = plan.parts.front().widths;
  for (std::size_t c = 0; c < table.columnWidths.size() && c < widths.size(); ++c)
    table.columnWidths[c] = std::max(1, static_cast<int>(widths[c] / (20 * kPointsPerPixel)));
  return table;
}

// A sheet of one entity that would print under 8 pt with its second texts under the first
// ones gets them beside: rows half as high. Counted with the lines that stand around the table
// (heading, approval, caption, signatures).
bool needsSecondBeside(const ReportTable& table, PaperSize paper, bool landscape) {
  constexpr double kLinesAround = 10 * 15;
  const std::vector<double> heights = SheetWriter::rowHeightsOf(table, false);
  const double height = std::accumulate(heights.begin(), heights.end(), kLinesAround);
  const PrintableArea area = printableArea(paper, landscape);
  return std::min({1.0, area.width / (table.width() * kPointsPerPixel), area.height / height}) <
         kSmallestSeparateScale;
}

// The footer of every printed page: the school, the report's title and year, and the page
// number as the language writes it ("Page %1 of %2"). Ampersands of the texts are doubled, as
// the footer's own codes start with one.
std::string footerOf(const Report& report) {
  auto escaped = [](const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '&' ? std::string("&&") : std::string(1, c);
    return out;
  };
  std::string page = escaped(report.pageNumberFormat);
  for (const auto& [mark, code] : {std::pair{"%1", "&P"}, std::pair{"%2", "&N"}})
    if (const std::size_t at = page.find(mark); at != std::string::npos) page.replace(at, 2, code);
  if (page.find("&P") == std::string::npos) page = "&P / &N";
  std::string footer = "&L" + escaped(report.institution) + "&C" + escaped(report.title);
  if (!report.academicYear.empty()) footer += " " + escaped(report.academicYear);
  if (!report.validFrom.empty()) footer += " \xC2\xB7 " + escaped(report.validFrom);
  footer += "&R" + page;
  // Excel refuses a footer over 255 characters: the school's name goes first.
  if (footer.size() > 255) footer = "&C" + escaped(report.title) + "&R" + page;
  return footer.size() > 255 ? std::string("&R&P / &N") : footer;
}

// Sets the columns, the paper and how the sheet is printed. A sheet of one class, teacher or
// room fits one page, the paper turned to the table's shape unless the user chose; a table of
// all entities keeps a readable scale and is broken into pages between days and between
// entities, the header rows and the day and period columns printed again on every page and
// frozen at the same place on the screen. Only the written cells print: no blank pages.
void setUpPage(lxw_worksheet* sheet, const ReportTable& table, const SheetWriter& writer,
               bool onePage, const PageSetup& setup, bool landscape,
               std::vector<lxw_col_t> columnBreaks) {
  for (int c = 0; c < table.columnCount(); ++c)
    worksheet_set_column_pixels(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                static_cast<std::uint32_t>(table.columnWidths[c]), nullptr);
  worksheet_set_paper(sheet, setup.paper == PaperSize::A3 ? 8 : 9);
  worksheet_set_margins(sheet, 0.4, 0.4, 0.5, 0.5);
  worksheet_center_horizontally(sheet);
  const std::vector<double>& heights = writer.heights();
  const double tableWidth = table.width() * kPointsPerPixel;
  double sheetHeight = 0;
  for (const double h : heights) sheetHeight += h;
  if (landscape)
    worksheet_set_landscape(sheet);
  else
    worksheet_set_portrait(sheet);

  const ColumnGroups groups = columnGroupsOf(table);
  const auto headerRows = static_cast<lxw_row_t>(table.headerRows.size());
  const lxw_row_t first = writer.tableFirstRow();
  const auto bodyFirst = first + headerRows;
  const auto labels = static_cast<lxw_col_t>(std::clamp(groups.labels, 0, table.columnCount()));
  worksheet_freeze_panes(sheet, bodyFirst, labels);
  if (headerRows > 0) worksheet_repeat_rows(sheet, first, bodyFirst - 1);
  if (labels > 0) worksheet_repeat_columns(sheet, 0, labels - 1);
  worksheet_print_area(sheet, 0, 0, writer.rows() - 1,
                       static_cast<lxw_col_t>(std::max(table.columnCount(), 1) - 1));
  const PrintableArea area = printableArea(setup.paper, landscape);
  double scale = kCombinedScale / 100.0;
  if (onePage) {
    // One page when the text stays at 8 pt or more so; else one page wide, the days that do
    // not fit going onto the next page whole.
    const double widthScale = std::min(1.0, area.width / tableWidth);
    if (std::min(widthScale, area.height / sheetHeight) >= kSmallestSeparateScale) {
      worksheet_fit_to_pages(sheet, 1, 1);
      return;
    }
    worksheet_fit_to_pages(sheet, 1, 0);
    scale = widthScale;
  } else {
    worksheet_set_print_scale(sheet, kCombinedScale);
  }
  // Down: whole days under the header rows.
  std::vector<lxw_row_t> rowBreaks;
  double headerHeight = 0;
  for (lxw_row_t r = first; r < bodyFirst && r < heights.size(); ++r) headerHeight += heights[r];
  double down = 0;
  for (lxw_row_t r = 0; r < bodyFirst && r < heights.size(); ++r) down += heights[r];
  for (const auto& [begin, end] : rowBlocks(table)) {
    double height = 0;
    for (int r = begin; r < end; ++r)
      if (bodyFirst + r < heights.size()) height += heights[bodyFirst + r];
    if (begin > 0 && down + height > kPageFill * area.height / scale) {
      rowBreaks.push_back(bodyFirst + static_cast<lxw_row_t>(begin));
      down = headerHeight;
    }
    down += height;
  }
  if (!columnBreaks.empty()) {
    columnBreaks.push_back(0);
    worksheet_set_v_pagebreaks(sheet, columnBreaks.data());
  }
  if (!rowBreaks.empty()) {
    rowBreaks.push_back(0);
    worksheet_set_h_pagebreaks(sheet, rowBreaks.data());
  }
}

}  // namespace

WriteResult XlsxReportWriter::write(const Report& model,
                                    const std::filesystem::path& target) const {
  const Report report = printedReport(model);
  WorkbookFile file(target);
  lxw_workbook* workbook = file.workbook();
  if (!workbook) return file.finish();
  const Formats formats(workbook);

  std::vector<std::string> wanted;
  for (const ReportTable& table : report.tables) wanted.push_back(table.shortName);
  // A report without tables (nothing chosen) is still a workbook that opens.
  if (wanted.empty()) wanted.push_back(report.title);
  const std::vector<std::string> names = worksheetNames(wanted);

  for (std::size_t i = 0; i < names.size(); ++i) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, names[i].c_str());
    if (!sheet) return {WriteError::Other, "worksheet \"" + names[i] + "\" cannot be added"};
    if (i >= report.tables.size()) continue;
    const bool separate = report.layout == ReportLayout::ClassesSeparate ||
                          report.layout == ReportLayout::TeachersSeparate ||
                          report.layout == ReportLayout::RoomsSeparate;
    bool landscape = false;
    const ReportTable table = separate ? fittedToPaper(report.tables[i], setup_, landscape)
                                       : withWholeWords(report.tables[i]);
    if (!separate) landscape = combinedLandscape(table, setup_);
    // The heading, approval and caption lines span the columns of the first page.
    const std::vector<lxw_col_t> breaks =
        separate ? std::vector<lxw_col_t>{} : columnBreaksOf(table, setup_);
    SheetWriter writer(sheet, formats, breaks.empty() ? table.columnCount() : breaks.front(),
                       separate && needsSecondBeside(table, setup_.paper, landscape));
    // Each worksheet is printed on its own, so each carries the heading and the blocks that
    // the page shows around its table.
    if (!report.heading.empty()) writer.wideLine(report.heading, formats.heading);
    if (table.preamble == TablePreamble::Approval || (report.approvalAtTop && i == 0)) {
      const ApprovalBlock& a = report.approval;
      writer.wideLine(a.heading, formats.approval);
      writer.wideLine(a.institution + a.directorOf, formats.approval);
      writer.wideLine(
          a.directorLabel + " " +
              (a.director.empty() ? std::string("________________________") : a.director),
          formats.approval);
      if (!a.dateAndSeal.empty()) writer.wideLine(a.dateAndSeal, formats.approval);
    }
    writer.wideLine(table.caption, formats.caption);
    writer.table(table);
    if (report.signatures) {
      writer.skipRow();
      for (const SignatureLine& signature : report.signatureLines)
        writer.wideLine(signatureText(signature), formats.signature);
    }
    setUpPage(sheet, table, writer, separate, setup_, landscape, breaks);
    worksheet_set_footer(sheet, footerOf(report).c_str());
  }
  return file.finish();
}

}  // namespace jadvalon
