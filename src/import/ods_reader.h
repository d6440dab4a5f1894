// Reads the sheets of an OpenDocument spreadsheet (.ods): cell texts and values, repeated rows
// and columns (bounded), spanned cells, and date and time cells.
#pragma once

#include "import/workbook.h"
#include "import/zip_archive.h"

namespace jadvalon {

class OdsReader {
 public:
  explicit OdsReader(const ZipArchive& archive) : archive_(archive) {}
  // True when the archive is an OpenDocument spreadsheet.
  static bool recognises(const ZipArchive& archive);
  WorkbookRead read();

 private:
  const ZipArchive& archive_;
};

}  // namespace jadvalon
