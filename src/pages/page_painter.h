// Draws a laid-out page with a painter: the same on the screen, a printer and a PDF.
#pragma once

#include "pages/laid_out_page.h"

class QPainter;

namespace jadvalon {

class PagePainter {
 public:
  // `unitsPerPoint`: the painter's units in one point (its device's resolution / 72); the page
  // is drawn from the painter's origin.
  static void paint(QPainter& painter, const LaidOutPage& page, double unitsPerPoint);
};

}  // namespace jadvalon
