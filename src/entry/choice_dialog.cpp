// The option dialog.
#include "entry/choice_dialog.h"

#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "entry/record_dialog.h"

namespace jadvalon {

ChoiceDialog::ChoiceDialog(const UiTexts& texts, const char* objectName, const QString& title,
                           const QString& groupTitle, const QStringList& options, int current,
                           QWidget* parent)
    : QDialog(parent) {
  // The object name is read as Latin-1.
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(title);
  rd = new QGroupBox(groupTitle, this);
  rd->setObjectName(QStringLiteral("rd"));
  group_ = new QButtonGroup(this);
  auto* column = new QVBoxLayout(rd);
  for (int i = 0; i < options.size(); ++i) {
    auto* option = new QRadioButton(options[i], rd);
    // Buttons are named Rd0, Rd1 and so on, and their group id is their index, so button(i) finds
    // option i.
    option->setObjectName(QStringLiteral("Rd%1").arg(i));
    group_->addButton(option, i);
    column->addWidget(option);
  }
  layout_ = new QVBoxLayout(this);
  layout_->addWidget(rd);
  layout_->addSpacing(6);
  layout_->addLayout(okCancelRow(*this, texts));
  // A fixed size constraint lets the dialog grow or shrink to fit whatever addBelowOptions
  // inserts.
  layout_->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(300);
  chooseOption(current);
}

void ChoiceDialog::chooseOption(int option) {
  const int last = static_cast<int>(group_->buttons().size()) - 1;
  // The clamp turns any request into a valid index. With 3 options, 9 picks option 2 and −1 picks
  // option 0. With no options, button(0) is null and nothing is checked.
  if (QAbstractButton* button = group_->button(std::clamp(option, 0, std::max(0, last))))
    button->setChecked(true);
}

QString ChoiceDialog::chosenText() const {
  const QAbstractButton* button = group_->checkedButton();
  // The result is empty when no button is checked.
  return button != nullptr ? button->text() : QString();
}

void ChoiceDialog::addBelowOptions(QWidget* widget) {
  // After the group, before the spacing and the OK/Cancel row.
  layout_->insertWidget(1, widget, 0, Qt::AlignLeft);
}

}  // namespace jadvalon
