// Putting the blocks and tables of a report onto pages.
#include "pages/report_paginator.h"

#include <QString>
#include <algorithm>
#include <numeric>
#include <optional>

#include "pages/table_geometry.h"
#include "pages/text_flow.h"
#include "pages/text_measure.h"

namespace jadvalon {
namespace {

// Fixed sizes in points for the blocks around the tables; only the table text size is chosen per
// table.
constexpr double kBlockTextSize = 9;     // approval block and signatures
constexpr double kHeadingTextSize = 14;  // the heading above all tables
constexpr double kFooterTextSize = 8;
// Table sizes are tried from kLargestTextSize down to the smallest allowed in half-point steps.
constexpr double kSizeStep = 0.5;

// Lines of text relative to the top-left corner of the block.
struct TextBlock {
  std::vector<PageText> texts;
  // The y at which the block's next line starts: the summed line heights plus any gaps added
  // between them.
  double height = 0;
};

enum class Align { Left, Centre, Right };

// Wraps the text to `width` and shifts each line by its alignment: a 120-point line in a 200-point
// width starts at 0, 40 or 80. Each baseline sits one ascent below the block's current height,
// which then grows by one line height.
void addParagraph(TextBlock& block, const QString& text, bool bold, double size, double width,
                  Align align, TextMeasure& measure) {
  Paragraph paragraph;
  appendWords(paragraph, text, bold, false, measure);
  for (const FlowLine& line : wrapParagraph(paragraph, width, size, measure)) {
    const double left = align == Align::Left     ? 0
                        : align == Align::Centre ? (width - line.width) / 2
                                                 : width - line.width;
    for (const LinePiece& piece : line.pieces)
      block.texts.push_back({QPointF(left + piece.x, block.height + measure.ascent(size)),
                             piece.text, size, piece.bold});
    block.height += measure.lineHeight(size);
  }
}

QString text(const std::string& utf8) { return QString::fromUtf8(utf8); }

// Where a signature or a name not yet entered goes.
const QString kBlankName = QStringLiteral("________________________");

// The page being filled, or only counted when `pages` is null (trying a size).
struct Composer {
  QSizeF sheet;
  // Null for a trial: positions and page counts move, but nothing is stored.
  std::vector<LaidOutPage>* pages = nullptr;
  double left = kPageMargin;
  double top = kPageMargin;
  double width = 0;
  double bottom = 0;
  double y = 0;
  int pageCount = 0;

  Composer(QSizeF size, std::vector<LaidOutPage>* target, double footerHeight)
      : sheet(size), pages(target) {
    width = sheet.width() - 2 * kPageMargin;
    // The lowest y the content may reach; the footer band sits below it, e.g. on A4 portrait
    // 841.89 − 28.35 − footerHeight.
    bottom = sheet.height() - kPageMargin - footerHeight;
  }
  // The same position, counting only.
  Composer trial() const {
    // The copy keeps the current y, so a trial counts from how full the real page already is;
    // pageCount restarts at 0 to count only the pages the trial opens.
    Composer copy = *this;
    copy.pages = nullptr;
    copy.pageCount = 0;
    return copy;
  }
  void newPage() {
    ++pageCount;
    y = top;
    if (pages) pages->push_back(LaidOutPage{sheet, {}, {}, {}});
  }
  // True while nothing has been placed on the page yet.
  bool atTop() const { return y <= top; }
  double room() const { return bottom - y; }
  // The block's relative baselines are offset by the left margin and the current y; y advances
  // even when only counting, which is what a trial measures.
  void place(const TextBlock& block, double gapAfter = 0) {
    if (pages)
      for (PageText piece : block.texts) {
        piece.baseline += QPointF(left, y);
        pages->back().texts.push_back(std::move(piece));
      }
    y += block.height + gapAfter;
  }
};

struct SizeChoice {
  const TableGeometry* geometry = nullptr;
  double pointSize = 0;
  // How many tiles across beyond the fewest that planTiles gives at this size.
  int extraTiles = 0;
};

// Sizes tried when a table needs several pages, and how many more pages across than the
// fewest: wider columns wrap less, so more days may go onto each page.
constexpr double kSplitSizes[] = {9, 8, 7};
constexpr int kMostExtraTiles = 3;

class Layout {
 public:
  Layout(const Report& report, TextMeasure& measure) : report_(report), measure_(measure) {}

  // Order matters: the first page opens before anything is placed, and footers come last because
  // they need the final page count.
  PagedReport run(PaperSize paper, bool landscape) {
    PagedReport paged;
    paged.landscape = landscape;
    // The footer's line plus 6 points is kept free at the foot of every page.
    const double footerHeight = measure_.lineHeight(kFooterTextSize) + 6;
    Composer page(paperSizePoints(paper, landscape), &paged.pages, footerHeight);
    page.newPage();
    if (!report_.heading.empty()) {
      TextBlock heading;
      addParagraph(heading, text(report_.heading), true, kHeadingTextSize, page.width,
                   Align::Centre, measure_);
      page.place(heading, 8);
    }
    if (report_.approvalAtTop) page.place(approvalBlock(page.width), 6);
    const bool separate = report_.layout == ReportLayout::ClassesSeparate ||
                          report_.layout == ReportLayout::TeachersSeparate ||
                          report_.layout == ReportLayout::RoomsSeparate;
    // Built once before the tables so its height can be reserved below the last table.
    const TextBlock signatures = signatureBlock(page.width);
    for (std::size_t i = 0; i < report_.tables.size(); ++i) {
      const ReportTable& table = report_.tables[i];
      if (separate && i > 0) page.newPage();
      if (table.preamble == TablePreamble::Approval) page.place(approvalBlock(page.width), 6);
      // Only the last table reserves the signatures' height, so it is fitted on a page together
      // with them.
      const double tail = i + 1 == report_.tables.size() ? signatures.height : 0;
      const TableGeometry below(table, TableGeometry::SecondText::Below, measure_);
      std::optional<TableGeometry> beside;
      if (TableGeometry::hasSecondTexts(table))
        beside.emplace(table, TableGeometry::SecondText::Beside, measure_);
      // The lowest text size allowed depends on whether each table has a page of its own.
      const double smallest = separate ? ReportPaginator::kSmallestTextSize
                                       : ReportPaginator::kSmallestCombinedTextSize;
      const SizeChoice choice =
          chooseSize(page, table, below, beside ? &*beside : nullptr, smallest, tail);
      placeTable(page, *choice.geometry, choice.pointSize, text(table.caption), choice.extraTiles);
      // The smallest size used across all tables; 0 means none yet. layout(setup) compares
      // orientations by it.
      paged.smallestPointSize = paged.smallestPointSize == 0
                                    ? choice.pointSize
                                    : std::min(paged.smallestPointSize, choice.pointSize);
    }
    if (report_.signatures) {
      // Signatures move to a new page only when they do not fit and the page already holds
      // something; on an empty page they are placed even if taller than the room.
      if (signatures.height > page.room() && !page.atTop()) page.newPage();
      page.place(signatures);
    }
    addFooters(paged, page);
    return paged;
  }

 private:
  TextBlock approvalBlock(double width) const {
    TextBlock block;
    const ApprovalBlock& a = report_.approval;
    // The block takes 45% of the width, its lines right-aligned within it, and is then moved
    // against the right margin.
    const double blockWidth = width * 0.45;
    addParagraph(block, text(a.heading), true, kBlockTextSize, blockWidth, Align::Right, measure_);
    addParagraph(block, text(a.institution + a.directorOf), false, kBlockTextSize, blockWidth,
                 Align::Right, measure_);
    addParagraph(block,
                 text(a.directorLabel) + QLatin1Char(' ') +
                     (a.director.empty() ? kBlankName : text(a.director)),
                 false, kBlockTextSize, blockWidth, Align::Right, measure_);
    if (!a.dateAndSeal.empty()) {
      // 3 points of space before the date and seal line.
      block.height += 3;
      addParagraph(block, text(a.dateAndSeal), false, kBlockTextSize, blockWidth, Align::Right,
                   measure_);
    }
    for (PageText& piece : block.texts) piece.baseline.rx() += width - blockWidth;
    return block;
  }

  TextBlock signatureBlock(double width) const {
    TextBlock block;
    if (!report_.signatures) return block;
    // 12 points of space above the first signature line, then 4 after each.
    block.height = 12;
    for (const SignatureLine& line : report_.signatureLines) {
      addParagraph(block,
                   text(line.label) + QStringLiteral("   __________   ") +
                       (line.name.empty() ? kBlankName : text(line.name)),
                   false, kBlockTextSize, width, Align::Left, measure_);
      block.height += 4;
    }
    return block;
  }

  TextBlock captionBlock(const QString& caption, double pointSize, double width) const {
    TextBlock block;
    // Captions are 2 points larger than their table's text and keep 3 points below them.
    addParagraph(block, caption, true, pointSize + 2, width, Align::Centre, measure_);
    block.height += 3;
    return block;
  }

  SizeChoice chooseSize(const Composer& page, const ReportTable& table, const TableGeometry& below,
                        const TableGeometry* beside, double smallest, double tail) const {
    const QString caption = text(table.caption);
    std::vector<const TableGeometry*> geometries{&below};
    if (beside) geometries.push_back(beside);
    // The first choice is a table that fits on the current page in one tile. Every size of the
    // below layout is tried before the beside layout, so beside is used only when below fits at no
    // size.
    for (const TableGeometry* geometry : geometries)
      for (double size = ReportPaginator::kLargestTextSize; size >= smallest; size -= kSizeStep) {
        const auto tiles = geometry->planTiles(size, page.width);
        if (tiles.size() != 1) continue;
        const auto heights = geometry->rowHeights(tiles.front(), size);
        // The whole table's height at this size: caption plus every header and body row.
        const double height = captionBlock(caption, size, page.width).height +
                              std::accumulate(heights.begin(), heights.end(), 0.0);
        // The first size that fits is the largest one, with no extra tiles.
        if (height + tail <= page.room()) return {geometry, size};
      }
    // Nothing fits one page: the size that needs the fewest pages, the larger of equals. The
    // second texts stay under the first: beside them in narrow columns they read as one text.
    SizeChoice best;
    int bestPages = 0;
    for (const double size : kSplitSizes) {
      if (size < smallest) continue;
      const std::size_t fewest = below.planTiles(size, page.width).size();
      for (int extra = 0; extra <= kMostExtraTiles; ++extra) {
        // When asking for extra tiles yields no more tiles than the fewest, the larger extras are
        // not tried for this size.
        if (extra > 0 && below.planTiles(size, page.width, extra).size() == fewest) break;
        Composer trial = page.trial();
        placeTable(trial, below, size, caption, extra);
        // Pages the trial opened, plus one more when the signatures would not fit in the room left
        // after the table.
        const int pages = trial.pageCount + (tail > trial.room() ? 1 : 0);
        // Only a strictly smaller count replaces the best, so among equals the earlier try wins:
        // the larger size, then fewer extra tiles.
        if (!best.geometry || pages < bestPages) {
          best = {&below, size, extra};
          bestPages = pages;
        }
      }
    }
    return best;
  }

  void placeTable(Composer& page, const TableGeometry& geometry, double size,
                  const QString& caption, int extraTiles = 0) const {
    // Each tile is a share of the columns, laid out on pages of its own.
    const auto tiles = geometry.planTiles(size, page.width, extraTiles);
    const TextBlock captionLines = captionBlock(caption, size, page.width);
    const int headerRows = geometry.headerRowCount();
    for (std::size_t t = 0; t < tiles.size(); ++t) {
      const TableGeometry::Tile& tile = tiles[t];
      if (t > 0) page.newPage();
      const std::vector<double> heights = geometry.rowHeights(tile, size);
      const double headerHeight =
          std::accumulate(heights.begin(), heights.begin() + headerRows, 0.0);
      const double tileWidth = std::accumulate(tile.widths.begin(), tile.widths.end(), 0.0);
      // A tile narrower than the page is centred; a wider one starts at the left margin.
      const double indent = std::max(0.0, (page.width - tileWidth) / 2);
      auto rowsHeight = [&](int first, int last) {
        return std::accumulate(heights.begin() + first, heights.begin() + last, 0.0);
      };
      // A caption and header with no row under them would be left alone at the page's foot.
      const auto& blocks = geometry.blocks();
      const double firstBlock = blocks.empty() ? 0 : rowsHeight(blocks[0].first, blocks[0].second);
      // When the caption, header and first block of rows do not fit in the room left, the tile
      // starts on a new page, unless the page is still empty.
      if (!page.atTop() && captionLines.height + headerHeight + firstBlock > page.room())
        page.newPage();

      std::vector<int> rows;
      double sectionTop = 0;
      int bodyRows = 0;
      // Opens a section: the caption and header rows 0..headerRows−1 repeat at the top of every
      // page the tile runs onto.
      auto start = [&] {
        page.place(captionLines);
        sectionTop = page.y;
        rows.resize(headerRows);
        std::iota(rows.begin(), rows.end(), 0);
        page.y += headerHeight;
        bodyRows = 0;
      };
      // Draws the rows collected since the section opened, only when pages are really being
      // filled.
      auto flush = [&] {
        if (page.pages)
          geometry.draw(page.pages->back(), tile, rows, heights,
                        QPointF(page.left + indent, sectionTop), size);
      };
      auto addRow = [&](int r) {
        // A row moves to a new page only when the section already has a body row, so every section
        // gets at least one even if it overflows.
        if (bodyRows > 0 && heights[r] > page.room()) {
          flush();
          page.newPage();
          start();
        }
        rows.push_back(r);
        page.y += heights[r];
        ++bodyRows;
      };
      start();
      for (const auto& [first, last] : blocks) {
        const double height = rowsHeight(first, last);
        // A block (rows first to last, end excluded) that does not fit starts a new page whole,
        // unless the section has no body row yet.
        if (bodyRows > 0 && height > page.room()) {
          flush();
          page.newPage();
          start();
        }
        // A day too long for a whole page is the one thing cut between its rows.
        for (int r = first; r < last; ++r) addRow(r);
      }
      // The last section of the tile has not been drawn yet.
      flush();
    }
  }

  void addFooters(PagedReport& paged, const Composer& page) const {
    QStringList details;
    // Institution and title each join the details when not empty; the academic year goes after the
    // last of them, or stands alone.
    for (const std::string* part : {&report_.institution, &report_.title})
      if (!part->empty()) details << text(*part);
    if (!report_.academicYear.empty()) {
      if (details.isEmpty())
        details << text(report_.academicYear);
      else
        details.last() += QLatin1Char(' ') + text(report_.academicYear);
    }
    if (!report_.validFrom.empty()) details << text(report_.validFrom);
    const QString left = details.join(QStringLiteral("  \u00b7  "));
    const int count = static_cast<int>(paged.pages.size());
    // The footer baseline sits on the bottom margin, inside the band the composer kept free.
    const double baseline = page.sheet.height() - kPageMargin;
    for (int i = 0; i < count; ++i) {
      // A text without the number's place would print the same words on every page.
      QString number = text(report_.pageNumberFormat);
      // A format without a place for the number is replaced by the default, which reads "3 / 7" on
      // page 3 of 7.
      if (!number.contains(QLatin1String("%1"))) number = QStringLiteral("%1 / %2");
      number.replace(QLatin1String("%1"), QString::number(i + 1))
          .replace(QLatin1String("%2"), QString::number(count));
      const double numberWidth = measure_.width(number, false, kFooterTextSize);
      LaidOutPage& target = paged.pages[i];
      // The number is measured so it ends at the right margin.
      target.texts.push_back({QPointF(page.left + page.width - numberWidth, baseline), number,
                              kFooterTextSize, false});
      if (!left.isEmpty())
        target.texts.push_back({QPointF(page.left, baseline), left, kFooterTextSize, false});
      // The rule runs across the full width, one footer line height above the baseline.
      target.rules.push_back(
          {QPointF(page.left, baseline - measure_.lineHeight(kFooterTextSize)),
           QPointF(page.left + page.width, baseline - measure_.lineHeight(kFooterTextSize))});
    }
  }

  const Report& report_;
  TextMeasure& measure_;
};

}  // namespace

PagedReport ReportPaginator::layout(PaperSize paper, bool landscape) const {
  // A new Layout for each call, so no state passes between layouts.
  return Layout(report_, measure_).run(paper, landscape);
}

PagedReport ReportPaginator::layout(const PageSetup& setup) const {
  // A fixed orientation is laid out once.
  if (setup.orientation != PaperOrientation::Automatic)
    return layout(setup.paper, setup.orientation == PaperOrientation::Landscape);
  // Automatic lays the report out both ways in full and keeps one.
  PagedReport portrait = layout(setup.paper, false);
  PagedReport landscape = layout(setup.paper, true);
  // Fewer sheets first, then the larger text; portrait when both are alike.
  if (landscape.pages.size() < portrait.pages.size() ||
      (landscape.pages.size() == portrait.pages.size() &&
       landscape.smallestPointSize > portrait.smallestPointSize))
    return landscape;
  return portrait;
}

}  // namespace jadvalon
