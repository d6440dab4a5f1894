// A small dialog that offers a few options as radio buttons (`Rd0`..) in a titled group with
// OK and Cancel: the class letters of the automatic fill, and the base of the shift and branch
// dialog.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QStringList>

class QVBoxLayout;

namespace jadvalon {

class UiTexts;

class ChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  // Option `current` (0-based) is chosen when the dialog opens.
  ChoiceDialog(const UiTexts& texts, const char* objectName, const QString& title,
               const QString& groupTitle, const QStringList& options, int current,
               QWidget* parent = nullptr);

  // The option chosen, 0-based.
  int chosenOption() const { return group_->checkedId(); }
  void chooseOption(int option);
  QString chosenText() const;

 protected:
  // A control between the options and OK/Cancel.
  void addBelowOptions(QWidget* widget);

 private:
  QButtonGroup* group_ = nullptr;
  QGroupBox* rd = nullptr;  // rd — the options
  QVBoxLayout* layout_ = nullptr;
};

}  // namespace jadvalon
