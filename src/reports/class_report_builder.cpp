// The two layouts of class timetables.
#include "reports/class_report_builder.h"

#include "i18n/lines.h"
#include "model/text_codec.h"

namespace jadvalon {

using namespace lines;

// Combined mode puts every chosen class into one table and returns before the per-class loop.
// Otherwise one table is appended per entry of `chosen`, in that order, so a repeated slot gives a
// repeated table. The layout is set before any table is added.
void ClassReportBuilder::addTables(Report& report, const std::vector<int>& chosen,
                                   bool combined) const {
  if (combined) {
    report.layout = ReportLayout::ClassesCombined;
    addCombined(report, chosen);
    return;
  }
  report.layout = ReportLayout::ClassesSeparate;
  for (const int classSlot : chosen) addSeparate(report, classSlot);
}

// Widths and header cells are paired by position, so these pushes must match, in order, the day,
// period and optional time header cells that addSeparate and addCombined push.
void ClassReportBuilder::addFixedColumns(ReportTable& table) const {
  table.columnWidths.push_back(40);  // day
  table.columnWidths.push_back(30);  // period
  if (options_.times) table.columnWidths.push_back(80);
}

// Pushes the widths of one entity's text columns. With separateColumn the first and second texts
// get a column each; otherwise both share one column.
void ClassReportBuilder::addEntityColumns(ReportTable& table, bool combined) const {
  const ReportOptions& o = options_;
  if (o.separateColumn) {
    table.columnWidths.push_back(o.shortFirst ? 100 : 200);
    table.columnWidths.push_back(o.shortSecond ? 100 : 200);
  } else if (combined) {
    // A shared combined column is narrow only when every text in it is short. With a second column
    // both flags must be set; without one, only shortFirst counts.
    const bool shortText = o.secondColumn ? o.shortFirst && o.shortSecond : o.shortFirst;
    table.columnWidths.push_back(shortText ? 100 : 200);
  } else {
    // Worked case: shortFirst true, secondColumn true and shortSecond false gives 300. With
    // shortFirst true and secondColumn false it gives 150.
    table.columnWidths.push_back(o.shortFirst && (!o.secondColumn || o.shortSecond) ? 150 : 300);
  }
  // The optional third column is narrower in a combined table (35 or 60) than in a table of one
  // class (75 or 150).
  if (o.thirdColumn) {
    if (combined)
      table.columnWidths.push_back(o.shortThird ? 35 : 60);
    else
      table.columnWidths.push_back(o.shortThird ? 75 : 150);
  }
}

void ClassReportBuilder::addSeparate(Report& report, int classSlot) const {
  const TSinf& schoolClass = image_.classes[classSlot];
  ReportTable table;
  // Each separate table carries its own preamble: the approval block when options_.approval is
  // set, otherwise a spacer.
  table.preamble = options_.approval ? TablePreamble::Approval : TablePreamble::Spacer;
  table.caption = loadText(schoolClass.name) + line(kReportClassCaptionTail);
  table.shortName = loadText(schoolClass.shortName);
  addFixedColumns(table);
  addEntityColumns(table, false);

  ReportRow header;
  header.cells.push_back(cell(CellKind::GreyLabel, line(kReportClassDayHeader)));
  header.cells.push_back(cell(CellKind::GreyLabel, line(kReportClassPeriodHeader)));
  if (options_.times)
    header.cells.push_back(cell(CellKind::GreyLabel, line(kReportClassTimeHeader)));
  // These heading cells sit over the columns that addEntityColumns(table, false) pushed, so the
  // two must keep the same column choice.
  addHeadingCells(header, CellKind::GreyLabel, kReportClassFirstHeader, kReportClassSecondHeader,
                  kReportClassThirdHeader);
  table.headerRows.push_back(std::move(header));

  // The first callback reports whether this class has anything at a given day and period. The
  // second appends that slot's cells to a row built by addDayDownRows.
  addDayDownRows(
      table,
      [&](int day, int period) {
        return index_.occupied(ResourceKind::Class, classSlot, day, period);
      },
      [&](ReportRow& row, int day, int period) {
        addSlotCells(row, cellTexts_.forClass(classSlot, day, period),
                     cellTexts_.continuesDouble(ResourceKind::Class, classSlot, day, period));
      });
  report.tables.push_back(std::move(table));
}

void ClassReportBuilder::addCombined(Report& report, const std::vector<int>& chosen) const {
  // In the combined layout the approval is printed once at the report's top, not as a table
  // preamble, so the table's preamble is left at its default.
  report.approvalAtTop = options_.approval;
  ReportTable table;
  table.caption = line(kReportClassesCombinedCaption);
  table.shortName = table.caption;
  addFixedColumns(table);
  // One call per chosen class, so the widths are the fixed columns followed by chosen.size()
  // identical groups.
  for (std::size_t i = 0; i < chosen.size(); ++i) addEntityColumns(table, true);

  ReportRow first;
  first.cells.push_back(cell(CellKind::HeaderTwoRows, line(kReportClassDayHeader)));
  first.cells.push_back(cell(CellKind::HeaderTwoRows, line(kReportClassPeriodHeader)));
  if (options_.times)
    first.cells.push_back(cell(CellKind::HeaderTwoRows, line(kReportClassTimeHeader)));
  // The second header row gets no cells for the fixed columns, only one group of heading cells per
  // class under that class's name.
  ReportRow second;
  for (const int classSlot : chosen) {
    // Each class name spans columnsPerEntity() columns of the first header row.
    first.cells.push_back(cell(CellKind::HeaderSpan, loadText(image_.classes[classSlot].name), 1,
                               columnsPerEntity()));
    addHeadingCells(second, CellKind::SecondHeader, kReportClassFirstHeader,
                    kReportClassSecondHeader, kReportClassThirdHeader);
  }
  table.headerRows.push_back(std::move(first));
  table.headerRows.push_back(std::move(second));

  addDayDownRows(
      table,
      [&](int day, int period) {
        // A row is made when any chosen class is occupied at that slot. Cells are then appended
        // for every chosen class, so each row holds one group per class.
        for (const int classSlot : chosen)
          if (index_.occupied(ResourceKind::Class, classSlot, day, period)) return true;
        return false;
      },
      [&](ReportRow& row, int day, int period) {
        for (const int classSlot : chosen)
          addSlotCells(row, cellTexts_.forClass(classSlot, day, period),
                       cellTexts_.continuesDouble(ResourceKind::Class, classSlot, day, period));
      });
  report.tables.push_back(std::move(table));
}

}  // namespace jadvalon
