// Drawing the boxes, rules and texts of a page.
#include "pages/page_painter.h"

#include <QPainter>
#include <QPen>

#include "pages/text_measure.h"

namespace jadvalon {

void PagePainter::paint(QPainter& painter, const LaidOutPage& page, double unitsPerPoint) {
  painter.save();
  painter.scale(unitsPerPoint, unitsPerPoint);
  painter.fillRect(QRectF(QPointF(0, 0), page.size), Qt::white);
  QPen frame(Qt::black);
  frame.setWidthF(0.5);
  frame.setJoinStyle(Qt::MiterJoin);
  painter.setPen(frame);
  for (const PageBox& box : page.boxes) {
    if (box.fill.isValid()) painter.fillRect(box.rect, box.fill);
    if (box.framed) painter.drawRect(box.rect);
  }
  for (const PageRule& rule : page.rules) painter.drawLine(rule.from, rule.to);

  // Texts are drawn in the font at its reference size, scaled down to theirs: exactly the
  // widths the layout measured.
  const QFont regular = pageFont(false);
  const QFont bold = pageFont(true);
  const QTransform base = painter.worldTransform();
  painter.setPen(Qt::black);
  bool boldSet = false;
  painter.setFont(regular);
  for (const PageText& text : page.texts) {
    if (text.bold != boldSet) {
      painter.setFont(text.bold ? bold : regular);
      boldSet = text.bold;
    }
    const double k = text.pointSize / kPageFontReferenceSize;
    painter.setWorldTransform(QTransform(k, 0, 0, k, text.baseline.x(), text.baseline.y()) * base);
    painter.drawText(QPointF(0, 0), text.text);
  }
  painter.setWorldTransform(base);
  painter.restore();
}

}  // namespace jadvalon
