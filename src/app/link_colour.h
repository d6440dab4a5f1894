// The colour of the welcome panel's project links, taken from the style's palette.
#pragma once

#include <QPalette>

#include "i18n/qt/colour_contrast.h"

namespace jadvalon {

// Text needs 4.5:1 against what it is drawn on to be read without effort.
inline constexpr double kLinkContrast = 4.5;

// The palette's link colour where it reads on the window colour; some styles pick a link colour
// from their accent that sits too close to the window, and then the nearest colour that reads.
inline QColor linkColour(const QPalette& palette) {
  return readableOn(palette.color(QPalette::Link), palette.color(QPalette::Window), kLinkContrast);
}

}  // namespace jadvalon
