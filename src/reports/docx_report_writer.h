// The report as a Word document (WordprocessingML in a zip package): each table under its
// caption with the spans, fills and bold texts of the HTML page, a table of one entity on a page
// of its own at the largest text that fits it there, a table of all entities side by side cut
// between entities into parts that repeat the day and period columns when it is too wide, rows
// never split and a day's rows kept with their label, the approval block right-aligned and the
// signatures at the end. The paper is the one chosen for the printed pages.
#pragma once

#include <cstdint>
#include <vector>

#include "reports/paper.h"
#include "reports/report_writer.h"

namespace jadvalon {

class DocxReportWriter : public ReportWriter {
 public:
  explicit DocxReportWriter(PageSetup setup = {}) : setup_(setup) {}

  std::string extension() const override { return ".docx"; }
  WriteResult write(const Report& report, const std::filesystem::path& target) const override;

  // The .docx package; empty when the zip library fails.
  static std::vector<std::uint8_t> render(const Report& report, const PageSetup& setup = {});
  // The main part, word/document.xml.
  static std::string documentXml(const Report& report, const PageSetup& setup = {});

 private:
  PageSetup setup_;
};

}  // namespace jadvalon
