// The PDF writer: a complete file or none.
#include <gtest/gtest.h>

#include "pages/pdf_report_writer.h"
#include "pages/report_tables.h"
#include "reports/golden.h"
#include "storage/temp_folder.h"

namespace jadvalon {
namespace {

// One temporary folder checks both outcomes. A good write produces a file that begins with the PDF
// header and holds the end-of-file marker. A write into a folder that does not exist fails.
TEST(PdfWriter, WritesACompletePdfAndLeavesNothingWhenTheFolderIsMissing) {
  testing::ensureGuiApplication();
  const Report report =
      testing::reportOf(ReportLayout::ClassesSeparate,
                        {testing::dayDownTable("5-A", {}), testing::dayDownTable("5-B", {})});
  testing::TempFolder dir;
  const PdfReportWriter writer({PaperSize::A4, PaperOrientation::Portrait});
  ASSERT_TRUE(writer.write(report, dir.path() / "r.pdf").ok());
  const std::string bytes = testing::readText(dir.path() / "r.pdf");
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_NE(bytes.find("%%EOF"), std::string::npos);

  const WriteResult missing = writer.write(report, dir.path() / "no" / "r.pdf");
  EXPECT_FALSE(missing.ok());
  // The failed write must not create the missing folder or leave a partial file, so the folder
  // still holds exactly one entry: the r.pdf from the first write.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "no"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace jadvalon
