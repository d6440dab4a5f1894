// Weekly loads are counted in half-units; people read them as hours ("4,5" or "4.5").
#pragma once

#include <string>

namespace jadvalon {

// Half-units as hours: whole hours alone, a half written with the decimal separator.
std::string formatHours(int halfUnits, char decimalSeparator);

}  // namespace jadvalon
