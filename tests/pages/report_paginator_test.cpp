// The page layout: one page per entity at a readable size, days kept whole, wide tables cut
// between entities with the label columns repeated, words never broken, the paper turned when
// that saves pages, and the details every page carries.
#include "pages/report_paginator.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <set>

#include "pages/report_tables.h"
#include "pages/text_measure.h"

namespace jadvalon {
namespace {

using testing::TableShape;

struct Pages : ::testing::Test {
  PagedReport layout(const Report& report, PageSetup setup = {}) {
    return ReportPaginator(report, measure).layout(setup);
  }
  // The fonts need the application before anything measures.
  bool application = (testing::ensureGuiApplication(), true);
  TextMeasure measure;
};

std::vector<ReportTable> separateTables(int count, const TableShape& shape) {
  std::vector<ReportTable> tables;
  for (int n = 1; n <= count; ++n) {
    tables.push_back(testing::dayDownTable("Class" + std::to_string(n) + " timetable", shape));
    tables.back().preamble = TablePreamble::Approval;
  }
  return tables;
}

bool pageHolds(const LaidOutPage& page, const QString& text) {
  for (const PageText& piece : page.texts)
    if (piece.text.contains(text)) return true;
  return false;
}

// Every text lies on the sheet inside the margins and has at least the size.
void expectReadableAndOnTheSheet(const PagedReport& paged, double smallest, TextMeasure& measure) {
  for (std::size_t n = 0; n < paged.pages.size(); ++n) {
    const LaidOutPage& page = paged.pages[n];
    for (const PageText& piece : page.texts) {
      EXPECT_GE(piece.pointSize, smallest) << piece.text.toStdString() << " page " << n + 1;
      const double right =
          piece.baseline.x() + measure.width(piece.text, piece.bold, piece.pointSize);
      EXPECT_GE(piece.baseline.x(), kPageMargin - 0.01) << piece.text.toStdString();
      EXPECT_LE(right, page.size.width() - kPageMargin + 0.01) << piece.text.toStdString();
      EXPECT_LE(piece.baseline.y(), page.size.height() - kPageMargin + 0.01);
    }
  }
}

TEST_F(Pages, EachTableOfTheSeparateLayoutGetsOnePageAtEightPointsOrMore) {
  // Six days of seven periods with teacher and room: the timetable of a real class.
  Report report =
      testing::reportOf(ReportLayout::ClassesSeparate, separateTables(3, TableShape{1, 6, 7, 1}));
  report.signatures = true;
  report.signatureLines = {{"Deputy", ""}, {"Psychologist", "Karimova N."}};
  const PagedReport paged = layout(report);
  ASSERT_EQ(paged.pages.size(), 3u);
  EXPECT_GE(paged.smallestPointSize, ReportPaginator::kSmallestTextSize);
  expectReadableAndOnTheSheet(paged, ReportPaginator::kSmallestTextSize, measure);
  for (int n = 1; n <= 3; ++n) {
    for (int other = 1; other <= 3; ++other)
      EXPECT_EQ(pageHolds(paged.pages[n - 1], QStringLiteral("Class%1 ").arg(other)), other == n);
    EXPECT_TRUE(pageHolds(paged.pages[n - 1], QStringLiteral("Page %1 of 3").arg(n)));
    EXPECT_TRUE(pageHolds(paged.pages[n - 1], QStringLiteral("Dars jadvali 2026-2027")));
  }
  // The signatures close the last page.
  EXPECT_TRUE(pageHolds(paged.pages[2], QStringLiteral("Karimova N.")));
  EXPECT_FALSE(pageHolds(paged.pages[1], QStringLiteral("Karimova N.")));
}

TEST_F(Pages, ADayIsNeverCutFromItsLabel) {
  // Too tall for one page even at the smallest size: it must go over several.
  const Report report =
      testing::reportOf(ReportLayout::ClassesSeparate, separateTables(1, TableShape{1, 6, 8, 4}));
  const PagedReport paged = layout(report);
  ASSERT_GT(paged.pages.size(), 1u);
  std::map<int, int> pageOfDay;
  for (std::size_t n = 0; n < paged.pages.size(); ++n) {
    std::set<int> labels;
    std::set<int> cells;
    static const QRegularExpression dayLabel(QStringLiteral("^Day(\\d)$"));
    static const QRegularExpression cellText(QStringLiteral("^[SR](\\d)\\.\\d"));
    for (const PageText& piece : paged.pages[n].texts) {
      if (const auto m = dayLabel.match(piece.text); m.hasMatch())
        labels.insert(m.captured(1).toInt());
      if (const auto m = cellText.match(piece.text); m.hasMatch())
        cells.insert(m.captured(1).toInt());
    }
    // Every lesson on the page is under its day's label on the same page ...
    for (const int day : cells)
      EXPECT_TRUE(labels.count(day)) << "day " << day << " page " << n + 1;
    // ... and a day's label stands on one page only.
    for (const int day : labels) {
      EXPECT_FALSE(pageOfDay.count(day)) << "day " << day << " on two pages";
      pageOfDay[day] = static_cast<int>(n);
    }
  }
  EXPECT_EQ(pageOfDay.size(), 6u);
  expectReadableAndOnTheSheet(paged, ReportPaginator::kSmallestTextSize, measure);
}

TEST_F(Pages, AWideCombinedTableIsCutBetweenEntitiesWithTheLabelColumnsOnEveryPage) {
  const Report report = testing::reportOf(ReportLayout::ClassesCombined,
                                          {testing::dayDownTable("All", TableShape{30, 6, 7, 1})});
  const PagedReport paged = layout(report, {PaperSize::A3, PaperOrientation::Landscape});
  ASSERT_GT(paged.pages.size(), 1u);
  EXPECT_TRUE(paged.landscape);
  expectReadableAndOnTheSheet(paged, ReportPaginator::kSmallestCombinedTextSize, measure);
  std::set<int> entitiesSeen;
  for (const LaidOutPage& page : paged.pages) {
    EXPECT_TRUE(pageHolds(page, QStringLiteral("Kun")));
    EXPECT_TRUE(pageHolds(page, QStringLiteral("Dars")));
    int entitiesHere = 0;
    for (const PageText& piece : page.texts) {
      if (!piece.text.startsWith(QStringLiteral("Entity"))) continue;
      entitiesSeen.insert(piece.text.mid(6).toInt());
      ++entitiesHere;
    }
    EXPECT_GT(entitiesHere, 1);
    // Words are whole: a line holds only words of the report, never a piece of one.
    for (const PageText& piece : page.texts)
      for (const QString& word : piece.text.split(QLatin1Char(' '))) {
        static const QRegularExpression known(QStringLiteral(
            "^(Kun|Dars|Entity\\d+|Fan/O'qituvchi|Fan/"
            "|O'qituvchi|Xona|Day\\d|\\d+|S\\d\\.\\d|R\\d\\.\\d|"
            "Teacher\\d+|Longname|Room\\d+|All|Page|of|25-maktab|\\x{b7}|Dars|jadvali|"
            "2026-2027|)$"));
        EXPECT_TRUE(known.match(word).hasMatch()) << word.toStdString();
      }
  }
  EXPECT_EQ(entitiesSeen.size(), 30u);
}

TEST_F(Pages, APageOfAWideTableLeavesOutThePeriodsNoneOfItsEntitiesHas) {
  // Period 7 belongs to the second half of the entities only, as the afternoon shift's does.
  ReportTable table = testing::dayDownTable("All", TableShape{30, 2, 7, 1});
  for (ReportRow& row : table.bodyRows) {
    if (row.cells[row.cells[0].kind == CellKind::DaySpan ? 1 : 0].lines[0] != "7") continue;
    const std::size_t labels = row.cells.size() - 2 * 30;
    for (std::size_t c = labels; c < labels + 2 * 15; ++c)
      for (std::string& line : row.cells[c].lines) line.clear();
  }
  const PagedReport paged = layout(testing::reportOf(ReportLayout::ClassesCombined, {table}),
                                   {PaperSize::A4, PaperOrientation::Landscape});
  int withoutSeventh = 0;
  for (const LaidOutPage& page : paged.pages) {
    bool first = false, second = false, seventh = false;
    for (const PageText& piece : page.texts) {
      first = first || piece.text == QStringLiteral("Entity1");
      second = second || piece.text == QStringLiteral("Entity30");
      // The period label, left of the classes (the footer's page count stands at the right).
      seventh = seventh || (piece.text == QStringLiteral("7") && piece.baseline.x() < 120);
    }
    EXPECT_TRUE(pageHolds(page, QStringLiteral("S1.1")) || pageHolds(page, QStringLiteral("S2.1")));
    if (second) {
      EXPECT_TRUE(seventh);
    }
    if (first) {
      EXPECT_FALSE(seventh);
      ++withoutSeventh;
    }
  }
  EXPECT_GT(withoutSeventh, 0);
  expectReadableAndOnTheSheet(paged, ReportPaginator::kSmallestCombinedTextSize, measure);
}

struct OrientationCase {
  const char* name;
  ReportLayout layout;
  TableShape shape;
  bool landscape;
};

class AutomaticOrientation : public Pages, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(AutomaticOrientation, TakesTheWayRoundThatNeedsFewerPages) {
  const OrientationCase& c = GetParam();
  const Report report = testing::reportOf(c.layout, {testing::dayDownTable("T", c.shape)});
  const PagedReport automatic = layout(report);
  EXPECT_EQ(automatic.landscape, c.landscape) << c.name;
  const PagedReport other = layout(
      report,
      {PaperSize::A4, c.landscape ? PaperOrientation::Portrait : PaperOrientation::Landscape});
  EXPECT_LE(automatic.pages.size(), other.pages.size()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, AutomaticOrientation,
    ::testing::Values(
        OrientationCase{"one class", ReportLayout::ClassesSeparate, {1, 6, 7, 1}, false},
        OrientationCase{
            "six classes side by side", ReportLayout::ClassesCombined, {6, 2, 3, 1}, true}));

TEST_F(Pages, AReportWithoutTablesIsOnePageWithItsFrame) {
  Report report = testing::reportOf(ReportLayout::ClassesSeparate, {});
  report.heading = "Teachers";
  const PagedReport paged = layout(report);
  ASSERT_EQ(paged.pages.size(), 1u);
  EXPECT_TRUE(pageHolds(paged.pages[0], QStringLiteral("Teachers")));
  EXPECT_TRUE(pageHolds(paged.pages[0], QStringLiteral("Page 1 of 1")));
}

}  // namespace
}  // namespace jadvalon
