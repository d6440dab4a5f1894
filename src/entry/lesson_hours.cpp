// Weekly-hour choices of the lesson dialogs.
#include "entry/lesson_hours.h"

namespace jadvalon {

// Choices 0 to 9 give 1 to 10 half units, and later choices step by two: choice 10 gives 12.
// Out-of-range choices give 0.
int halfUnitsOfChoice(int choice) {
  if (choice < 0 || choice >= kHourChoices) return 0;
  return choice < 10 ? choice + 1 : 2 * choice - 8;
}

// The inverse search maps zero to choice 1 and returns -1 when no choice matches.
int choiceOfHalfUnits(int halfUnits) {
  if (halfUnits == 0) return 1;
  for (int choice = 0; choice < kHourChoices; ++choice)
    if (halfUnitsOfChoice(choice) == halfUnits) return choice;
  return -1;
}

}  // namespace jadvalon
