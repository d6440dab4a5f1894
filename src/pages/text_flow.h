// Breaking the texts of a cell or a block into lines. A line breaks only at a space or after a
// "/" (between two lessons of a fortnight), never inside a word, so a printed name is always
// whole; a column is made at least as wide as its longest word instead.
#pragma once

#include <QString>
#include <vector>

namespace jadvalon {

class TextMeasure;

struct FlowWord {
  QString text;
  bool bold = false;
  bool spaceBefore = false;  // a space separates it from the word before on the same line
  double unitWidth = 0;      // at 1 pt
};

// One paragraph: its words in order. Paragraphs of a cell start on lines of their own.
using Paragraph = std::vector<FlowWord>;

// A text of one weight cut into words, appended to `paragraph`; `spaceBefore` says whether its
// first word follows the paragraph's last with a space.
void appendWords(Paragraph& paragraph, const QString& text, bool bold, bool spaceBefore,
                 TextMeasure& measure);

// At 1 pt: the widest word, and the whole paragraph on one line.
double longestWordWidth(const Paragraph& paragraph);
double oneLineWidth(const Paragraph& paragraph, TextMeasure& measure);

// A piece of one weight on a line, at its distance from the line's start.
struct LinePiece {
  QString text;
  bool bold = false;
  double x = 0;
};
struct FlowLine {
  std::vector<LinePiece> pieces;
  double width = 0;
};

// The paragraph broken into lines no wider than `maxWidth` at `pointSize`; a word wider than
// that stands alone on its line.
std::vector<FlowLine> wrapParagraph(const Paragraph& paragraph, double maxWidth, double pointSize,
                                    TextMeasure& measure);
// Only the number of lines the paragraph takes.
int countLines(const Paragraph& paragraph, double maxWidth, double pointSize, TextMeasure& measure);

}  // namespace jadvalon
