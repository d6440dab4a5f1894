// Painting lesson tiles and their marks.
#include "board/tile_painter.h"

#include <QPainter>
#include <algorithm>

#include "board/colour_helpers.h"

namespace jadvalon {
namespace {

// A line from (x1, y) to (x2, y), both ends included.
void hline(QPainter& painter, int x1, int x2, int y, const QColor& colour) {
  // An empty span (x2 before x1) draws nothing, so callers may pass insets wider than the tile.
  if (x2 < x1) return;
  // The rectangle from (x1, y) to (x2, y) is one pixel high and covers both ends.
  painter.fillRect(QRect(QPoint(x1, y), QPoint(x2, y)), colour);
}

}  // namespace

// The inHand flag only matters when the single background colour is used. The teacher's colour is
// returned as it is.
QColor TilePainter::fill(const QColor& teacherColour, bool inHand) const {
  if (!style_.useBackground) return teacherColour;
  return inHand ? darken(style_.background, 20) : style_.background;
}

void TilePainter::paintTile(QPainter& painter, const QRect& rect, const TileText& tile,
                            bool inHand) const {
  // A rectangle of zero or negative size paints nothing, not even text.
  if (rect.width() <= 0 || rect.height() <= 0) return;
  const QColor body = fill(tile.colour, inHand);
  // The border pen is the fill made 15 darker, so each tile's edge follows its own colour.
  const QColor pen = darken(body, 15);
  const int left = rect.left();
  const int top = rect.top();
  const int right = rect.right();
  switch (style_.shape) {
    case TileShape::Plain:
      painter.fillRect(rect, body);
      if (style_.gradient) {
        // The band covers the top 6 rows, lightest at the top. i = 1 lightens row top + 5 by 12
        // and i = 6 lightens row top by 72. Rows below the tile's bottom are skipped for short
        // tiles.
        for (int i = 1; i <= 6; ++i) {
          const int y = top + 6 - i;
          if (y <= rect.bottom()) hline(painter, left, right, y, lighten(body, 12 * i));
        }
      }
      break;
    case TileShape::Rounded:
    case TileShape::Rectangle: {
      const bool rounded = style_.shape == TileShape::Rounded;
      painter.setPen(pen);
      painter.setBrush(body);
      // The outline is drawn one pixel inside the right and bottom edges so that the pen stays
      // within `rect`.
      const QRect outline = rect.adjusted(0, 0, -1, -1);
      if (rounded)
        painter.drawRoundedRect(outline, 4, 4);
      else
        painter.drawRect(outline);
      painter.setBrush(Qt::NoBrush);
      if (style_.gradient) {
        // The band never covers more than half the tile. A 9-pixel tile gives n = (9 + 1) / 2 = 5,
        // and the lines run from row top + 5 (i = 1) up to row top + 1 (i = 5), inside the border.
        const int n = std::min(6, (rect.height() + 1) / 2);
        for (int i = 1; i <= n; ++i) {
          // On rounded tiles, the two lines nearest the top (i = n - 1 and i = n) are inset by 2
          // to stay inside the corners.
          const int inset = rounded && i > n - 2 ? 2 : 1;
          hline(painter, left + inset, right - inset, top + n - i + 1, lighten(body, 12 * i));
        }
      }
      break;
    }
  }
  // The text is written in black over whatever shape and band were drawn.
  painter.setPen(Qt::black);
  drawText(painter, rect, style_.alignment, tile.text);
}

void TilePainter::paintTiles(QPainter& painter, const QRect& rect, const TileText* tiles, int count,
                             bool inHand) const {
  // Only the first two tiles are drawn when count is above 2. A count of 0 or less draws nothing.
  // For a width of 101, the left tile gets 50 pixels and the right one 51.
  if (count >= 2) {
    const int half = rect.width() / 2;
    paintTile(painter, QRect(rect.left(), rect.top(), half, rect.height()), tiles[0], inHand);
    paintTile(painter, QRect(rect.left() + half, rect.top(), rect.width() - half, rect.height()),
              tiles[1], inHand);
  } else if (count == 1) {
    paintTile(painter, rect, tiles[0], inHand);
  }
}

void TilePainter::drawText(QPainter& painter, const QRect& rect, TileAlignment alignment,
                           const QString& text) const {
  // The alignment is passed as its enum number.
  fitter_.draw(painter, rect, static_cast<int>(alignment), text, style_.font);
}

void TilePainter::paintLockMark(QPainter& painter, const QRect& tile) {
  const int right = tile.right() + 1;  // the right edge as the drawing coordinates count it
  const int top = tile.top();
  // Antialiasing is turned off for pixel-exact strokes, and the caller's setting is put back at
  // the end.
  const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The shackle, then the body over its lower end, then the keyhole.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QColor(70, 82, 92));
  // Corners end one pixel short, as the mark was first drawn: its outlines cover x1..x2-1.
  painter.drawRoundedRect(QRect(QPoint(right - 8, top), QPoint(right - 5, top + 2)), 1, 1);
  painter.setBrush(QColor(200, 200, 200));
  painter.drawRoundedRect(QRect(QPoint(right - 9, top + 3), QPoint(right - 4, top + 7)), 1, 1);
  painter.drawLine(right - 6, top + 5, right - 6, top + 6);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

void TilePainter::paintUnavailableMark(QPainter& painter, const QRect& cell) {
  // Centres a 7 x 6 box in the cell. A 20 x 20 cell gives offsets (20 - 6) / 2 = 7 and (20 - 5) /
  // 2 = 7. In cells smaller than the box, the offset is clamped to 0 at the top-left.
  const int ox = (cell.width() - 7 + 1) / 2;
  const int oy = (cell.height() - 6 + 1) / 2;
  const int x = cell.left() + std::max(0, ox);
  const int y = cell.top() + std::max(0, oy);
  painter.setPen(QColor(50, 50, 50));
  // Line ends are exclusive where the mark was first drawn: each stroke stops one short.
  painter.drawLine(x + 1, y + 1, x + 5, y + 5);
  painter.drawLine(x + 5, y + 1, x + 1, y + 5);
}

void TilePainter::paintBar(QPainter& painter, const QRect& bar, const QColor& colour) {
  // An empty bar is skipped.
  if (bar.width() > 0 && bar.height() > 0) painter.fillRect(bar, colour);
}

QRect TilePainter::markerBar(const QRect& part) {
  // The bar starts 1 pixel inside the part's left edge and covers its full height.
  return QRect(part.left() + 1, part.top(), 4, part.height());
}

void TilePainter::paintOutline(QPainter& painter, const QRect& rect, const QColor& colour) const {
  painter.setPen(colour);
  painter.setBrush(Qt::NoBrush);
  const QRect outline = rect.adjusted(0, 0, -1, -1);
  // Plain and Rectangle tiles both get a square outline; only Rounded gets round corners.
  if (style_.shape == TileShape::Rounded)
    painter.drawRoundedRect(outline, 4, 4);
  else
    painter.drawRect(outline);
}

QColor TilePainter::statusColour(LessonStatus status) {
  // Fine, and any value not listed, falls through to green.
  switch (status) {
    case LessonStatus::Unavailable:
      return QColor(255, 50, 50);
    case LessonStatus::MethodDay:
      return QColor(255, 113, 17);
    case LessonStatus::Busy:
      return QColor(50, 50, 255);
    case LessonStatus::NoRoom:
      return QColor(163, 63, 163);
    case LessonStatus::Fine:
      break;
  }
  return QColor(50, 255, 50);
}

bool TilePainter::isProblem(LessonStatus status) {
  // Busy (blue) is not counted as a problem.
  return status == LessonStatus::Unavailable || status == LessonStatus::MethodDay ||
         status == LessonStatus::NoRoom;
}

void TilePainter::paintDropBars(QPainter& painter, const QRect& cell, const QColor& upper,
                                const QColor& lower) {
  // The upper bar takes the larger half of an odd height. A 21-pixel cell gives 11 pixels above
  // and 10 below.
  const int upperHeight = (cell.height() + 1) / 2;
  const QRect bar = markerBar(cell);
  paintBar(painter, QRect(bar.left(), cell.top(), bar.width(), upperHeight), upper);
  paintBar(painter,
           QRect(bar.left(), cell.top() + upperHeight, bar.width(), cell.height() - upperHeight),
           lower);
}

}  // namespace jadvalon
