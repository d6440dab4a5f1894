// Estimated text widths, text sizes and parts of report tables for the office files.
#include "reports/paper_table_plan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "reports/table_columns.h"

namespace jadvalon {

namespace {

// Width of one letter at 1 pt, in twentieths of a point: measured against the widest of the
// fonts an office program falls back to when Calibri is missing (DejaVu Sans), so that a
// word fits its column with any of them.
double letterWidth(unsigned char first, bool wide) {
  // Width in em of one letter: 0.68 for a lead byte from 0x80 up, 0.86 for capitals, 0.64 for
  // digits and small letters, and 0.5 for anything else, the space included.
  double em = 0.68;  // letters beyond ASCII: Cyrillic, Uzbek marks
  if (first < 0x80) {
    if (first >= 'A' && first <= 'Z')
      em = 0.86;
    else if (first >= '0' && first <= '9')
      em = 0.64;
    else if (first >= 'a' && first <= 'z')
      em = 0.64;
    else
      em = 0.5;
  }
  // There are 20 twentieths in a point, and bold adds 15%: a bold "A" is 20 × 0.86 × 1.15 = 19.78
  // at 1 pt.
  return 20 * em * (wide ? 1.15 : 1.0);
}

// The words of a text and their widths at 1 pt.
std::vector<double> wordWidths(const std::string& text, bool bold) {
  std::vector<double> words;
  double word = 0;
  bool inWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Only the first byte of a UTF-8 letter is measured, so a two-byte Cyrillic letter counts
    // once, at 0.68 em.
    if ((c & 0xC0) == 0x80) continue;  // the rest of a letter
    // Only spaces split words, and runs of spaces make no empty words: "Ab 1" gives {30, 12.8},
    // that is 17.2 + 12.8 and then 12.8.
    if (c == ' ') {
      if (inWord) words.push_back(word);
      word = 0;
      inWord = false;
      continue;
    }
    word += letterWidth(c, bold);
    inWord = true;
  }
  if (inWord) words.push_back(word);
  return words;
}

// Follows the same bold rule as the HTML page: header kinds are bold, BoldBody only on its first
// line, Body and RoomCell never.
bool boldText(CellKind kind, std::size_t line) {
  if (kind == CellKind::BoldBody) return line == 0;
  return kind != CellKind::Body && kind != CellKind::RoomCell;
}

}  // namespace

// Sizes are in twentieths of a point; landscape swaps width and height.
PaperSheet paperSheet(PaperSize paper, bool landscape) {
  // ISO 216: A4 is 210 x 297 mm, A3 297 x 420 mm.
  PaperSheet sheet = paper == PaperSize::A3 ? PaperSheet{16838, 23811} : PaperSheet{11906, 16838};
  if (landscape) std::swap(sheet.width, sheet.height);
  return sheet;
}

PaperTablePlanner::PaperTablePlanner(const ReportTable& table, bool secondBeside)
    : modelWidths_(table.columnWidths), secondBeside_(secondBeside) {
  // Rows count header and body rows together, so cell rows index both.
  rows_ = static_cast<int>(table.headerRows.size() + table.bodyRows.size());
  for (const PlacedCell& placed : placeCells(table)) {
    // Cells placed beyond the table's columns are dropped.
    if (placed.column >= table.columnCount()) continue;
    Cell cell;
    cell.row = placed.row;
    cell.column = placed.column;
    // Spans are clamped to stay inside the table: a rowSpan of 3 on the last row becomes 1, and a
    // span of 0 becomes 1.
    cell.rowSpan = std::clamp(placed.cell->rowSpan, 1, rows_ - placed.row);
    cell.colSpan = std::clamp(placed.cell->colSpan, 1, table.columnCount() - placed.column);
    // Lessons sharing a room stand one under the other with " /" after all but the last.
    const std::vector<std::string>& lines = placed.cell->lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool bold = boldText(placed.cell->kind, i);
      std::string line = lines[i];
      // Matches the " /" separator the HTML page puts between the lines of a shared room; BoldBody
      // lines get none.
      if (placed.cell->kind != CellKind::BoldBody && i + 1 < lines.size()) line += " /";
      std::vector<double> words = wordWidths(line, bold);
      // With secondBeside, the second line of a BoldBody joins the first line's words, so both
      // wrap as one paragraph rather than two.
      if (secondBeside && placed.cell->kind == CellKind::BoldBody && i == 1 && !cell.words.empty())
        cell.words.back().insert(cell.words.back().end(), words.begin(), words.end());
      else
        cell.words.push_back(std::move(words));
    }
    // The space is 10 twentieths wide at 1 pt.
    cell.space = letterWidth(' ', false);
    cells_.push_back(std::move(cell));
  }
  const ColumnGroups groups = columnGroupsOf(table);
  // The label count is cut to the column count; groups lose any label column and any column past
  // the end, and groups left empty are dropped.
  labels_ = std::min(groups.labels, table.columnCount());
  for (const auto& [first, end] : groups.groups) {
    std::vector<int> columns;
    for (int c = std::max(first, labels_); c < std::min(end, table.columnCount()); ++c)
      columns.push_back(c);
    if (!columns.empty()) groups_.push_back(std::move(columns));
  }
}

// minimum holds each column's widest single word and natural its widest text set on one line, both
// in twentieths at pointSize plus padding for both sides.
void PaperTablePlanner::columnWidths(double pointSize, std::vector<double>& minimum,
                                     std::vector<double>& natural) const {
  const double padding = 2 * sheetPaddingX(pointSize) + 2 * pointSize;  // and a little slack
  minimum.assign(modelWidths_.size(), padding);
  natural.assign(modelWidths_.size(), padding);
  // For one cell, least is its widest word and oneLine its widest line with spaces between the
  // words.
  auto needs = [&](const Cell& cell, double& least, double& oneLine) {
    least = oneLine = 0;
    for (const std::vector<double>& words : cell.words) {
      double line = 0;
      for (std::size_t w = 0; w < words.size(); ++w) {
        least = std::max(least, words[w]);
        line += words[w] + (w ? cell.space : 0);
      }
      oneLine = std::max(oneLine, line);
    }
    least = least * pointSize + padding;
    oneLine = oneLine * pointSize + padding;
  };
  for (const Cell& cell : cells_) {
    // Single-column cells set their columns' needs first; spanning cells in the second loop then
    // only widen the spanned columns where these fall short.
    if (cell.colSpan != 1) continue;
    double least = 0, oneLine = 0;
    needs(cell, least, oneLine);
    minimum[cell.column] = std::max(minimum[cell.column], least);
    natural[cell.column] = std::max(natural[cell.column], oneLine);
  }
  for (const Cell& cell : cells_) {
    if (cell.colSpan == 1) continue;
    double least = 0, oneLine = 0;
    needs(cell, least, oneLine);
    widenSpannedColumns(minimum, cell.column, cell.colSpan, least);
    widenSpannedColumns(natural, cell.column, cell.colSpan, oneLine);
  }
  // Natural never falls below minimum, since a spanning cell may have raised only the minimum.
  for (std::size_t c = 0; c < natural.size(); ++c) natural[c] = std::max(natural[c], minimum[c]);
}

std::vector<double> PaperTablePlanner::minimumWidths(double pointSize) const {
  std::vector<double> minimum, natural;
  columnWidths(pointSize, minimum, natural);
  return minimum;
}

// Splits a width among columns. With room to spare, width 1000, naturals 300 and 500 and model
// widths 40 and 120, the 200 left over splits into 50 and 150, giving 350 and 650.
std::vector<int> PaperTablePlanner::share(const std::vector<int>& columns,
                                          const std::vector<double>& minimum,
                                          const std::vector<double>& natural, int width) const {
  double sumMin = 0, sumNatural = 0, sumModel = 0;
  for (const int c : columns) {
    sumMin += minimum[c];
    sumNatural += natural[c];
    // Model widths below 1 count as 1, so every column takes part of the leftover.
    sumModel += std::max(1, modelWidths_[c]);
  }
  std::vector<int> widths;
  for (const int c : columns) {
    double w = 0;
    if (sumNatural <= width)
      // Room to spare: every text on one line, the rest shared as the report's widths are.
      w = natural[c] + (width - sumNatural) * std::max(1, modelWidths_[c]) / sumModel;
    else
      // Each column its longest word and a share of the rest as far as it wants more.
      w = minimum[c] + (sumNatural > sumMin
                            ? (width - sumMin) * (natural[c] - minimum[c]) / (sumNatural - sumMin)
                            : 0);
    // Rounding down keeps the sum from exceeding the width.
    widths.push_back(static_cast<int>(std::floor(w)));
  }
  return widths;
}

// Wraps greedily: each text line starts a new line, and a word stays on the current line if it
// fits after a space. A word wider than the room stands alone on its line, and an empty cell still
// counts as one line.
int PaperTablePlanner::linesOf(const Cell& cell, double width, double pointSize) const {
  const double room = std::max(1.0, width - 2 * sheetPaddingX(pointSize));
  int count = 0;
  for (const std::vector<double>& words : cell.words) {
    int lines = 1;
    double used = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
      const double word = words[w] * pointSize;
      const double withSpace = used > 0 ? used + cell.space * pointSize + word : word;
      if (used > 0 && withSpace > room) {
        ++lines;
        used = word;
      } else {
        used = withSpace;
      }
    }
    count += lines;
  }
  return std::max(1, count);
}

// Columns outside the part keep width 0, so cells lying wholly outside the part are skipped.
int PaperTablePlanner::partHeight(const TablePart& part, double pointSize) const {
  std::vector<double> columnWidth(modelWidths_.size(), 0);
  for (std::size_t i = 0; i < part.columns.size(); ++i)
    columnWidth[part.columns[i]] = part.widths[i];
  const int line = sheetLineHeight(pointSize);
  const int padding = 2 * sheetPaddingY(pointSize) + 20;  // and the border
  // Each row starts at one line plus padding.
  std::vector<int> heights(rows_, line + padding);
  for (const Cell& cell : cells_) {
    double width = 0;
    for (int c = cell.column; c < cell.column + cell.colSpan; ++c) width += columnWidth[c];
    if (width <= 0) continue;
    const int height = linesOf(cell, width, pointSize) * line + padding;
    if (cell.rowSpan == 1) {
      heights[cell.row] = std::max(heights[cell.row], height);
      continue;
    }
    // A spanning cell adds what its rows lack to its last row: rows of 300 and 300 under a cell
    // needing 900 make the second row 600.
    int have = 0;
    for (int r = cell.row; r < cell.row + cell.rowSpan; ++r) have += heights[r];
    if (have < height) heights[cell.row + cell.rowSpan - 1] += height - have;
  }
  return std::accumulate(heights.begin(), heights.end(), 0);
}

// Tries sizes from largest down in steps of 0.5 pt; the 1e-9 lets smallest itself be reached
// despite rounding in the steps.
TablePlan PaperTablePlanner::plan(int width, int height, double largest, double smallest,
                                  bool cut) const {
  std::vector<int> all(modelWidths_.size());
  std::iota(all.begin(), all.end(), 0);
  std::vector<double> minimum, natural;
  auto whole = [&](double size) {
    TablePlan plan;
    plan.pointSize = size;
    plan.secondBeside = secondBeside_;
    plan.parts.push_back({all, share(all, minimum, natural, width)});
    // wordsWhole reports whether every column's longest word fits the width; fits is always true
    // without a page height (height 0 or less).
    plan.wordsWhole = std::accumulate(minimum.begin(), minimum.end(), 0.0) <= width;
    plan.height = partHeight(plan.parts.front(), size);
    plan.fits = height <= 0 || plan.height <= height;
    return plan;
  };
  for (double size = largest; size >= smallest - 1e-9; size -= 0.5) {
    columnWidths(size, minimum, natural);
    // Sizes at which the longest words already overflow the width are skipped.
    if (std::accumulate(minimum.begin(), minimum.end(), 0.0) > width) continue;
    TablePlan plan = whole(size);
    // A table that may be cut runs on over pages as long as it is.
    if (plan.fits || cut) return plan;
  }
  // Without cutting, or with at most one group, nothing can be split, so the table comes whole at
  // the smallest size, overflowing if it must.
  if (!cut || groups_.size() <= 1) {
    columnWidths(smallest, minimum, natural);
    return whole(smallest);
  }
  // Too wide: parts of whole groups beside the label columns, at the size that needs the
  // fewest pages (the larger when two need as many).
  TablePlan best;
  int bestPages = 0;
  for (double size = largest; size >= smallest - 1e-9; size -= 0.5) {
    columnWidths(size, minimum, natural);
    double labels = 0;
    // Label columns, repeated on every part, take their natural width; groups count at their
    // minimum.
    for (int c = 0; c < labels_; ++c) labels += natural[c];
    std::vector<double> groupWidth;
    for (const std::vector<int>& group : groups_) {
      double w = 0;
      for (const int c : group) w += minimum[c];
      groupWidth.push_back(w);
    }
    // Each range [first, last) holds the groups of one part.
    const auto ranges = groupsPerPage(groupWidth, labels, width);
    // A size at which one entity is wider than the paper is too large.
    const bool narrowEnough = std::all_of(ranges.begin(), ranges.end(), [&](const auto& r) {
      double used = labels;
      for (std::size_t g = r.first; g < r.second; ++g) used += groupWidth[g];
      return used <= width;
    });
    if (!narrowEnough) continue;
    TablePlan plan;
    plan.pointSize = size;
    plan.secondBeside = secondBeside_;
    for (const auto& [first, last] : ranges) {
      TablePart part;
      for (int c = 0; c < labels_; ++c) part.columns.push_back(c);
      for (std::size_t g = first; g < last; ++g)
        part.columns.insert(part.columns.end(), groups_[g].begin(), groups_[g].end());
      part.widths = share(part.columns, minimum, natural, width);
      plan.height = std::max(plan.height, partHeight(part, size));
      plan.parts.push_back(std::move(part));
    }
    plan.fits = height <= 0 || plan.height <= height;
    // Pages are parts times the pages per part: a part 2500 high on pages 1000 high takes 3, so 2
    // parts make 6. Without a page height each part counts as one page.
    const int pages = static_cast<int>(plan.parts.size()) *
                      (height > 0 ? std::max(1, (plan.height + height - 1) / height) : 1);
    // Only strictly fewer pages replace the best, so on a tie the larger size, tried first, stays.
    if (best.parts.empty() || pages < bestPages) {
      best = std::move(plan);
      bestPages = pages;
    }
  }
  // When no size keeps every part within the width, the whole table comes at the smallest size.
  if (!best.parts.empty()) return best;
  columnWidths(smallest, minimum, natural);
  return whole(smallest);
}

}  // namespace jadvalon
