// A small dialog that offers a few options as radio buttons (`Rd`) with OK and Cancel: the shift
// and branch choosers of the class list.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QStringList>

namespace jadvalon {

class UiTexts;

class ChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  // Option `current` (0-based) is chosen when the dialog opens.
  ChoiceDialog(const UiTexts& texts, const QString& title, const QStringList& options, int current,
               QWidget* parent = nullptr);

  // The option chosen, 0-based.
  int chosen() const { return group_->checkedId(); }
  void choose(int option);

 private:
  QButtonGroup* group_ = nullptr;
};

}  // namespace jadvalon
