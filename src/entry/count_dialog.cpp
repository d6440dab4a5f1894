// The count dialog.
#include "entry/count_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "entry/record_dialog.h"

namespace jadvalon {

// The box runs from 1 to `maximum` and starts at 1. `titleLine` and `promptLine` are line numbers
// into the UI texts for the window title and the prompt.
CountDialog::CountDialog(const UiTexts& texts, int titleLine, int promptLine, int maximum,
                         QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("CountDialog"));
  setWindowTitle(texts.title(titleLine));
  box_ = new UpDownEdit(QStringLiteral("count"), QStringLiteral("countEdit"), 1, maximum, this);
  // The box starts at 1, the bottom of its range, and the value is set quietly rather than as a
  // user change.
  box_->setValueQuietly(1);
  auto* label = new QLabel(texts.text(promptLine), this);
  // With the buddy set, the label's mnemonic moves keyboard focus to the box.
  label->setBuddy(box_);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(box_);
  row->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addSpacing(6);
  layout->addLayout(okCancelRow(*this, texts));
  // SetFixedSize holds the dialog at its layout's size hint so the user cannot resize it, while
  // the 300 px minimum width still widens it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(300);
  // Focus and selection come last, once the layout exists, so the first key typed replaces the
  // starting 1.
  box_->focusAndSelect();
}

}  // namespace jadvalon
