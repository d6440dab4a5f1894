// Lays a report out on pages: the heading, the approval block, each table under its caption
// (one table per entity starts a page of its own), the signatures, and a footer with the
// school, the title, the academic year, the date the timetable holds from and the page number.
//
// Each table gets the largest text that lets it fit on one page, from 11 pt down to 8 pt (7 pt
// in a table of all entities side by side); if the second texts are too many for that under
// the first ones, they go beside them. A table that still does not fit is cut between days,
// never inside a day, and a table wider than the sheet is cut between its entities onto pages
// that each repeat the day and period columns; then the size, and the number of pages across,
// that need the fewest pages win.
#pragma once

#include "pages/laid_out_page.h"
#include "pages/page_setup.h"
#include "reports/report_model.h"

namespace jadvalon {

class TextMeasure;

class ReportPaginator {
 public:
  static constexpr double kLargestTextSize = 11;
  static constexpr double kSmallestTextSize = 8;
  static constexpr double kSmallestCombinedTextSize = 7;

  // Pages show the report's printed form: marked texts, doubles in one cell.
  ReportPaginator(const Report& report, TextMeasure& measure)
      : report_(printedReport(report)), measure_(measure) {}

  PagedReport layout(const PageSetup& setup) const;
  // One orientation, whatever the setup says.
  PagedReport layout(PaperSize paper, bool landscape) const;

 private:
  Report report_;
  TextMeasure& measure_;
};

}  // namespace jadvalon
