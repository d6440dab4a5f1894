// Whole-row selection of the list grids.
#include "entry/row_list_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace jadvalon {

// Clamps the current row and the anchor into 1..rows after the row count changes, or to 0 when the
// list is empty. For example, with current row 8 and 4 rows left, the current row becomes 4. No
// currentRowChanged is emitted here, unlike selectRange().
void RowListGrid::keepSelectionInRows() {
  const int rows = dataRowCount();
  const int low = rows > 0 ? 1 : 0;
  current_ = std::clamp(current_, low, rows);
  anchor_ = std::clamp(anchor_, low, rows);
  viewport()->update();
}

void RowListGrid::selectRow(int row) { selectRange(row, row); }

// Both ends are clamped on their own: with 5 rows, selectRange(-2, 9) gives anchor 1 and current
// row 5. The signal fires only when the current row actually changes.
void RowListGrid::selectRange(int first, int last) {
  const int rows = dataRowCount();
  const int low = rows > 0 ? 1 : 0;
  const int before = current_;
  anchor_ = std::clamp(first, low, rows);
  current_ = std::clamp(last, low, rows);
  viewport()->update();
  // Scrolls only when there is a current row; 0 means an empty list.
  if (current_ > 0) scrollToCell(current_, 0);
  if (current_ != before) emit currentRowChanged(current_);
}

// On an empty list nothing happens. Otherwise the row is clamped, so Up on row 1 keeps row 1 and
// emits nothing. Without `extend`, both ends move to the row.
void RowListGrid::setCurrent(int row, bool extend) {
  const int rows = dataRowCount();
  if (rows == 0) return;
  row = std::clamp(row, 1, rows);
  selectRange(extend ? anchor_ : row, row);
}

// Draws the right and bottom edges of each cell, so neighbouring cells together make one grid
// line.
void RowListGrid::paintRowBackground(QPainter& painter, int row, const QRect& rect) const {
  const QPalette& colours = palette();
  const bool selected = isSelected(row);
  painter.fillRect(rect, colours.color(selected ? QPalette::Highlight : QPalette::Base));
  painter.setPen(colours.color(QPalette::Midlight));
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  // Leaves the pen on the text colour for the caller, which draws the cell's text next.
  painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
}

void RowListGrid::paintHeaderCell(QPainter& painter, const QRect& rect, const QString& text) const {
  const QPalette& colours = palette();
  painter.fillRect(rect, colours.color(QPalette::Button));
  painter.setPen(colours.color(QPalette::Mid));
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.setPen(colours.color(QPalette::ButtonText));
  // Keeps 3 pixels clear on each side, and text too wide for the cell is cut with an ellipsis.
  const QRect inner = rect.adjusted(3, 0, -3, 0);
  painter.drawText(inner, Qt::AlignCenter,
                   painter.fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
}

// Takes focus even on the header, so the keys work after any click. Clicks on row 0 or outside the
// rows do nothing else.
void RowListGrid::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const Cell cell = cellAt(event->position().toPoint());
  if (cell.row < 1) return;
  if (event->button() == Qt::RightButton) {
    // The context menu acts on the selection; a click outside it selects that row first.
    if (cell.row < selectionTop() || cell.row > selectionBottom()) setCurrent(cell.row, false);
    return;
  }
  // Other buttons, such as the middle one, only take focus.
  if (event->button() != Qt::LeftButton) return;
  // The row is selected before the hot spot acts, so the spot acts on a current row.
  setCurrent(cell.row, (event->modifiers() & Qt::ShiftModifier) != 0);
  dragging_ = true;
  // A press on a hot spot does not start a drag. Its cell is repainted because the spot's action
  // may have changed what the cell shows.
  if (const int spot = hotSpotCode(event->position().toPoint()); spot != 0) {
    dragging_ = false;
    hotSpotPressed(cell.row, spot);
    updateCell(cell.row, cell.column);
  }
}

void RowListGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const Cell cell = cellAt(at);
  if (cell.row < 1 || event->button() != Qt::LeftButton) return;
  // A double click on a hot spot is two clicks on it (two toggles of a flag).
  if (hotSpotCode(at) != 0) {
    // Passes the event on as a press, so the hot spot acts a second time.
    mousePressEvent(event);
    return;
  }
  emit rowActivated(cell.row);
}

// The cursor changes over hot spots even when no button is held.
void RowListGrid::mouseMoveEvent(QMouseEvent* event) {
  viewport()->setCursor(hotSpotCode(event->position().toPoint()) != 0 ? Qt::PointingHandCursor
                                                                      : Qt::ArrowCursor);
  // Extends only during a left-button drag that began on a row away from a hot spot.
  if (!dragging_ || (event->buttons() & Qt::LeftButton) == 0) return;
  // Dragging over the rows selects the range, scrolling at the edges.
  const int y =
      std::clamp(event->position().toPoint().y(), headerHeight(), viewport()->height() - 1);
  // x is 0 because only the row matters. y is clamped to the data area, so a drag above or below
  // the viewport still hits the edge rows.
  const Cell cell = cellAt(QPoint(0, y));
  if (cell.row >= 1) setCurrent(cell.row, true);
}

// Any release ends the drag, whichever button it is.
void RowListGrid::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void RowListGrid::keyPressEvent(QKeyEvent* event) {
  const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
  // Rows visible under the header, measured with the first row's height. For example, (400 - 20) /
  // 19 gives 20. It is at least 1 so Page keys still move in a tiny viewport.
  const int page = std::max(1, (viewport()->height() - headerHeight()) / rowHeight(1));
  switch (event->key()) {
    case Qt::Key_Up:
      setCurrent(current_ - 1, extend);
      break;
    case Qt::Key_Down:
      setCurrent(current_ + 1, extend);
      break;
    case Qt::Key_PageUp:
      setCurrent(current_ - page, extend);
      break;
    case Qt::Key_PageDown:
      setCurrent(current_ + page, extend);
      break;
    case Qt::Key_Home:
      setCurrent(1, extend);
      break;
    case Qt::Key_End:
      setCurrent(dataRowCount(), extend);
      break;
    default:
      GridView::keyPressEvent(event);
      return;
  }
  // Only the keys handled above are accepted; the others went to GridView.
  event->accept();
}

}  // namespace jadvalon
