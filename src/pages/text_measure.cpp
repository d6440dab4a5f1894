// Measuring texts in the page font.
#include "pages/text_measure.h"

#include <QStringList>
#include <algorithm>

namespace jadvalon {
namespace {

constexpr double kReferenceSize = kPageFontReferenceSize;

}  // namespace

QFont pageFont(bool bold) {
  QFont font;
  // DejaVu Sans covers Latin, Cyrillic and the Uzbek marks; the others stand in where it is
  // not installed.
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Calibri"),
                    QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  // No ligatures: "fi" stays two letters, so a PDF reader finds the word it shows.
  font.setStyleStrategy(QFont::PreferNoShaping);
  font.setBold(bold);
  font.setPixelSize(kPageFontReferenceSize);
  return font;
}

TextMeasure::TextMeasure() : regular_(pageFont(false)), bold_(pageFont(true)) {
  unitLineHeight_ = std::max(regular_.lineSpacing(), bold_.lineSpacing()) / kReferenceSize;
  unitAscent_ = std::max(regular_.ascent(), bold_.ascent()) / kReferenceSize;
  regularSpace_ = regular_.horizontalAdvance(QLatin1Char(' ')) / kReferenceSize;
  boldSpace_ = bold_.horizontalAdvance(QLatin1Char(' ')) / kReferenceSize;
}

double TextMeasure::unitWidth(const QString& text, bool bold) {
  QHash<QString, double>& cache = bold ? boldWidths_ : regularWidths_;
  const auto found = cache.constFind(text);
  if (found != cache.constEnd()) return *found;
  const double width = (bold ? bold_ : regular_).horizontalAdvance(text) / kReferenceSize;
  cache.insert(text, width);
  return width;
}

}  // namespace jadvalon
