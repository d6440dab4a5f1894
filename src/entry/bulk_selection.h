// The first half of every bulk button: which records of a table a change is for. The selection
// dialog lists them all with none ticked; after OK and a yes to the question the ids of the
// ticked ones come back. Cancel, No, or nothing ticked give an empty list.
#pragma once

#include <vector>

#include "model/table_access.h"

class QWidget;

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

std::vector<int> chooseRecordsFor(Project& project, const UiTexts& texts, const IconSet& icons,
                                  Table table, int questionLine, QWidget* parent);

}  // namespace jadvalon
