// Writing the preview page and the numbered export files.
#include "reports/report_files.h"

#include "reports/docx_report_writer.h"
#include "reports/html_report_writer.h"
#include "reports/xlsx_report_writer.h"
#include "storage/utf8_path.h"

namespace jadvalon {

std::optional<int> ReportFiles::firstFreeNumber() const {
  // Numbers are tried in order from 0. A number is taken when a file of that number exists with
  // any of the four extensions, so PDF exports hold their number too. exists with an error code
  // returns false on failure, so an unreadable entry counts as free.
  for (int n = 0; n <= kHighestNumber; ++n) {
    std::error_code ec;
    bool taken = false;
    for (const char* extension : {".html", ".docx", ".xlsx", ".pdf"})
      taken = taken || std::filesystem::exists(exportFile(n, extension), ec);
    if (!taken) return n;
  }
  return std::nullopt;
}

WriteResult ReportFiles::writePreview(const Report& report) const {
  return HtmlReportWriter().write(report, previewFile());
}

ExportedReport ReportFiles::exportReport(const Report& report, ExportTarget target) const {
  if (target == ExportTarget::Word) return exportReport(report, DocxReportWriter());
  return exportReport(report, XlsxReportWriter());
}

ExportedReport ReportFiles::exportReport(const Report& report, const ReportWriter& document) const {
  ExportedReport exported;
  const std::optional<int> number = firstFreeNumber();
  // With no free number, the result carries the error, number stays -1, and nothing is written.
  if (!number) {
    exported.result = {WriteError::Other, "every report number in " + utf8FromPath(temp_) +
                                              " is taken; restart the program to clear them"};
    return exported;
  }
  exported.number = *number;
  const HtmlReportWriter page;
  exported.page = exportFile(*number, page.extension());
  exported.document = exportFile(*number, document.extension());
  // The page is written first; if it fails, the document is not attempted. If the document fails,
  // the page is removed and any removal error is ignored, while both paths stay set in the result.
  exported.result = page.write(report, exported.page);
  if (!exported.result.ok()) return exported;
  exported.result = document.write(report, exported.document);
  if (!exported.result.ok()) {
    std::error_code ignored;
    std::filesystem::remove(exported.page, ignored);
  }
  return exported;
}

}  // namespace jadvalon
