// Spreadsheet commands of the File menu.
#include "app/list_import_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/app_context.h"
#include "app/import_preview_dialog.h"
#include "app/tf_xabar.h"
#include "i18n/lines.h"
#include "import/import_apply.h"
#include "import/import_planner.h"
#include "import/import_sources.h"
#include "import/list_sheets.h"

namespace jadvalon {
namespace {

// The path is built from the wide string, so the name does not pass through a narrow local
// encoding.
std::filesystem::path pathOf(const QString& name) {
  return std::filesystem::path(name.toStdWString());
}

// Joins one text per line; an empty vector gives an empty string.
QString joined(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << QString::fromStdString(text);
  return list.join(QLatin1Char('\n'));
}

}  // namespace

ListImportCommands::ListImportCommands(AppContext& app, QWidget* window)
    : QObject(window), app_(app), window_(window) {
  // The default runs the dialog modally and returns its result code, which importFromSpreadsheets
  // compares with QDialog::Accepted.
  runPreview = [](ImportPreviewDialog& dialog) { return dialog.exec(); };
}

// Every message of these commands goes through TFxabar with the window as parent.
void ListImportCommands::tell(const QString& text, Severity severity) const {
  TFxabar::showMessage(window_, app_.texts, text, severity);
}

// The folder is that of the open project's file, else the Documents location, else the home
// folder. A project that has no path yet goes straight to the fallbacks.
QString ListImportCommands::proposedPath(const QString& fileName) const {
  const QString project = QString::fromStdString(app_.project.path());
  QString folder = project.isEmpty() ? QString() : QFileInfo(project).absolutePath();
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  return QDir(folder).filePath(fileName);
}

// The steps are: choose files, read all of them, plan against the project, preview, then apply on
// OK. Any step that finds nothing to do ends the command without touching the project.
void ListImportCommands::importFromSpreadsheets() {
  const QStringList chosen =
      app_.files->spreadsheetsToOpen(window_, QFileInfo(proposedPath(QString())).absolutePath());
  // Cancelling the file dialog gives an empty list and ends the command.
  if (chosen.isEmpty()) return;
  std::vector<std::filesystem::path> files;
  for (const QString& name : chosen) files.push_back(pathOf(name));
  // The table is passed in so the reader can use it while reading the files.
  const ImportSources sources = readImportSources(files, app_.table);
  if (!sources.errors.empty()) {
    // Nothing is taken from a set of files of which one cannot be read.
    tell(joined(sources.errors), Severity::Error);
    return;
  }
  // The header vocabulary comes from the languages of the program folder, so headers written in
  // any of them can be recognised.
  const ImportLanguages languages(app_.folder.languages());
  const HeaderVocabulary vocabulary = languages.vocabulary();
  const ImportPlan plan = ImportPlanner(app_.project, vocabulary).plan(sources.sheets);
  // A plan with no entries opens no dialog; its notices are shown as a warning and may be empty.
  if (plan.entries.empty()) {
    tell(joined(plan.notices), Severity::Warning);
    return;
  }
  ImportPreviewDialog dialog(plan, app_.texts, window_);
  // Cancel or closing the dialog leaves the project unchanged.
  if (runPreview(dialog) != QDialog::Accepted) return;
  // The plan is applied with the user's choice for matching rows; any messages from applying are
  // shown as one error.
  const ImportOutcome outcome = applyImport(app_.project, plan, dialog.existingRecords());
  if (!outcome.messages.empty()) tell(joined(outcome.messages), Severity::Error);
}

// The workbook name comes from the project's display name without its extensions, for example
// "a.b.xyz" gives "a.b". When that is empty, the translated proposed file name is used.
void ListImportCommands::exportLists() {
  QString name = QString::fromStdString(app_.project.displayName());
  name = QFileInfo(name).completeBaseName();
  if (name.isEmpty()) name = app_.texts.text(lines::kProposedProjectFileName);
  const QString target =
      app_.files->spreadsheetToSave(window_, proposedPath(name + QStringLiteral(".xlsx")));
  if (target.isEmpty()) return;
  // A failed write shows the translated failure line followed by the writer's detail.
  const WriteResult written = writeListWorkbook(app_.project, app_.table, pathOf(target));
  if (!written.ok())
    tell(app_.texts.text(lines::kExportNotWritten) + QStringLiteral(":\n") +
             QString::fromStdString(written.detail),
         Severity::Error);
}

// The proposed file name depends on the language of the texts in use.
void ListImportCommands::saveImportTemplate() {
  const QString target = app_.files->spreadsheetToSave(
      window_, proposedPath(QString::fromStdString(importTemplateFileName(app_.texts.language()))));
  if (target.isEmpty()) return;
  // Written from the language in use, so that it carries the headers as the program now reads
  // them; the same sheets as the template shipped in andaza/.
  const WriteResult written = writeTemplateWorkbook(app_.table, pathOf(target));
  if (!written.ok())
    tell(app_.texts.text(lines::kExportNotWritten) + QStringLiteral(":\n") +
             QString::fromStdString(written.detail),
         Severity::Error);
}

}  // namespace jadvalon
