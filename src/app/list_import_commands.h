// The File menu's spreadsheet commands: import a school from spreadsheets (read, preview,
// apply on OK as one change), export the lists to a workbook, save the import template.
#pragma once

#include <QObject>
#include <functional>

#include "model/prompter.h"

class QWidget;

namespace jadvalon {

struct AppContext;
class ImportPreviewDialog;

class ListImportCommands : public QObject {
  Q_OBJECT

 public:
  ListImportCommands(AppContext& app, QWidget* window);

  void importFromSpreadsheets();
  void exportLists();
  void saveImportTemplate();

  // Runs the preview modally; tests replace it to look at the dialog and answer it.
  std::function<int(ImportPreviewDialog&)> runPreview;

 private:
  QString proposedPath(const QString& fileName) const;
  void tell(const QString& text, Severity severity) const;

  AppContext& app_;
  QWidget* window_;
};

}  // namespace jadvalon
