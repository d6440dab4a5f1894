// Darkening and lightening a colour by a percentage, as every tile, header and marker of the
// board (and the lists that show teacher colours) shade their fills.
#pragma once

#include <QColor>

class QPainter;
class QRectF;

namespace jadvalon {

// Each channel x loses x * percent / 100, rounded half away from zero.
QColor darken(const QColor& colour, int percent);
// Each channel x gains (255 - x) * percent / 100, rounded half away from zero.
QColor lighten(const QColor& colour, int percent);

// A teacher's colour as the lists, the teacher editor and the teacher drop-downs show it: a
// rounded square filled with the colour and outlined 25 % darker, the outline's centre line on
// `outline`.
void paintColourSquare(QPainter& painter, const QRectF& outline, const QColor& colour);

}  // namespace jadvalon
