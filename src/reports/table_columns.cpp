// Column groups, column slices and row blocks of report tables.
#include "reports/table_columns.h"

#include <algorithm>

namespace jadvalon {

// The shortfall is spread evenly. Columns of 30 and 30 under a heading that needs 80 have 60, so
// each gains 10 and becomes 40. Columns that are already wide enough together stay as they are.
// `first + span` must not pass the end of `widths`.
void widenSpannedColumns(std::vector<double>& widths, int first, int span, double need) {
  double have = 0;
  for (int c = first; c < first + span; ++c) have += widths[c];
  if (have >= need) return;
  for (int c = first; c < first + span; ++c) widths[c] += (need - have) / span;
}

// Only the first header row is walked, and column positions advance by each cell's span, with a
// span under 1 counted as 1. Leading HeaderTwoRows cells add to the label count. Once a group
// exists, every later cell becomes a group, HeaderTwoRows or not. A table without header rows has
// no labels and no groups.
ColumnGroups columnGroupsOf(const ReportTable& table) {
  ColumnGroups result;
  if (table.headerRows.empty()) return result;
  int column = 0;
  for (const ReportCell& cell : table.headerRows.front().cells) {
    const int span = std::max(1, cell.colSpan);
    if (cell.kind == CellKind::HeaderTwoRows && result.groups.empty())
      result.labels = column + span;
    else
      result.groups.emplace_back(column, column + span);
    column += span;
  }
  return result;
}

std::vector<std::pair<std::size_t, std::size_t>> groupsPerPage(
    const std::vector<double>& groupWidths, double labelWidth, double width,
    std::size_t extraPages) {
  const std::size_t groups = groupWidths.size();
  std::vector<std::pair<std::size_t, std::size_t>> pages;
  // In the greedy pass each page takes the label width plus groups while they fit, but always at
  // least one group. A group wider than the page therefore still gets a page of its own.
  for (std::size_t g = 0; g < groups;) {
    std::size_t end = g;
    double used = labelWidth;
    while (end < groups && (end == g || used + groupWidths[end] <= width))
      used += groupWidths[end++];
    pages.emplace_back(g, end);
    g = end;
  }
  // An even pass follows over that page count, capped at the number of groups: page t ends at
  // groups*(t+1)/count. Take five groups of 100 beside labels of 50 on a width of 360. The greedy
  // pass gives pages of 3 and 2 groups, and the even split [0,2), [2,5) fits at 350, so it is
  // returned. If any even page is empty or too wide, the greedy pages are kept instead.
  const std::size_t count = std::min(groups, pages.size() + extraPages);
  std::vector<std::pair<std::size_t, std::size_t>> even;
  bool evenFits = true;
  for (std::size_t t = 0, first = 0; t < count; ++t) {
    const std::size_t last = groups * (t + 1) / count;
    double used = labelWidth;
    for (std::size_t g = first; g < last; ++g) used += groupWidths[g];
    evenFits = evenFits && last > first && used <= width;
    even.emplace_back(first, last);
    first = last;
  }
  return evenFits ? even : pages;
}

// Every row is kept but emptied, then refilled from placeCells with the cells whose starting
// column is among `columns`. Cells therefore stay in the rows where they start and keep their
// spans unchanged. Widths follow the order of `columns`, and entries outside the table are
// ignored.
ReportTable columnSlice(const ReportTable& table, const std::vector<int>& columns) {
  ReportTable slice = table;
  std::vector<int> newIndex(static_cast<std::size_t>(table.columnCount()), -1);
  slice.columnWidths.clear();
  for (const int c : columns)
    if (c >= 0 && c < table.columnCount()) {
      newIndex[c] = static_cast<int>(slice.columnWidths.size());
      slice.columnWidths.push_back(table.columnWidths[c]);
    }
  for (ReportRow& row : slice.headerRows) row.cells.clear();
  for (ReportRow& row : slice.bodyRows) row.cells.clear();
  const std::size_t headers = table.headerRows.size();
  for (const PlacedCell& placed : placeCells(table)) {
    if (placed.column >= table.columnCount() || newIndex[placed.column] < 0) continue;
    const std::size_t r = static_cast<std::size_t>(placed.row);
    ReportRow& row = r < headers ? slice.headerRows[r] : slice.bodyRows[r - headers];
    row.cells.push_back(*placed.cell);
  }
  return slice;
}

// For each body row, the code records how far the cells starting in it reach (row + rowSpan). A
// block then grows until no row inside it reaches further. A day label spanning body rows 0 to 5,
// with a double in rows 4 and 5, gives the block [0,6). Ends are clamped to the table and returned
// relative to the first body row.
std::vector<std::pair<int, int>> rowBlocks(const ReportTable& table) {
  const int headers = static_cast<int>(table.headerRows.size());
  const int rows = headers + static_cast<int>(table.bodyRows.size());
  std::vector<int> spanEnd(static_cast<std::size_t>(rows), 0);
  for (const PlacedCell& placed : placeCells(table))
    if (placed.row >= headers)
      spanEnd[placed.row] = std::max(spanEnd[placed.row], placed.row + placed.cell->rowSpan);
  std::vector<std::pair<int, int>> blocks;
  for (int r = headers; r < rows;) {
    const int first = r;
    int end = r + 1;
    while (r < end) end = std::max(end, spanEnd[r++]);
    end = std::min(end, rows);
    blocks.emplace_back(first - headers, end - headers);
  }
  return blocks;
}

// Header rows are always kept. A body row is kept when a cell starting at or right of column
// `labels` has a non-empty line and starts in that row or covers it with its row span. Label cells
// on their own never keep a row.
ReportTable withoutEmptyRows(const ReportTable& table, int labels) {
  const int headers = static_cast<int>(table.headerRows.size());
  const int rows = headers + static_cast<int>(table.bodyRows.size());
  const std::vector<PlacedCell> placed = placeCells(table);
  std::vector<char> kept(static_cast<std::size_t>(rows), 0);
  std::fill(kept.begin(), kept.begin() + headers, 1);
  for (const PlacedCell& p : placed) {
    if (p.row < headers || p.column < labels) continue;
    const bool text = std::any_of(p.cell->lines.begin(), p.cell->lines.end(),
                                  [](const std::string& line) { return !line.empty(); });
    if (!text) continue;
    for (int r = p.row; r < std::min(rows, p.row + std::max(1, p.cell->rowSpan)); ++r) kept[r] = 1;
  }
  struct Moved {
    int row;
    int column;
    ReportCell cell;
  };
  std::vector<Moved> cells;
  // Each cell moves to the first kept row it covered, and its rowSpan becomes the count of kept
  // rows. A day label over six periods, two of them dropped, ends up spanning four. Cells that
  // covered only dropped rows disappear.
  for (const PlacedCell& p : placed) {
    const int end = std::min(rows, p.row + std::max(1, p.cell->rowSpan));
    int first = -1;
    int count = 0;
    for (int r = p.row; r < end; ++r)
      if (kept[r]) {
        if (first < 0) first = r;
        ++count;
      }
    if (first < 0) continue;
    ReportCell cell = *p.cell;
    cell.rowSpan = count;
    cells.push_back({first, p.column, std::move(cell)});
  }
  // The rows are rebuilt from scratch, so cells are re-added in row order, then column order, and
  // each rebuilt row lists its cells left to right. The stable sort keeps ties in placeCells
  // order.
  std::stable_sort(cells.begin(), cells.end(), [](const Moved& a, const Moved& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  ReportTable result = table;
  result.bodyRows.clear();
  // newRow maps each kept original row to its index among the new body rows. Dropped rows stay -1
  // and are never looked up, because every moved cell starts in a kept row.
  std::vector<int> newRow(static_cast<std::size_t>(rows), -1);
  for (int r = headers; r < rows; ++r)
    if (kept[r]) {
      newRow[r] = static_cast<int>(result.bodyRows.size());
      result.bodyRows.emplace_back();
    }
  for (ReportRow& row : result.headerRows) row.cells.clear();
  for (Moved& moved : cells) {
    ReportRow& row =
        moved.row < headers ? result.headerRows[moved.row] : result.bodyRows[newRow[moved.row]];
    row.cells.push_back(std::move(moved.cell));
  }
  return result;
}

}  // namespace jadvalon
