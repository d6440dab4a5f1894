// The files reports go to: the preview page, the numbered exports with their document beside
// them, the grid workbook, and worksheet names an office program accepts.
#include "reports/report_files.h"

#include <gtest/gtest.h>

#include "golden.h"
#include "package_reader.h"
#include "reports/grid_workbook.h"
#include "reports/html_report_writer.h"
#include "reports/report_builder.h"
#include "reports/worksheet_names.h"
#include "school_fixture.h"
#include "storage/temp_folder.h"
#include "storage/utf8_path.h"

namespace jadvalon {
namespace {

using testing::countOf;

// Fixture: each test gets a fresh temporary folder laid out as a program folder, and a classes
// report for selection 1 built from the sample school. The members are built in declaration order,
// so dir must stay before folder, which takes dir.path(), and folder before files.
struct FilesFixture : ::testing::Test {
  FilesFixture() {
    // Creates the data folders, including the temp folder that previews and exports are written
    // to; the tests below rely on it existing at first.
    folder.ensureDataFolders();
    ReportOptions o;
    o.kind = ReportKind::Classes;
    o.selection = {1};
    report = buildReport(school.project(), o);
  }
  testing::TempFolder dir;
  ProgramFolder folder{dir.path()};
  ReportFiles files{folder};
  testing::SchoolFixture school;
  Report report;
};

// Writing "old" first shows that the preview replaces an existing temp.html rather than keeping it
// or picking another name.
TEST_F(FilesFixture, PreviewIsTempHtmlOverwrittenEachTime) {
  testing::writeBytes(folder.temp() / "temp.html", std::string("old"));
  ASSERT_TRUE(files.writePreview(report).ok());
  EXPECT_EQ(testing::readText(folder.temp() / "temp.html"), HtmlReportWriter::render(report));
}

// In an empty temp folder three exports take the numbers 0, 1 and 2 in turn. Each one writes
// htmlN.html and, under the same number, the document with its target's extension: .docx for Word,
// .xlsx for Excel.
TEST_F(FilesFixture, ExportsTakeTheNextFreeNumberWithTheDocumentBeside) {
  const ExportedReport first = files.exportReport(report, ExportTarget::Word);
  const ExportedReport second = files.exportReport(report, ExportTarget::Word);
  const ExportedReport third = files.exportReport(report, ExportTarget::Excel);
  ASSERT_TRUE(first.result.ok() && second.result.ok() && third.result.ok());
  EXPECT_EQ(first.number, 0);
  EXPECT_EQ(second.number, 1);
  EXPECT_EQ(third.number, 2);
  for (const auto& name :
       {"html0.html", "html0.docx", "html1.html", "html1.docx", "html2.html", "html2.xlsx"})
    EXPECT_TRUE(std::filesystem::exists(folder.temp() / name)) << name;
  EXPECT_EQ(third.document, folder.temp() / "html2.xlsx");
  EXPECT_EQ(testing::readText(first.page), HtmlReportWriter::render(report));
  // readPackage gives an empty map for a file that is not a zip archive, so a non-empty map shows
  // that the .docx opens as a package.
  EXPECT_FALSE(testing::readPackage(second.document).empty());
}

// A leftover htmlN document on its own, either .docx or .pdf, keeps number N taken, so the next
// free number is 1. removeReportFiles empties the folder again, so each pass of the loop starts
// from nothing.
TEST_F(FilesFixture, NumberOfADocumentStillOpenIsNotReused) {
  for (const char* name : {"html0.docx", "html0.pdf"}) {
    testing::writeBytes(folder.temp() / name, std::string("open in a program"));
    EXPECT_EQ(files.firstFreeNumber(), 1) << name;
    // The start-up clean-up removes the export files, and numbering starts again at 0.
    folder.removeReportFiles();
    EXPECT_EQ(files.firstFreeNumber(), 0) << name;
  }
}

// A writer that always fails with DiskFull checks two things: that exportReport removes the page
// it wrote for that number, and that it still reports the document path it tried to use.
TEST_F(FilesFixture, AnExportWhoseDocumentFailsLeavesNoPageBehind) {
  struct FullDisk : ReportWriter {
    std::string extension() const override { return ".pdf"; }
    WriteResult write(const Report&, const std::filesystem::path&) const override {
      return {WriteError::DiskFull, "no space left"};
    }
  };
  const ExportedReport exported = files.exportReport(report, FullDisk());
  EXPECT_EQ(exported.result.error, WriteError::DiskFull);
  EXPECT_EQ(exported.document, folder.temp() / "html0.pdf");
  // An empty temp folder shows that neither html0.html nor any part of html0.pdf is left behind.
  EXPECT_TRUE(std::filesystem::is_empty(folder.temp()));
}

// With the temp folder gone, both the preview and the export must fail. The last check shows that
// neither call creates the folder again.
TEST_F(FilesFixture, MissingTempFolderIsReportedAndNothingIsWritten) {
  std::filesystem::remove_all(folder.temp());
  EXPECT_FALSE(files.writePreview(report).ok());
  const ExportedReport exported = files.exportReport(report, ExportTarget::Excel);
  EXPECT_FALSE(exported.result.ok());
  EXPECT_FALSE(std::filesystem::exists(folder.temp()));
}

// A program installed in a folder named in Cyrillic or in Uzbek Latin (a user's own folder on
// Windows) writes its preview page and its Word and Excel exports as anywhere else.
TEST(ReportFiles, ProgramFolderNamedInAnyLanguage) {
  testing::SchoolFixture school;
  ReportOptions options;
  options.kind = ReportKind::Teachers;
  options.selection = {1};
  const Report report = buildReport(school.project(), options);
  testing::TempFolder dir;
  // Each name gets its own subfolder under one temp folder. pathFromUtf8 turns the UTF-8 text into
  // a path, so the non-ASCII names reach the file system unchanged.
  for (const std::string name : {"Иванов Нодир", "Oʻqituvchi"}) {
    const ProgramFolder folder{dir.path() / pathFromUtf8(name) / "Jadvalon"};
    ASSERT_TRUE(folder.ensureDataFolders()) << name;
    ReportFiles files{folder};
    ASSERT_TRUE(files.writePreview(report).ok()) << name;
    EXPECT_EQ(testing::readText(folder.temp() / "temp.html"), HtmlReportWriter::render(report));
    for (const ExportTarget target : {ExportTarget::Word, ExportTarget::Excel}) {
      const ExportedReport exported = files.exportReport(report, target);
      ASSERT_TRUE(exported.result.ok()) << name << ": " << exported.result.detail;
      EXPECT_FALSE(testing::readPackage(exported.document).empty()) << name;
    }
  }
}

// One fixed header row and one fixed column. The third row holds only two texts, "<&>" has to be
// escaped, and "=1+1" looks like a formula.
TEST(GridWorkbook, WritesTextsWidthsBordersAndColouredFixedCells) {
  testing::TempFolder dir;
  TextGrid grid;
  grid.rows = {{"", "Du", "Se"}, {"5-A", "<&>", "12"}, {"6-B", "=1+1"}};
  grid.columnWidths = {75, 150, 30};
  grid.fixedRows = 1;
  grid.fixedColumns = 1;
  grid.fixedColour = 0xC0E0FF;
  ASSERT_TRUE(writeGridWorkbook(grid, dir / "grid.xlsx").ok());
  const auto parts = testing::readPackage(dir / "grid.xlsx");
  ASSERT_TRUE(parts.count("xl/worksheets/sheet1.xml"));
  // Every XML part of the workbook must pass the well-formedness check, not only the parts looked
  // at below.
  for (const auto& [name, text] : parts) {
    if (name.ends_with(".xml")) {
      EXPECT_EQ(testing::xmlProblem(text), "") << name;
    }
  }
  const std::string& sheet = parts.at("xl/worksheets/sheet1.xml");
  // 150 pixels / 7.5 = 20 characters.
  EXPECT_NE(sheet.find("<col min=\"2\" max=\"2\" width=\"20.7109375\" customWidth=\"1\"/>"),
            std::string::npos);
  // Nine cells, the short last row filled up so its border is complete.
  EXPECT_EQ(countOf(sheet, "<c r="), 9);
  // Cell C3 exists and has a style even though row 3 was given only two texts.
  EXPECT_NE(sheet.find("<c r=\"C3\" s="), std::string::npos);
  // Texts stay texts: no formula is made of "=1+1".
  EXPECT_EQ(sheet.find("<f>"), std::string::npos);
  // The texts are kept in the shared-string table, with their markup characters escaped.
  const std::string& strings = parts.at("xl/sharedStrings.xml");
  EXPECT_NE(strings.find("&lt;&amp;&gt;"), std::string::npos);
  const std::string& styles = parts.at("xl/styles.xml");
  // The format code "@" marks cells as text. The fixed colour 0xC0E0FF appears as "FFC0E0FF", with
  // an opaque alpha byte in front.
  EXPECT_NE(styles.find("formatCode=\"@\""), std::string::npos);
  EXPECT_NE(styles.find("rgb=\"FFC0E0FF\""), std::string::npos);
  // A fixed cell and a plain cell have different styles.
  const auto styleOf = [&](const std::string& ref) {
    const std::size_t at = sheet.find("<c r=\"" + ref + "\" s=\"");
    return at == std::string::npos ? std::string() : sheet.substr(at + ref.size() + 10, 2);
  };
  // A2 lies in the fixed column and B1 in the fixed row, so both are fixed cells; B2 is a plain
  // cell.
  EXPECT_EQ(styleOf("A2"), styleOf("B1"));
  EXPECT_NE(styleOf("A2"), styleOf("B2"));
}

// One case: the names asked for and the list worksheetNames must return, in the same order.
struct NameCase {
  std::vector<std::string> wanted;
  std::vector<std::string> expected;
};

class WorksheetNames : public ::testing::TestWithParam<NameCase> {};

// The whole returned list is compared, so the count, the order and any suffix must all match.
TEST_P(WorksheetNames, AreValidAndUnique) {
  EXPECT_EQ(worksheetNames(GetParam().wanted), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorksheetNames,
    ::testing::Values(NameCase{{"5A", "6B"}, {"5A", "6B"}},
                      NameCase{{"5/A", "a:b*c?[d]\\e"}, {"5_A", "a_b_c__d__e"}},
                      NameCase{{"", "  "}, {"1", "2"}}, NameCase{{"'Xona'"}, {"_Xona_"}},
                      NameCase{{"History"}, {"History_"}},
                      // Letter case does not make names different, also in Cyrillic.
                      NameCase{{"Kar", "KAR", "kar"}, {"Kar", "KAR (2)", "kar (3)"}},
                      NameCase{{"Каримова", "КАРИМОВА"}, {"Каримова", "КАРИМОВА (2)"}},
                      // 31 characters at most, counted as characters, not bytes.
                      NameCase{{std::string(40, 'x')}, {std::string(31, 'x')}},
                      NameCase{{"Ўқитувчилар жадвали ва хоналар бандлиги"},
                               {"Ўқитувчилар жадвали ва хоналар "}},
                      NameCase{{std::string(31, 'y'), std::string(31, 'y')},
                               {std::string(31, 'y'), std::string(27, 'y') + " (2)"}}));

}  // namespace
}  // namespace jadvalon
