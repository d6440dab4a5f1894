// TFuchtalik — the shift or branch of one class, opened from the arrows of the class list: the
// options as radio buttons in the group `rd`, OK and Cancel, and `b1`, which gives the chosen
// shift (with its template grid) or branch to classes ticked in the selection dialog at once.
#pragma once

#include <QPushButton>

#include "entry/choice_dialog.h"

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

class TFuchtalik : public ChoiceDialog {
  Q_OBJECT

 public:
  enum class Mode { Shift, Branch };

  // `current` is the class's shift (1..3) or branch (0..3).
  TFuchtalik(Project& project, const UiTexts& texts, const IconSet& icons, Mode mode,
             const QString& title, int current, QWidget* parent = nullptr);

  // The shift (1..3) or branch (0..3) chosen.
  int chosen() const { return chosenOption() + first(); }
  void choose(int value) { chooseOption(value - first()); }
  // `b1`: the chosen value to the classes ticked, after the question.
  void applyToClasses();

 private:
  // Shifts count from 1, branches from 0.
  int first() const { return mode_ == Mode::Shift ? 1 : 0; }

  Project& project_;
  const UiTexts& texts_;
  const IconSet& icons_;
  Mode mode_;
  QPushButton* b1 = nullptr;  // b1 — apply to other classes
};

}  // namespace jadvalon
