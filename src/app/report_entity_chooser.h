// The print dialog's "chosen" entities through the selection list dialog TFtanlov, which
// belongs to the lists: the main window hands this to the board.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "reports/report_options.h"

namespace jadvalon {

struct AppContext;

// The classes (of branch 1..4, or all when 0), teachers or rooms with `ticked` (table slots)
// ticked; the ticked slots in table order after OK, nothing after Cancel.
std::optional<std::vector<int>> chooseReportEntities(AppContext& app, QWidget* parent,
                                                     ReportKind kind, int branch,
                                                     const std::vector<int>& ticked);

}  // namespace jadvalon
