// The fifteen weekly-hour choices of a lesson ("0,5" .. "5" in halves, then 6 .. 10 whole hours)
// and their half-units, as the lesson dialogs offer them.
#pragma once

#include <optional>
#include <string_view>

namespace jadvalon {

inline constexpr int kHourChoices = 15;

// Half-units of choice 0..14: 1..10, then 12, 14, 16, 18, 20.
int halfUnitsOfChoice(int choice);
// The choice that shows `halfUnits`: a new lesson (0) shows "1"; a load no choice holds, -1.
int choiceOfHalfUnits(int halfUnits);
// A load that may be held as double periods: an even number of whole hours.
inline bool pairAllowed(int halfUnits) { return halfUnits > 0 && halfUnits % 4 == 0; }
// The half-units of hours written as people write them ("2", "2,5", "2.5", spaces around), when
// they are one of the choices; nullopt for any other text.
std::optional<int> halfUnitsOfHoursText(std::string_view text);

}  // namespace jadvalon
