// Writing the journal's reports into the program folder and opening them.
#include "substitution/journal_output.h"

#include <QUrl>

#include "app/app_context.h"
#include "app/tf_xabar.h"
#include "i18n/lines.h"
#include "i18n/qt/path_text.h"
#include "reports/report_files.h"
#include "storage/write_error_text.h"

namespace jadvalon {

namespace {

// The message is the export-failed head line, ": ", and the reason in the interface language,
// shown as an error.
void tellFailure(AppContext& app, QWidget* parent, const WriteResult& result) {
  TFxabar::showMessage(parent, app.texts,
                       app.texts.text(lines::kJournalExportFailed) + QStringLiteral(": ") +
                           QString::fromStdString(writeErrorReason(app.table, result)),
                       Severity::Error);
}

// When the context has no openDocument handler, nothing is opened. The path is passed as a local
// file URL.
void open(AppContext& app, const std::filesystem::path& file) {
  if (app.openDocument) app.openDocument(QUrl::fromLocalFile(qStringFromPath(file)));
}

}  // namespace

void exportJournalWorkbook(AppContext& app, QWidget* parent, const Report& report) {
  const ExportedReport exported = ReportFiles(app.folder).exportReport(report, ExportTarget::Excel);
  // A failed export reports its reason and returns before anything is opened.
  if (!exported.result.ok()) return tellFailure(app, parent, exported.result);
  open(app, exported.document);
}

}  // namespace jadvalon
