// The report as an Excel workbook: one worksheet per table, with the same spans, fills, borders
// and bold texts as the HTML page. A sheet of one entity prints on one page; a sheet of all
// entities prints at a readable size over as many pages as it takes, with its headings again on
// each. The paper is the one chosen for the printed pages.
#pragma once

#include "reports/paper.h"
#include "reports/report_writer.h"

namespace jadvalon {

class XlsxReportWriter : public ReportWriter {
 public:
  explicit XlsxReportWriter(PageSetup setup = {}) : setup_(setup) {}

  std::string extension() const override { return ".xlsx"; }
  WriteResult write(const Report& report, const std::filesystem::path& target) const override;

 private:
  PageSetup setup_;
};

}  // namespace jadvalon
