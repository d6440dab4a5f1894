// How lesson tiles look: text alignment, shape, gradient band, the one background colour that
// may stand in for the teacher colours, and the font. The board's toggle buttons set it; every
// place that paints a tile gets it passed in.
#pragma once

#include <QColor>
#include <QFont>

namespace jadvalon {

// Numbered as the text-in-a-rectangle function numbers its alignments.
enum class TileAlignment { Left = 1, Centre = 2, Right = 3 };

enum class TileShape {
  Plain,      // a filled rectangle without border
  Rounded,    // a rounded rectangle with a border (corners 8 x 8)
  Rectangle,  // a rectangle with a border
};

struct TileStyle {
  TileAlignment alignment = TileAlignment::Centre;
  TileShape shape = TileShape::Plain;
  bool gradient = false;       // a light band at the top of every tile
  bool useBackground = false;  // fill with `background` instead of the teacher colours
  QColor background{200, 200, 200};
  QFont font;  // the point size follows the zoom
};

}  // namespace jadvalon
