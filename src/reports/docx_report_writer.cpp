// Writing the report model as WordprocessingML and zipping it with libzip.
#include "reports/docx_report_writer.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "reports/paper_table_plan.h"
#include "reports/table_columns.h"

namespace jadvalon {

namespace {

// Every part built here begins with this declaration, so each is read as UTF-8.
constexpr const char* kXmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// Only document.xml declares this prefix, for the r:id of its footer reference.
constexpr const char* kRelationshipNamespace =
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
constexpr const char* kWordNamespace =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// Text inside an XML element or attribute. Control characters are not allowed in XML 1.0 and
// would make the document unreadable, so they are left out.
std::string xmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // After the unsigned cast, bytes of 0x80 and above pass through, so multibyte UTF-8 text
        // is kept whole. Only bytes below 0x20 other than tab are dropped.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
  return out;
}

// Builds one w:r. The rPr element is written only when bold or a size is set. A halfPoints of 0
// leaves the size to the document default from stylesXml. xml:space="preserve" keeps leading
// spaces such as those of the " /" and " second" runs.
std::string run(const std::string& text, bool bold, int halfPoints = 0) {
  std::string properties;
  if (bold) properties += "<w:b/>";
  if (halfPoints) properties += "<w:sz w:val=\"" + std::to_string(halfPoints) + "\"/>";
  return "<w:r>" + (properties.empty() ? "" : "<w:rPr>" + properties + "</w:rPr>") +
         "<w:t xml:space=\"preserve\">" + xmlText(text) + "</w:t></w:r>";
}

// A run holding only a line break. It sits between two runs so the second starts a new line inside
// the same paragraph.
constexpr const char* kBreak = "<w:r><w:br/></w:r>";

// Callers brace-initialise this in field order {align, keepNext, pageBreakBefore}. For example,
// {"center"} leaves both flags false.
struct ParagraphStyle {
  const char* align = "left";
  bool keepNext = false;
  bool pageBreakBefore = false;
};

std::string paragraph(const std::string& runs, const ParagraphStyle& style) {
  // The pPr children are written in the order the WordprocessingML schema sets: keepNext,
  // pageBreakBefore, spacing, then jc. Spacing before and after is always zero.
  std::string p = "<w:p><w:pPr>";
  if (style.keepNext) p += "<w:keepNext/>";
  if (style.pageBreakBefore) p += "<w:pageBreakBefore/>";
  p += "<w:spacing w:before=\"0\" w:after=\"0\"/><w:jc w:val=\"";
  p += style.align;
  p += "\"/></w:pPr>" + runs + "</w:p>";
  return p;
}

// The four heading and label kinds share one fill, SecondHeader and RoomCell share a second, and
// the body kinds a third. The return after the switch covers values outside the listed
// enumerators.
const char* fillOf(CellKind kind) {
  switch (kind) {
    case CellKind::HeaderTwoRows:
    case CellKind::HeaderSpan:
    case CellKind::GreyLabel:
    case CellKind::DaySpan:
      return "DDDDDD";
    case CellKind::SecondHeader:
    case CellKind::RoomCell:
      return "FFFFAA";
    case CellKind::Body:
    case CellKind::BoldBody:
      return "FFFFCC";
  }
  return "FFFFCC";
}

// Every kind except Body, BoldBody and RoomCell prints bold, including DaySpan and all header
// kinds.
bool boldKind(CellKind kind) {
  return kind != CellKind::Body && kind != CellKind::BoldBody && kind != CellKind::RoomCell;
}

// The texts of a cell at the table's font size (half-points); the second text of a bold cell
// under the first, or beside it.
std::string cellRuns(const ReportCell& cell, int halfPoints, bool secondBeside) {
  // Only the first two lines of a BoldBody cell are used: the first bold, the second plain. When
  // both are empty the cell gets no runs and so an empty paragraph.
  if (cell.kind == CellKind::BoldBody) {
    const std::string first = cell.lines.empty() ? std::string() : cell.lines[0];
    const std::string second = cell.lines.size() > 1 ? cell.lines[1] : std::string();
    if (first.empty() && second.empty()) return {};
    // Beside: lines {"A", "B"} give bold "A" followed by plain " B" on the same line. Otherwise a
    // break run puts "B" on the next line.
    if (secondBeside) return run(first, true, halfPoints) + run(" " + second, false, halfPoints);
    return run(first, true, halfPoints) + kBreak + run(second, false, halfPoints);
  }
  std::string runs;
  for (std::size_t i = 0; i < cell.lines.size(); ++i) {
    // For other kinds each line after the first is preceded by " /" and a break. So {"x", "y"}
    // prints "x /" with "y" below it, all in the kind's weight.
    if (i) runs += run(" /", boldKind(cell.kind), halfPoints) + kBreak;
    runs += run(cell.lines[i], boldKind(cell.kind), halfPoints);
  }
  return runs;
}

// Renders one ReportTable, whole or a column slice, as a w:tbl. It keeps a reference to the table,
// so the table must outlive every call to xml(). In documentXml the slice is a local that lives
// until xml() returns.
class TableXml {
 public:
  // The table (or one part of it) at a text size with the planned column widths.
  TableXml(const ReportTable& table, std::vector<int> widths, double pointSize, bool secondBeside)
      : table_(table), widths_(std::move(widths)), secondBeside_(secondBeside) {
    // The point size is rounded to whole half-points; for example, 8.5 pt gives 17.
    halfPoints_ = static_cast<int>(std::lround(pointSize * 2));
    paddingX_ = sheetPaddingX(pointSize);
    paddingY_ = sheetPaddingY(pointSize);
    // Rows that go onto one page together: all but the last of each keep with the next.
    keepWithNext_.assign(table.headerRows.size() + table.bodyRows.size(), 1);
    // Block ends are body-row indexes, hence the header-row offset. A block's last row is cleared
    // so a page can break only between blocks. Header rows always keep with the next row.
    for (const auto& [first, end] : rowBlocks(table))
      keepWithNext_[table.headerRows.size() + static_cast<std::size_t>(end) - 1] = 0;
  }

  // The table width is the sum of the planned widths in twentieths of a point (dxa). The fixed
  // layout makes the word processor use these widths instead of sizing columns to their text.
  std::string xml() const {
    int total = 0;
    for (const int w : widths_) total += w;
    std::string x = "<w:tbl><w:tblPr><w:tblW w:w=\"" + std::to_string(total) +
                    "\" w:type=\"dxa\"/><w:jc w:val=\"center\"/><w:tblBorders>";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
      x += std::string("<w:") + side +
           " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    const std::string side = std::to_string(paddingX_);
    x += "</w:tblBorders><w:tblLayout w:type=\"fixed\"/><w:tblCellMar>"
         "<w:top w:w=\"" +
         std::to_string(paddingY_) + "\" w:type=\"dxa\"/><w:left w:w=\"" + side +
         "\" w:type=\"dxa\"/><w:bottom w:w=\"" + std::to_string(paddingY_) +
         "\" w:type=\"dxa\"/><w:right w:w=\"" + side +
         "\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid>";
    // One gridCol per planned width. Every gridSpan written by cellXml counts these columns.
    for (const int w : widths_) x += "<w:gridCol w:w=\"" + std::to_string(w) + "\"/>";
    x += "</w:tblGrid>";
    x += rows();
    x += "</w:tbl>";
    return x;
  }

 private:
  // Per row and grid column: the placed cell covering it, and whether it starts there.
  struct Slot {
    const PlacedCell* cell = nullptr;
    bool origin = false;
  };

  std::string rows() const {
    // Each placed cell marks every grid slot it covers. Spans below 1 count as 1, and spans
    // reaching past the grid are clipped. Example: a cell placed at row 2, column 0 with rowSpan 3
    // covers rows 2 to 4 of column 0, and is the origin only at row 2.
    const std::vector<PlacedCell> placed = placeCells(table_);
    const int rowCount = static_cast<int>(table_.headerRows.size() + table_.bodyRows.size());
    const int columns = static_cast<int>(widths_.size());
    std::vector<std::vector<Slot>> grid(rowCount, std::vector<Slot>(columns));
    for (const PlacedCell& p : placed) {
      for (int r = p.row; r < std::min(rowCount, p.row + std::max(1, p.cell->rowSpan)); ++r)
        for (int c = p.column; c < std::min(columns, p.column + std::max(1, p.cell->colSpan)); ++c)
          grid[r][c] = {&p, r == p.row && c == p.column};
    }
    std::string x;
    for (int r = 0; r < rowCount; ++r) {
      const bool header = r < static_cast<int>(table_.headerRows.size());
      // cantSplit keeps each row on one page. tblHeader repeats the header rows on every page the
      // table runs onto.
      x += "<w:tr><w:trPr><w:cantSplit/>";
      if (header) x += "<w:tblHeader/>";
      x += "</w:trPr>";
      for (int c = 0; c < columns;) {
        const Slot& slot = grid[r][c];
        if (!slot.cell) {  // a row shorter than the grid
          // A filler cell one column wide keeps the row's column count equal to the grid's.
          x += cellXml(nullptr, c, 1, false, false, keepWithNext_[r]);
          ++c;
          continue;
        }
        // The span is clipped to the columns left. c advances by it so covered columns are not
        // written twice.
        const int span = std::min(columns - c, std::max(1, slot.cell->cell->colSpan));
        // Rows below a cell's origin repeat it as a vertical-merge continuation, which gets no
        // text.
        const bool continued = slot.cell->row != r;
        x += cellXml(slot.cell->cell, c, span, slot.cell->cell->rowSpan > 1, continued,
                     keepWithNext_[r]);
        c += span;
      }
      x += "</w:tr>";
    }
    return x;
  }

  // The cell width is the sum of the grid columns it spans. A rowSpan above 1 starts a vertical
  // merge at the origin row and continues it below. Only real cells are shaded.
  std::string cellXml(const ReportCell* cell, int column, int span, bool merged, bool continued,
                      bool keepNext) const {
    int width = 0;
    for (int c = column; c < column + span; ++c) width += widths_[c];
    std::string x = "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(width) + "\" w:type=\"dxa\"/>";
    if (span > 1) x += "<w:gridSpan w:val=\"" + std::to_string(span) + "\"/>";
    if (merged) x += continued ? "<w:vMerge/>" : "<w:vMerge w:val=\"restart\"/>";
    if (cell)
      x += std::string("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"") + fillOf(cell->kind) +
           "\"/>";
    x += "<w:vAlign w:val=\"center\"/></w:tcPr>";
    // Continuation and filler cells still get an empty paragraph, because a w:tc must contain one.
    // keepNext goes on the paragraph; this is what chains a block's rows together.
    x += paragraph(cell && !continued ? cellRuns(*cell, halfPoints_, secondBeside_) : std::string(),
                   {"center", keepNext, false});
    x += "</w:tc>";
    return x;
  }

  const ReportTable& table_;
  std::vector<int> widths_;
  // These defaults are overwritten in the constructor.
  int halfPoints_ = 18;
  int paddingX_ = 60;
  int paddingY_ = 30;
  // One flag per row, header rows first, then body rows.
  std::vector<char> keepWithNext_;
  bool secondBeside_ = false;
};

// When no name is given, a fixed line of underscores is printed after the label in its place.
std::string signatureText(const SignatureLine& signature) {
  return signature.label + "   _________   " +
         (signature.name.empty() ? std::string("________________________________")
                                 : signature.name);
}

// Every paragraph is right-aligned and kept with the next, so the block stays with the caption and
// table after it. Only the first paragraph may carry the page break. The date line is left out
// when empty, and an empty paragraph closes the block.
std::string approvalXml(const ApprovalBlock& a, bool pageBreakBefore) {
  const ParagraphStyle first{"right", true, pageBreakBefore};
  const ParagraphStyle rest{"right", true, false};
  return paragraph(run(a.heading, true), first) +
         paragraph(run(a.institution + a.directorOf, false), rest) +
         paragraph(
             run(a.directorLabel + " " +
                     (a.director.empty() ? std::string("________________________") : a.director),
                 false),
             rest) +
         (a.dateAndSeal.empty() ? std::string() : paragraph(run(a.dateAndSeal, false), rest)) +
         paragraph({}, rest);
}

// The default run size of 18 half-points set here is what run() relies on when it is given no
// size.
std::string stylesXml() {
  return std::string(kXmlDeclaration) + "<w:styles " + kWordNamespace +
         "><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" "
         "w:hAnsi=\"Calibri\" w:eastAsia=\"Calibri\" w:cs=\"Calibri\"/><w:sz w:val=\"18\"/>"
         "<w:szCs w:val=\"18\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing "
         "w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
         "</w:docDefaults><w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
         "<w:name w:val=\"Normal\"/><w:qFormat/></w:style></w:styles>\n";
}

std::string settingsXml() {
  return std::string(kXmlDeclaration) + "<w:settings " + kWordNamespace +
         "><w:defaultTabStop w:val=\"720\"/><w:compat><w:compatSetting "
         "w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/office/word\" "
         "w:val=\"15\"/></w:compat></w:settings>\n";
}

// Every part that render adds needs a content type here. .rels and .xml are covered by extension,
// and each main part has an override. A new part added in render needs a new override.
std::string contentTypesXml() {
  return std::string(kXmlDeclaration) +
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
         "<Override PartName=\"/word/settings.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
         "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
         "<Override PartName=\"/docProps/core.xml\" "
         "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
         "<Override PartName=\"/docProps/app.xml\" ContentType=\"application/"
         "vnd.openxmlformats-officedocument.extended-properties+xml\"/></Types>\n";
}

std::string packageRelsXml() {
  return std::string(kXmlDeclaration) +
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/officeDocument\" Target=\"word/document.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
         "relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/extended-properties\" Target=\"docProps/app.xml\"/></Relationships>\n";
}

// rId3 here is the id that the sectPr in documentXml uses for the footer; the two must change
// together.
std::string documentRelsXml() {
  return std::string(kXmlDeclaration) +
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/styles\" Target=\"styles.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/settings\" Target=\"settings.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/footer\" Target=\"footer1.xml\"/></Relationships>\n";
}

// A run of 8 pt text, or a field (the page number, the number of pages) at 8 pt.
std::string footerRun(const std::string& text) { return run(text, false, 16); }
// The "1" inside the field is the cached result, shown until the field is updated.
std::string footerField(const char* field) {
  return std::string("<w:fldSimple w:instr=\" ") + field +
         " \"><w:r><w:rPr><w:sz w:val=\"16\"/></w:rPr><w:t>1</w:t></w:r></w:fldSimple>";
}

// The line at the foot of every page: the school, the report's title and year, the date it
// holds from, and the page number as the language writes it ("Page %1 of %2").
std::string footerXml(const Report& report) {
  // Non-empty parts are joined with a separator, and empty ones are skipped. The year is joined to
  // the title with a space. When both the title and the year are empty, that part is skipped too.
  std::string details = report.institution;
  auto add = [&](const std::string& part) {
    if (!part.empty()) details += (details.empty() ? "" : " \xC2\xB7 ") + part;
  };
  add(report.title + (report.academicYear.empty() ? "" : " " + report.academicYear));
  add(report.validFrom);
  // The trailing separator is added only when there are details, so the page numbers follow it
  // directly.
  std::string runs = footerRun(details + (details.empty() ? "" : " \xC2\xB7 "));
  const std::string& format = report.pageNumberFormat;
  const std::size_t page = format.find("%1");
  const std::size_t count = format.find("%2");
  // The format is used only when "%1" comes before "%2", and only their first occurrences count;
  // otherwise the fields are joined by " / ". Example: "Page %1 of %2" yields "Page ", PAGE, " of
  // ", NUMPAGES, "".
  if (page == std::string::npos || count == std::string::npos || count < page) {
    runs += footerField("PAGE") + footerRun(" / ") + footerField("NUMPAGES");
  } else {
    runs += footerRun(format.substr(0, page)) + footerField("PAGE") +
            footerRun(format.substr(page + 2, count - page - 2)) + footerField("NUMPAGES") +
            footerRun(format.substr(count + 2));
  }
  return std::string(kXmlDeclaration) + "<w:ftr " + kWordNamespace + ">" +
         paragraph(runs, {"center"}) + "</w:ftr>\n";
}

// The title is escaped because it comes from the report; the creator is fixed text.
std::string coreXml(const Report& report) {
  return std::string(kXmlDeclaration) +
         "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/"
         "core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
         xmlText(report.title) +
         "</dc:title><dc:creator>Jadvalon</dc:creator>"
         "</cp:coreProperties>\n";
}

std::string appXml() {
  return std::string(kXmlDeclaration) +
         "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "extended-properties\"><Application>Jadvalon</Application></Properties>\n";
}

}  // namespace

namespace {

// These three layouts hold one table per entity. Every other layout is treated as holding combined
// tables.
bool separateLayout(const Report& report) {
  return report.layout == ReportLayout::ClassesSeparate ||
         report.layout == ReportLayout::TeachersSeparate ||
         report.layout == ReportLayout::RoomsSeparate;
}

// The tables of a report on one way round of the paper, and what that costs in sheets.
struct DocumentPlan {
  bool landscape = false;
  PaperSheet sheet;
  std::vector<TablePlan> tables;
  // Estimated pages over all tables, plus kBrokenWordsPenalty for each table that breaks words
  // inside.
  int pages = 0;
  // The smallest point size over all tables, or 0 when there are none.
  double smallest = 0;
};

// Heights of what stands around the tables, in twentieths of a point, generously.
constexpr int kCaptionHeight = 300;
constexpr int kApprovalHeight = 6 * 230;
constexpr int kHeadingHeight = 700;
constexpr int kSignaturesHeight = 800;
constexpr int kBrokenWordsPenalty = 100000;

DocumentPlan planDocument(const Report& report, PaperSize paper, bool landscape) {
  DocumentPlan plan;
  plan.landscape = landscape;
  plan.sheet = paperSheet(paper, landscape);
  const bool separate = separateLayout(report);
  const int width = plan.sheet.usableWidth();
  for (std::size_t i = 0; i < report.tables.size(); ++i) {
    const ReportTable& table = report.tables[i];
    // room is the usable height less the caption and whatever stands with this table. The heading
    // goes with the first table only. The approval goes with a table whose preamble is the
    // approval, or with the first table when it is printed at the top. The signatures go with the
    // last table.
    int room = plan.sheet.usableHeight() - kCaptionHeight;
    if (i == 0 && !report.heading.empty()) room -= kHeadingHeight;
    if (table.preamble == TablePreamble::Approval || (i == 0 && report.approvalAtTop))
      room -= kApprovalHeight;
    if (i + 1 == report.tables.size() && report.signatures) room -= kSignaturesHeight;
    // A table of one entity on one page at 11 to 8 pt, its second texts beside the first
    // ones when that is what it takes; one of all entities as large as its width allows from
    // 9 pt, never under 7, cut between entities when it is wider.
    TablePlan tablePlan;
    if (separate) {
      // A separate table is first planned with its second texts below the first. If that fails to
      // fit and there are second texts, a beside plan is kept when it fits or is lower.
      tablePlan = PaperTablePlanner(table).plan(width, room, 11, 8, false);
      if (!tablePlan.fits && hasSecondTexts(table)) {
        TablePlan beside = PaperTablePlanner(table, true).plan(width, room, 11, 8, false);
        if (beside.fits || beside.height < tablePlan.height) tablePlan = std::move(beside);
      }
    } else {
      tablePlan = PaperTablePlanner(table).plan(width, room, 9, 7, true);
    }
    // A ceiling division with at least 1, repeated for each part. Example: height 25000 and room
    // 12000 give 3 pages per part, so two parts give 6. max(room, 1) avoids dividing by zero when
    // the surroundings leave no room.
    const int perPart = std::max(1, (tablePlan.height + room - 1) / std::max(room, 1));
    plan.pages += perPart * static_cast<int>(tablePlan.parts.size());
    // Words broken inside are worse than any number of pages.
    if (!tablePlan.wordsWhole) plan.pages += kBrokenWordsPenalty;
    plan.smallest =
        plan.smallest == 0 ? tablePlan.pointSize : std::min(plan.smallest, tablePlan.pointSize);
    plan.tables.push_back(std::move(tablePlan));
  }
  // A report with no tables still counts as one page.
  if (plan.pages == 0) plan.pages = 1;
  return plan;
}

// Automatic: the way round that needs fewer sheets, then the larger text, then upright.
DocumentPlan chooseDocumentPlan(const Report& report, const PageSetup& setup) {
  // An explicit orientation is planned once; only Automatic plans both ways.
  if (setup.orientation != PaperOrientation::Automatic)
    return planDocument(report, setup.paper, setup.orientation == PaperOrientation::Landscape);
  DocumentPlan upright = planDocument(report, setup.paper, false);
  DocumentPlan turned = planDocument(report, setup.paper, true);
  // A tie on pages goes to the larger smallest size. Example: both ways need 3 pages, upright at 8
  // pt and turned at 9 pt, so turned wins. A full tie keeps upright.
  if (turned.pages < upright.pages ||
      (turned.pages == upright.pages && turned.smallest > upright.smallest))
    return turned;
  return upright;
}

}  // namespace

std::string DocxReportWriter::documentXml(const Report& model, const PageSetup& setup) {
  // The plan and the body are both built from this printed report, so plan.tables[i] matches
  // report.tables[i].
  const Report report = printedReport(model);
  const DocumentPlan plan = chooseDocumentPlan(report, setup);
  const bool separate = separateLayout(report);
  std::string body;
  // The heading is bold at 14 pt, followed by an empty paragraph; both keep with the next
  // paragraph so they stay on the first table's page.
  if (!report.heading.empty())
    body += paragraph(run(report.heading, true, 28), {"center", true, false}) +
            paragraph({}, {"center", true, false});
  // An approval at the top is written once, before the first table, and never with a page break.
  if (report.approvalAtTop) body += approvalXml(report.approval, false);
  for (std::size_t i = 0; i < report.tables.size(); ++i) {
    const ReportTable& table = report.tables[i];
    const TablePlan& tablePlan = plan.tables[i];
    for (std::size_t part = 0; part < tablePlan.parts.size(); ++part) {
      // Every table of one entity, and every part of a cut table, starts a page, with
      // whatever stands above it.
      const bool breakBefore = (i > 0 && separate) || part > 0;
      bool broken = false;
      // broken records that the approval's first paragraph already carried the page break, so the
      // caption does not break a second time.
      if (part == 0 && table.preamble == TablePreamble::Approval) {
        body += approvalXml(report.approval, breakBefore);
        broken = breakBefore;
      }
      // The caption is bold at 11 pt and kept with the next paragraph so it stays with its table.
      body += paragraph(run(table.caption, true, 22), {"center", true, breakBefore && !broken});
      const TablePart& columns = tablePlan.parts[part];
      if (tablePlan.parts.size() == 1) {
        body += TableXml(table, columns.widths, tablePlan.pointSize, tablePlan.secondBeside).xml();
      } else {
        // A part shows the periods its own entities have.
        const ReportTable slice =
            withoutEmptyRows(columnSlice(table, columns.columns), columnGroupsOf(table).labels);
        body += TableXml(slice, columns.widths, tablePlan.pointSize, tablePlan.secondBeside).xml();
      }
    }
  }
  // An empty paragraph, then one 10 pt paragraph per signature line.
  if (report.signatures) {
    body += paragraph({}, {});
    for (const SignatureLine& signature : report.signatureLines)
      body += paragraph(run(signatureText(signature), false, 20), {});
  }
  // A document ends with a paragraph, also after a table.
  body += paragraph({}, {});
  // The same margin is used on all four sides. The page size and landscape flag come from the
  // chosen plan.
  const std::string margin = std::to_string(PaperSheet::kMargin);
  return std::string(kXmlDeclaration) + "<w:document " + kWordNamespace + " " +
         kRelationshipNamespace + "><w:body>" + body +
         "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rId3\"/><w:pgSz w:w=\"" +
         std::to_string(plan.sheet.width) + "\" w:h=\"" + std::to_string(plan.sheet.height) + "\"" +
         (plan.landscape ? " w:orient=\"landscape\"" : "") + "/><w:pgMar w:top=\"" + margin +
         "\" w:right=\"" + margin + "\" w:bottom=\"" + margin + "\" w:left=\"" + margin +
         "\" w:header=\"284\" w:footer=\"284\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>\n";
}

// All parts are built in memory, zipped into a growable buffer, and the archive's bytes are read
// back. Any failure returns an empty vector, which write() reports.
std::vector<std::uint8_t> DocxReportWriter::render(const Report& report, const PageSetup& setup) {
  // The content types come first, as office programs expect.
  const std::vector<std::pair<std::string, std::string>> parts = {
      {"[Content_Types].xml", contentTypesXml()},
      {"_rels/.rels", packageRelsXml()},
      {"word/document.xml", documentXml(report, setup)},
      {"word/_rels/document.xml.rels", documentRelsXml()},
      {"word/styles.xml", stylesXml()},
      {"word/settings.xml", settingsXml()},
      {"word/footer1.xml", footerXml(report)},
      {"docProps/core.xml", coreXml(report)},
      {"docProps/app.xml", appXml()},
  };

  zip_error_t error;
  zip_error_init(&error);
  // A buffer source created with no data is the archive's in-memory target; ZIP_TRUNCATE starts an
  // empty archive in it.
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!memory) return {};
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (!archive) {
    zip_source_free(memory);
    return {};
  }
  zip_source_keep(memory);  // the archive's bytes are read back after closing
  // After the extra reference, neither zip_close nor zip_discard frees the buffer, so every path
  // below frees it once itself.
  bool ok = true;
  for (const auto& [name, text] : parts) {
    // Passing 0 as the last argument leaves the text owned by parts. libzip reads it at zip_close,
    // so parts must stay alive until then, which it does.
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    // A source that zip_file_add rejects is still ours and is freed here; once added, it belongs
    // to the archive. ZIP_FL_ENC_UTF_8 marks the names as UTF-8.
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      if (source) zip_source_free(source);
      ok = false;
      break;
    }
  }
  // A failed close leaves the archive open; discarding it frees it.
  if (!ok || zip_close(archive) < 0) {
    zip_discard(archive);
    zip_source_free(memory);
    return {};
  }

  std::vector<std::uint8_t> bytes;
  zip_stat_t stat;
  // The size comes from the source's stat, and the source is reopened to read from its start. A
  // short or failed read clears the bytes, so a partial archive is never returned.
  if (zip_source_stat(memory, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
      zip_source_open(memory) == 0) {
    bytes.resize(stat.size);
    const zip_int64_t read = zip_source_read(memory, bytes.data(), stat.size);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) bytes.clear();
    zip_source_close(memory);
  }
  // Drops the reference taken by zip_source_keep, freeing the buffer.
  zip_source_free(memory);
  return bytes;
}

WriteResult DocxReportWriter::write(const Report& report,
                                    const std::filesystem::path& target) const {
  const std::vector<std::uint8_t> bytes = render(report, setup_);
  // An empty result from render is the only failure signal. Otherwise the bytes are handed to
  // writeFileAtomically, whose result is returned as it is.
  if (bytes.empty()) return {WriteError::Other, "the document could not be packed"};
  return writeFileAtomically(target, bytes);
}

}  // namespace jadvalon
