// TFmetod — the method days of one teacher (the weekdays without lessons), opened from the
// method-day squares of the teacher list: six day boxes, OK and Cancel, and `b1`, which copies
// the six flags to teachers ticked in the selection dialog at once.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "entry/method_day_boxes.h"

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

class TFmetod : public QDialog {
  Q_OBJECT

 public:
  TFmetod(Project& project, const UiTexts& texts, const IconSet& icons, const QString& title,
          const TUqituvchi& teacher, QWidget* parent = nullptr);

  MethodDayBoxes* days() const { return days_; }
  // `b1`: the six flags to the teachers ticked, after the question.
  void copyToTeachers();

 private:
  Project& project_;
  const UiTexts& texts_;
  const IconSet& icons_;
  QLabel* l4 = nullptr;  // l4 — the label above the days
  MethodDayBoxes* days_ = nullptr;
  QPushButton* b1 = nullptr;  // b1 — copy to other teachers
};

}  // namespace jadvalon
