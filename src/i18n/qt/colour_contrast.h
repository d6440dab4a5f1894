// How well one colour reads on another: relative luminance and the contrast ratio (1 to 21) of
// the accessibility guidelines, and the colour a picture reads as from a distance.
#pragma once

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace jadvalon {

// One sRGB channel (0..255) in linear light (0..1), and back.
inline double linearChannel(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline int srgbChannel(double linear) {
  const double l = std::clamp(linear, 0.0, 1.0);
  const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
  return static_cast<int>(std::lround(c * 255.0));
}

inline double relativeLuminance(const QColor& colour) {
  return 0.2126 * linearChannel(colour.red()) + 0.7152 * linearChannel(colour.green()) +
         0.0722 * linearChannel(colour.blue());
}

inline double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether things drawn on `ground` stand out more when darker than when lighter: black would
// give more contrast on it than white.
inline bool darkerReadsBetter(const QColor& ground) {
  const double g = relativeLuminance(ground);
  return (g + 0.05) / 0.05 >= 1.05 / (g + 0.05);
}

// `colour` moved toward black or white in linear light, so that its hue stays: `share` is what
// is kept of its distance from that end, 1 keeping the colour and 0 giving the end itself.
inline QColor shadedColour(const QColor& colour, bool towardBlack, double share) {
  auto move = [&](int channel) {
    const double l = linearChannel(channel);
    return srgbChannel(towardBlack ? l * share : 1.0 - (1.0 - l) * share);
  };
  return QColor(move(colour.red()), move(colour.green()), move(colour.blue()), colour.alpha());
}

// `colour` itself if it has `minimum` contrast on `ground`, else the least shaded version of it
// that has (toward black on a light ground, toward white on a dark one).
inline QColor readableOn(const QColor& colour, const QColor& ground, double minimum) {
  if (contrastRatio(colour, ground) >= minimum) return colour;
  const bool towardBlack = darkerReadsBetter(ground);
  double reads = 0.0;  // the end colour itself; the best there is if even it falls short
  double fails = 1.0;
  for (int step = 0; step < 16; ++step) {
    const double share = (reads + fails) / 2;
    if (contrastRatio(shadedColour(colour, towardBlack, share), ground) >= minimum)
      reads = share;
    else
      fails = share;
  }
  return shadedColour(colour, towardBlack, reads);
}

// The mean colour of the pixels that are at least half opaque: what the eye takes a small
// picture's colour to be against the window. Black for a picture with no such pixel.
inline QColor dominantColour(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  double red = 0, green = 0, blue = 0;
  long count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) < 128) continue;
      red += qRed(line[x]);
      green += qGreen(line[x]);
      blue += qBlue(line[x]);
      ++count;
    }
  }
  if (count == 0) return QColor(0, 0, 0);
  return QColor(static_cast<int>(std::lround(red / count)),
                static_cast<int>(std::lround(green / count)),
                static_cast<int>(std::lround(blue / count)));
}

}  // namespace jadvalon
