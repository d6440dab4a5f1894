// The report as a PDF file: the pages of the page layout, as the preview shows them and the
// printer prints them. Needs a running Qt GUI application (fonts); the command line starts one
// on the offscreen platform.
#pragma once

#include <QByteArray>

#include "pages/page_setup.h"
#include "reports/report_writer.h"

namespace jadvalon {

class PdfReportWriter : public ReportWriter {
 public:
  explicit PdfReportWriter(PageSetup setup = {}) : setup_(setup) {}

  std::string extension() const override { return ".pdf"; }
  WriteResult write(const Report& report, const std::filesystem::path& target) const override;

  // The file's bytes; empty when the PDF could not be made.
  QByteArray render(const Report& report) const;

 private:
  PageSetup setup_;
};

}  // namespace jadvalon
