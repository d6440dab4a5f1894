// The board's owner-drawn grid.
#include "board/grid_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "board/board_mouse_handler.h"

namespace jadvalon {

GridView::GridView(QWidget* parent) : QAbstractScrollArea(parent) {
  // Mouse tracking lets moves without a pressed button reach the handler for hovering.
  viewport()->setMouseTracking(true);
  // Every pixel is painted by the cells: no background fill first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // A start geometry of one 64-pixel label column, a 24-pixel header and no data rows, so
  // `starts_` is filled before any caller sets real sizes.
  setGridGeometry({64}, 24, 20, 0);
}

void GridView::setGridGeometry(std::vector<int> columnWidths, int headerHeight, int rowHeight,
                               int dataRows) {
  // An empty list becomes a single label column, so `widths_` is never empty and `data` below
  // cannot underflow.
  if (columnWidths.empty()) columnWidths.push_back(64);
  widths_ = std::move(columnWidths);
  const std::size_t data = widths_.size() - 1;
  starts_.assign(data + 2, 0);
  // starts_[0] and starts_[1] stay 0, and each later entry adds one column width. Widths {50, 30,
  // 40} give data 2 and starts {0, 0, 30, 70}, so the data width is 70.
  for (std::size_t c = 1; c <= data; ++c) starts_[c + 1] = starts_[c] + widths_[c];
  // Heights are clamped to at least 1, which keeps the divisions by `rowHeight_` in `cellAt` and
  // `paintArea` away from zero.
  headerHeight_ = std::max(1, headerHeight);
  rowHeight_ = std::max(1, rowHeight);
  dataRows_ = std::max(0, dataRows);
  horizontalScrollBar()->setSingleStep(data > 0 ? widths_[1] : 1);
  verticalScrollBar()->setSingleStep(rowHeight_);
  updateScrollBars();
  viewport()->update();
}

int GridView::columnWidth(int column) const {
  if (column < 0 || column >= columnCount()) return 0;
  return widths_[static_cast<std::size_t>(column)];
}

QSize GridView::contentSize() const {
  return QSize(fixedWidth() + dataWidth(), headerHeight_ + dataRows_ * rowHeight_);
}

void GridView::updateScrollBars() {
  const QSize view = viewport()->size();
  // Only the data part scrolls, so the fixed column and header are taken off the viewport first.
  // With a data width of 700, a viewport 400 wide and a fixed width of 100, 300 is visible and the
  // range is 0..400.
  const int visibleWidth = std::max(0, view.width() - fixedWidth());
  const int visibleHeight = std::max(0, view.height() - headerHeight_);
  horizontalScrollBar()->setPageStep(visibleWidth);
  horizontalScrollBar()->setRange(0, std::max(0, dataWidth() - visibleWidth));
  verticalScrollBar()->setPageStep(visibleHeight);
  verticalScrollBar()->setRange(0, std::max(0, dataRows_ * rowHeight_ - visibleHeight));
}

QRect GridView::cellRect(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
  // The label column and the header row stay at 0 whatever the scroll. Other cells are offset by
  // the fixed part, minus the scroll value. Out-of-range cells return a null QRect, which
  // `updateCell` rejects through isValid.
  const int x = column == 0 ? 0 : fixedWidth() + dataX(column) - horizontalScrollBar()->value();
  const int y =
      row == 0 ? 0 : headerHeight_ + (row - 1) * rowHeight_ - verticalScrollBar()->value();
  return QRect(x, y, widths_[static_cast<std::size_t>(column)], rowHeight(row));
}

int GridView::dataColumnAt(int x) const {
  // starts_[c + 1] is the right edge of column c.
  const auto it = std::upper_bound(starts_.begin() + 2, starts_.end(), x);
  return static_cast<int>(it - starts_.begin()) - 1;
}

GridView::Cell GridView::cellAt(const QPoint& point) const {
  if (point.x() < 0 || point.y() < 0) return {};
  Cell cell;
  // Points over the fixed column map to column 0 whatever the horizontal scroll. Data x is
  // converted to content coordinates by adding the scroll value.
  if (point.x() < fixedWidth()) {
    cell.column = 0;
  } else {
    const int x = point.x() - fixedWidth() + horizontalScrollBar()->value();
    const int c = dataColumnAt(x);
    if (c < 1 || c >= columnCount()) return {};
    cell.column = c;
  }
  if (point.y() < headerHeight_) {
    cell.row = 0;
  } else {
    const int y = point.y() - headerHeight_ + verticalScrollBar()->value();
    // Row 1 starts right under the header. A point below the last data row, or past the last
    // column, gives the invalid default cell.
    const int r = 1 + y / rowHeight_;
    if (r > dataRows_) return {};
    cell.row = r;
  }
  return cell;
}

void GridView::updateCell(int row, int column) {
  const QRect rect = cellRect(row, column);
  if (rect.isValid()) viewport()->update(rect);
}

void GridView::updateRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  const QRect rect = cellRect(row, 0);
  // The strip spans the whole viewport width, covering the label and every data column.
  viewport()->update(QRect(0, rect.top(), viewport()->width(), rect.height()));
}

void GridView::updateColumn(int column) {
  if (column < 0 || column >= columnCount()) return;
  const QRect rect = cellRect(0, column);
  viewport()->update(QRect(rect.left(), 0, rect.width(), viewport()->height()));
}

void GridView::scrollToCell(int row, int column) {
  // Only data columns and rows scroll, so the fixed ones are ignored here. A cell past the right
  // edge is scrolled until its right edge meets the view, but never beyond its left edge. With 300
  // visible and a column at 500 of width 100, the value becomes min(500, 300) = 300.
  if (column >= 1 && column < columnCount()) {
    const int visible = std::max(0, viewport()->width() - fixedWidth());
    const int left = dataX(column);
    const int right = left + widths_[static_cast<std::size_t>(column)];
    QScrollBar* bar = horizontalScrollBar();
    if (left < bar->value())
      bar->setValue(left);
    else if (right > bar->value() + visible)
      bar->setValue(std::min(left, right - visible));
  }
  if (row >= 1 && row < rowCount()) {
    const int visible = std::max(0, viewport()->height() - headerHeight_);
    const int top = (row - 1) * rowHeight_;
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value())
      bar->setValue(top);
    else if (top + rowHeight_ > bar->value() + visible)
      bar->setValue(std::min(top, top + rowHeight_ - visible));
  }
}

void GridView::paintArea(QPainter& painter, const QRect& area) {
  // Runs at the start of every call, before the empty-area check, so once for each rectangle the
  // paint event hands over.
  beforePaint();
  const int fixedW = fixedWidth();
  const int hOffset = horizontalScrollBar()->value();
  const int vOffset = verticalScrollBar()->value();
  const QRect view(QPoint(0, 0), viewport()->size());
  const QRect exposed = area.intersected(view);
  if (exposed.isEmpty()) return;

  // The range of data columns and rows that meet the exposed area.
  const int firstColumn = std::max(1, dataColumnAt(std::max(0, exposed.left() - fixedW) + hOffset));
  const int lastColumn =
      std::min(columnCount() - 1, dataColumnAt(std::max(0, exposed.right() - fixedW) + hOffset));
  const int firstRow =
      std::max(1, 1 + (std::max(0, exposed.top() - headerHeight_) + vOffset) / rowHeight_);
  const int lastRow = std::min(
      dataRows_, 1 + (std::max(0, exposed.bottom() - headerHeight_) + vOffset) / rowHeight_);

  // Data cells first: the fixed row and column are painted over whatever is scrolled under them.
  const QRect dataArea = exposed.intersected(
      QRect(fixedW, headerHeight_, view.width() - fixedW, view.height() - headerHeight_));
  if (!dataArea.isEmpty()) {
    // The four clip rectangles do not overlap, so each band's cells can only touch their own part
    // of the viewport.
    painter.setClipRect(dataArea);
    for (int r = firstRow; r <= lastRow; ++r)
      for (int c = firstColumn; c <= lastColumn; ++c) paintCell(painter, r, c, cellRect(r, c));
  }
  const QRect headerArea =
      exposed.intersected(QRect(fixedW, 0, view.width() - fixedW, headerHeight_));
  if (!headerArea.isEmpty()) {
    painter.setClipRect(headerArea);
    for (int c = firstColumn; c <= lastColumn; ++c) paintCell(painter, 0, c, cellRect(0, c));
  }
  const QRect labelArea =
      exposed.intersected(QRect(0, headerHeight_, fixedW, view.height() - headerHeight_));
  if (!labelArea.isEmpty()) {
    painter.setClipRect(labelArea);
    for (int r = firstRow; r <= lastRow; ++r) paintCell(painter, r, 0, cellRect(r, 0));
  }
  const QRect corner = exposed.intersected(QRect(0, 0, fixedW, headerHeight_));
  if (!corner.isEmpty()) {
    painter.setClipRect(corner);
    paintCell(painter, 0, 0, cellRect(0, 0));
  }
  // What lies beyond the last row and column is the grid's background.
  const QRect content(QPoint(0, 0), QSize(fixedW + dataWidth() - hOffset,
                                          headerHeight_ + dataRows_ * rowHeight_ - vOffset));
  painter.setClipping(false);
  const QColor background = palette().color(QPalette::Window);
  // The right strip takes the full exposed height. The bottom strip stops at the content's right
  // edge, so the corner past both is filled only once.
  if (content.right() < exposed.right())
    painter.fillRect(QRect(QPoint(std::max(content.right() + 1, exposed.left()), exposed.top()),
                           exposed.bottomRight()),
                     background);
  if (content.bottom() < exposed.bottom())
    painter.fillRect(QRect(QPoint(exposed.left(), std::max(content.bottom() + 1, exposed.top())),
                           QPoint(std::min(content.right(), exposed.right()), exposed.bottom())),
                     background);
}

void GridView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  // Painting each rectangle of the region separately keeps several small `updateCell` calls from
  // repainting their whole bounding box.
  for (const QRect& rect : event->region()) paintArea(painter, rect);
}

void GridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

// Cell positions are computed from the scroll values at paint time, so scrolling repaints the
// whole viewport instead of moving pixels.
void GridView::scrollContentsBy(int, int) { viewport()->update(); }

void GridView::mousePressEvent(QMouseEvent* event) {
  // Focus is taken before forwarding, so keys go to this grid after a click even when no handler
  // is set.
  setFocus(Qt::MouseFocusReason);
  if (handler_ != nullptr) handler_->mousePressed(*this, *event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  if (handler_ != nullptr) handler_->mouseReleased(*this, *event);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  if (handler_ != nullptr) handler_->mouseMoved(*this, *event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  // A quick second click is a click of its own: picking up and putting down at once.
  mousePressEvent(event);
}

void GridView::wheelEvent(QWheelEvent* event) {
  // The handler returns true when it used the wheel; otherwise the scroll area scrolls as usual.
  if (handler_ != nullptr && handler_->wheelTurned(*this, *event)) {
    event->accept();
    return;
  }
  QAbstractScrollArea::wheelEvent(event);
}

bool GridView::viewportEvent(QEvent* event) {
  // The mouse leaving arrives as a viewport event, not as a widget event of the scroll area, so it
  // is caught here and then still passed on.
  if (event->type() == QEvent::Leave && handler_ != nullptr) handler_->mouseLeft(*this);
  return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace jadvalon
