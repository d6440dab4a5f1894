// The dialog of "Replace teacher...": the teacher who leaves is named, the one who takes over
// the lessons is chosen from the other teachers, with OK and Cancel.
#pragma once

#include <QComboBox>
#include <QDialog>

namespace jadvalon {

class Project;
class UiTexts;

class ReplaceTeacherDialog : public QDialog {
  Q_OBJECT

 public:
  // Offers every teacher but the one with id `fromId`, in table order.
  ReplaceTeacherDialog(const Project& project, const UiTexts& texts, int fromId,
                       QWidget* parent = nullptr);

  // The id of the teacher chosen.
  int chosenId() const { return teachers_->currentData().toInt(); }
  QComboBox* teacherBox() const { return teachers_; }

 private:
  QComboBox* teachers_ = nullptr;
};

}  // namespace jadvalon
