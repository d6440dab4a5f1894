// Where the journal's reports go from the main window: the Excel workbook of the journal, and
// the one-day list for the staff room as a page the desktop opens (until the print dialog takes
// reports of every kind). Both are numbered files under temp, as every exported report is.
#pragma once

#include "reports/report_model.h"

class QWidget;

namespace jadvalon {

struct AppContext;

// Writes the report as a workbook and opens it; a failed write is said with its reason.
void exportJournalWorkbook(AppContext& app, QWidget* parent, const Report& report);
// Writes the report as an HTML page and opens it for printing.
void openDayList(AppContext& app, QWidget* parent, const Report& report);

}  // namespace jadvalon
