// Writing the report model as the HTML page of the report.
#include "reports/html_report_writer.h"

#include <cstdint>
#include <span>

namespace jadvalon {

namespace {

// The literal spellings that differ between the layouts.
struct TableSpelling {
  // Opens the table tag with its width attribute; the width number follows directly.
  const char* widthAttribute;   // "WIDTH=", lower case in the combined class table
  // Opens a header cell spanning columns; the count follows directly.
  const char* spanAttribute;    // "COLSPAN=" or "colspan="
  // Closes the first header row and opens the next one, so each header row after the first starts
  // with it.
  const char* secondRowOpener;  // between the two header rows
};

// Chooses the spellings by layout; the separate class and room layouts, and any value not listed,
// take the default after the switch.
TableSpelling spellingOf(ReportLayout layout) {
  switch (layout) {
    case ReportLayout::ClassesCombined:
      return {"<table width=", "<TD COLSPAN=", "</TR><tr>"};
    case ReportLayout::TeachersCombined:
    case ReportLayout::RoomsCombined:
      return {"<table WIDTH=", "<TD COLSPAN=", "</TR><tr>"};
    case ReportLayout::TeachersSeparate:
      return {"<table WIDTH=", "<TD colspan=", "</TR><TR>"};
    case ReportLayout::ClassesSeparate:
    case ReportLayout::RoomsSeparate:
      break;
  }
  return {"<table WIDTH=", "<TD COLSPAN=", "</TR><TR>"};
}

// An empty text keeps the cell's height with a line break.
std::string cellText(const std::string& text) { return text.empty() ? "<br>" : escapeHtml(text); }

// Collects the page as text, one line per call, with a newline after each line.
class Page {
 public:
  void line(std::string_view text) {
    out_ += text;
    out_ += '\n';
  }
  // Moves the text out, so the page is taken once, after the footer.
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// Writes the document head with the escaped page title, and opens the font and the 9 pt span that
// writeFooter closes.
void writeHeader(Page& page, const Report& report) {
  page.line("<html>");
  page.line("<head>");
  page.line("<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=utf-8\">");
  page.line("<title>" + escapeHtml(report.pageTitle));
  page.line("</title>");
  page.line("</head>");
  page.line("<body LANG=\"uz-UZ\" LINK=\"#000080\" VLINK=\"#800000\" DIR=\"LTR\">");
  page.line("<FONT FACE=\"Calibri, sans-serif\">");
  page.line("<span style=\"font-size:9pt;\">");
}

// Writes the right-aligned approval block; without a director's name it ends in an underline for
// signing by hand.
void writeApproval(Page& page, const ApprovalBlock& approval) {
  page.line("<p align=right>");
  page.line(escapeHtml(approval.heading));
  page.line("<br>" + escapeHtml(approval.institution) + escapeHtml(approval.directorOf));
  if (!approval.director.empty())
    page.line("<br>" + escapeHtml(approval.directorLabel) + "&nbsp;" +
              escapeHtml(approval.director));
  else
    page.line("<br>" + escapeHtml(approval.directorLabel) + "&nbsp;________________________");
  page.line("</p>");
}

// Signature lines are written only when the report asks for them, and a line without a name gets a
// blank underline. The function then closes the span opened in writeHeader and ends the page.
void writeFooter(Page& page, const Report& report) {
  if (report.signatures) {
    page.line("<br>");
    // The first line has "&nbsp;&nbsp;_________" before a name and the second does not; pages
    // printed before keep looking the same, so both stay as they always were.
    for (std::size_t i = 0; i < report.signatureLines.size(); ++i) {
      const SignatureLine& signature = report.signatureLines[i];
      const std::string start = "&nbsp;&nbsp;&nbsp;" + escapeHtml(signature.label);
      if (signature.name.empty())
        page.line(start + "&nbsp;&nbsp_________&nbsp;&nbsp________________________________");
      else if (i == 0)
        page.line(start + "&nbsp;&nbsp;_________&nbsp;&nbsp" + escapeHtml(signature.name));
      else
        page.line(start + "&nbsp;&nbsp_________&nbsp;&nbsp" + escapeHtml(signature.name));
    }
  }
  page.line("</span>");
  page.line("<P><BR></P>");
  page.line("</body>");
  page.line("</html>");
}

// Writes one table cell. Every kind except Body and BoldBody uses only the first line of text, and
// a cell without lines shows a line break.
void writeCell(Page& page, const ReportCell& cell, const TableSpelling& spelling) {
  const std::string first = cell.lines.empty() ? std::string() : cell.lines.front();
  const std::string headerOpen = " BGCOLOR=\"#dddddd\"><P ALIGN=CENTER><B>";
  const std::string headerClose = "</B></P></TD>";
  switch (cell.kind) {
    case CellKind::HeaderTwoRows:
      page.line("<TD rowspan=2" + headerOpen + cellText(first) + headerClose);
      return;
    // The spelling supplies the opener, so a span of 3 in the default layout becomes "<TD
    // COLSPAN=3" followed by the grey bold header.
    case CellKind::HeaderSpan:
      page.line(spelling.spanAttribute + std::to_string(cell.colSpan) + headerOpen +
                cellText(first) + headerClose);
      return;
    case CellKind::GreyLabel:
      page.line("<TD" + headerOpen + cellText(first) + headerClose);
      return;
    // A day label covering its periods: a rowSpan of 6 gives ROWSPAN=6.
    case CellKind::DaySpan:
      page.line("<TD ROWSPAN=" + std::to_string(cell.rowSpan) + headerOpen + cellText(first) +
                headerClose);
      return;
    case CellKind::SecondHeader:
      page.line("<TD BGCOLOR=\"#ffffaa\"><P ALIGN=CENTER><B>" + cellText(first) + headerClose);
      return;
    case CellKind::Body: {
      // Lessons sharing a room at once stand one under the other.
      std::string text;
      // Lines are joined by " /" and a break, so {"5A","5B"} gives "5A /<br> 5B"; each empty line
      // becomes a <br>.
      for (std::size_t i = 0; i < cell.lines.size(); ++i)
        text += (i ? " /<br> " : "") + cellText(cell.lines[i]);
      page.line("<TD BGCOLOR=\"#ffffcc\"><P ALIGN=CENTER>" + (text.empty() ? "<br>" : text) +
                "</P></TD>");
      return;
    }
    // The first line is bold and the second stands under it; a missing second line leaves an empty
    // break, so the cell keeps the same height.
    case CellKind::BoldBody: {
      const std::string second = cell.lines.size() > 1 ? cell.lines[1] : std::string();
      page.line("<TD BGCOLOR=\"#ffffcc\"><P ALIGN=CENTER><b>" + cellText(first) + "</b>");
      page.line("<br>" + cellText(second) + "</P></TD>");
      return;
    }
    case CellKind::RoomCell:
      page.line("<TD BGCOLOR=\"#ffffaa\"><P ALIGN=CENTER>" + cellText(first) + "</P></TD>");
      return;
  }
}

// Each table starts a new printed page, is kept from breaking inside, and stands under its bold
// caption.
void writeTable(Page& page, const ReportTable& table, ReportLayout layout) {
  const TableSpelling spelling = spellingOf(layout);
  page.line(spelling.widthAttribute + std::to_string(table.width()) +
            " BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=4 "
            "CELLSPACING=0 STYLE=\"page-break-before: always; page-break-inside: avoid\" "
            "style=\"font-size:9pt;\"><caption><b>" +
            escapeHtml(table.caption) + "</b></caption>");
  // One col element per model column sets the column widths.
  for (const int width : table.columnWidths)
    page.line("<col WIDTH=" + std::to_string(width) + " ALIGN=CENTER>");
  for (std::size_t r = 0; r < table.headerRows.size(); ++r) {
    // The first header row opens on its own; each later row closes the previous one with the
    // layout's opener.
    page.line(r == 0 ? "<TR VALIGN=TOP>" : spelling.secondRowOpener);
    for (const ReportCell& cell : table.headerRows[r].cells) writeCell(page, cell, spelling);
  }
  // Closes the last header row, since no opener follows it.
  if (!table.headerRows.empty()) page.line("</TR>");
  for (const ReportRow& row : table.bodyRows) {
    page.line("<TR>");
    for (const ReportCell& cell : row.cells) writeCell(page, cell, spelling);
    page.line("</TR>");
  }
  page.line("</table>");
}

}  // namespace

// Replaces the four characters with their entities and copies every other byte unchanged, so UTF-8
// text passes through.
std::string escapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The page is built in this order: head, optional centred heading, approval at the top if asked
// for, then each table after its preamble (an approval block or an empty paragraph), then the
// footer.
std::string HtmlReportWriter::render(const Report& report) {
  Page page;
  writeHeader(page, report);
  if (!report.heading.empty())
    page.line("<h2><P align=center>" + escapeHtml(report.heading) + "</P></h2>");
  if (report.approvalAtTop) writeApproval(page, report.approval);
  for (const ReportTable& table : report.tables) {
    if (table.preamble == TablePreamble::Approval) writeApproval(page, report.approval);
    if (table.preamble == TablePreamble::Spacer) page.line("<P> </P>");
    writeTable(page, table, report.layout);
  }
  writeFooter(page, report);
  return page.take();
}

WriteResult HtmlReportWriter::write(const Report& report,
                                    const std::filesystem::path& target) const {
  // The whole page is built in memory first and then handed to writeTextAtomically for the target.
  return writeTextAtomically(target, render(report));
}

}  // namespace jadvalon
