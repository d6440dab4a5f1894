/*
 * Writes a ready report to a file with a Word, Excel or PDF writer chosen by document kind, or
 * writes its HTML preview, and then hands the file to the desk's opener. Both paths write through
 * ReportFiles on desk.folder. A failed write is shown through the prompter as an error with its
 * reason and the path, and the caller gets false. A file that is written but not opened is shown
 * as a warning.
 */
#include "board/report_export.h"

#include <QRadioButton>
#include <QUrl>

#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "i18n/qt/path_text.h"
#include "model/prompter.h"
#include "pages/pdf_report_writer.h"
#include "reports/docx_report_writer.h"
#include "reports/report_files.h"
#include "reports/xlsx_report_writer.h"
#include "storage/utf8_path.h"
#include "storage/write_error_text.h"

namespace jadvalon {
namespace {

// Returns true only when the desk has an opener and that opener reports success; in every other
// case it shows a warning with the file's path and returns false.
bool open(const PrintDesk& desk, Prompter& prompter, const UiTexts& texts,
          const std::filesystem::path& file) {
  const QUrl url = QUrl::fromLocalFile(qStringFromPath(file));
  // Testing the opener first keeps an unset opener from being called.
  if (desk.openDocument && desk.openDocument(url)) return true;
  // The file is there; the user can open it by hand.
  prompter.message(texts.text(lines::kExportNotOpened).toStdString() + "\n" + utf8FromPath(file),
                   Severity::Warning);
  return false;
}

// The error text has the generic line, then the reason writeErrorReason derives from the result,
// then the path on its own line.
void tellNotWritten(Prompter& prompter, const UiTexts& texts, const WriteResult& result,
                    const std::filesystem::path& file) {
  prompter.message(texts.text(lines::kExportNotWritten).toStdString() + ": " +
                       writeErrorReason(texts.table(), result) + "\n" + utf8FromPath(file),
                   Severity::Error);
}

}  // namespace

bool exportAndOpenReport(const PrintDesk& desk, Prompter& prompter, const UiTexts& texts,
                         const Report& report, DocumentKind kind, const PageSetup& paper) {
  const DocxReportWriter word(paper);
  const XlsxReportWriter excel(paper);
  const PdfReportWriter pdf(paper);
  // All three writers are built but only one is used. Any kind other than Word or Excel falls
  // through to PDF.
  const ReportWriter& writer = kind == DocumentKind::Word ? static_cast<const ReportWriter&>(word)
                               : kind == DocumentKind::Excel
                                   ? static_cast<const ReportWriter&>(excel)
                                   : pdf;
  const ExportedReport exported = ReportFiles(desk.folder).exportReport(report, writer);
  if (!exported.result.ok()) {
    // When the export gives no document path, the message names the temp folder instead.
    tellNotWritten(prompter, texts, exported.result,
                   exported.document.empty() ? desk.folder.temp() : exported.document);
    return false;
  }
  // The result of opening is ignored: a written file counts as success even when it cannot be
  // opened.
  open(desk, prompter, texts, exported.document);
  return true;
}

bool openReportInBrowser(const PrintDesk& desk, Prompter& prompter, const UiTexts& texts,
                         const Report& report) {
  const ReportFiles files(desk.folder);
  const WriteResult written = files.writePreview(report);
  if (!written.ok()) {
    tellNotWritten(prompter, texts, written, files.previewFile());
    return false;
  }
  open(desk, prompter, texts, files.previewFile());
  return true;
}

// Word is checked first, so it wins over Excel. When neither is checked the result is PDF,
// whatever the PDF button's state.
DocumentKind chosenDocument(const QRadioButton& word, const QRadioButton& excel) {
  return word.isChecked()    ? DocumentKind::Word
         : excel.isChecked() ? DocumentKind::Excel
                             : DocumentKind::Pdf;
}

}  // namespace jadvalon
