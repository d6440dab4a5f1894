// Reports made by hand for the page tests: day-down tables of any size, so that a test can
// make a table as tall or as wide as it needs, with texts that tell where they belong.
#pragma once

#include <QGuiApplication>
#include <string>

#include "reports/report_model.h"

namespace jadvalon::testing {

// Fonts need a GUI application; one for the whole test program, without a display.
inline void ensureGuiApplication() {
  static int argc = 3;
  static char name[] = "pages_tests";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  static QGuiApplication application(argc, argv);
}

// The texts of a cell: the subject "S<day>.<period>", the teacher "Teacher<entity> Longname"
// and `lines` rooms "R<day>.<period>".
struct TableShape {
  int entities = 1;
  int days = 6;
  int periods = 7;
  int lines = 1;  // room lines of a cell, to make rows tall
};

inline ReportCell makeCell(CellKind kind, std::string text, int rowSpan = 1, int colSpan = 1) {
  return ReportCell{kind, {std::move(text)}, rowSpan, colSpan};
}

inline ReportTable dayDownTable(const std::string& caption, const TableShape& shape) {
  ReportTable table;
  table.caption = caption;
  table.columnWidths = {40, 30};
  ReportRow first;
  first.cells.push_back(makeCell(CellKind::HeaderTwoRows, "Kun", 2));
  first.cells.push_back(makeCell(CellKind::HeaderTwoRows, "Dars", 2));
  ReportRow second;
  for (int e = 1; e <= shape.entities; ++e) {
    table.columnWidths.insert(table.columnWidths.end(), {200, 60});
    first.cells.push_back(makeCell(CellKind::HeaderSpan, "Entity" + std::to_string(e), 1, 2));
    second.cells.push_back(makeCell(CellKind::SecondHeader, "Fan/O'qituvchi"));
    second.cells.push_back(makeCell(CellKind::SecondHeader, "Xona"));
  }
  table.headerRows = {first, second};
  for (int d = 1; d <= shape.days; ++d)
    for (int p = 1; p <= shape.periods; ++p) {
      ReportRow row;
      if (p == 1)
        row.cells.push_back(makeCell(CellKind::DaySpan, "Day" + std::to_string(d), shape.periods));
      row.cells.push_back(makeCell(CellKind::GreyLabel, std::to_string(p)));
      for (int e = 1; e <= shape.entities; ++e) {
        const std::string slot = std::to_string(d) + "." + std::to_string(p);
        row.cells.push_back(ReportCell{
            CellKind::BoldBody, {"S" + slot, "Teacher" + std::to_string(e) + " Longname"}, 1, 1});
        // Rooms one under the other, as in a clash, make a row as tall as the test needs.
        ReportCell rooms{CellKind::RoomCell, {}, 1, 1};
        for (int l = 1; l <= shape.lines; ++l) rooms.lines.push_back("R" + slot);
        row.cells.push_back(std::move(rooms));
      }
      table.bodyRows.push_back(std::move(row));
    }
  return table;
}

inline Report reportOf(ReportLayout layout, std::vector<ReportTable> tables) {
  Report report;
  report.layout = layout;
  report.title = "Dars jadvali";
  report.institution = "25-maktab";
  report.academicYear = "2026-2027";
  report.pageNumberFormat = "Page %1 of %2";
  report.tables = std::move(tables);
  return report;
}

}  // namespace jadvalon::testing
