// TFxabar — the message dialog: a text, the icon of how much it matters, and one OK button.
#pragma once

#include "app/common_dialog.h"
#include "app/ui_texts.h"
#include "model/prompter.h"

namespace jadvalon {

class TFxabar : public CommonDialog {
  Q_OBJECT

 public:
  TFxabar(QWidget* parent, const UiTexts& texts, const QString& text,
          Severity severity = Severity::Information);

  // The standard picture that goes with a severity.
  static QStyle::StandardPixmap pictureOf(Severity severity);

  // Shows the message modally until OK.
  static void showMessage(QWidget* parent, const UiTexts& texts, const QString& text,
                          Severity severity = Severity::Information);
};

}  // namespace jadvalon
