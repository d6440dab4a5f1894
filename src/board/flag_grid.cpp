// The small flag grids of the intersection window.
#include "board/flag_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <numeric>

namespace jadvalon {
namespace {

// Text stands this far in when a picture is drawn before it.
constexpr int kTextAfterPicture = 25;

}  // namespace

FlagGrid::FlagGrid(QWidget* parent) : QWidget(parent) {
  // Mouse tracking makes moves arrive without a pressed button, so the hand cursor can follow the
  // mouse. The fixed policy, with minimumSizeHint equal to sizeHint, keeps the grid at its full
  // size.
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FlagGrid::setShape(std::vector<int> columnWidths, int headerHeight, int rowHeight, int rows,
                        int labelColumns) {
  widths_ = std::move(columnWidths);
  headerHeight_ = headerHeight;
  rowHeight_ = rowHeight;
  labelColumns_ = labelColumns;
  // rows + 1 rows: row 0 is the header, then `rows` body rows, every cell empty.
  cells_.assign(static_cast<std::size_t>(rows + 1), std::vector<Cell>(widths_.size()));
  // A new shape drops the selection.
  selectedRow_ = selectedColumn_ = -1;
  updateGeometry();
  update();
}

void FlagGrid::setText(int row, int column, const QString& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].text = text;
  // Only the changed cell is repainted.
  update(cellRect(row, column));
}

void FlagGrid::setCell(int row, int column, Cell cell) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(cell);
  update(cellRect(row, column));
}

const FlagGrid::Cell& FlagGrid::cell(int row, int column) const {
  static const Cell none;
  // Out-of-range cells read as one shared, empty, non-clickable cell.
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return none;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void FlagGrid::setSelected(int row, int column) {
  if (row == selectedRow_ && column == selectedColumn_) return;
  // Both the old and the new frame are repainted. For (-1, -1), cellRect is an empty rect, and
  // nothing is repainted.
  update(cellRect(selectedRow_, selectedColumn_));
  selectedRow_ = row;
  selectedColumn_ = column;
  update(cellRect(row, column));
}

QRect FlagGrid::cellRect(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
  // x sums the widths before the column. Row 0 is the header at y 0, and row r starts at header +
  // (r - 1) rows. With widths {30, 50, 50}, header 24 and rows 20, cell (2, 2) is 50 x 20 at (80,
  // 44).
  const int x = std::accumulate(widths_.begin(), widths_.begin() + column, 0);
  const int y = row == 0 ? 0 : headerHeight_ + (row - 1) * rowHeight_;
  return QRect(x, y, widths_[static_cast<std::size_t>(column)],
               row == 0 ? headerHeight_ : rowHeight_);
}

QSize FlagGrid::sizeHint() const {
  // The extra pixel holds the right and bottom outline, which drawRect with a one-pixel pen paints
  // just beyond the rectangle's size.
  return QSize(std::accumulate(widths_.begin(), widths_.end(), 0) + 1,
               headerHeight_ + std::max(0, rowCount() - 1) * rowHeight_ + 1);
}

void FlagGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const QColor lines = colours.color(QPalette::Mid);
  for (int r = 0; r < rowCount(); ++r) {
    for (int c = 0; c < columnCount(); ++c) {
      const QRect rect = cellRect(r, c);
      // Cells outside the repainted area are skipped.
      if (!rect.intersects(event->rect())) continue;
      const Cell& content = cell(r, c);
      const bool label = isLabel(r, c);
      // An explicit fill wins; otherwise labels take button colours and other cells the base
      // colour.
      painter.fillRect(rect, content.fill.isValid() ? content.fill
                             : label                ? colours.color(QPalette::Button)
                                                    : colours.color(QPalette::Base));
      painter.setPen(lines);
      painter.drawRect(rect);
      int textLeft = rect.left() + 4;
      if (!content.picture.isNull()) {
        // The picture is shrunk to fit 1 pixel inside the cell border on each side.
        const QSize size = content.picture.size().boundedTo(rect.size() - QSize(2, 2));
        const QPoint at = picturesCentred_
                              ? rect.center() - QPoint(size.width() / 2, size.height() / 2)
                              : QPoint(rect.left() + 2, rect.center().y() - size.height() / 2);
        painter.drawPixmap(QRect(at, size), content.picture);
        textLeft = rect.left() + kTextAfterPicture;
      } else if (!label && !picturesCentred_) {
        textLeft = rect.left() + kTextAfterPicture;
      }
      if (!content.text.isEmpty()) {
        // Black on the light fills this grid is given, the style's text colour elsewhere.
        painter.setPen(label                    ? colours.color(QPalette::ButtonText)
                       : content.fill.isValid() ? QColor(Qt::black)
                                                : colours.color(QPalette::Text));
        // Labels are centred 2 pixels inside the cell; other text runs from textLeft to 2 pixels
        // before the right edge.
        const QRect area =
            label ? rect.adjusted(2, 0, -2, 0)
                  : QRect(textLeft, rect.top(), rect.right() - textLeft - 2, rect.height());
        const QString shown =
            painter.fontMetrics().elidedText(content.text, Qt::ElideRight, area.width());
        painter.drawText(area, (label ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter), shown);
      }
    }
  }
  // A null rect means no selection, and no frame is drawn.
  if (const QRect selected = cellRect(selectedRow_, selectedColumn_); !selected.isNull()) {
    // Dark on the light green and red of the week, in every style.
    painter.setPen(QPen(QColor(20, 20, 120), 3));
    painter.drawRect(selected.adjusted(2, 2, -2, -2));
  }
}

// A linear scan returns the first clickable cell containing the point; row and column stay
// untouched on false.
bool FlagGrid::clickableAt(const QPoint& point, int& row, int& column) const {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (cell(r, c).clickable && cellRect(r, c).contains(point)) {
        row = r;
        column = c;
        return true;
      }
  return false;
}

void FlagGrid::mousePressEvent(QMouseEvent* event) {
  int row = 0;
  int column = 0;
  // Only the left button counts; the position is in the grid's own coordinates.
  if (event->button() == Qt::LeftButton && clickableAt(event->position().toPoint(), row, column))
    emit cellPressed(row, column);
}

void FlagGrid::mouseMoveEvent(QMouseEvent* event) {
  int row = 0;
  int column = 0;
  const bool over = clickableAt(event->position().toPoint(), row, column);
  // A grid that follows the mouse chooses by moving, not by a click: no hand there.
  setCursor(over && !dragging_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // Only a cell other than the selected one is reported. The receiver must move the selection to
  // the reported cell, or the same cell is reported again on every move.
  if (dragging_ && over && (event->buttons() & Qt::LeftButton) &&
      (row != selectedRow_ || column != selectedColumn_))
    emit cellPressed(row, column);
}

}  // namespace jadvalon
