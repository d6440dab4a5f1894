// The shared frame of the editors.
#include "entry/record_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/tf_xabar.h"
#include "app/ui_texts.h"
#include "entry/name_typing.h"
#include "i18n/lines.h"

namespace jadvalon {

// Builds the frame every editor shares: a form layout that grows its fields, a small gap, then the
// OK/Cancel row. Subclasses fill the form afterwards through addRow() and addNameEdit(), so rows
// appear in the order they add them.
RecordDialog::RecordDialog(const UiTexts& texts, const char* objectName, int titleLine,
                           QWidget* parent)
    : QDialog(parent), texts_(texts) {
  // The object name comes from a Latin-1 C string, so it should stay plain ASCII.
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(texts.title(titleLine));
  form_ = new QFormLayout;
  form_->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form_);
  layout->addSpacing(6);
  layout->addLayout(okCancelRow(*this, texts));
}

// Both buttons are parented to the dialog, so the dialog owns them. Only the returned layout is
// unowned until the caller adds it to a layout.
QHBoxLayout* okCancelRow(QDialog& dialog, const UiTexts& texts) {
  auto* ok = new QPushButton(texts.text(lines::kOk), &dialog);
  ok->setObjectName(QStringLiteral("Btok"));
  // As the default button, OK is what Enter presses, and that goes through the virtual accept()
  // and its checks.
  ok->setDefault(true);
  auto* cancel = new QPushButton(texts.text(lines::kCancel), &dialog);
  cancel->setObjectName(QStringLiteral("btno"));
  // accept() is virtual: an editor's checks run first.
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

// Making the control the label's buddy lets the label's mnemonic move focus to the control.
QLabel* RecordDialog::addRow(int labelLine, QWidget* control) {
  auto* label = new QLabel(texts_.text(labelLine), this);
  label->setBuddy(control);
  form_->addRow(label, control);
  return label;
}

void RecordDialog::addRow(QWidget* wide) { form_->addRow(wide); }

// The cap of `capacity` characters matches the record field the text is later cut into by
// storeText().
QLineEdit* RecordDialog::addNameEdit(const char* objectName, int labelLine, int capacity) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(objectName));
  edit->setMaxLength(capacity);
  edit->setMinimumWidth(260);
  // textEdited fires only for user edits, not for setText(). Putting back the cleaned text
  // therefore does not re-enter this handler.
  connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    const QString clean = cleanName(text);
    if (clean == text) return;
    // The cursor moves back by the number of removed characters. For example, pasting "ab", a line
    // break and "cd" leaves the cursor at 5; cleaning drops 1 character, so the cursor goes to 4.
    // It is clamped at 0 below.
    const int cursor = edit->cursorPosition() - static_cast<int>(text.size() - clean.size());
    edit->setText(clean);
    edit->setCursorPosition(std::max(0, cursor));
  });
  addRow(labelLine, edit);
  return edit;
}

void RecordDialog::accept() {
  if (validate()) QDialog::accept();
}

// Shows the warning before moving focus, so the control gets focus back once the message is
// closed. Only line edits get their text selected; other controls are just focused.
bool RecordDialog::refuse(QWidget* control, int line) {
  TFxabar::showMessage(this, texts_, texts_.text(line), Severity::Warning);
  control->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
  return false;
}

// Counts a box of spaces as empty, so a name of blanks is refused like a missing one.
bool RecordDialog::blank(const QLineEdit* edit) { return edit->text().trimmed().isEmpty(); }

}  // namespace jadvalon
