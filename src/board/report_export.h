// A ready report written as a numbered document under the program's temp folder and opened with
// the desktop's program for it; the HTML page of a report opened in the user's browser. A file
// that cannot be written is said with its reason and nothing half-written stays; a file that is
// written but cannot be opened is said with its place, so the user can open it by hand.
#pragma once

#include "board/print_dialog.h"
#include "pages/page_setup.h"
#include "reports/report_model.h"

class QRadioButton;

namespace jadvalon {

class Prompter;
class UiTexts;

// The documents a report is exported as.
enum class DocumentKind { Word, Excel, Pdf };

// The document an export group's radio buttons choose: Word, Excel, or else PDF.
DocumentKind chosenDocument(const QRadioButton& word, const QRadioButton& excel);

// True when the document was written (opened or not).
bool exportAndOpenReport(const PrintDesk& desk, Prompter& prompter, const UiTexts& texts,
                         const Report& report, DocumentKind kind, const PageSetup& paper);

// Rewrites temp/temp.html from the report and opens it; true when it was written.
bool openReportInBrowser(const PrintDesk& desk, Prompter& prompter, const UiTexts& texts,
                         const Report& report);

}  // namespace jadvalon
