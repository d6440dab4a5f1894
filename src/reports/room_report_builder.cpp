// The two layouts of room timetables.
#include "reports/room_report_builder.h"

#include "i18n/lines.h"
#include "model/text_codec.h"

namespace jadvalon {

using namespace lines;

// Combined gives a single table with one column per chosen room. Otherwise each room in `chosen`
// gets its own table, in that order, under one report heading. An empty `chosen` still leaves a
// combined table with only its label columns, or leaves no table at all when separate.
void RoomReportBuilder::addTables(Report& report, const std::vector<int>& chosen,
                                  bool combined) const {
  if (combined) {
    report.layout = ReportLayout::RoomsCombined;
    addCombined(report, chosen);
    return;
  }
  report.layout = ReportLayout::RoomsSeparate;
  report.heading = line(kReportRoomsHeading);
  for (const int roomSlot : chosen) addSeparate(report, roomSlot);
}

// Each piece shown in the cell adds its share to one room column. With all three pieces and none
// short the column is 75 + 100 + 100 = 275; with all three short it is 150.
int RoomReportBuilder::cellWidth() const {
  const ReportOptions& o = options_;
  int width = o.shortFirst ? 50 : 75;
  if (o.secondColumn) width += o.shortSecond ? 50 : 100;
  if (o.thirdColumn) width += o.shortThird ? 50 : 100;
  return width;
}

// The pieces are named in the order the cell shows them, joined by commas. The heading is the same
// for every room and every day.
std::string RoomReportBuilder::cellHeading() const {
  std::string heading = line(kReportRoomFirstHeader);
  if (options_.secondColumn) heading += ", " + line(kReportRoomSecondHeader);
  if (options_.thirdColumn) heading += ", " + line(kReportRoomThirdHeader);
  return heading;
}

// The printed lines come from cellTexts_. A room with nothing at this period still gets one empty
// line, so the cell always has at least one line. Marked lines are stored only when they are not
// empty and differ from the printed ones, so a second list appears only when it adds something.
ReportCell RoomReportBuilder::roomCell(int roomSlot, int day, int period) const {
  RoomContent texts = cellTexts_.forRoom(roomSlot, day, period);
  ReportCell body{CellKind::Body, std::move(texts.page)};
  if (body.lines.empty()) body.lines.emplace_back();
  if (texts.marked != body.lines && !texts.marked.empty())
    body.markedLines = std::move(texts.marked);
  body.continuesAbove = cellTexts_.continuesDouble(ResourceKind::Room, roomSlot, day, period);
  return body;
}

// Day-across table of one room: a period column 30 wide, then one cell column per day.
void RoomReportBuilder::addSeparate(Report& report, int roomSlot) const {
  const TXona& room = image_.rooms[roomSlot];
  ReportTable table;
  // Room tables never carry the approval block; the signature lines still follow the option.
  table.preamble = TablePreamble::Spacer;
  table.caption = loadText(room.name);
  table.shortName = loadText(room.shortName);
  table.columnWidths.push_back(30);
  for (int day = 1; day <= kDays; ++day) table.columnWidths.push_back(cellWidth());

  ReportRow first;
  // The period heading is a HeaderTwoRows cell, so columnGroupsOf counts it as the only label
  // column. Each day label after it starts a one-column group.
  first.cells.push_back(cell(CellKind::HeaderTwoRows, line(kReportRoomPeriodHeader)));
  ReportRow second;
  for (int day = 1; day <= kDays; ++day) {
    first.cells.push_back(cell(CellKind::GreyLabel, fullDayName(day)));
    second.cells.push_back(cell(CellKind::SecondHeader, cellHeading()));
  }
  table.headerRows.push_back(std::move(first));
  table.headerRows.push_back(std::move(second));

  // The callback appends one room cell for the given day and period to the row it is handed.
  addDayAcrossRows(table, [&](ReportRow& row, int day, int period) {
    row.cells.push_back(roomCell(roomSlot, day, period));
  });
  report.tables.push_back(std::move(table));
}

// Day-down table of all chosen rooms: day and period label columns 40 and 30 wide, then one column
// per room in `chosen` order. Unlike the separate layout, it sets no preamble and no report
// heading.
void RoomReportBuilder::addCombined(Report& report, const std::vector<int>& chosen) const {
  ReportTable table;
  table.caption = line(kReportRoomsHeading);
  table.shortName = table.caption;
  table.columnWidths.push_back(40);
  table.columnWidths.push_back(30);
  for (std::size_t i = 0; i < chosen.size(); ++i) table.columnWidths.push_back(cellWidth());

  ReportRow first;
  first.cells.push_back(cell(CellKind::HeaderTwoRows, line(kReportRoomDayHeader)));
  first.cells.push_back(cell(CellKind::HeaderTwoRows, line(kReportRoomPeriodHeader)));
  ReportRow second;
  for (const int roomSlot : chosen) {
    first.cells.push_back(cell(CellKind::GreyLabel, loadText(image_.rooms[roomSlot].name)));
    second.cells.push_back(cell(CellKind::SecondHeader, cellHeading()));
  }
  table.headerRows.push_back(std::move(first));
  table.headerRows.push_back(std::move(second));

  // The first callback answers whether any chosen room is occupied at a day and period. The second
  // fills a row with each room's cell for that slot, in the same order as the headings above.
  addDayDownRows(
      table,
      [&](int day, int period) {
        for (const int roomSlot : chosen)
          if (index_.occupied(ResourceKind::Room, roomSlot, day, period)) return true;
        return false;
      },
      [&](ReportRow& row, int day, int period) {
        for (const int roomSlot : chosen) row.cells.push_back(roomCell(roomSlot, day, period));
      });
  report.tables.push_back(std::move(table));
}

}  // namespace jadvalon
