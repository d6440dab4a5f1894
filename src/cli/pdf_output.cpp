// PDF pages through the page layout, on Qt's offscreen platform: no display is needed.
#include "cli/pdf_output.h"

#include <QGuiApplication>

#include "pages/pdf_report_writer.h"

namespace jadvalon::cli {

bool pdfAvailable() { return true; }

WriteResult writePdf(const Report& report, const std::filesystem::path& target,
                     const std::string& paper, const std::string& orientation) {
  // Fonts need a GUI application; the offscreen platform gives one without a display.
  int argc = 3;
  char name[] = "jadvalon-cli";
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  char* argv[] = {name, platformOption, platform, nullptr};
  QGuiApplication application(argc, argv);
  return PdfReportWriter(pageSetupFromWords(paper, orientation)).write(report, target);
}

}  // namespace jadvalon::cli
