// The option dialog.
#include "entry/choice_dialog.h"

#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "entry/record_dialog.h"

namespace jadvalon {

ChoiceDialog::ChoiceDialog(const UiTexts& texts, const QString& title, const QStringList& options,
                           int current, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ChoiceDialog"));
  setWindowTitle(title);
  group_ = new QButtonGroup(this);
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < options.size(); ++i) {
    auto* option = new QRadioButton(options[i], this);
    option->setObjectName(QStringLiteral("Rd%1").arg(i));
    group_->addButton(option, i);
    layout->addWidget(option);
  }
  layout->addSpacing(6);
  layout->addLayout(okCancelRow(*this, texts));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(260);
  choose(std::clamp(current, 0, static_cast<int>(options.size()) - 1));
}

void ChoiceDialog::choose(int option) {
  if (QAbstractButton* button = group_->button(option)) button->setChecked(true);
}

}  // namespace jadvalon
