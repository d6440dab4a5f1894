// Choosing a project file to open or a name to save under. The main window asks through this
// interface so that tests can answer without a file dialog.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace jadvalon {

class UiTexts;

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // An existing or typed file name, or an empty string when cancelled.
  virtual QString fileToOpen(QWidget* parent, const QString& folder) = 0;
  // The name typed or chosen in the save dialog, or an empty string when cancelled.
  virtual QString fileToSave(QWidget* parent, const QString& folder) = 0;
  // Spreadsheets to import (one workbook, or one CSV file per sheet); none when cancelled.
  virtual QStringList spreadsheetsToOpen(QWidget*, const QString&) { return {}; }
  // Where to write a workbook, starting from `proposed` (a full path); empty when cancelled.
  virtual QString spreadsheetToSave(QWidget*, const QString&) { return {}; }
};

// The desktop's file dialogs, with the project-file filter and the proposed file name in the
// interface language.
class DialogFileChooser : public FileChooser {
 public:
  explicit DialogFileChooser(const UiTexts& texts) : texts_(texts) {}
  QString fileToOpen(QWidget* parent, const QString& folder) override;
  QString fileToSave(QWidget* parent, const QString& folder) override;
  QStringList spreadsheetsToOpen(QWidget* parent, const QString& folder) override;
  QString spreadsheetToSave(QWidget* parent, const QString& proposed) override;

  // "<name of the project file type> (*.jdn)" in Qt's filter notation.
  QString filter() const;

 private:
  const UiTexts& texts_;
};

}  // namespace jadvalon
