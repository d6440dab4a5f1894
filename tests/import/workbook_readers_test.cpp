// The workbook readers on files made by hand: what each spreadsheet form stores in its own way
// (shared and inline strings, cached formula values, merged and repeated cells, dates, quoted
// CSV fields) comes out as the text a person sees, and a file that is no workbook is told apart.
#include <gtest/gtest.h>

#include <string>

#include "import/csv_reader.h"
#include "import/workbook_reader.h"
#include "zip_maker.h"

namespace jadvalon {
namespace {

using testing::xlsxBytes;
using testing::zipBytes;

std::string cellText(const WorkbookSheet& sheet, std::size_t row, std::size_t column) {
  if (row >= sheet.rows.size() || column >= sheet.rows[row].size()) return "<none>";
  return sheet.rows[row][column].text;
}

TEST(CsvReader, FollowsTheQuotingRules) {
  struct Case {
    const char* text;
    std::vector<std::vector<std::string>> rows;
  };
  // The cases cover CRLF line ends, the separator picked from the first line by count, a quoted
  // field keeping its separator and its line break, doubled quotes read as one, and a quote that
  // is never closed, which takes the rest of the input into one field, final newline included.
  const Case cases[] = {
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"a;b,c;x\nd;e", {{"a", "b,c", "x"}, {"d", "e"}}},  // more ';' than ',' on line 1
      {"\"x;y\";\"he said \"\"hi\"\"\"\n", {{"x;y", "he said \"hi\""}}},
      {"\"two\nlines\",b\n", {{"two\nlines", "b"}}},
      {"\xEF\xBB\xBFname,b\n", {{"name", "b"}}},       // the UTF-8 mark is not text
      {"\xCA\xEB\xE0\xF1\xF1;5\n", {{"Класс", "5"}}},  // Windows-1251 text
      {"\"unfinished,b\n", {{"unfinished,b\n"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The sheet takes the file's name without its extension, so every case expects "lessons".
    const WorkbookRead read = readWorkbook(c.text, "lessons.csv");
    // A failed ASSERT returns from the whole test, so once one case fails the later cases are not
    // run.
    ASSERT_TRUE(read.ok());
    const WorkbookSheet& sheet = read.workbook.sheets.at(0);
    EXPECT_EQ(sheet.name, "lessons");
    // Rows are counted exactly, so a trailing line end must not add an empty row. The loop below
    // compares only the expected columns.
    ASSERT_EQ(sheet.rows.size(), c.rows.size());
    for (std::size_t r = 0; r < c.rows.size(); ++r)
      for (std::size_t k = 0; k < c.rows[r].size(); ++k)
        EXPECT_EQ(cellText(sheet, r, k), c.rows[r][k]);
  }
}

TEST(CsvReader, StopsAtTheRowBoundWithoutReadingMore) {
  std::string text;
  // There are 100000 four-field lines, so the reader must stop at kMaxWorkbookRows rows and set
  // the sheet's cut flag. The test can only pass while that bound is below 100000.
  for (int i = 0; i < 100000; ++i) text += "5-A;Algebra;Karimov;" + std::to_string(i % 7) + "\n";
  const WorkbookRead read = readWorkbook(text, "big.csv");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.workbook.sheets[0].rows.size(), static_cast<std::size_t>(kMaxWorkbookRows));
  EXPECT_TRUE(read.workbook.sheets[0].cut);
}

TEST(XlsxReader, ReadsStringsFormulasMergesAndDates) {
  // Shared string 1 is split into two rich-text runs and carries a phonetic rPh run whose text
  // must not reach the cell.
  const std::string shared =
      "<sst><si><t>Class</t></si><si><r><t>Alge</t></r><r><t>bra</t></r>"
      "<rPh><t>x</t></rPh></si></sst>";
  // Style 1 shows a built-in date format, style 2 a custom one, style 3 a plain number.
  const std::string styles =
      "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/>"
      "<numFmt numFmtId=\"165\" formatCode=\"0.0&quot;h&quot;\"/></numFmts>"
      "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
      "<xf numFmtId=\"165\"/></cellXfs></styleSheet>";
  // Row 2 is left out on purpose. Row 3 holds an inline string, a numeric formula with its cached
  // value and a string formula marked t="str". Row 4 puts one serial number under date styles 1
  // and 2 and a plain number under style 3. B5 is the top-left cell of the merge below.
  const std::string rows =
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
      "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>5-A</t></is></c>"
      "<c r=\"C3\"><f>2+0.5</f><v>2.5</v></c><c r=\"D3\" t=\"str\"><f>A3</f><v>5-A</v></c></row>"
      "<row r=\"4\"><c r=\"A4\" s=\"1\"><v>46144</v></c><c r=\"B4\" s=\"2\"><v>46144</v></c>"
      "<c r=\"C4\" s=\"3\"><v>4</v></c></row>"
      "<row r=\"5\"><c r=\"B5\" t=\"s\"><v>1</v></c></row>";
  // B5:C6 is a 2x2 block, so the three other cells C5, B6 and C6 must show B5's text. Zero-based,
  // these are (4,2), (5,1) and (5,2).
  const std::string merges = "<mergeCells><mergeCell ref=\"B5:C6\"/></mergeCells>";
  // xlsxBytes names its only sheet "Darslar", which is the name checked below.
  const WorkbookRead read = readWorkbook(xlsxBytes(rows, merges, shared, styles), "w.xlsx");
  ASSERT_TRUE(read.ok());
  const WorkbookSheet& sheet = read.workbook.sheets.at(0);
  EXPECT_EQ(sheet.name, "Darslar");
  EXPECT_EQ(cellText(sheet, 0, 0), "Class");
  EXPECT_EQ(cellText(sheet, 0, 1), "Algebra");  // runs joined, the phonetic run left out
  // Rows are placed by their r attribute, not by their order. So r="3" lands at index 2, and index
  // 1 exists but holds no cells.
  EXPECT_TRUE(sheet.rows[1].empty());           // the missing row 2 stays empty
  EXPECT_EQ(cellText(sheet, 2, 0), "5-A");
  EXPECT_EQ(cellText(sheet, 2, 2), "2.5");  // the formula's cached value
  EXPECT_EQ(cellText(sheet, 2, 3), "5-A");
  EXPECT_TRUE(sheet.rows[3][0].date);
  // Both date styles, the built-in format 14 and the custom "dd/mm/yyyy", are expected to give
  // day.month.year text with dots, whatever the format code says.
  EXPECT_EQ(cellText(sheet, 3, 0), "02.05.2026");
  EXPECT_TRUE(sheet.rows[3][1].date);
  EXPECT_FALSE(sheet.rows[3][2].date);
  // Format 165 has no date parts, so C4 stays a number and shows its stored value rather than a
  // formatted text such as 4.0h.
  EXPECT_EQ(cellText(sheet, 3, 2), "4");
  for (const auto& [r, c] : {std::pair{4, 2}, {5, 1}, {5, 2}})
    EXPECT_EQ(cellText(sheet, static_cast<std::size_t>(r), static_cast<std::size_t>(c)), "Algebra");
}

TEST(OdsReader, ReadsRepeatedSpannedAndDateCells) {
  // The repeated empty cell counts as two columns, which puts the float at column 3. The spanned
  // cell reaches into the next row's covered cell. The last rows are 1048570 repeated empty ones,
  // followed by one row with text.
  const std::string content =
      "<office:document-content xmlns:office=\"o\" xmlns:table=\"t\" xmlns:text=\"x\">"
      "<office:body><office:spreadsheet><table:table table:name=\"Sinflar\">"
      "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Sinf "
      "<text:span>nomi</text:span></text:p></table:table-cell>"
      "<table:table-cell table:number-columns-repeated=\"2\"/>"
      "<table:table-cell office:value-type=\"float\" office:value=\"2.5\"><text:p>2,50</text:p>"
      "</table:table-cell></table:table-row>"
      "<table:table-row><table:table-cell office:value-type=\"string\" "
      "table:number-rows-spanned=\"2\"><text:p>5-A</text:p></table:table-cell>"
      "<table:table-cell office:value-type=\"date\" office:date-value=\"2026-05-02\">"
      "<text:p>02.05.26</text:p></table:table-cell></table:table-row>"
      "<table:table-row><table:covered-table-cell/></table:table-row>"
      "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
      "office:value-type=\"string\"><text:p>5-B</text:p></table:table-cell>"
      "</table:table-row>"
      "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell/>"
      "</table:table-row><table:table-row><table:table-cell><text:p>end</text:p>"
      "</table:table-cell></table:table-row></table:table></office:spreadsheet></office:body>"
      "</office:document-content>";
  // The archive holds only a mimetype entry and content.xml.
  const std::string bytes = zipBytes(
      {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
  const WorkbookRead read = readWorkbook(bytes, "school.ods");
  ASSERT_TRUE(read.ok());
  const WorkbookSheet& sheet = read.workbook.sheets.at(0);
  EXPECT_EQ(sheet.name, "Sinflar");
  // The text of a paragraph and of a span inside it is joined, keeping the space typed before the
  // span.
  EXPECT_EQ(cellText(sheet, 0, 0), "Sinf nomi");
  EXPECT_EQ(cellText(sheet, 0, 3), "2.5");  // the value, not its display with two decimals
  EXPECT_EQ(cellText(sheet, 1, 0), "5-A");
  EXPECT_TRUE(sheet.rows[1][1].date);
  EXPECT_EQ(cellText(sheet, 2, 0), "5-A");  // spanned over the covered cell below
  EXPECT_EQ(cellText(sheet, 3, 0), "5-B");  // a repeated row
  EXPECT_EQ(cellText(sheet, 4, 0), "5-B");
  // The million empty rows only move the row number, up to the bound.
  EXPECT_LE(sheet.rows.size(), static_cast<std::size_t>(kMaxWorkbookRows));
}

// Bytes of another kind, a zip lacking workbook parts, or a CSV holding a NUL byte must give
// NotAWorkbook. An archive cut short, a zip signature followed by garbage, or a worksheet with
// broken XML must give Damaged.
TEST(WorkbookReader, TellsFilesThatAreNoWorkbooks) {
  const std::string zipWithoutWorkbook = zipBytes({{"word/document.xml", "<document/>"}});
  // Cutting the archive in half drops its end, where the zip directory lies. The bytes still open
  // with a zip header but cannot be read.
  std::string damaged = xlsxBytes("<row r=\"1\"><c><v>1</v></c></row>");
  damaged.resize(damaged.size() / 2);
  struct Case {
    std::string bytes;
    std::string name;
    WorkbookProblem problem;
  };
  const Case cases[] = {
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1old", "school.xls", WorkbookProblem::NotAWorkbook},
      {"plain text", "notes.docx", WorkbookProblem::NotAWorkbook},
      {std::string("a,b\0c", 5), "binary.csv", WorkbookProblem::NotAWorkbook},
      {zipWithoutWorkbook, "letter.xlsx", WorkbookProblem::NotAWorkbook},
      {damaged, "half.xlsx", WorkbookProblem::Damaged},
      {"PK\x03\x04garbage", "broken.xlsx", WorkbookProblem::Damaged},
      {xlsxBytes("<row><c t=\"s\"><v>1</v></c></row></sheetData"), "bad.xlsx",
       WorkbookProblem::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the problem is compared; the workbook returned with it is not checked.
    EXPECT_EQ(readWorkbook(c.bytes, c.name).problem, c.problem);
  }
}

}  // namespace
}  // namespace jadvalon
