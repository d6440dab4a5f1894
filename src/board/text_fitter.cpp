// Fitting texts into cells.
#include "board/text_fitter.h"

#include <QPainter>
#include <QRect>

namespace jadvalon {

// Metrics are built once for each family, weight and point size. They are kept behind a
// shared_ptr, so the reference returned here points at the metrics object itself rather than at
// the hash's storage, and it lasts until clear().
const QFontMetrics& TextFitter::metrics(const QFont& font, int pointSize) {
  const QString key = font.family() + QLatin1Char('|') + QString::number(font.weight()) +
                      QLatin1Char('|') + QString::number(pointSize);
  auto it = metrics_.find(key);
  if (it == metrics_.end()) {
    QFont sized = font;
    sized.setPointSize(pointSize);
    it = metrics_.insert(key, std::make_shared<QFontMetrics>(sized));
  }
  return **it;
}

const TextFitter::Fitted& TextFitter::fit(const QString& text, const QFont& font, int width,
                                          int height) {
  // A font sized in pixels reports a point size of -1, so the search starts from 8 points instead.
  const int startSize = font.pointSize() > 0 ? font.pointSize() : 8;
  // The rectangle's size is part of the key, so the same text fitted into a cell of another size
  // is worked out again.
  Key key{text, font.family(), startSize, font.weight(), width, height};
  auto it = fitted_.find(key);
  if (it != fitted_.end()) return *it;

  Fitted result;
  // Shrinks one point at a time and never goes below 1 point. For example, starting at 10 points
  // with a height of 14, it stops at the first size whose line height is 18 pixels or less.
  int size = startSize;
  while (size > 1 && metrics(font, size).height() > height + 4) --size;
  const QFontMetrics& fm = metrics(font, size);
  // Cuts one character at a time from the end until the advance fits within width - 2. For a width
  // of 2 or less the text ends up empty, and draw() then paints nothing.
  QString shown = text;
  while (!shown.isEmpty() && fm.horizontalAdvance(shown) > width - 2) shown.chop(1);
  result.text = shown;
  result.pointSize = size;
  result.width = fm.horizontalAdvance(shown);
  result.height = fm.height();
  result.ascent = fm.ascent();
  return *fitted_.insert(std::move(key), std::move(result));
}

void TextFitter::draw(QPainter& painter, const QRect& rect, int alignment, const QString& text,
                      const QFont& font, Placement placement) {
  if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0) return;
  const Fitted& f = fit(text, font, rect.width(), rect.height());
  if (f.text.isEmpty()) return;
  int x = 0;
  int y = 0;
  const int centredX = rect.left() + (rect.width() - f.width) / 2;
  const int centredY = rect.top() + (rect.height() - f.height) / 2;
  if (placement == Placement::Header) {
    x = centredX;
    // Headers are centred across the rectangle. Alignment 1 puts the top 2 pixels down, 3 puts the
    // line's bottom on the rectangle's last row, and any other value centres vertically.
    y = alignment == 1 ? rect.top() + 2 : alignment == 3 ? rect.bottom() + 1 - f.height : centredY;
  } else {
    // Example for a cell with left 10, width 100, a fitted width of 40 and alignment 3: right() is
    // 109, so x = 109 + 1 - 2 - 40 = 68.
    x = alignment == 1   ? rect.left() + 2
        : alignment == 3 ? rect.right() + 1 - 2 - f.width
                         : centredX;
    y = centredY;
  }
  const QFont previous = painter.font();
  // The font is switched only when it differs, and the painter's own font is put back after
  // drawing in either case.
  if (previous.pointSize() != f.pointSize || previous.family() != font.family() ||
      previous.weight() != font.weight()) {
    QFont sized = font;
    sized.setPointSize(f.pointSize);
    painter.setFont(sized);
  }
  // drawText takes the baseline, so the ascent is added to the top of the fitted line.
  painter.drawText(QPoint(x, y + f.ascent), f.text);
  painter.setFont(previous);
}

// Any Fitted reference obtained earlier refers to dropped data after this.
void TextFitter::clear() {
  fitted_.clear();
  metrics_.clear();
}

}  // namespace jadvalon
