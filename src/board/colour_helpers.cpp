// Colour shading of the board.
#include "board/colour_helpers.h"

#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cstdlib>

namespace jadvalon {
namespace {

// amount * percent / 100, rounded half away from zero, in whole numbers only.
int scaled(int amount, int percent) {
  const int product = amount * percent;
  const int rounded = (std::abs(product) + 50) / 100;
  return product < 0 ? -rounded : rounded;
}

QColor shade(const QColor& colour, int percent, bool lighter) {
  // A named or system colour becomes its RGB value first.
  const QColor rgb = colour.toRgb();
  auto channel = [&](int x) {
    return std::clamp(lighter ? x + scaled(255 - x, percent) : x - scaled(x, percent), 0, 255);
  };
  return QColor(channel(rgb.red()), channel(rgb.green()), channel(rgb.blue()));
}

}  // namespace

QColor darken(const QColor& colour, int percent) { return shade(colour, percent, false); }

QColor lighten(const QColor& colour, int percent) { return shade(colour, percent, true); }

void paintColourSquare(QPainter& painter, const QRectF& outline, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(darken(colour, 25));
  painter.setBrush(colour);
  painter.drawRoundedRect(outline, 3, 3);
  painter.restore();
}

}  // namespace jadvalon
