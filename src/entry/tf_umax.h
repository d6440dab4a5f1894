// Tfumax — the daily maximum of one teacher, opened from the arrow of the teacher list: the
// number `Upmax` (1..10), OK and Cancel, and `b1`, which gives that maximum to teachers ticked
// in the selection dialog at once.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "app/up_down_edit.h"

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

class Tfumax : public QDialog {
  Q_OBJECT

 public:
  // `maximum` 0 (no cap, teachers made in bulk) shows as 1.
  Tfumax(Project& project, const UiTexts& texts, const IconSet& icons, const QString& title,
         int maximum, QWidget* parent = nullptr);

  int maximum() const { return Upmax->value(); }
  // False until the user changes the number: a teacher without a cap (0) keeps none on OK.
  bool maximumChanged() const { return changed_; }
  UpDownEdit* maximumBox() const { return Upmax; }
  // `b1`: the maximum to the teachers ticked, after the question.
  void applyToTeachers();

 private:
  Project& project_;
  const UiTexts& texts_;
  const IconSet& icons_;
  bool changed_ = false;
  QLabel* lmax = nullptr;       // lmax — the label of the number
  UpDownEdit* Upmax = nullptr;  // Upmax — lessons per day at most
  QPushButton* b1 = nullptr;    // b1 — apply to other teachers
};

}  // namespace jadvalon
