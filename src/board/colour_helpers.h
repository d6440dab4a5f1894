// Darkening and lightening a colour by a percentage, as every tile, header and marker of the
// board (and the lists that show teacher colours) shade their fills.
#pragma once

#include <QColor>

namespace jadvalon {

// Each channel x loses x * percent / 100, rounded half away from zero.
QColor darken(const QColor& colour, int percent);
// Each channel x gains (255 - x) * percent / 100, rounded half away from zero.
QColor lighten(const QColor& colour, int percent);

}  // namespace jadvalon
