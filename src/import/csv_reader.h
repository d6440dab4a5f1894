// Reads comma- or semicolon-separated text (RFC 4180: quoted fields with doubled quotes, with
// separators and line breaks inside them) as one sheet. Spreadsheet programs set to a language
// that writes a decimal comma separate fields with ';', others with ',': the first line decides.
#pragma once

#include <string>
#include <string_view>

#include "import/workbook.h"

namespace jadvalon {

class CsvReader {
 public:
  // `sheetName` names the one sheet (the file's name without its extension).
  CsvReader(std::string_view bytes, std::string sheetName)
      : bytes_(bytes), sheetName_(std::move(sheetName)) {}
  // Not a workbook when the bytes are not text (a NUL byte: a binary file).
  WorkbookRead read();

  // The separator of the text: ';', ',' or a tab, whichever the first line (outside quotes)
  // holds most of; ',' when it holds none.
  static char detectSeparator(std::string_view text);

 private:
  std::string_view bytes_;
  std::string sheetName_;
};

}  // namespace jadvalon
