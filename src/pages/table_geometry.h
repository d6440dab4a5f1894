// The measures of one report table on paper at a given text size: how wide each column must be
// (never narrower than its longest word), which columns go onto which page when the table is
// wider than the sheet (the label columns on the left come again on every one), how high each
// row is, which rows must stay on one page (a day's rows with their day label), and drawing
// the rows onto a page.
#pragma once

#include <QColor>
#include <QPointF>
#include <utility>
#include <vector>

#include "pages/laid_out_page.h"
#include "pages/text_flow.h"
#include "reports/report_model.h"

namespace jadvalon {

class TextMeasure;

class TableGeometry {
 public:
  // Where a cell with a bold first text puts its second: under it, as on the screen, or beside
  // it on the same line, which makes the rows half as high.
  enum class SecondText { Below, Beside };

  TableGeometry(const ReportTable& table, SecondText second, TextMeasure& measure);

  // Whether some cell has a second text that could go beside the first.
  static bool hasSecondTexts(const ReportTable& table);

  int headerRowCount() const { return headerRows_; }
  int rowCount() const { return rows_; }
  // Body rows that go onto one page together, as [first, last) over all rows.
  const std::vector<std::pair<int, int>>& blocks() const { return blocks_; }

  // The columns one page shows and their widths in points.
  struct Tile {
    std::vector<int> columns;
    std::vector<double> widths;
  };
  // The table cut into tiles no wider than `width`; one tile when it fits. A table that fits is
  // widened to the whole width; tiles of a wider one keep their natural widths. `extraTiles`
  // spreads the groups over that many more tiles than the fewest (as far as there are groups).
  std::vector<Tile> planTiles(double pointSize, double width, int extraTiles = 0) const;
  // Height of every row (all rows, header first) with the tile's widths.
  std::vector<double> rowHeights(const Tile& tile, double pointSize) const;

  // Draws the given rows (ascending: header rows, then body rows that follow one another) of
  // the tile with its top-left corner at `origin`.
  void draw(LaidOutPage& page, const Tile& tile, const std::vector<int>& rows,
            const std::vector<double>& heights, QPointF origin, double pointSize) const;

 private:
  struct Cell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int colSpan = 1;
    QColor fill;
    std::vector<Paragraph> paragraphs;
    double unitMin = 0;   // widest word at 1 pt
    double unitPref = 0;  // widest paragraph on one line at 1 pt
  };
  // Smallest and natural widths of every column at a size.
  void columnWidths(double pointSize, std::vector<double>& minimum,
                    std::vector<double>& natural) const;
  // Widths for a set of columns within `width`.
  std::vector<double> share(const std::vector<int>& columns, const std::vector<double>& minimum,
                            const std::vector<double>& natural, double width, bool widen) const;

  TextMeasure& measure_;
  std::vector<Cell> cells_;
  std::vector<std::vector<int>> cellsStartingAt_;  // per column, the cells whose first it is
  std::vector<int> modelWidths_;
  int headerRows_ = 0;
  int rows_ = 0;
  int columns_ = 0;
  int labelColumns_ = 0;                  // the columns repeated on every tile
  std::vector<std::vector<int>> groups_;  // the other columns, as they belong together
  std::vector<std::pair<int, int>> blocks_;
};

// Space between a cell's border and its text, at a text size.
inline double cellPaddingX(double pointSize) { return 0.35 * pointSize; }
inline double cellPaddingY(double pointSize) { return 0.2 * pointSize; }

}  // namespace jadvalon
