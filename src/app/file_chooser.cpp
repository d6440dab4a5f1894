// The file dialogs of the file commands.
#include "app/file_chooser.h"

#include <QDir>
#include <QFileDialog>

#include "app/ui_texts.h"
#include "i18n/lines.h"

namespace jadvalon {

// Only the type name comes from the language table; the *.jdn pattern stays the same in every
// language.
QString DialogFileChooser::filter() const {
  return texts_.text(lines::kProjectFileFilterName) + QStringLiteral(" (*.jdn)");
}

QString DialogFileChooser::fileToOpen(QWidget* parent, const QString& folder) {
  return QFileDialog::getOpenFileName(parent, texts_.title(lines::kMenuOpen), folder, filter());
}

// The dialog starts on the proposed file name inside `folder`. The extension is left to saveAs in
// the file commands, which adds it when it is missing.
QString DialogFileChooser::fileToSave(QWidget* parent, const QString& folder) {
  // The overwrite question is the program's own (with its extension rule), not the dialog's.
  return QFileDialog::getSaveFileName(
      parent, texts_.title(lines::kMenuSaveAs),
      QDir(folder).filePath(texts_.text(lines::kProposedProjectFileName)), filter(), nullptr,
      QFileDialog::DontConfirmOverwrite);
}

// Several files may be picked at once, and the whole filter, both name and patterns, comes from
// the language table.
QStringList DialogFileChooser::spreadsheetsToOpen(QWidget* parent, const QString& folder) {
  return QFileDialog::getOpenFileNames(parent, texts_.title(lines::kImportTitle), folder,
                                       texts_.text(lines::kImportFileFilter));
}

// `proposed` is already a full path, so no folder is joined to it; the window title is left empty.
QString DialogFileChooser::spreadsheetToSave(QWidget* parent, const QString& proposed) {
  return QFileDialog::getSaveFileName(
      parent, QString(), proposed,
      texts_.text(lines::kPrintExportExcel) + QStringLiteral(" (*.xlsx)"));
}

}  // namespace jadvalon
