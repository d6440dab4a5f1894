// Text in a rectangle: the font shrinks a point at a time until the text's height fits the
// rectangle (with 4 pixels to spare), then characters are cut off the end until it fits the
// width. Every tile and header of the board writes its text through it; what it worked out for
// a text, a size and a font is kept, because a grid shows the same short names many times.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QRect;

namespace jadvalon {

class TextFitter {
 public:
  // Where the text goes: 1 left (2 pixels in), 2 centred, 3 right (2 pixels in), vertically
  // centred; for column headers, 1 is centred at the top (2 pixels down) and 3 centred at the
  // bottom.
  enum class Placement { Cell, Header };

  TextFitter() = default;
  TextFitter(const TextFitter&) = delete;
  TextFitter& operator=(const TextFitter&) = delete;

  // Draws `text` into `rect` with `font` shrunk and cut as needed; the painter's font is left as
  // it was.
  void draw(QPainter& painter, const QRect& rect, int alignment, const QString& text,
            const QFont& font, Placement placement = Placement::Cell);
  // The text as it would be drawn (cut to the width) and its point size.
  struct Fitted {
    QString text;
    int pointSize = 0;
    int width = 0;
    int height = 0;
    int ascent = 0;
  };
  const Fitted& fit(const QString& text, const QFont& font, int width, int height);

  // Forgets what was worked out (the benchmarks start every paint from nothing).
  void clear();

 private:
  struct Key {
    QString text;
    QString family;
    int pointSize;
    int weight;
    int width;
    int height;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.text, key.family, key.pointSize, key.weight, key.width, key.height);
  }
  const QFontMetrics& metrics(const QFont& font, int pointSize);

  QHash<Key, Fitted> fitted_;
  // Font metrics by family, weight and size: making one costs more than a whole tile.
  QHash<QString, std::shared_ptr<QFontMetrics>> metrics_;
};

}  // namespace jadvalon
