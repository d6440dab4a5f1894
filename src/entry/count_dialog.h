// The count dialog of the automatic room and teacher fill: one number (1 up to the caller's
// maximum, 1 at first) under a prompt, with OK and Cancel.
#pragma once

#include <QDialog>

#include "app/up_down_edit.h"

namespace jadvalon {

class UiTexts;

class CountDialog : public QDialog {
  Q_OBJECT

 public:
  CountDialog(const UiTexts& texts, int titleLine, int promptLine, int maximum,
              QWidget* parent = nullptr);

  int count() const { return box_->value(); }
  UpDownEdit* countBox() const { return box_; }

 private:
  UpDownEdit* box_ = nullptr;
};

}  // namespace jadvalon
