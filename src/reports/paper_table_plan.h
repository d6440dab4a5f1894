// How a report table goes onto paper in the office files, where the program cannot measure the
// fonts the office program will use: text widths are estimated from the letters (generously,
// so that a column is never narrower than its longest word), and the table gets the largest
// text size that fits, or is cut between its entities into parts that each repeat the label
// columns.
#pragma once

#include <string>
#include <vector>

#include "reports/paper.h"
#include "reports/report_model.h"

namespace jadvalon {

// A sheet in twentieths of a point, with the white border the printed pages keep (10 mm).
struct PaperSheet {
  int width = 0;
  int height = 0;
  static constexpr int kMargin = 567;
  int usableWidth() const { return width - 2 * kMargin; }
  int usableHeight() const { return height - 2 * kMargin; }
};
PaperSheet paperSheet(PaperSize paper, bool landscape);

// One part of a table: its columns (the label columns first) and their widths.
struct TablePart {
  std::vector<int> columns;
  std::vector<int> widths;  // twentieths of a point
};

struct TablePlan {
  double pointSize = 9;
  std::vector<TablePart> parts;
  int height = 0;     // twentieths of a point, rows of the tallest part
  bool fits = false;  // one part no higher than the height asked for
  // The second text of a cell goes beside its bold first text, not under it: rows half as
  // high, for a table that does not fit its page otherwise.
  bool secondBeside = false;
  // Every column at least as wide as its longest word; false only when the table is too wide
  // for the paper even at the smallest size and cannot be cut.
  bool wordsWhole = true;
};

// Space between a cell's border and its text, in twentieths of a point.
inline int sheetPaddingX(double pointSize) { return static_cast<int>(7 * pointSize); }
inline int sheetPaddingY(double pointSize) { return static_cast<int>(4 * pointSize); }
// Height of a line of text.
inline int sheetLineHeight(double pointSize) { return static_cast<int>(25 * pointSize); }

class PaperTablePlanner {
 public:
  explicit PaperTablePlanner(const ReportTable& table, bool secondBeside = false);

  // The largest size from `largest` down to `smallest` (half-point steps) at which the table
  // fits `width` as one part and, when `height` > 0, that height. Failing that, the table at
  // `smallest` (a table of one entity), or cut into parts at the largest size whose parts fit
  // (`cut`).
  TablePlan plan(int width, int height, double largest, double smallest, bool cut) const;
  // Each column's width at a size that leaves no word broken, in twentieths of a point.
  std::vector<double> minimumWidths(double pointSize) const;

 private:
  struct Cell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int colSpan = 1;
    std::vector<std::vector<double>> words;  // per line, each word's width at 1 pt
    double space = 0;                        // a space's width at 1 pt
  };
  void columnWidths(double pointSize, std::vector<double>& minimum,
                    std::vector<double>& natural) const;
  std::vector<int> share(const std::vector<int>& columns, const std::vector<double>& minimum,
                         const std::vector<double>& natural, int width) const;
  int partHeight(const TablePart& part, double pointSize) const;
  int linesOf(const Cell& cell, double width, double pointSize) const;

  std::vector<Cell> cells_;
  std::vector<int> modelWidths_;
  int rows_ = 0;
  int labels_ = 0;
  std::vector<std::vector<int>> groups_;
  bool secondBeside_ = false;
};

}  // namespace jadvalon
