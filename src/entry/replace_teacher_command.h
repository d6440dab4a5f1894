// "Replace teacher..." on the teachers list: the lessons of the selected teacher pass to a
// chosen one after a question naming the counts; refused with the clash named when the new
// teacher is busy at a placed period.
#pragma once

class QWidget;

namespace jadvalon {

class Project;
class UiTexts;

// True when the lessons moved.
bool runReplaceTeacher(Project& project, const UiTexts& texts, int slot, QWidget* parent);

}  // namespace jadvalon
