// The automatic classes dialog: for each grade 1 to 11 how many parallel classes to create
// (0..13 each, all 0 at first), with OK and Cancel.
#pragma once

#include <QDialog>
#include <array>

#include "app/up_down_edit.h"
#include "entry/automatic_fill.h"

namespace jadvalon {

class UiTexts;

class AutomaticClassesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AutomaticClassesDialog(const UiTexts& texts, QWidget* parent = nullptr);

  std::array<int, kAutomaticGrades> counts() const;
  UpDownEdit* countBox(int grade) const { return boxes_[static_cast<std::size_t>(grade - 1)]; }

 private:
  std::array<UpDownEdit*, kAutomaticGrades> boxes_{};
};

}  // namespace jadvalon
