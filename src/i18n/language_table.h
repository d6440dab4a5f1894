// The 800 user-interface texts of the current language, each cited by its 1-based line number,
// with the English texts that stand in for the lines the language leaves empty.
#pragma once

#include <array>
#include <string>

namespace jadvalon {

class LanguageTable {
 public:
  static constexpr int kLineCount = 800;

  // Text of line n (UTF-8); an empty text for a line outside 1..800. A line the language leaves
  // empty reads the fallback text, unless it is a piece of a joined text (lines::kPieceLines).
  const std::string& line(int n) const;
  void setLine(int n, std::string text);
  void assign(const std::array<std::string, kLineCount>& lines) { lines_ = lines; }
  // The language's own lines, without the fallback.
  const std::array<std::string, kLineCount>& lines() const { return lines_; }

  // The texts that stand in for empty lines: the shipped English ones; all empty for none.
  void setFallback(const std::array<std::string, kLineCount>& lines) { fallback_ = lines; }
  void clearFallback() { fallback_ = {}; }

  // How the language writes the fraction of a number ("4,5" or "4.5"); a comma until a
  // language that writes a point is loaded.
  char decimalSeparator() const { return decimalSeparator_; }
  void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }
  // The separator of language n (1..4): English writes a point, Uzbek and Russian a comma.
  static char decimalSeparatorOf(int language) { return language == 4 ? '.' : ','; }

 private:
  std::array<std::string, kLineCount> lines_;
  std::array<std::string, kLineCount> fallback_;
  char decimalSeparator_ = ',';
};

}  // namespace jadvalon
