// The availability grid: painting and the mouse rules.
#include "entry/availability_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include "i18n/qt/style_catalogue.h"

namespace jadvalon {
namespace {

// Both fills go through fromWindowsColour when painting: one for usable cells, one for blocked
// cells.
constexpr WindowsColour kUsableFill = 9895830;
constexpr WindowsColour kBlockedFill = 9869055;

}  // namespace

AvailabilityGrid::AvailabilityGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Ishvaqti1"));  // Ishvaqti1 — the availability grid
  // The size is fixed: 8 columns × 21 + 1 = 169 pixels wide, and 15 rows × 16 + 1 = 241 pixels
  // high.
  setFixedSize(sizeHint());
  // Digits "1".."7" serve as day captions until setDayNames supplies real names.
  for (int d = 1; d <= 7; ++d) dayNames_ << QString::number(d);
}

QSize AvailabilityGrid::sizeHint() const {
  return QSize(kColumns * (kCellWidth + 1) + 1, kRows * (kCellHeight + 1) + 1);
}

void AvailabilityGrid::setGrid(const Grid& grid, int workingDays) {
  std::copy(&grid[0][0], &grid[0][0] + kGridCells, &grid_[0][0]);
  // The clamp keeps at least one working day. For example, 0 becomes 1 and 9 becomes kDays.
  workingDays_ = std::clamp(workingDays, 1, kDays);
  update();
}

bool AvailabilityGrid::isAvailable(int day, int period) const {
  // Day 7 has no row in a stored grid: it is never a school day.
  if (day < 1 || day > workingDays_ || period < 1 || period > kPeriods) return false;
  // Any nonzero byte counts as usable, not only 1.
  return grid_[day - 1][period - 1] != 0;
}

int AvailabilityGrid::availableCount() const {
  int count = 0;
  for (int d = 1; d <= workingDays_; ++d)
    for (int p = 1; p <= kPeriods; ++p) count += isAvailable(d, p) ? 1 : 0;
  return count;
}

void AvailabilityGrid::setDayNames(const QStringList& shortNames) {
  dayNames_ = shortNames;
  update();
}

void AvailabilityGrid::setPictures(const QPixmap& usable, const QPixmap& blocked) {
  yes_ = usable;
  no_ = blocked;
  update();
}

QRect AvailabilityGrid::cellRect(int column, int row) const {
  // One pixel of grid line around every cell.
  return QRect(1 + column * (kCellWidth + 1), 1 + row * (kCellHeight + 1), kCellWidth, kCellHeight);
}

QPoint AvailabilityGrid::cellAt(const QPoint& point) const {
  if (point.x() < 1 || point.y() < 1) return {-1, -1};
  // The line pixel right of or below a cell belongs to that cell. For example, x = 21 gives (21 −
  // 1) / 21 = 0, column 0, and x = 22 gives column 1.
  const int column = (point.x() - 1) / (kCellWidth + 1);
  const int row = (point.y() - 1) / (kCellHeight + 1);
  if (column >= kColumns || row >= kRows) return {-1, -1};
  return {column, row};
}

void AvailabilityGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The Mid fill shows through the one-pixel gaps between cells and forms the grid lines.
  painter.fillRect(rect(), palette().color(QPalette::Mid));
  QFont small = font();
  small.setPixelSize(9);
  painter.setFont(small);
  const QColor header = palette().color(QPalette::Button);
  const QColor headerText = palette().color(QPalette::ButtonText);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const QRect cell = cellRect(column, row);
      if (row == 0 || column == 0) {
        painter.fillRect(cell, header);
        painter.setPen(headerText);
        QString caption;
        // value() returns an empty caption when fewer names than days were given.
        if (row == 0 && column > 0) caption = dayNames_.value(column - 1);
        if (column == 0 && row > 0) caption = QString::number(row);
        painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, caption);
        continue;
      }
      // Columns are days and rows are periods, in the same order as isAvailable's arguments.
      const bool usable = isAvailable(column, row);
      painter.fillRect(cell, fromWindowsColour(usable ? kUsableFill : kBlockedFill));
      const QPixmap& picture = usable ? yes_ : no_;
      if (!picture.isNull()) {
        // The picture is a 13-pixel square, inset 2 pixels from the left and 1 from the top of the
        // cell.
        const int side = kCellHeight - 2;
        painter.drawPixmap(QRect(cell.left() + 2, cell.top() + 1, side, side), picture);
      }
    }
  }
}

void AvailabilityGrid::toggle(int day, int period) {
  // Writes only 0 or 1, so a stored nonzero value other than 1 becomes 0 on its first toggle.
  grid_[day - 1][period - 1] = grid_[day - 1][period - 1] != 0 ? 0 : 1;
}

void AvailabilityGrid::changeCell(int day, int period) {
  // A day beyond the working week can only be blocked.
  if (day > workingDays_)
    grid_[day - 1][period - 1] = 0;
  else
    toggle(day, period);
  // Only this cell is repainted; cellRect takes the day as the column and the period as the row.
  update(cellRect(day, period));
}

void AvailabilityGrid::mousePressEvent(QMouseEvent* event) {
  if (readOnly_ || event->button() != Qt::LeftButton) return;
  const QPoint cell = cellAt(event->position().toPoint());
  const int column = cell.x();
  const int row = cell.y();
  // A press right of the day columns, or outside the grid, is ignored.
  if (column < 0 || column > kDays) return;
  if (row >= 1 && column >= 1) {
    dragging_ = true;
    lastCell_ = cell;
    changeCell(column, row);
  } else if (row >= 1) {
    // Each working day's cell in this period flips on its own, so a mixed period stays mixed,
    // inverted.
    for (int d = 1; d <= workingDays_; ++d) toggle(d, row);
  } else if (column >= 1) {
    // Pressing the name of a day beyond the working week does nothing.
    if (column > workingDays_) return;
    for (int p = 1; p <= kPeriods; ++p) toggle(column, p);
  } else {
    for (int d = 1; d <= workingDays_; ++d)
      for (int p = 1; p <= kPeriods; ++p) toggle(d, p);
  }
  update();
  emit changed();
}

void AvailabilityGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const QPoint cell = cellAt(event->position().toPoint());
  // Only cells of days 1..6; moving inside the cell changed last does nothing.
  if (cell.x() < 1 || cell.x() > kDays || cell.y() < 1 || cell == lastCell_) return;
  // Remembering the cell keeps a slow drag from flipping it again on every move inside it.
  lastCell_ = cell;
  changeCell(cell.x(), cell.y());
  emit changed();
}

void AvailabilityGrid::mouseReleaseEvent(QMouseEvent*) {
  dragging_ = false;
  // The reset lets a new press start its drag on the cell the last drag ended on.
  lastCell_ = {-1, -1};
}

}  // namespace jadvalon
