// The two layouts of teacher timetables.
#include "reports/teacher_report_builder.h"

#include "i18n/lines.h"
#include "model/text_codec.h"

namespace jadvalon {

using namespace lines;

// This is the same split as the room builder: one combined table, or one table per chosen teacher
// in `chosen` order under the teachers heading.
void TeacherReportBuilder::addTables(Report& report, const std::vector<int>& chosen,
                                     bool combined) const {
  if (combined) {
    report.layout = ReportLayout::TeachersCombined;
    addCombined(report, chosen);
    return;
  }
  report.layout = ReportLayout::TeachersSeparate;
  report.heading = line(kReportTeachersHeading);
  for (const int teacherSlot : chosen) addSeparate(report, teacherSlot);
}

// Columns of one teacher (combined) or of one day (separate).
void TeacherReportBuilder::addEntityColumns(ReportTable& table, bool combined) const {
  // With separateColumn, the first and second pieces get columns of their own. Otherwise they
  // share one column 200 wide (100 short), whose shortness follows shortFirst in combined tables
  // and shortSecond in separate ones. The room adds 60 (35 short). Separate, with separateColumn
  // and the room and nothing short, gives 100 + 150 + 60 = 310 per day. The first header row spans
  // each entity over columnsPerEntity() columns, so the count pushed here has to agree with it.
  const ReportOptions& o = options_;
  if (o.separateColumn) {
    table.columnWidths.push_back(combined ? (o.shortFirst ? 50 : 100) : (o.shortFirst ? 75 : 100));
    table.columnWidths.push_back(o.shortSecond ? 75 : 150);
  } else if (o.secondColumn) {
    const bool shortText = combined ? o.shortFirst : o.shortSecond;
    table.columnWidths.push_back(shortText ? 100 : 200);
  } else if (combined) {
    table.columnWidths.push_back(o.shortFirst ? 50 : 100);
  } else {
    table.columnWidths.push_back(o.shortFirst ? 75 : 100);
  }
  if (o.thirdColumn) table.columnWidths.push_back(o.shortThird ? 35 : 60);
}

// These are one entity's headings in the second header row, built by addHeadingCells from the
// teacher report's three header lines.
void TeacherReportBuilder::addSecondHeaderCells(ReportRow& row) const {
  addHeadingCells(row, CellKind::SecondHeader, kReportTeacherFirstHeader,
                  kReportTeacherSecondHeader, kReportTeacherThirdHeader);
}

// Day-across table of one teacher. The approval block goes on each table when chosen, otherwise a
// spacer. Columns are period 30, time 80 when times is on, then the entity columns of each day.
void TeacherReportBuilder::addSeparate(Report& report, int teacherSlot) const {
  const TUqituvchi& teacher = image_.teachers[teacherSlot];
  ReportTable table;
  table.preamble = options_.approval ? TablePreamble::Approval : TablePreamble::Spacer;
  table.caption = loadText(teacher.name);
  table.shortName = loadText(teacher.shortName);
  table.columnWidths.push_back(30);
  if (options_.times) table.columnWidths.push_back(80);
  for (int day = 1; day <= kDays; ++day) addEntityColumns(table, false);

  ReportRow first;
  // The period heading of the day-across table is the class report's.
  first.cells.push_back(cell(CellKind::HeaderTwoRows, line(kReportClassPeriodHeader)));
  // The time heading spans both header rows like the period heading, so columnGroupsOf counts both
  // as labels.
  if (options_.times)
    first.cells.push_back(cell(CellKind::HeaderTwoRows, line(kReportTeacherTimeHeader)));
  ReportRow second;
  for (int day = 1; day <= kDays; ++day) {
    // Each day heading is one row high and spans that day's entity columns, which makes those
    // columns one group.
    first.cells.push_back(cell(CellKind::HeaderSpan, fullDayName(day), 1, columnsPerEntity()));
    addSecondHeaderCells(second);
  }
  table.headerRows.push_back(std::move(first));
  table.headerRows.push_back(std::move(second));

  // addSlotCells turns the teacher's texts at this day and period, together with the double flag,
  // into the row's cells for one day.
  addDayAcrossRows(table, [&](ReportRow& row, int day, int period) {
    addSlotCells(row, cellTexts_.forTeacher(teacherSlot, day, period),
                 cellTexts_.continuesDouble(ResourceKind::Teacher, teacherSlot, day, period));
  });
  report.tables.push_back(std::move(table));
}

// Day-down table of all chosen teachers. The approval choice is recorded on the report rather than
// on the table, so the writer puts the block only above the first sheet.
void TeacherReportBuilder::addCombined(Report& report, const std::vector<int>& chosen) const {
  report.approvalAtTop = options_.approval;
  ReportTable table;
  table.caption = line(kReportTeachersHeading);
  table.shortName = table.caption;
  // The label columns are day 40, period 30 and an optional time column of 80. Each teacher then
  // takes the combined widths from addEntityColumns.
  table.columnWidths.push_back(40);
  table.columnWidths.push_back(30);
  if (options_.times) table.columnWidths.push_back(80);
  for (std::size_t i = 0; i < chosen.size(); ++i) addEntityColumns(table, true);

  ReportRow first;
  first.cells.push_back(cell(CellKind::HeaderTwoRows, line(kReportTeacherDayHeader)));
  first.cells.push_back(cell(CellKind::HeaderTwoRows, line(kReportTeacherPeriodHeader)));
  if (options_.times)
    first.cells.push_back(cell(CellKind::HeaderTwoRows, line(kReportTeacherTimeHeader)));
  ReportRow second;
  for (const int teacherSlot : chosen) {
    first.cells.push_back(cell(CellKind::HeaderSpan, loadText(image_.teachers[teacherSlot].name), 1,
                               columnsPerEntity()));
    addSecondHeaderCells(second);
  }
  table.headerRows.push_back(std::move(first));
  table.headerRows.push_back(std::move(second));

  // A day and period counts as busy when any chosen teacher is occupied then. Each row then gets
  // every chosen teacher's cells, in heading order.
  addDayDownRows(
      table,
      [&](int day, int period) {
        for (const int teacherSlot : chosen)
          if (index_.occupied(ResourceKind::Teacher, teacherSlot, day, period)) return true;
        return false;
      },
      [&](ReportRow& row, int day, int period) {
        for (const int teacherSlot : chosen)
          addSlotCells(row, cellTexts_.forTeacher(teacherSlot, day, period),
                       cellTexts_.continuesDouble(ResourceKind::Teacher, teacherSlot, day, period));
      });
  report.tables.push_back(std::move(table));
}

}  // namespace jadvalon
