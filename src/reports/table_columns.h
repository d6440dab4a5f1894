// How a report table may be cut for paper: the label columns every part repeats, the column
// groups that stay together, and the rows that stay on one page together.
#pragma once

#include <utility>
#include <vector>

#include "reports/report_model.h"

namespace jadvalon {

struct ColumnGroups {
  // The label columns on the left (day, period, time): the headings spanning both header rows.
  int labels = 0;
  // After them, the columns under one heading of the first header row (an entity, a day), as
  // [first, end).
  std::vector<std::pair<int, int>> groups;
};

ColumnGroups columnGroupsOf(const ReportTable& table);

// A heading over the columns [first, first + span) widens them evenly when their sum is narrower
// than `need`.
void widenSpannedColumns(std::vector<double>& widths, int first, int span, double need);

// The groups of a table too wide for the paper, spread over pages: as many whole groups beside
// the label columns as fit `width`, over that many pages plus `extraPages` (as far as there
// are groups), spread evenly where they fit so, so that the last page is not left with one
// group. Each page as [first, last) over the groups.
std::vector<std::pair<std::size_t, std::size_t>> groupsPerPage(
    const std::vector<double>& groupWidths, double labelWidth, double width,
    std::size_t extraPages = 0);

// The table with only the given columns (ascending: the labels and whole groups), every cell
// that starts in one of them kept with its spans.
ReportTable columnSlice(const ReportTable& table, const std::vector<int>& columns);

// The table without the body rows in which no cell right of the label columns has a text (the
// periods none of a part's entities has); spans over the rows left out shrink.
ReportTable withoutEmptyRows(const ReportTable& table, int labels);

// Body rows tied together by a cell spanning them (a day's rows under its label, the periods
// of a double), as [first, end) over the body rows.
std::vector<std::pair<int, int>> rowBlocks(const ReportTable& table);

}  // namespace jadvalon
