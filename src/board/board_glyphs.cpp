// Drawing the toggle buttons' pictures.
#include "board/board_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace jadvalon {

QIcon boardGlyph(BoardGlyph glyph, const QColor& ink, const QColor& swatch) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // Straight strokes on whole pixels, two wide: sharp and dark at this small size.
  auto lines = [&](int shift) {
    const int widths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
      const int w = widths[i];
      // Each of the four bars is 2 px tall, 4 px apart from y=3, long and short in turn; shift
      // below zero starts them at x=3, above zero ends them at x=17, zero centres them on 10, so a
      // 9-wide bar gets x=10-4=6.
      const int x = shift < 0 ? 3 : shift > 0 ? 17 - w : 10 - w / 2;
      p.fillRect(QRect(x, 3 + 4 * i, w, 2), ink);
    }
  };
  // Draws an L of a 6x2 and a 2x6 bar meeting at (x, y); dx and dy pick the arm directions, and
  // min keeps each rect's origin at its top-left, so corner(16, 2, -1, 1) puts the horizontal arm
  // at x=11.
  auto corner = [&](int x, int y, int dx, int dy) {
    p.fillRect(QRect(std::min(x, x + 5 * dx), y, 6, 2), ink);
    p.fillRect(QRect(x, std::min(y, y + 5 * dy), 2, 6), ink);
  };
  p.setPen(QPen(ink, 1));
  switch (glyph) {
    case BoardGlyph::AlignLeft:
      lines(-1);
      break;
    case BoardGlyph::AlignCentre:
      lines(0);
      break;
    case BoardGlyph::AlignRight:
      lines(1);
      break;
    case BoardGlyph::RoundedTile:
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(QColor(170, 200, 235));
      p.drawRoundedRect(QRectF(2.5, 5.5, 15, 10), 4, 4);
      break;
    case BoardGlyph::RectangleTile:
      p.setBrush(QColor(170, 200, 235));
      // The half-pixel coordinates put the 1-px outline on whole pixels, so without antialiasing
      // its edges stay sharp.
      p.drawRect(QRectF(2.5, 5.5, 15, 10));
      break;
    case BoardGlyph::GradientTile: {
      // The gradient runs down the tile's height, white at the top to blue at the midpoint; Qt's
      // default pad spread keeps the lower half plain blue.
      QLinearGradient gradient(0, 5, 0, 15);
      gradient.setColorAt(0, Qt::white);
      gradient.setColorAt(0.5, QColor(170, 200, 235));
      p.setBrush(gradient);
      p.drawRect(QRectF(2.5, 5.5, 15, 10));
      break;
    }
    case BoardGlyph::BackgroundColour:
      p.setBrush(swatch);
      p.drawRect(QRectF(2.5, 2.5, 15, 15));
      break;
    case BoardGlyph::JumpingTile: {
      p.setRenderHint(QPainter::Antialiasing);
      QPainterPath arrow;
      // An arrow pointer drawn with a small tile below and right of it.
      arrow.moveTo(4, 2);
      arrow.lineTo(4, 15);
      arrow.lineTo(7.5, 12);
      arrow.lineTo(10, 17);
      arrow.lineTo(12, 16);
      arrow.lineTo(9.5, 11);
      arrow.lineTo(14, 11);
      arrow.closeSubpath();
      p.setBrush(Qt::white);
      p.drawPath(arrow);
      p.setBrush(QColor(170, 200, 235));
      p.drawRect(QRectF(12.5, 12.5, 6, 5));
      break;
    }
    case BoardGlyph::FullScreen:
      corner(2, 2, 1, 1);
      corner(16, 2, -1, 1);
      corner(2, 16, 1, -1);
      corner(16, 16, -1, -1);
      break;
  }
  // The painter is ended before the pixmap is handed to the icon.
  p.end();
  return QIcon(pixmap);
}

}  // namespace jadvalon
