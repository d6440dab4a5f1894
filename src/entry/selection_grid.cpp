// The grids of the selection dialog.
#include "entry/selection_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace jadvalon {
namespace {

// Fixed width of the short-name column, in pixels.
constexpr int kShortNameWidth = 90;
// The name starts right of the tick.
constexpr int kNameIndent = 23;
// Left margin of the tick inside the name cell.
constexpr int kTickIndent = 4;

}  // namespace

// There is no horizontal scroll bar, because fitColumns() always makes the two columns exactly the
// viewport width.
SelectionGrid::SelectionGrid(const SelectionList& list, const QPixmap& tick, QWidget* parent)
    : GridView(parent), list_(list), tick_(tick) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fitColumns();
}

// The total width is at least 180. For example, a 500-pixel viewport gives a 410-pixel name column
// and the 90-pixel short-name column. The row count is the number of shown entries.
void SelectionGrid::fitColumns() {
  // The name column takes what the short names leave of the width.
  const int width = std::max(2 * kShortNameWidth, viewport()->width());
  setGridGeometry({width - kShortNameWidth, kShortNameWidth}, kRowHeight, kRowHeight,
                  static_cast<int>(shown_.size()));
}

// Columns are refitted after the base class has handled the new size, so the new viewport width is
// used.
void SelectionGrid::resizeEvent(QResizeEvent* event) {
  GridView::resizeEvent(event);
  fitColumns();
}

// `shown` holds indexes into list_.entries, one per row and in row order: row r shows entry
// shown[r-1]. The current row is clamped into the new range. The hover is cleared because its row
// may now hold another entry.
void SelectionGrid::showEntries(std::vector<int> shown) {
  shown_ = std::move(shown);
  current_ = std::clamp(current_, shown_.empty() ? 0 : 1, static_cast<int>(shown_.size()));
  hover_ = 0;
  fitColumns();
}

// Returns -1 for the header row and for rows past the shown entries.
int SelectionGrid::entryAt(int row) const {
  if (row < 1 || row > static_cast<int>(shown_.size())) return -1;
  return shown_[static_cast<std::size_t>(row - 1)];
}

// The header shows the list's two column titles. Data rows and empty rows below them get the same
// background and lines, but only rows that hold an entry get a tick and texts.
void SelectionGrid::paintCell(QPainter& painter, int row, int column, const QRect& rect) {
  const QPalette& colours = palette();
  if (row == 0) {
    painter.fillRect(rect, colours.color(QPalette::Button));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.setPen(colours.color(QPalette::ButtonText));
    painter.drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignCenter,
                     column == 0 ? list_.nameHeader : list_.shortNameHeader);
    return;
  }
  const int entry = entryAt(row);
  // The current row in the selection colour, the row under the mouse in a lighter one.
  QColor background = colours.color(QPalette::Base);
  QColor ink = colours.color(QPalette::Text);
  // The current row takes priority over the hover colour.
  if (row == current_) {
    background = colours.color(QPalette::Highlight);
    ink = colours.color(QPalette::HighlightedText);
  } else if (row == hover_) {
    background = colours.color(QPalette::AlternateBase);
  }
  painter.fillRect(rect, background);
  painter.setPen(colours.color(QPalette::Midlight));
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  if (entry < 0) return;
  // list_ is held by const reference, so ticks are only read here. A change of tick shows once the
  // owner changes the list and this row is repainted.
  const SelectionList::Entry& e = list_.entries[static_cast<std::size_t>(entry)];
  painter.setPen(ink);
  if (column == 0) {
    if (list_.ticked(entry)) {
      if (!tick_.isNull()) {
        // The picture is centred vertically: a 16-pixel tick in a 19-pixel row starts 1 pixel
        // down.
        painter.drawPixmap(rect.left() + kTickIndent,
                           rect.top() + (rect.height() - tick_.height()) / 2, tick_);
      } else {
        // Without the picture the tick is drawn: nobody may miss which entries are chosen.
        const QRect box(rect.left() + kTickIndent, rect.top() + 3, 12, 12);
        // Two strokes of a check mark inside a 12 by 12 box near the top of the cell.
        painter.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
        painter.drawLine(box.center().x(), box.bottom() - 2, box.right(), box.top() + 1);
      }
    }
    const QRect text = rect.adjusted(kNameIndent, 0, -3, 0);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(e.name, Qt::ElideRight, text.width()));
  } else {
    painter.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignCenter, e.shortName);
  }
}

// Only left clicks on a row holding an entry count. The row becomes current, and the entry index,
// not the row, is sent with entryClicked.
void SelectionGrid::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  const Cell cell = cellAt(event->position().toPoint());
  const int entry = entryAt(cell.row);
  if (entry < 0) return;
  current_ = cell.row;
  viewport()->update();
  emit entryClicked(entry);
}

void SelectionGrid::mouseMoveEvent(QMouseEvent* event) {
  setHover(cellAt(event->position().toPoint()).row);
}

// Deliberately empty: everything is done on press.
void SelectionGrid::mouseReleaseEvent(QMouseEvent*) {}

// A quick second click flips the tick back, as two single clicks would.
void SelectionGrid::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Clears the hover so no row stays lit after the mouse leaves the grid.
void SelectionGrid::leaveEvent(QEvent* event) {
  setHover(0);
  GridView::leaveEvent(event);
}

// Rows that hold no entry count as no hover (0). Only the old and new hovered rows are repainted.
void SelectionGrid::setHover(int row) {
  row = entryAt(row) < 0 ? 0 : row;
  if (row == hover_) return;
  if (hover_ > 0) updateRow(hover_);
  hover_ = row;
  if (hover_ > 0) updateRow(hover_);
}

void SelectionGrid::wheelEvent(QWheelEvent* event) {
  // One notch is 120 units, so a delta of 240 scrolls up by 2 * kWheelRows rows of kRowHeight.
  // Smaller deltas, such as some touchpad steps, give 0 after division and go to the base handler.
  const int notches = event->angleDelta().y() / 120;
  if (notches == 0) return QAbstractScrollArea::wheelEvent(event);
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() - notches * kWheelRows * kRowHeight);
  event->accept();
}

// Up and Down stop at the first and last rows. They do not use Shift, because this grid selects
// only a single row.
void SelectionGrid::keyPressEvent(QKeyEvent* event) {
  const int rows = static_cast<int>(shown_.size());
  int row = current_;
  switch (event->key()) {
    case Qt::Key_Up:
      row = std::max(1, current_ - 1);
      break;
    case Qt::Key_Down:
      row = std::min(rows, current_ + 1);
      break;
    case Qt::Key_Space:
      // The keyboard ticks as the mouse does.
      if (entryAt(current_) >= 0) emit entryClicked(entryAt(current_));
      return;
    default:
      return GridView::keyPressEvent(event);
  }
  // With no rows there is nothing to move to. Up would otherwise set row 1 in an empty list.
  if (rows == 0) return;
  current_ = row;
  // Scrolls the new current row into view before repainting.
  scrollToCell(current_, 0);
  viewport()->update();
}

}  // namespace jadvalon
