// The message dialog.
#include "app/tf_xabar.h"

#include "i18n/lines.h"

namespace jadvalon {

// Every Severity has a case. The return after the switch only catches a value outside the enum,
// which falls back to the information picture.
QStyle::StandardPixmap TFxabar::pictureOf(Severity severity) {
  switch (severity) {
    case Severity::Information:
      return QStyle::SP_MessageBoxInformation;
    case Severity::Warning:
      return QStyle::SP_MessageBoxWarning;
    case Severity::Error:
      return QStyle::SP_MessageBoxCritical;
  }
  return QStyle::SP_MessageBoxInformation;
}

TFxabar::TFxabar(QWidget* parent, const UiTexts& texts, const QString& text, Severity severity)
    : CommonDialog(parent, texts.text(lines::kMainWindowTitle), text, pictureOf(severity)) {
  setObjectName(QStringLiteral("TFxabar"));
  // The single button closes the dialog as Accepted; being the default, Enter closes it too.
  addButton("Btok", texts.text(lines::kOk), QDialog::Accepted)->setDefault(true);
}

void TFxabar::showMessage(QWidget* parent, const UiTexts& texts, const QString& text,
                          Severity severity) {
  TFxabar dialog(parent, texts, text, severity);
  dialog.exec();
}

}  // namespace jadvalon
