// Choosing the reader for a file's bytes.
#include "import/workbook_reader.h"

#include <algorithm>
#include <cctype>

#include "import/csv_reader.h"
#include "import/ods_reader.h"
#include "import/xlsx_reader.h"
#include "import/zip_archive.h"
#include "storage/file_bytes.h"
#include "storage/utf8_path.h"

namespace jadvalon {
namespace {

// The extension keeps its dot and is lowercased, so "Lists.CSV" gives ".csv". A name without a dot
// gives empty text.
std::string lowerExtension(const std::string& fileName) {
  const auto dot = fileName.find_last_of('.');
  if (dot == std::string::npos) return {};
  std::string extension = fileName.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// The directory and the last extension are removed. A dot at position 0 is kept, so ".csv" stays
// ".csv" while "classes.csv" gives "classes".
std::string stem(const std::string& fileName) {
  const auto slash = fileName.find_last_of("/\\");
  std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

WorkbookRead readWorkbook(std::string_view bytes, const std::string& fileName) {
  WorkbookRead result;
  // Content decides before the name: a zip is never read as CSV, whatever its file name says.
  if (looksLikeZip(bytes)) {
    const ZipArchive archive(bytes);
    if (!archive.isOpen()) {
      result.problem = WorkbookProblem::Damaged;
      return result;
    }
    // XLSX is checked before ODS. The first reader that recognises the archive reads it.
    if (XlsxReader::recognises(archive)) return XlsxReader(archive).read();
    if (OdsReader::recognises(archive)) return OdsReader(archive).read();
    // A zip of something else: a Word document, a folder packed by hand.
    result.problem = WorkbookProblem::NotAWorkbook;
    return result;
  }
  const std::string extension = lowerExtension(fileName);
  // A file that is not a zip is read as CSV only with a .csv or .txt extension, and its sheet is
  // named after the stem.
  if (extension == ".csv" || extension == ".txt") return CsvReader(bytes, stem(fileName)).read();
  result.problem = WorkbookProblem::NotAWorkbook;
  return result;
}

WorkbookRead readWorkbookFile(const std::filesystem::path& path) {
  const FileBytes file = readFileBytes(path);
  // When the file cannot be read, the system's reason is passed on in `detail`.
  if (!file.bytes) {
    WorkbookRead result;
    result.problem = WorkbookProblem::Unreadable;
    result.detail = file.error;
    return result;
  }
  // Only the file's name part is passed, converted to UTF-8, to pick the reader and name a CSV
  // sheet.
  return readWorkbook(*file.bytes, utf8FromPath(path.filename()));
}

}  // namespace jadvalon
