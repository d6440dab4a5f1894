// The availability dialog of one record, from the lists tab or from the board's column: what
// the user chose is stored as one change of the record.
#pragma once

#include "entry/list_layout.h"

class QWidget;

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

// Shows the availability of record `slot` of the list's table and stores it when the dialog is
// accepted. False when there is no such record or the dialog was cancelled.
bool editAvailability(Project& project, const UiTexts& texts, const IconSet& icons, ListKind kind,
                      int slot, QWidget* parent);
// The same for lesson `slot` of the lesson table.
bool editLessonAvailability(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
                            QWidget* parent);

}  // namespace jadvalon
