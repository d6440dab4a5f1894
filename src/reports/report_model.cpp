// Table width and the column layout of cells with row and column spans.
#include "reports/report_model.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

namespace jadvalon {

int ReportTable::width() const {
  // The width is the sum of the column widths, in pixels.
  return std::accumulate(columnWidths.begin(), columnWidths.end(), 0);
}

std::vector<PlacedCell> placeCells(const ReportTable& table) {
  std::vector<PlacedCell> placed;
  // For each column, how many more rows a cell from above still covers.
  std::vector<int> coveredRows;
  int rowIndex = 0;
  auto layRow = [&](const ReportRow& row) {
    int column = 0;
    for (const ReportCell& cell : row.cells) {
      while (column < static_cast<int>(coveredRows.size()) && coveredRows[column] > 0) ++column;
      placed.push_back({&cell, rowIndex, column});
      // Spans below 1 count as 1.
      const int span = cell.colSpan < 1 ? 1 : cell.colSpan;
      if (static_cast<int>(coveredRows.size()) < column + span)
        coveredRows.resize(column + span, 0);
      for (int c = column; c < column + span; ++c)
        coveredRows[c] = cell.rowSpan < 1 ? 1 : cell.rowSpan;
      column += span;
    }
    // After each row, every cover shrinks by one, so a cell with rowSpan 2 blocks exactly the next
    // row.
    for (int& rows : coveredRows)
      if (rows > 0) --rows;
    ++rowIndex;
  };
  // Header and body rows share one row count, so a header cell's row span carries into the rows
  // below it.
  for (const ReportRow& row : table.headerRows) layRow(row);
  for (const ReportRow& row : table.bodyRows) layRow(row);
  return placed;
}

bool hasSecondTexts(const ReportTable& table) {
  for (const ReportRow& row : table.bodyRows)
    for (const ReportCell& cell : row.cells)
      if (cell.kind == CellKind::BoldBody && cell.lines.size() > 1 && !cell.lines[1].empty())
        return true;
  return false;
}

ReportTable printedTable(const ReportTable& source) {
  ReportTable table = source;
  // The cells in the order placeCells lays them out: row by row, left to right.
  std::vector<std::pair<std::size_t, std::size_t>> where;  // row over all rows, index in row
  std::vector<ReportRow*> rows;
  for (ReportRow& row : table.headerRows) rows.push_back(&row);
  for (ReportRow& row : table.bodyRows) rows.push_back(&row);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t i = 0; i < rows[r]->cells.size(); ++i) {
      ReportCell& cell = rows[r]->cells[i];
      // Marked texts replace the plain ones where set, and the marks are then cleared.
      if (!cell.markedLines.empty()) cell.lines = std::move(cell.markedLines);
      cell.markedLines.clear();
      where.emplace_back(r, i);
    }
  // Cells are placed from source, whose rows still match table because nothing has been erased
  // yet, so placed[k] and where[k] name the same cell.
  const std::vector<PlacedCell> placed = placeCells(source);
  auto cellAt = [&](std::size_t k) -> ReportCell& {
    return rows[where[k].first]->cells[where[k].second];
  };
  // Which cell covers a (row, column), once the joins made so far are counted.
  std::map<std::pair<int, int>, std::size_t> owner;
  std::vector<char> joined(placed.size(), 0);
  for (std::size_t k = 0; k < placed.size(); ++k) {
    const PlacedCell& p = placed[k];
    ReportCell& cell = cellAt(k);
    const int span = std::max(1, cell.colSpan);
    const auto above = owner.find({p.row - 1, p.column});
    // A continuing cell is joined when the cell above starts at the same column, has the same span
    // and ends right above it. That cell's rowSpan then grows by one, and it also owns this row.
    // For example, periods 3, 4 and 5 all continuing above give one cell with rowSpan 3.
    if (cell.continuesAbove && above != owner.end()) {
      ReportCell& top = cellAt(above->second);
      const PlacedCell& topPlace = placed[above->second];
      if (topPlace.column == p.column && std::max(1, top.colSpan) == span &&
          topPlace.row + std::max(1, top.rowSpan) == p.row) {
        ++top.rowSpan;
        joined[k] = 1;
        for (int c = p.column; c < p.column + span; ++c) owner[{p.row, c}] = above->second;
        continue;
      }
    }
    // A cell that is not joined owns every position it covers.
    for (int r = p.row; r < p.row + std::max(1, cell.rowSpan); ++r)
      for (int c = p.column; c < p.column + span; ++c) owner[{r, c}] = k;
  }
  // Erasing from the last cell back keeps the in-row indices of the earlier cells in where valid.
  for (std::size_t k = placed.size(); k-- > 0;)
    if (joined[k]) {
      std::vector<ReportCell>& cells = rows[where[k].first]->cells;
      cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(where[k].second));
    }
  // The flag is cleared so the joins are not made a second time on an already printed table.
  for (ReportRow* row : rows)
    for (ReportCell& cell : row->cells) cell.continuesAbove = false;
  return table;
}

Report printedReport(Report report) {
  for (ReportTable& table : report.tables) table = printedTable(table);
  return report;
}

}  // namespace jadvalon
