// How the Word and Excel files print: the paper chosen, a wide table of all entities cut into
// parts that repeat the day and period columns, a day's rows kept together, the periods a part's
// entities do not have left out of it, and the Excel page set-up.
#include <gtest/gtest.h>

#include <set>

#include "package_reader.h"
#include "reports/docx_report_writer.h"
#include "reports/html_report_writer.h"
#include "reports/report_builder.h"
#include "reports/table_columns.h"
#include "reports/xlsx_report_writer.h"
#include "school_fixture.h"
#include "storage/temp_folder.h"

namespace jadvalon {
namespace {

using testing::countOf;
using testing::readPackage;

ReportCell cellOf(CellKind kind, std::string text, int rowSpan = 1, int colSpan = 1) {
  return ReportCell{kind, {std::move(text)}, rowSpan, colSpan};
}

// A table of `entities` classes side by side over two days of four periods; period 4 belongs
// to the second half of the classes (the other shift's period).
Report wideReport(int entities) {
  ReportTable table;
  table.caption = "All classes";
  table.columnWidths = {40, 30};
  ReportRow first{
      {cellOf(CellKind::HeaderTwoRows, "Kun", 2), cellOf(CellKind::HeaderTwoRows, "Dars", 2)}};
  ReportRow second;
  for (int e = 1; e <= entities; ++e) {
    table.columnWidths.insert(table.columnWidths.end(), {200, 60});
    first.cells.push_back(cellOf(CellKind::HeaderSpan, "Class" + std::to_string(e), 1, 2));
    second.cells.push_back(cellOf(CellKind::SecondHeader, "Fan/O'qituvchi"));
    second.cells.push_back(cellOf(CellKind::SecondHeader, "Xona"));
  }
  table.headerRows = {first, second};
  for (int d = 1; d <= 2; ++d)
    for (int p = 1; p <= 4; ++p) {
      ReportRow row;
      if (p == 1) row.cells.push_back(cellOf(CellKind::DaySpan, "Day" + std::to_string(d), 4));
      row.cells.push_back(cellOf(CellKind::GreyLabel, std::to_string(p)));
      for (int e = 1; e <= entities; ++e) {
        const bool has = p < 4 || 2 * e > entities;
        row.cells.push_back(
            ReportCell{CellKind::BoldBody,
                       {has ? "Matematika" : "", has ? "Teacher" + std::to_string(e) : ""}});
        row.cells.push_back(cellOf(CellKind::RoomCell, has ? "12" : ""));
      }
      table.bodyRows.push_back(std::move(row));
    }
  Report report;
  report.layout = ReportLayout::ClassesCombined;
  report.title = "Dars jadvali";
  report.institution = "Maktab";
  report.tables = {table};
  return report;
}

// The parts of a document, each from "<w:tbl>" to "</w:tbl>".
std::vector<std::string> tablesOf(const std::string& document) {
  std::vector<std::string> tables;
  for (std::size_t at = document.find("<w:tbl>"); at != std::string::npos;
       at = document.find("<w:tbl>", at + 1))
    tables.push_back(document.substr(at, document.find("</w:tbl>", at) - at));
  return tables;
}

TEST(OfficePages, AWideDocumentTableIsCutBetweenEntitiesWithTheLabelsOnEveryPart) {
  const std::string document =
      DocxReportWriter::documentXml(wideReport(30), {PaperSize::A4, PaperOrientation::Landscape});
  const std::vector<std::string> parts = tablesOf(document);
  ASSERT_GT(parts.size(), 1u);
  std::set<std::string> seen;
  for (const std::string& part : parts) {
    EXPECT_NE(part.find(">Kun<"), std::string::npos);
    EXPECT_NE(part.find(">Dars<"), std::string::npos);
    EXPECT_LE(std::stoi(part.substr(part.find("<w:tblW w:w=\"") + 13)), 15704);
    for (int e = 1; e <= 30; ++e) {
      if (part.find(">Class" + std::to_string(e) + "<") != std::string::npos) {
        EXPECT_TRUE(seen.insert("Class" + std::to_string(e)).second) << e;
      }
    }
    // A part whose classes have no lesson in period 4 leaves that row out.
    bool secondHalf = false;
    for (int e = 16; e <= 30; ++e)
      secondHalf =
          secondHalf || part.find(">Teacher" + std::to_string(e) + "<") != std::string::npos;
    EXPECT_EQ(countOf(part, ">4<"), secondHalf ? 2 : 0);
  }
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_EQ(countOf(document, "<w:pageBreakBefore/>"), static_cast<int>(parts.size()) - 1);
  // Never under 7 pt.
  for (std::size_t at = document.find("<w:sz w:val=\""); at != std::string::npos;
       at = document.find("<w:sz w:val=\"", at + 1))
    EXPECT_GE(std::stoi(document.substr(at + 13)), 14);
}

TEST(OfficePages, ADaysRowsKeepWithTheNextAndTheLastRowEndsTheDay) {
  const std::string document =
      DocxReportWriter::documentXml(wideReport(2), {PaperSize::A3, PaperOrientation::Portrait});
  EXPECT_NE(document.find("<w:pgSz w:w=\"16838\" w:h=\"23811\"/>"), std::string::npos);
  // The header rows and the first three of each day's four rows keep with the next row.
  std::string kept;
  const std::string table = tablesOf(document).front();
  for (std::size_t at = table.find("<w:tr>"); at != std::string::npos;
       at = table.find("<w:tr>", at + 1)) {
    const std::string row = table.substr(at, table.find("</w:tr>", at) - at);
    kept += row.find("<w:keepNext/>") != std::string::npos ? 'k' : '-';
  }
  EXPECT_EQ(kept,
            "kk"
            "kkk-"
            "kkk-");
  EXPECT_EQ(countOf(document, "<w:cantSplit/>"), 2 + 8);
}

TEST(OfficePages, RowsLeftOutShrinkTheSpansOverThem) {
  const ReportTable table = wideReport(3).tables.front();  // period 4: classes 2 and 3
  const ReportTable odd = withoutEmptyRows(columnSlice(table, {0, 1, 2, 3}), 2);
  ASSERT_EQ(odd.bodyRows.size(), 6u);  // period 4 of both days left out
  EXPECT_EQ(odd.bodyRows[0].cells[0].rowSpan, 3);
  EXPECT_EQ(odd.bodyRows[3].cells[0].lines[0], "Day2");
  EXPECT_EQ(odd.columnWidths, (std::vector<int>{40, 30, 200, 60}));
  const ReportTable even = withoutEmptyRows(columnSlice(table, {0, 1, 4, 5}), 2);
  EXPECT_EQ(even.bodyRows.size(), 8u);
}

struct SheetFixture : ::testing::Test {
  std::string sheetOf(const Report& report, PageSetup setup, int number = 1) {
    const auto path = dir / "report.xlsx";
    EXPECT_TRUE(XlsxReportWriter(setup).write(report, path).ok());
    package = readPackage(path);
    return package.at("xl/worksheets/sheet" + std::to_string(number) + ".xml");
  }
  testing::TempFolder dir;
  std::map<std::string, std::string> package;
};

TEST_F(SheetFixture, ACombinedSheetIsPagedAtAReadableScaleWithItsTitlesOnEveryPage) {
  const std::string sheet = sheetOf(wideReport(30), {PaperSize::A4, PaperOrientation::Automatic});
  EXPECT_NE(sheet.find("orientation=\"landscape\""), std::string::npos);
  EXPECT_EQ(sheet.find("fitToPage"), std::string::npos);
  EXPECT_NE(sheet.find("scale=\"80\""), std::string::npos);
  // Panes frozen under the two header rows (rows 2-3 under the caption) and right of the day
  // and period columns; the same rows and columns print on every page.
  EXPECT_NE(sheet.find("xSplit=\"2\" ySplit=\"3\""), std::string::npos);
  const std::string& workbook = package.at("xl/workbook.xml");
  EXPECT_NE(workbook.find("_xlnm.Print_Titles"), std::string::npos);
  EXPECT_NE(workbook.find("$A:$B,"), std::string::npos);
  EXPECT_NE(workbook.find("$2:$3"), std::string::npos);
  EXPECT_NE(workbook.find("_xlnm.Print_Area"), std::string::npos);
  // Every page numbered (this report names no format of its own: "N / M").
  EXPECT_NE(
      sheet.find("<oddFooter>&amp;LMaktab&amp;CDars jadvali&amp;R&amp;P / &amp;N</oddFooter>"),
      std::string::npos);
  // Page breaks across fall between classes: each class starts at column C + 2k.
  const std::size_t breaks = sheet.find("<colBreaks");
  ASSERT_NE(breaks, std::string::npos);
  for (std::size_t at = sheet.find("<brk id=\"", breaks); at != std::string::npos;
       at = sheet.find("<brk id=\"", at + 1))
    EXPECT_EQ(std::stoi(sheet.substr(at + 9)) % 2, 0);
}

TEST_F(SheetFixture, ASheetOfOneEntityFitsOnePageTurnedByItsShape) {
  testing::SchoolFixture fixture;
  ReportOptions o;
  o.selection = {1};
  o.approval = o.times = o.secondColumn = o.thirdColumn = true;
  for (const ReportKind kind : {ReportKind::Classes, ReportKind::Teachers}) {
    o.kind = kind;
    const std::string sheet = sheetOf(buildReport(fixture.project(), o), {});
    EXPECT_NE(sheet.find("<pageSetUpPr fitToPage=\"1\"/>"), std::string::npos);
    EXPECT_NE(sheet.find(kind == ReportKind::Classes ? "orientation=\"portrait\""
                                                     : "orientation=\"landscape\""),
              std::string::npos);
  }
  // The approval block is bold and ends with the line for the date and the seal.
  const std::string& styles = package.at("xl/styles.xml");
  EXPECT_NE(styles.find("<b/>"), std::string::npos);
  EXPECT_NE(package.at("xl/sharedStrings.xml").find("line 422"), std::string::npos);
}

TEST_F(SheetFixture, EveryDocumentPageCarriesTheSchoolTitleYearAndPageNumber) {
  testing::SchoolFixture fixture;
  storeText(fixture.project().edit().header.academicYear, "2026-2027");
  ReportOptions o;
  o.selection = {1, 2};
  o.validFrom = "01.09.2026";
  Report report = buildReport(fixture.project(), o);
  report.pageNumberFormat = "Bet %1 / %2";
  const auto path = dir / "report.docx";
  ASSERT_TRUE(DocxReportWriter().write(report, path).ok());
  const auto docx = readPackage(path);
  const std::string& footer = docx.at("word/footer1.xml");
  EXPECT_EQ(testing::xmlProblem(footer), "");
  EXPECT_NE(footer.find("25-maktab"), std::string::npos);
  EXPECT_NE(footer.find("line 584 2026-2027"), std::string::npos);
  EXPECT_NE(footer.find("01.09.2026"), std::string::npos);
  EXPECT_LT(footer.find(">Bet <"), footer.find("w:instr=\" PAGE \""));
  EXPECT_LT(footer.find("w:instr=\" PAGE \""), footer.find("> / <"));
  EXPECT_LT(footer.find("> / <"), footer.find("w:instr=\" NUMPAGES \""));
  EXPECT_NE(
      docx.at("word/document.xml").find("<w:footerReference w:type=\"default\" r:id=\"rId3\"/>"),
      std::string::npos);
  EXPECT_NE(docx.at("word/_rels/document.xml.rels").find("Id=\"rId3\""), std::string::npos);
  EXPECT_NE(docx.at("[Content_Types].xml").find("/word/footer1.xml"), std::string::npos);
}

TEST(OfficePages, DateAndSealStandInThePrintedFormsOnly) {
  testing::SchoolFixture fixture;
  ReportOptions o;
  o.selection = {1};
  o.approval = true;
  const Report report = buildReport(fixture.project(), o);
  EXPECT_NE(DocxReportWriter::documentXml(report).find("line 422"), std::string::npos);
  EXPECT_EQ(HtmlReportWriter::render(report).find("line 422"), std::string::npos);
}

}  // namespace
}  // namespace jadvalon
