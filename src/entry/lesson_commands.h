// The list commands while the lists tab's lesson panel is open: add a lesson (the lesson
// editor), add one lesson to many classes (the bulk entry), edit, delete and the availability of
// the selected lessons, and the double-period box of a row. Each changes the project through its
// typed operations; the panel refills from the project's events.
#pragma once

class QWidget;

namespace jadvalon {

class IconSet;
class LessonPanel;
class Project;
class UiTexts;

class LessonCommands {
 public:
  LessonCommands(Project& project, const UiTexts& texts, const IconSet& icons, LessonPanel& panel,
                 QWidget* parent)
      : project_(project), texts_(texts), icons_(icons), panel_(panel), parent_(parent) {}

  // The lesson editor on a new lesson of the entity the panel shows; appended after OK (with
  // the question when the class has a lesson of that subject already).
  void add();
  // The bulk lesson entry; its lessons are appended one by one, each with the same questions.
  void addToClasses();
  void edit();
  void deleteSelected();
  void editAvailability();
  // Flips the double-period flag of the lesson in `row` where its hours allow double periods.
  void togglePair(int row);

 private:
  // True (after the table's message) when no lesson can be added.
  bool tableFull() const;
  int currentLesson() const;

  Project& project_;
  const UiTexts& texts_;
  const IconSet& icons_;
  LessonPanel& panel_;
  QWidget* parent_;
};

}  // namespace jadvalon
