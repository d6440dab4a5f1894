// Column widths, tiles, row heights and drawing of one report table.
#include "pages/table_geometry.h"

#include <algorithm>
#include <numeric>

#include "pages/text_measure.h"
#include "reports/table_columns.h"

namespace jadvalon {
namespace {

// Widths are measured unhinted and drawn the same way; the small extra keeps a word clear of
// the border whatever the printer driver does to the glyphs.
constexpr double kWidthSlack = 1.02;

bool isHeading(CellKind kind) {
  switch (kind) {
    case CellKind::HeaderTwoRows:
    case CellKind::HeaderSpan:
    case CellKind::GreyLabel:
    case CellKind::DaySpan:
    case CellKind::SecondHeader:
      return true;
    default:
      return false;
  }
}

// The fills of the HTML page, so that the printout looks like the screen.
QColor fillOf(CellKind kind) {
  switch (kind) {
    case CellKind::SecondHeader:
    case CellKind::RoomCell:
      return QColor(0xff, 0xff, 0xaa);
    case CellKind::Body:
    case CellKind::BoldBody:
      return QColor(0xff, 0xff, 0xcc);
    default:
      return QColor(0xdd, 0xdd, 0xdd);
  }
}

// Where a cell spanning [first, first + count) of the columns (or rows) starts and how far it
// reaches over those shown (start -1 when none is); `starts` is -1 for one not shown.
std::pair<double, double> shownExtent(int first, int count, const std::vector<double>& starts,
                                      const std::vector<double>& sizes) {
  double start = -1;
  double size = 0;
  for (int i = first; i < first + count; ++i) {
    if (starts[i] < 0) continue;
    if (start < 0) start = starts[i];
    size += sizes[i];
  }
  return {start, size};
}

}  // namespace

bool TableGeometry::hasSecondTexts(const ReportTable& table) {
  return jadvalon::hasSecondTexts(table);
}

TableGeometry::TableGeometry(const ReportTable& table, SecondText second, TextMeasure& measure)
    : measure_(measure), modelWidths_(table.columnWidths) {
  headerRows_ = static_cast<int>(table.headerRows.size());
  rows_ = headerRows_ + static_cast<int>(table.bodyRows.size());
  columns_ = table.columnCount();
  for (const PlacedCell& placed : placeCells(table)) {
    const ReportCell& source = *placed.cell;
    Cell cell;
    cell.row = placed.row;
    cell.column = placed.column;
    cell.rowSpan = std::clamp(source.rowSpan, 1, rows_ - placed.row);
    cell.colSpan = std::max(1, source.colSpan);
    cell.fill = fillOf(source.kind);
    const bool bold = isHeading(source.kind);
    for (std::size_t i = 0; i < source.lines.size(); ++i) {
      const QString text = QString::fromUtf8(source.lines[i]);
      if (source.kind == CellKind::BoldBody && i == 1 && second == SecondText::Beside &&
          !cell.paragraphs.empty()) {
        appendWords(cell.paragraphs.back(), text, false, true, measure);
        continue;
      }
      Paragraph paragraph;
      appendWords(paragraph, text, bold || (source.kind == CellKind::BoldBody && i == 0), false,
                  measure);
      if (!paragraph.empty() || source.kind != CellKind::BoldBody)
        cell.paragraphs.push_back(std::move(paragraph));
    }
    for (const Paragraph& paragraph : cell.paragraphs) {
      cell.unitMin = std::max(cell.unitMin, longestWordWidth(paragraph) * kWidthSlack);
      cell.unitPref = std::max(cell.unitPref, oneLineWidth(paragraph, measure) * kWidthSlack);
    }
    columns_ = std::max(columns_, cell.column + cell.colSpan);
    cells_.push_back(std::move(cell));
  }
  modelWidths_.resize(columns_, 50);
  cellsStartingAt_.resize(columns_);
  for (std::size_t i = 0; i < cells_.size(); ++i)
    cellsStartingAt_[cells_[i].column].push_back(static_cast<int>(i));

  // Label columns: on the left, holding only grey labels (day, period, time) in the body.
  std::vector<char> label(columns_, 1);
  std::vector<char> covered(columns_, 0);
  std::vector<int> spanEnd(rows_, 0);
  for (const Cell& cell : cells_) {
    if (cell.row < headerRows_) continue;
    spanEnd[cell.row] = std::max(spanEnd[cell.row], cell.row + cell.rowSpan);
    for (int c = cell.column; c < cell.column + cell.colSpan; ++c) {
      covered[c] = 1;
      if (cell.fill != fillOf(CellKind::GreyLabel)) label[c] = 0;
    }
  }
  while (labelColumns_ < columns_ && label[labelColumns_] && covered[labelColumns_])
    ++labelColumns_;
  // Groups: the columns under one heading of the first header row (an entity, a day).
  std::vector<int> groupOf(columns_, -1);
  int nextGroup = 0;
  for (const Cell& cell : cells_) {
    if (cell.row != 0 || cell.column < labelColumns_) continue;
    for (int c = cell.column; c < cell.column + cell.colSpan; ++c) groupOf[c] = nextGroup;
    ++nextGroup;
  }
  int lastGroup = -2;
  for (int c = labelColumns_; c < columns_; ++c) {
    if (groupOf[c] < 0 || groupOf[c] != lastGroup) groups_.emplace_back();
    groups_.back().push_back(c);
    lastGroup = groupOf[c] < 0 ? -2 : groupOf[c];
  }
  // Blocks: rows tied together by a cell spanning them (a day label).
  for (int r = headerRows_; r < rows_;) {
    const int first = r;
    int end = r + 1;
    while (r < end) {
      end = std::max(end, spanEnd[r]);
      ++r;
    }
    blocks_.emplace_back(first, end);
  }
}

void TableGeometry::columnWidths(double pointSize, std::vector<double>& minimum,
                                 std::vector<double>& natural) const {
  const double padding = 2 * cellPaddingX(pointSize);
  minimum.assign(columns_, padding);
  natural.assign(columns_, padding);
  for (const Cell& cell : cells_) {
    if (cell.colSpan != 1) continue;
    minimum[cell.column] = std::max(minimum[cell.column], cell.unitMin * pointSize + padding);
    natural[cell.column] = std::max(natural[cell.column], cell.unitPref * pointSize + padding);
  }
  for (const Cell& cell : cells_) {
    if (cell.colSpan == 1) continue;
    widenSpannedColumns(minimum, cell.column, cell.colSpan, cell.unitMin * pointSize + padding);
    widenSpannedColumns(natural, cell.column, cell.colSpan, cell.unitPref * pointSize + padding);
  }
  for (int c = 0; c < columns_; ++c) natural[c] = std::max(natural[c], minimum[c]);
}

std::vector<double> TableGeometry::share(const std::vector<int>& columns,
                                         const std::vector<double>& minimum,
                                         const std::vector<double>& natural, double width,
                                         bool widen) const {
  double sumMin = 0;
  double sumNatural = 0;
  double sumModel = 0;
  for (const int c : columns) {
    sumMin += minimum[c];
    sumNatural += natural[c];
    sumModel += modelWidths_[c];
  }
  std::vector<double> widths;
  widths.reserve(columns.size());
  if (sumNatural <= width) {
    // Room to spare: every text on one line, the rest shared as the report's own widths are.
    const double extra = widen && sumModel > 0 ? width - sumNatural : 0;
    for (const int c : columns) widths.push_back(natural[c] + extra * modelWidths_[c] / sumModel);
  } else {
    // As a browser does: each column gets its smallest width and a share of the rest in
    // proportion to how much more it would like.
    const double extra = std::max(0.0, width - sumMin);
    const double wish = sumNatural - sumMin;
    for (const int c : columns)
      widths.push_back(minimum[c] + (wish > 0 ? extra * (natural[c] - minimum[c]) / wish : 0));
  }
  return widths;
}

std::vector<TableGeometry::Tile> TableGeometry::planTiles(double pointSize, double width,
                                                          int extraTiles) const {
  std::vector<double> minimum;
  std::vector<double> natural;
  columnWidths(pointSize, minimum, natural);
  std::vector<Tile> tiles;
  std::vector<int> all(columns_);
  std::iota(all.begin(), all.end(), 0);
  double sumMin = 0;
  for (const double w : minimum) sumMin += w;
  if (sumMin <= width || groups_.size() <= 1) {
    tiles.push_back({all, share(all, minimum, natural, width, true)});
    return tiles;
  }
  // Too wide: the label columns on every page, and as many whole groups beside them as fit.
  double labels = 0;
  for (int c = 0; c < labelColumns_; ++c) labels += natural[c];
  std::vector<double> groupWidth;
  for (const auto& group : groups_) {
    double w = 0;
    for (const int c : group) w += minimum[c];
    groupWidth.push_back(w);
  }
  const auto ranges =
      groupsPerPage(groupWidth, labels, width, static_cast<std::size_t>(std::max(0, extraTiles)));
  for (const auto& [first, last] : ranges) {
    Tile tile;
    for (int c = 0; c < labelColumns_; ++c) tile.columns.push_back(c);
    for (std::size_t g = first; g < last; ++g)
      tile.columns.insert(tile.columns.end(), groups_[g].begin(), groups_[g].end());
    // The label columns keep their natural width; the groups share what is left.
    tile.widths = share(tile.columns, minimum, natural, width, false);
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

std::vector<double> TableGeometry::rowHeights(const Tile& tile, double pointSize) const {
  std::vector<double> columnWidth(columns_, -1);
  for (std::size_t i = 0; i < tile.columns.size(); ++i)
    columnWidth[tile.columns[i]] = tile.widths[i];
  const double lineHeight = measure_.lineHeight(pointSize);
  const double padding = 2 * cellPaddingY(pointSize);
  std::vector<double> heights(rows_, lineHeight + padding);
  auto cellHeight = [&](const Cell& cell, double& width) {
    width = 0;
    for (int c = cell.column; c < cell.column + cell.colSpan; ++c)
      if (columnWidth[c] > 0) width += columnWidth[c];
    if (width <= 0) return 0.0;  // not on this tile
    int lines = 0;
    for (const Paragraph& paragraph : cell.paragraphs)
      lines += std::max(
          1, countLines(paragraph, width - 2 * cellPaddingX(pointSize), pointSize, measure_));
    return std::max(1, lines) * lineHeight + padding;
  };
  // Only the cells of the tile's columns: a wide table has many tiles.
  std::vector<const Cell*> shown;
  for (const int c : tile.columns)
    for (const int i : cellsStartingAt_[c]) shown.push_back(&cells_[i]);
  // A wide table keeps a period that any of its entities uses; the page of a few of them
  // leaves out the periods none of those has (the other shift's, in a school of two).
  std::vector<char> used(rows_, 1);
  if (static_cast<int>(tile.columns.size()) < columns_) {
    std::fill(used.begin() + headerRows_, used.end(), 0);
    for (const Cell* cell : shown) {
      const bool text = std::any_of(cell->paragraphs.begin(), cell->paragraphs.end(),
                                    [](const Paragraph& p) { return !p.empty(); });
      if (cell->row < headerRows_ || cell->column < labelColumns_ || !text) continue;
      std::fill(used.begin() + cell->row, used.begin() + cell->row + cell->rowSpan, 1);
    }
  }
  for (const Cell* cell : shown) {
    if (cell->rowSpan != 1) continue;
    double width = 0;
    const double height = cellHeight(*cell, width);
    if (width > 0) heights[cell->row] = std::max(heights[cell->row], height);
  }
  for (int r = 0; r < rows_; ++r)
    if (!used[r]) heights[r] = 0;
  for (const Cell* spanning : shown) {
    const Cell& cell = *spanning;
    if (cell.rowSpan == 1) continue;
    double width = 0;
    const double height = cellHeight(cell, width);
    if (width <= 0) continue;
    double have = 0;
    int lastUsed = -1;
    for (int r = cell.row; r < cell.row + cell.rowSpan; ++r) {
      have += heights[r];
      if (used[r]) lastUsed = r;
    }
    if (lastUsed >= 0 && have < height) heights[lastUsed] += height - have;
  }
  return heights;
}

void TableGeometry::draw(LaidOutPage& page, const Tile& tile, const std::vector<int>& rows,
                         const std::vector<double>& heights, QPointF origin,
                         double pointSize) const {
  std::vector<double> columnX(columns_, -1);
  std::vector<double> columnWidth(columns_, 0);
  double x = origin.x();
  for (std::size_t i = 0; i < tile.columns.size(); ++i) {
    columnX[tile.columns[i]] = x;
    columnWidth[tile.columns[i]] = tile.widths[i];
    x += tile.widths[i];
  }
  std::vector<double> rowY(rows_, -1);
  double y = origin.y();
  for (const int r : rows) {
    rowY[r] = y;
    y += heights[r];
  }
  const double lineHeight = measure_.lineHeight(pointSize);
  const double ascent = measure_.ascent(pointSize);
  const double paddingX = cellPaddingX(pointSize);
  for (const Cell& cell : cells_) {
    const auto [left, width] = shownExtent(cell.column, cell.colSpan, columnX, columnWidth);
    const auto [top, height] = shownExtent(cell.row, cell.rowSpan, rowY, heights);
    // Rows left out of this page have no height.
    if (left < 0 || top < 0 || height <= 0) continue;
    page.boxes.push_back({QRectF(left, top, width, height), cell.fill, true});
    std::vector<FlowLine> lines;
    for (const Paragraph& paragraph : cell.paragraphs) {
      std::vector<FlowLine> wrapped =
          wrapParagraph(paragraph, width - 2 * paddingX, pointSize, measure_);
      lines.insert(lines.end(), std::make_move_iterator(wrapped.begin()),
                   std::make_move_iterator(wrapped.end()));
    }
    double lineTop = top + (height - lines.size() * lineHeight) / 2;
    for (const FlowLine& line : lines) {
      const double lineLeft = left + (width - line.width) / 2;
      for (const LinePiece& piece : line.pieces)
        page.texts.push_back(
            {QPointF(lineLeft + piece.x, lineTop + ascent), piece.text, pointSize, piece.bold});
      lineTop += lineHeight;
    }
  }
}

}  // namespace jadvalon
