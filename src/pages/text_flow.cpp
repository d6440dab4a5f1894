// Cutting texts into words and words into lines.
#include "pages/text_flow.h"

#include <algorithm>

#include "pages/text_measure.h"

namespace jadvalon {
namespace {

// The space is measured per weight at 1 pt, and the gap before a word takes that word's weight;
// breakLines, oneLineWidth and wrapParagraph all go through here, so their widths agree.
double spaceWidth(bool bold, const TextMeasure& measure) { return measure.unitSpace(bold); }

// Walks the paragraph's line breaks: calls `onLine(first, last, unitWidth)` for each line of
// words [first, last).
template <typename OnLine>
void breakLines(const Paragraph& paragraph, double maxUnitWidth, TextMeasure& measure,
                OnLine onLine) {
  // Greedy breaking: a word joins the line unless gap plus word would pass the limit. The first
  // word of a line is always taken (i > first), so a word wider than the limit stands alone.
  // Example with limit 7, space 0.3, words 3 and 4: 3 + 0.3 + 4 = 7.3 > 7, so there are two lines
  // of widths 3 and 4.
  std::size_t first = 0;
  double width = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    const FlowWord& word = paragraph[i];
    const double gap = i > first && word.spaceBefore ? spaceWidth(word.bold, measure) : 0;
    if (i > first && width + gap + word.unitWidth > maxUnitWidth) {
      onLine(first, i, width);
      first = i;
      // The new line starts without the gap, since the space falls at the break.
      width = word.unitWidth;
      continue;
    }
    width += gap + word.unitWidth;
  }
  // Reports the last line; an empty paragraph reports none, so countLines gives 0 for it.
  if (first < paragraph.size()) onLine(first, paragraph.size(), width);
}

}  // namespace

void appendWords(Paragraph& paragraph, const QString& text, bool bold, bool spaceBefore,
                 TextMeasure& measure) {
  // `space` tells whether the next word follows a space; runs of whitespace collapse, since
  // flush(true) with no word pending only sets it. Example "A/B C": "A/" is cut at the slash, "B"
  // follows it with no space, and "C" follows with one.
  bool space = spaceBefore;
  QString word;
  auto flush = [&](bool nextHasSpace) {
    if (!word.isEmpty()) {
      paragraph.push_back({word, bold, space, measure.unitWidth(word, bold)});
      word.clear();
      space = nextHasSpace;
    } else if (nextHasSpace) {
      space = true;
    }
  };
  for (const QChar c : text) {
    if (c.isSpace()) {
      flush(true);
      continue;
    }
    word += c;
    // Two lessons of a fortnight are written "A/B": the line may break after the slash.
    if (c == QLatin1Char('/')) flush(false);
  }
  // Pushes the last word; the argument no longer matters here.
  flush(false);
}

// The narrowest unit width that keeps every word whole; 0 for an empty paragraph.
double longestWordWidth(const Paragraph& paragraph) {
  double widest = 0;
  for (const FlowWord& word : paragraph) widest = std::max(widest, word.unitWidth);
  return widest;
}

// Sums as breakLines does with no limit, skipping the gap before the first word, so it equals the
// width of the paragraph as one line.
double oneLineWidth(const Paragraph& paragraph, TextMeasure& measure) {
  double width = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    if (i > 0 && paragraph[i].spaceBefore) width += spaceWidth(paragraph[i].bold, measure);
    width += paragraph[i].unitWidth;
  }
  return width;
}

// Words are kept in 1 pt units, so the limit is divided by the size: 90 pt at 9 pt allows 10
// units.
std::vector<FlowLine> wrapParagraph(const Paragraph& paragraph, double maxWidth, double pointSize,
                                    TextMeasure& measure) {
  std::vector<FlowLine> lines;
  breakLines(paragraph, maxWidth / pointSize, measure,
             [&](std::size_t first, std::size_t last, double unitWidth) {
               FlowLine line;
               line.width = unitWidth * pointSize;
               double x = 0;
               for (std::size_t i = first; i < last; ++i) {
                 const FlowWord& word = paragraph[i];
                 const bool gap = i > first && word.spaceBefore;
                 if (gap) x += spaceWidth(word.bold, measure) * pointSize;
                 // Words of one weight in a row make one piece, drawn as one text.
                 if (!line.pieces.empty() && line.pieces.back().bold == word.bold) {
                   if (gap) line.pieces.back().text += QLatin1Char(' ');
                   line.pieces.back().text += word.text;
                 } else {
                   // A change of weight starts a new piece at x, the gap already counted.
                   line.pieces.push_back({word.text, word.bold, x});
                 }
                 x += word.unitWidth * pointSize;
               }
               lines.push_back(std::move(line));
             });
  return lines;
}

// Breaks exactly as wrapParagraph does without building lines, so heights counted with it match
// the lines drawn.
int countLines(const Paragraph& paragraph, double maxWidth, double pointSize,
               TextMeasure& measure) {
  int count = 0;
  breakLines(paragraph, maxWidth / pointSize, measure,
             [&](std::size_t, std::size_t, double) { ++count; });
  return count;
}

}  // namespace jadvalon
