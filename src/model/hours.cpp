// Hours from half-units.
#include "model/hours.h"

namespace jadvalon {

std::string formatHours(int halfUnits, char decimalSeparator) {
  // Sign and magnitude are split so that -1 gives "-0.5": dividing -1 by 2 truncates to 0 and
  // would lose the sign.
  const bool negative = halfUnits < 0;
  const int magnitude = negative ? -halfUnits : halfUnits;
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / 2);
  if (magnitude % 2 != 0) {
    text += decimalSeparator;
    text += '5';
  }
  return text;
}

}  // namespace jadvalon
