// Weekly-hour choices of the lesson dialogs.
#include "model/lesson_hours.h"

namespace jadvalon {

int halfUnitsOfChoice(int choice) {
  if (choice < 0 || choice >= kHourChoices) return 0;
  // Choices 0..9 give 1..10 half-units; from choice 10 the step is two, so 10 gives 12 (6 hours)
  // and 11 gives 14.
  return choice < 10 ? choice + 1 : 2 * choice - 8;
}

int choiceOfHalfUnits(int halfUnits) {
  // Zero maps to choice 1, though choice 1 stands for 2 half-units; amounts no choice gives, such
  // as 11, return -1.
  if (halfUnits == 0) return 1;
  for (int choice = 0; choice < kHourChoices; ++choice)
    if (halfUnitsOfChoice(choice) == halfUnits) return choice;
  return -1;
}

std::optional<int> halfUnitsOfHoursText(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  int whole = 0;
  std::size_t i = 0;
  // At most three digits are read; a fourth digit then fails the separator test below and is
  // refused.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && i < 3; ++i)
    whole = whole * 10 + (text[i] - '0');
  if (i == 0) return std::nullopt;
  int halves = 2 * whole;
  if (i < text.size()) {
    // A fraction: ",5" or ".5", also "2.50"; ",0" and ".0" are whole hours.
    if (text[i] != ',' && text[i] != '.') return std::nullopt;
    const std::string_view fraction = text.substr(i + 1);
    if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    // A fraction is only 5 followed by zeros ("2.50") or all zeros; "2.05" finds a nonzero digit
    // and is refused.
    if (fraction.front() == '5' && fraction.find_first_not_of('0', 1) == std::string_view::npos)
      halves += 1;
    else if (fraction.find_first_not_of('0') != std::string_view::npos)
      return std::nullopt;
  }
  // Zero is tested on its own because choiceOfHalfUnits would map it to choice 1 and let it
  // through.
  if (halves == 0 || choiceOfHalfUnits(halves) < 0) return std::nullopt;
  return halves;
}

}  // namespace jadvalon
