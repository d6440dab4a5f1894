// Pictures of the board's toggle buttons that no icon set carries: text alignment, tile shape,
// gradient, background colour, cursor mode and full screen, drawn in the button text colour.
#pragma once

#include <QColor>
#include <QIcon>

namespace jadvalon {

enum class BoardGlyph {
  AlignLeft,
  AlignCentre,
  AlignRight,
  RoundedTile,
  RectangleTile,
  GradientTile,
  BackgroundColour,
  JumpingTile,
  FullScreen,
};

// `swatch` is the colour a background-colour glyph shows.
QIcon boardGlyph(BoardGlyph glyph, const QColor& ink, const QColor& swatch = QColor(200, 200, 200));

}  // namespace jadvalon
