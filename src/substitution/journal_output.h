// Where the journal's export goes from the main window: the Excel workbook of the journal, a
// numbered file under temp as every exported report is, opened with the desktop's program.
#pragma once

#include "reports/report_model.h"

class QWidget;

namespace jadvalon {

struct AppContext;

// Writes the report as a workbook and opens it; a failed write is said with its reason.
void exportJournalWorkbook(AppContext& app, QWidget* parent, const Report& report);

}  // namespace jadvalon
