// Group, week and double marks in the printed form of the report model, and the HTML page that
// keeps its own texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/html_report_writer.h"
#include "reports/report_builder.h"
#include "school_fixture.h"

namespace jadvalon {
namespace {

using testing::SchoolFixture;

// The fixture's school, and class 7-V with a fortnightly pair taught by one teacher in one room
// (day 4, period 1) and a double (day 5, periods 2 and 3).
struct MarkedSchool : SchoolFixture {
  MarkedSchool() {
    const int mathsC = school.addLesson(classC, maths, karimova, 1, {room12});
    const int motherC = school.addLesson(classC, mother, karimova, 1, {room12});
    const int englishC = school.addLesson(classC, english, rahimov, 2, {room14});
    place(4, 1, 1, mathsC, room12);
    place(4, 1, 2, motherC, room12);
    place(5, 2, 3, englishC, room14);
    place(5, 3, 3, englishC, room14);
  }
};

ReportOptions classOptions(int classPosition) {
  ReportOptions o;
  o.kind = ReportKind::Classes;
  o.selection = {classPosition};
  o.secondColumn = o.thirdColumn = o.separateColumn = true;
  return o;
}

// The cells of the entity at (day, period) of a day-down table: everything after the labels.
std::vector<ReportCell> entityCells(const ReportTable& table, const std::string& day, int period) {
  std::string currentDay;
  for (const ReportRow& row : table.bodyRows) {
    std::size_t i = 0;
    if (row.cells[0].kind == CellKind::DaySpan) currentDay = row.cells[i++].lines[0];
    if (currentDay == day && row.cells[i].lines[0] == std::to_string(period))
      return {row.cells.begin() + static_cast<std::ptrdiff_t>(i) + 1, row.cells.end()};
  }
  ADD_FAILURE() << "no row for " << day << " period " << period;
  return {};
}

std::vector<std::string> texts(const std::vector<ReportCell>& cells) {
  std::vector<std::string> all;
  for (const ReportCell& cell : cells) all.insert(all.end(), cell.lines.begin(), cell.lines.end());
  return all;
}

struct MarkCase {
  int classPosition;
  const char* day;
  int period;
  std::vector<std::string> page;     // subject, teacher, room as the HTML page has them
  std::vector<std::string> printed;  // the same, marked
};

class SlotMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(SlotMarks, PrintedFormMarksWhatThePageLeavesAmbiguous) {
  MarkedSchool school;
  const MarkCase& c = GetParam();
  const Report report = buildReport(school.project(), classOptions(c.classPosition));
  ASSERT_EQ(report.tables.size(), 1u);
  EXPECT_EQ(texts(entityCells(report.tables[0], c.day, c.period)), c.page);
  EXPECT_EQ(texts(entityCells(printedTable(report.tables[0]), c.day, c.period)), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotMarks,
    ::testing::Values(
        // Split lesson: each group's subject, teacher and room says which group it is.
        MarkCase{1,
                 "D1",
                 2,
                 {"Ingliz tili, Informatika", "Rahimov B., Saidova D.", "Xona 14, Sport zali"},
                 {"Ingliz tili (1), Informatika (2)", "Rahimov B. (1), Saidova D. (2)",
                  "Xona 14 (1), Sport zali (2)"}},
        // Fortnightly halves with their own teachers and rooms: each with its week.
        MarkCase{1,
                 "D3",
                 1,
                 {"Ona tili/Informatika", "Rahimov B./Saidova D.", "Xona 12 / Sport zali"},
                 {"Ona tili (I)/Informatika (II)", "Rahimov B. (I)/Saidova D. (II)",
                  "Xona 12 (I) / Sport zali (II)"}},
        // Fortnightly halves of one teacher in one room: teacher and room once.
        MarkCase{3,
                 "D4",
                 1,
                 {"Matematika/Ona tili", "Karimova <&> N./Karimova <&> N.", "Xona 12 / Xona 12"},
                 {"Matematika (I)/Ona tili (II)", "Karimova <&> N.", "Xona 12"}},
        // An every-week lesson of one group: nothing to mark.
        MarkCase{1,
                 "D1",
                 1,
                 {"Matematika", "Karimova <&> N.", "Xona 12"},
                 {"Matematika", "Karimova <&> N.", "Xona 12"}}));

TEST(DoubleMarks, PrintedFormJoinsTheTwoPeriodsWhereThePageRepeatsThem) {
  MarkedSchool school;
  const Report report = buildReport(school.project(), classOptions(3));
  const ReportTable& page = report.tables[0];
  const ReportTable printed = printedTable(page);
  // The page: two rows with the same three cells.
  EXPECT_EQ(texts(entityCells(page, "D5", 3)), texts(entityCells(page, "D5", 2)));
  // Printed: one set of cells spanning both rows; the second row holds only its period.
  const std::vector<ReportCell> first = entityCells(printed, "D5", 2);
  ASSERT_EQ(first.size(), 3u);
  for (const ReportCell& cell : first) EXPECT_EQ(cell.rowSpan, 2);
  EXPECT_TRUE(entityCells(printed, "D5", 3).empty());
  // The joined cells stand in the entity's columns, right of the day and period labels.
  for (const PlacedCell& p : placeCells(printed))
    if (p.cell->rowSpan == 2 && p.cell->kind != CellKind::DaySpan) {
      EXPECT_GE(p.column, 2);
    }
  // The other days keep their rows.
  EXPECT_EQ(
      texts(entityCells(printed, "D4", 1)),
      (std::vector<std::string>{"Matematika (I)/Ona tili (II)", "Karimova <&> N.", "Xona 12"}));
}

TEST(DoubleMarks, TeacherAndRoomTablesJoinTheirDoubleAcrossPeriods) {
  MarkedSchool school;
  struct Case {
    ReportKind kind;
    std::vector<std::string> joined;  // first texts of the cells spanning periods 2 and 3
  };
  for (const Case& c : {Case{ReportKind::Teachers, {"7-V", "Xona 14"}},
                        Case{ReportKind::Rooms, {"7-V, Rahimov B., Ingliz tili"}}}) {
    ReportOptions o;
    o.kind = c.kind;
    o.selection = {2};  // Rahimov; room 14
    o.secondColumn = o.thirdColumn = true;
    const ReportTable printed = printedTable(buildReport(school.project(), o).tables[0]);
    std::vector<std::string> joined;
    for (const PlacedCell& p : placeCells(printed))
      if (p.row >= 2 && p.cell->rowSpan == 2) {
        // Periods 2 and 3 are body rows 1 and 2, under two header rows.
        EXPECT_EQ(p.row, 3);
        joined.push_back(p.cell->lines[0]);
      }
    EXPECT_EQ(joined, c.joined) << static_cast<int>(c.kind);
  }
}

TEST(GroupMarks, TeacherAndRoomCellsNameTheGroup) {
  MarkedSchool school;
  ReportOptions o;
  o.selection = {3};  // Saidova teaches group 2 of 5-A's split lesson on day 1, period 2
  o.kind = ReportKind::Teachers;
  const ReportTable teacher = printedTable(buildReport(school.project(), o).tables[0]);
  o.kind = ReportKind::Rooms;
  o.secondColumn = o.thirdColumn = true;  // the gym, where that group is
  const ReportTable room = printedTable(buildReport(school.project(), o).tables[0]);
  auto dayOneSecondPeriod = [](const ReportTable& table) {
    // Day-across: row of period 2, first day column after the period label.
    return table.bodyRows[1].cells[1].lines;
  };
  EXPECT_EQ(dayOneSecondPeriod(teacher), std::vector<std::string>{"5-A (2)"});
  EXPECT_EQ(dayOneSecondPeriod(room), std::vector<std::string>{"5-A, Saidova D., Informatika (2)"});
}

TEST(PageTexts, HtmlPageShowsNeitherMarksNorJoins) {
  MarkedSchool school;
  ReportOptions o = classOptions(3);
  const std::string html = HtmlReportWriter::render(buildReport(school.project(), o));
  EXPECT_EQ(html.find("(I)"), std::string::npos);
  EXPECT_EQ(html.find("rowspan=2 BGCOLOR=\"#ffffcc\""), std::string::npos);
  EXPECT_NE(html.find("Matematika/Ona tili"), std::string::npos);
}

}  // namespace
}  // namespace jadvalon
