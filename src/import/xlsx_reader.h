// Reads the sheets of an Office Open XML workbook (.xlsx): shared and inline strings, cached
// values of formulas, merged ranges, and which numbers are shown as dates.
#pragma once

#include "import/workbook.h"
#include "import/zip_archive.h"

namespace jadvalon {

class XlsxReader {
 public:
  explicit XlsxReader(const ZipArchive& archive) : archive_(archive) {}
  // True when the archive has the parts of a spreadsheet workbook.
  static bool recognises(const ZipArchive& archive);
  WorkbookRead read();

 private:
  const ZipArchive& archive_;
};

}  // namespace jadvalon
