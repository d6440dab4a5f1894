// The widths of texts in the one font every page is written in. Widths are kept per point of
// size: the font is used unhinted, so a text at 9 pt is exactly nine times as wide as at 1 pt,
// and a report that is tried at several sizes measures each word once.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

namespace jadvalon {

// Texts are measured, and drawn, at this pixel size and scaled to the size they have on the
// page: large enough that rounding inside the font engine does not show, and the same for
// measuring and drawing, so a text takes on paper exactly the width it was given.
inline constexpr int kPageFontReferenceSize = 200;

// The page font at the reference size.
QFont pageFont(bool bold);

class TextMeasure {
 public:
  TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  // Width of the text at 1 pt.
  double unitWidth(const QString& text, bool bold);
  // Width of a space at 1 pt; asked for between every two words.
  double unitSpace(bool bold) const { return bold ? boldSpace_ : regularSpace_; }
  double width(const QString& text, bool bold, double pointSize) {
    return unitWidth(text, bold) * pointSize;
  }
  // Distance between two baselines, and from a line's top to its baseline, at a size.
  double lineHeight(double pointSize) const { return unitLineHeight_ * pointSize; }
  double ascent(double pointSize) const { return unitAscent_ * pointSize; }

 private:
  QFontMetricsF regular_;
  QFontMetricsF bold_;
  QHash<QString, double> regularWidths_;
  QHash<QString, double> boldWidths_;
  double regularSpace_ = 0.3;
  double boldSpace_ = 0.3;
  double unitLineHeight_ = 1.2;
  double unitAscent_ = 0.9;
};

}  // namespace jadvalon
