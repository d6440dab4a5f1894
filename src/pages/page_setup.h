// The paper a report is laid out on: its size and which way round it is used.
#pragma once

#include <QPageLayout>
#include <QSizeF>

#include "reports/paper.h"

namespace jadvalon {

// The sheet in points (1/72 inch), the long side down when `landscape` is false.
QSizeF paperSizePoints(PaperSize paper, bool landscape);

// The sheet for a printer or a PDF, without margins of its own: the pages bring theirs.
QPageLayout pageLayoutOf(PaperSize paper, bool landscape);

// The white border every page keeps on each side, in points (10 mm): printers cannot print to
// the edge, and a sheet on the wall needs room for the pins.
inline constexpr double kPageMargin = 28.35;

}  // namespace jadvalon
