// The automatic fill command of the lists: the dialogs of the list shown (classes: how many per
// grade, then the letters; rooms and teachers: how many), then the new records. Subjects come
// from the catalogue without a question. A full table is said before any dialog opens.
#pragma once

#include <memory>

#include "entry/choice_dialog.h"
#include "entry/list_layout.h"

class QWidget;

namespace jadvalon {

class Project;
class UiTexts;

// The letter dialog: the six alphabets of the class letters.
std::unique_ptr<ChoiceDialog> makeClassLetterDialog(const UiTexts& texts, QWidget* parent);

// How many records were appended (0 after Cancel).
int runAutomaticFill(Project& project, const UiTexts& texts, ListKind kind, QWidget* parent);

}  // namespace jadvalon
