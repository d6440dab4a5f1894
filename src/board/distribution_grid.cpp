// The distribution window's grid.
#include "board/distribution_grid.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <numeric>

namespace jadvalon {

DistributionGrid::DistributionGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(QStringLiteral("grid"));
  // The vertical scroll bar counts rows, not pixels: its value is the number of scrolled rows
  // hidden above the first one shown, so one arrow step moves one row.
  verticalScrollBar()->setSingleStep(1);
}

// Rows hold one text per column. Only the fixed rows are created, all empty, so rows added later
// start right below them. Both scroll positions return to 0 before the ranges are recomputed for
// the new shape.
void DistributionGrid::reset(std::vector<int> columnWidths, int fixedRows, int fixedColumns) {
  widths_ = std::move(columnWidths);
  fixedRows_ = fixedRows;
  fixedColumns_ = fixedColumns;
  texts_.assign(static_cast<std::size_t>(fixedRows), std::vector<QString>(widths_.size()));
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  updateScrollBars();
  viewport()->update();
}

// The new row gets one empty text per current column and widens the vertical scroll range. With 3
// fixed rows, the first call after a reset returns 3.
int DistributionGrid::appendRow() {
  texts_.emplace_back(widths_.size());
  updateScrollBars();
  viewport()->update();
  return rowCount() - 1;
}

// Out-of-range cells are ignored without any effect.
void DistributionGrid::setText(int row, int column, const QString& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
  viewport()->update();
}

QString DistributionGrid::text(int row, int column) const {
  // Out-of-range cells read as an empty string.
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
  return texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Every row is the font's line height plus 6 pixels; painting and the vertical scroll range both
// step by it.
int DistributionGrid::rowHeight() const { return fontMetrics().height() + 6; }

int DistributionGrid::fixedWidth() const {
  // The fixed count is capped at the column count: widths {60, 40, 80} give 100 with 2 fixed
  // columns and 180 with 5.
  return std::accumulate(widths_.begin(), widths_.begin() + std::min(fixedColumns_, columnCount()),
                         0);
}

// With 2 fixed rows and scroll value 5, rows 2 to 6 are skipped and row 7 is drawn right under the
// fixed rows.
int DistributionGrid::firstScrolledRow() const { return fixedRows_ + verticalScrollBar()->value(); }

QSize DistributionGrid::sizeHint() const {
  const int width = std::accumulate(widths_.begin(), widths_.end(), 0);
  // The width of all columns plus 24, capped at 1100, and the height of 24 rows.
  return QSize(std::min(width + 24, 1100), rowHeight() * 24);
}

void DistributionGrid::updateScrollBars() {
  // Rows that fit below the fixed ones, at least 1. With a 230-pixel viewport, 23-pixel rows and 2
  // fixed rows, 8 fit; 50 rows in all leave 48 scrolled, so the range is 0 to 40.
  const int visibleRows = std::max(1, viewport()->height() / rowHeight() - fixedRows_);
  const int scrolledRows = rowCount() - fixedRows_;
  verticalScrollBar()->setRange(0, std::max(0, scrolledRows - visibleRows));
  verticalScrollBar()->setPageStep(visibleRows);
  // The horizontal bar works in pixels of the scrolled columns only, since the fixed columns never
  // move.
  const int scrolledWidth = std::accumulate(widths_.begin(), widths_.end(), 0) - fixedWidth();
  const int visibleWidth = std::max(1, viewport()->width() - fixedWidth());
  horizontalScrollBar()->setRange(0, std::max(0, scrolledWidth - visibleWidth));
  horizontalScrollBar()->setPageStep(visibleWidth);
  horizontalScrollBar()->setSingleStep(20);
}

void DistributionGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Visible rows and width depend on the viewport size, so the ranges are recomputed on every
  // resize.
  updateScrollBars();
}

void DistributionGrid::wheelEvent(QWheelEvent* event) {
  // A notch is 120 units: one notch towards the user (-120) gives -1 step, which moves the value 4
  // rows down. Deltas under 120 give 0 steps and go to the base handler.
  const int steps = event->angleDelta().y() / 120;
  if (steps == 0) return QAbstractScrollArea::wheelEvent(event);
  verticalScrollBar()->setValue(verticalScrollBar()->value() - steps * kWheelRows);
  event->accept();
}

void DistributionGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QPalette& colours = palette();
  painter.fillRect(viewport()->rect(), colours.color(QPalette::Base));
  const int height = rowHeight();
  const int fixedX = fixedWidth();
  const int scrollX = horizontalScrollBar()->value();
  const int first = firstScrolledRow();
  int y = 0;
  // Painting stops at the first row that starts below the viewport.
  for (int r = 0; r < rowCount() && y < viewport()->height(); ++r) {
    // Scrolled rows above the first shown one are skipped without advancing y.
    if (r >= fixedRows_ && r < first) continue;
    int x = 0;
    for (int c = 0; c < columnCount(); ++c) {
      const int width = widths_[static_cast<std::size_t>(c)];
      const bool fixedColumn = c < fixedColumns_;
      // Fixed columns keep their own x; scrolled columns are shifted left by the horizontal scroll
      // value.
      const QRect cell(fixedColumn ? x : x - scrollX, y, width, height);
      x += width;
      // Scrolled columns pass under the fixed ones.
      const QRect shown = fixedColumn ? cell : cell.intersected(QRect(fixedX, y, 1 << 20, height));
      // A scrolled cell pushed wholly under the fixed columns intersects to an empty rect and is
      // skipped.
      if (shown.isEmpty()) continue;
      painter.save();
      // Clipping keeps a half-hidden cell's lines and text from spilling over the fixed columns.
      painter.setClipRect(shown);
      const bool fixedCell = fixedColumn || r < fixedRows_;
      painter.fillRect(cell, colours.color(fixedCell ? QPalette::Button : QPalette::Base));
      painter.setPen(colours.color(QPalette::Mid));
      // Only right and bottom lines are drawn; each cell's left and top lines come from its
      // neighbours.
      painter.drawLine(cell.topRight(), cell.bottomRight());
      painter.drawLine(cell.bottomLeft(), cell.bottomRight());
      painter.setPen(colours.color(fixedCell ? QPalette::ButtonText : QPalette::Text));
      const QString& text = texts_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      // The text is elided to the cell width minus 4, matching the 2-pixel inset on each side.
      painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                       painter.fontMetrics().elidedText(text, Qt::ElideRight, width - 4));
      painter.restore();
    }
    y += height;
  }
}

}  // namespace jadvalon
