// The substitution dialog opened for one placement of the timetable board.
#pragma once

class QWidget;

namespace jadvalon {

class Project;
class UiTexts;

// Opens the dialog on the placement's day, period and week, for `teacherSlot` (the teacher
// view's column) or, with 0, for the lesson's first teacher. A lesson whose teacher or class
// no longer exists, or a full journal, is said instead.
void substituteForPlacement(Project& project, const UiTexts& texts, int placement, int teacherSlot,
                            QWidget* parent);

}  // namespace jadvalon
