// The board's commands of the search, one entry function each: the menu items call them with
// the window to centre on, the project, the interface texts and how the board selects what a
// finding names.
#pragma once

#include "board/search_diagnosis_dialog.h"

class QWidget;

namespace jadvalon {

class Project;
class UiTexts;

// "Complete and improve": asks for the options, searches with the progress window shown, puts
// the result into the project as one change with one undo step, and lists why when something
// stays unplaced or was taken off. True when a result was applied.
bool completeAndImprove(QWidget* parent, Project& project, const UiTexts& texts,
                        const SelectEntity& select = {});

// "Repair after a change": the placements as they are become the reference; what now breaks a
// rule is taken off and placed again, and little else moves (at most the number the user
// allows). The list tells what was taken off and what moved. True when a result was applied.
bool repairAfterChange(QWidget* parent, Project& project, const UiTexts& texts,
                       const SelectEntity& select = {});

// The checks alone, as a list ("why can't this be placed").
void showDiagnosis(QWidget* parent, const Project& project, const UiTexts& texts,
                   const SelectEntity& select = {});

}  // namespace jadvalon
