// The substitution journal as reports: the cells of the exported journal and of its counts by
// teacher, the one-day list for the staff room, and the workbook the export writes.
#include "reports/journal_report.h"

#include <gtest/gtest.h>

#include "i18n/lines.h"
#include "model/substitution_school.h"
#include "package_reader.h"
#include "reports/xlsx_report_writer.h"
#include "storage/temp_folder.h"

namespace jadvalon {
namespace {

using testing::SubstitutionSchool;

constexpr int kMonday = 46272;  // 7 September 2026

// Takes the first line of each cell, and an empty string for a cell with no lines, so each
// expected vector keeps one entry per column.
std::vector<std::string> texts(const ReportRow& row) {
  std::vector<std::string> out;
  for (const ReportCell& cell : row.cells) out.push_back(cell.lines.empty() ? "" : cell.lines[0]);
  return out;
}

// Builds the "line N" text that headings, header cells and cell texts are compared against
// wherever the report uses a numbered line.
std::string line(int n) { return "line " + std::to_string(n); }

// Records three substitutions: two on the same Monday (periods 3 and 1) and one a week later with
// no substitute.
struct JournalReportTest : ::testing::Test {
  JournalReportTest() {
    Project& p = s.project();
    // Names the first day so that journal rows show "Mon" and the day list's heading shows
    // "Monday".
    storeText(p.edit().header.dayNames[0].shortName, "Mon");
    storeText(p.edit().header.dayNames[0].fullName, "Monday");
    TAlmashtirish first = s.record(kMonday, 1, 3, s.aliyev, s.bakirova);
    // Only this record has a room, so only its absent and substitute cells end in ", R1".
    first.room = first.substituteRoom = static_cast<std::uint16_t>(s.r1);
    EXPECT_TRUE(p.appendSubstitution(first));
    EXPECT_TRUE(p.appendSubstitution(s.record(kMonday, 1, 1, s.valiyev, s.aliyev, 2)));
    // A substitute of 0 leaves the lesson uncovered, and the journal shows the not-covered line in
    // its place.
    EXPECT_TRUE(p.appendSubstitution(s.record(kMonday + 7, 1, 2, s.aliyev, 0)));
  }
  SubstitutionSchool s;
};

// Aliyev is absent in two records and substitutes in one, which gives the caption "-2  |  +1" and
// the counts row "2", "1".
TEST_F(JournalReportTest, OneTeachersJournalListsTheRowsAndCountsThem) {
  const Report report = journalReport(s.project(), s.aliyev);
  EXPECT_EQ(report.heading, line(lines::kJournalTitle) + " \xE2\x80\x94 Aliyev");
  ASSERT_EQ(report.tables.size(), 2u);
  const ReportTable& journal = report.tables[0];
  EXPECT_EQ(journal.caption, "-2  |  +1");
  EXPECT_EQ(journal.columnWidths, (std::vector<int>{40, 80, 70, 70, 70, 80, 250, 250}));
  ASSERT_EQ(journal.headerRows.size(), 1u);
  EXPECT_EQ(texts(journal.headerRows[0]).front(), line(lines::kJournalHeaderFirst));
  // The header row has eight cells, numbered from kJournalHeaderFirst to kJournalHeaderFirst + 7.
  EXPECT_EQ(texts(journal.headerRows[0]).back(), line(lines::kJournalHeaderFirst + 7));
  ASSERT_EQ(journal.bodyRows.size(), 3u);
  EXPECT_EQ(
      texts(journal.bodyRows[0]),
      (std::vector<std::string>{"1", "07.09.2026", line(lines::kJournalWeekOne), "Mon", "3", "5-A",
                                "Aliyev, Mathematics, R1", "Bakirova, Mathematics, R1"}));
  EXPECT_EQ(texts(journal.bodyRows[1])[2], line(lines::kJournalWeekTwo));
  // This row is the one where Aliyev stands in; it has no room, so no ", R1" follows the name.
  EXPECT_EQ(texts(journal.bodyRows[1])[7], "Aliyev, Mathematics");
  EXPECT_EQ(texts(journal.bodyRows[2])[7], line(lines::kNotCovered));

  const ReportTable& counts = report.tables[1];
  ASSERT_EQ(counts.bodyRows.size(), 1u);
  EXPECT_EQ(texts(counts.bodyRows[0]), (std::vector<std::string>{"1", "Aliyev", "2", "1"}));
}

TEST_F(JournalReportTest, EveryTeacherWithinDatesCountsEachTeacherNamed) {
  // Teacher 0 takes every teacher. The seven-day range keeps the two Monday records and drops the
  // one a week later, which changes the counts to one absence and one cover for Aliyev.
  const Report report = journalReport(s.project(), 0, {kMonday, kMonday + 6});
  EXPECT_EQ(report.heading, line(lines::kJournalTitle) + " (07.09.2026 \xE2\x80\x93 13.09.2026)");
  EXPECT_EQ(report.tables[0].bodyRows.size(), 2u);
  const ReportTable& counts = report.tables[1];
  ASSERT_EQ(counts.bodyRows.size(), 3u);
  EXPECT_EQ(texts(counts.bodyRows[0]), (std::vector<std::string>{"1", "Aliyev", "1", "1"}));
  EXPECT_EQ(texts(counts.bodyRows[1]), (std::vector<std::string>{"2", "Bakirova", "0", "1"}));
  EXPECT_EQ(texts(counts.bodyRows[2]), (std::vector<std::string>{"3", "Valiyev", "1", "0"}));
}

TEST_F(JournalReportTest, TheDayListGoesByPeriod) {
  // Rows follow period order, not the order they were added. The period 1 record comes first,
  // although it was added second.
  const Report report = dayListReport(s.project(), kMonday);
  EXPECT_EQ(report.heading, line(lines::kDayListHeading) + " 07.09.2026, Monday");
  ASSERT_EQ(report.tables.size(), 1u);
  const ReportTable& day = report.tables[0];
  ASSERT_EQ(day.bodyRows.size(), 2u);
  EXPECT_EQ(
      texts(day.bodyRows[0]),
      (std::vector<std::string>{"1", "1", "5-A", "Valiyev, Mathematics", "Aliyev, Mathematics"}));
  EXPECT_EQ(texts(day.bodyRows[1])[1], "3");
  // A day with no records still gives its one table, with no body rows.
  EXPECT_TRUE(dayListReport(s.project(), kMonday + 1).tables[0].bodyRows.empty());
}

TEST_F(JournalReportTest, TheWorkbookHoldsTheJournalAndTheCounts) {
  testing::TempFolder dir;
  const auto path = dir / "journal.xlsx";
  // No date range is given, so the workbook also holds the later record's date. The counts table
  // is written to a second sheet.
  ASSERT_TRUE(XlsxReportWriter().write(journalReport(s.project(), 0), path).ok());
  const auto package = testing::readPackage(path);
  ASSERT_TRUE(package.count("xl/worksheets/sheet2.xml"));
  const std::string& strings = package.at("xl/sharedStrings.xml");
  for (const char* text : {"Aliyev, Mathematics, R1", "Bakirova, Mathematics, R1", "07.09.2026",
                           "14.09.2026", "Valiyev"})
    EXPECT_NE(strings.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace jadvalon
