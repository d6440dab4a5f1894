// A page as the layout leaves it: framed and filled boxes and pieces of text, all in points from
// the sheet's top-left corner. Painting a page is then only drawing these, on the screen, a
// printer or a PDF, so every output shows exactly the same thing.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace jadvalon {

struct PageBox {
  QRectF rect;
  QColor fill;  // invalid: not filled
  bool framed = true;
};

// One piece of text on one line, drawn from its baseline's left end.
struct PageText {
  QPointF baseline;
  QString text;
  double pointSize = 9;
  bool bold = false;
};

// A line drawn under a text: the underscore lines where a signature goes.
struct PageRule {
  QPointF from;
  QPointF to;
};

struct LaidOutPage {
  QSizeF size;  // the sheet, in points
  std::vector<PageBox> boxes;
  std::vector<PageRule> rules;
  std::vector<PageText> texts;
};

// A whole report on pages of one paper size, one way round.
struct PagedReport {
  bool landscape = false;
  double smallestPointSize = 0;  // of the table texts; 0 for a report without tables
  std::vector<LaidOutPage> pages;
};

}  // namespace jadvalon
