// The frame of the record editors: labelled rows of controls, OK (`Btok`) and Cancel (`btno`),
// and the one way a check refuses OK: its message in the message dialog, the dialog kept open
// and the offending control focused with its text selected.
#pragma once

#include <QDialog>
#include <QLineEdit>

#include "model/text_codec.h"

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace jadvalon {

class UiTexts;

class RecordDialog : public QDialog {
  Q_OBJECT

 public:
  // Runs the checks first: OK closes the dialog only when they pass.
  void accept() override;

 protected:
  RecordDialog(const UiTexts& texts, const char* objectName, int titleLine, QWidget* parent);

  // A row of the form: the label (a language line) and its control.
  QLabel* addRow(int labelLine, QWidget* control);
  void addRow(QWidget* wide);
  // A name box: at most `capacity` characters, control characters taken out as they come (a
  // paste of several lines becomes one line).
  QLineEdit* addNameEdit(const char* objectName, int labelLine, int capacity);
  // The checks of OK; false after refuse().
  virtual bool validate() = 0;
  // Shows language line `line`, focuses `control` and selects its text; returns false.
  bool refuse(QWidget* control, int line);
  // True when the box holds nothing but blanks.
  static bool blank(const QLineEdit* edit);
  // The first checks of every editor: a name, then a short name. When both are there they go
  // into the record (cut to its fields, blanks around them dropped) and the result is true.
  template <class Record>
  bool takeNames(Record& record, QLineEdit* name, int nameMissing, QLineEdit* shortName,
                 int shortNameMissing) {
    if (blank(name)) return refuse(name, nameMissing);
    if (blank(shortName)) return refuse(shortName, shortNameMissing);
    storeText(record.name, name->text().trimmed().toStdString());
    storeText(record.shortName, shortName->text().trimmed().toStdString());
    return true;
  }

  const UiTexts& texts() const { return texts_; }

 private:
  const UiTexts& texts_;
  QFormLayout* form_ = nullptr;
};

// The OK (`Btok`, the default button) and Cancel (`btno`) buttons of a dialog at the right of a
// row, ending it with accept() and reject().
QHBoxLayout* okCancelRow(QDialog& dialog, const UiTexts& texts);

}  // namespace jadvalon
