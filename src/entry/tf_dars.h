// TFdars — the lesson editor: the two group columns (teacher, subject, rooms), the class, the
// hours a week and the double-period box. OK checks that a teacher, a subject and a class are
// chosen (and the second group's, when the teachers differ) and that no room serves both groups.
#pragma once

#include <QCheckBox>
#include <QComboBox>

#include "entry/lesson_groups_form.h"
#include "entry/record_dialog.h"
#include "model/image.h"

namespace jadvalon {

class IconSet;
class Project;

class TFdars : public RecordDialog {
  Q_OBJECT

 public:
  TFdars(const Project& project, const UiTexts& texts, const IconSet& icons, const TDars& lesson,
         QWidget* parent = nullptr);

  // The lesson as OK left it.
  const TDars& record() const { return record_; }
  LessonGroupsForm* groups() const { return groups_; }
  QComboBox* classBox() const { return sinf; }
  QComboBox* hoursBox() const { return soat; }
  QCheckBox* pairBox() const { return Chjuft; }

 protected:
  bool validate() override;

 private:
  void hoursChosen();

  TDars record_;
  LessonGroupsForm* groups_ = nullptr;
  QComboBox* sinf = nullptr;    // sinf — the class
  QComboBox* soat = nullptr;    // soat — hours a week
  QCheckBox* Chjuft = nullptr;  // Chjuft — held as double periods
};

}  // namespace jadvalon
