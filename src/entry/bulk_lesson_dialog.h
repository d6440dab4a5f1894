// The bulk lesson entry: one lesson (teachers, subjects, rooms, double periods) for many classes
// at once, each class with the hours of the row it is chosen in. OK checks the lesson as the
// lesson editor does and that some class is chosen; the caller then appends lessons().
#pragma once

#include <QCheckBox>
#include <array>
#include <vector>

#include "entry/hours_classes_grid.h"
#include "entry/lesson_groups_form.h"
#include "model/lesson_hours.h"
#include "entry/record_dialog.h"
#include "model/image.h"

namespace jadvalon {

class IconSet;
class Project;

class BulkLessonDialog : public RecordDialog {
  Q_OBJECT

 public:
  // `lesson` is the new lesson every class gets (its availability and the rest).
  BulkLessonDialog(const Project& project, const UiTexts& texts, const IconSet& icons,
                   const TDars& lesson, QWidget* parent = nullptr);

  // The lessons to append, in order: the rows from 0,5 hours up, each row's classes in table
  // order. Empty until OK.
  const std::vector<TDars>& lessons() const { return lessons_; }

  LessonGroupsForm* groups() const { return groups_; }
  QCheckBox* pairBox() const { return Chjuft; }
  HoursClassesGrid* hoursGrid() const { return grid_; }
  // The classes (ids) chosen for row 1..15, in table order.
  std::vector<int> rowClasses(int row) const;
  // What the class chooser's OK does for a row.
  void setRowClasses(int row, const std::vector<int>& classIds);

 protected:
  bool validate() override;

 private:
  void chooseClasses(int row);

  const Project& project_;
  const IconSet& icons_;
  TDars lesson_;
  LessonGroupsForm* groups_ = nullptr;
  QCheckBox* Chjuft = nullptr;  // Chjuft — held as double periods
  HoursClassesGrid* grid_ = nullptr;
  // One flag per class position (table order) for each of the fifteen rows.
  std::array<std::vector<char>, kHourChoices> chosen_;
  std::vector<TDars> lessons_;
};

}  // namespace jadvalon
