// Grid lines, frames and bands of the board's grids.
#include "board/grid_chrome.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "board/board_state.h"
#include "board/colour_helpers.h"
#include "board/row_map.h"
#include "board/tile_painter.h"
#include "model/lesson_status.h"
#include "model/project.h"

namespace jadvalon {

// The returned colour is the cell's background after the call: the highlight when `filled`,
// otherwise the `fill` passed in, unchanged.
QColor paintHoverFrame(QPainter& painter, const QRect& cell, const QColor& highlight,
                       const QColor& fill, bool filled) {
  QColor result = fill;
  if (filled) {
    painter.fillRect(cell, highlight);
    result = highlight;
  }
  painter.setPen(QPen(highlight, 2));
  painter.setBrush(Qt::NoBrush);
  // The rectangle is inset one pixel on each side so the 2-pixel pen, centred on the outline,
  // stays inside the cell.
  painter.drawRect(QRectF(cell).adjusted(1, 1, -1, -1));
  return result;
}

void paintTopBand(QPainter& painter, const QRect& cell, const QColor& fill) {
  for (int i = 1; i <= 8; ++i) {
    const int y = cell.top() + 8 - i;
    if (y > cell.bottom()) continue;
    painter.fillRect(QRect(cell.left(), y, cell.width(), 1), lighten(fill, 9 * i));
  }
}

void paintLeftBand(QPainter& painter, const QRect& cell, const QColor& fill) {
  for (int i = 1; i <= 8; ++i) {
    const int x = cell.left() + 8 - i;
    if (x > cell.right()) continue;
    painter.fillRect(QRect(x, cell.top(), 1, cell.height()), lighten(fill, 9 * i));
  }
}

void paintCellLines(QPainter& painter, const QRect& cell, const QColor& colour, int bottom) {
  // Both lines lie inside the cell: the right one on its last column, the bottom one ending on its
  // last row. Its thickness is clamped to the cell height, so bottom 2 fills the last two rows.
  painter.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), colour);
  if (bottom > 0) {
    const int thickness = std::min(bottom, cell.height());
    painter.fillRect(QRect(cell.left(), cell.bottom() + 1 - thickness, cell.width(), thickness),
                     colour);
  }
}

void paintHandStatusBars(QPainter& painter, const QRect& area, const Project& project,
                         const BoardState& state, const Slot& slot) {
  // Both halves are judged for the lesson in hand at this cell's day and period, in the board's
  // current status view. Half 1's colour is passed to `paintDropBars` first and half 2's second.
  const StatusView view = state.statusView();
  auto colour = [&](int half) {
    return TilePainter::statusColour(lessonStatus(project.image(), project.ids(),
                                                  project.occupancy(), state.hand.lessonSlot,
                                                  slot.day, slot.period, half, view));
  };
  TilePainter::paintDropBars(painter, area, colour(1), colour(2));
}

}  // namespace jadvalon
