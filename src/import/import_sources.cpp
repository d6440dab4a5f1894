// Reading the import files and the header languages.
#include "import/import_sources.h"

#include "i18n/language_files.h"
#include "i18n/lines.h"
#include "import/workbook_reader.h"
#include "storage/utf8_path.h"

namespace jadvalon {

// Damaged, and any value the switch does not list, fall through to the damaged text.
std::string workbookProblemText(const WorkbookRead& read, const LanguageTable& texts) {
  switch (read.problem) {
    case WorkbookProblem::None:
      return {};
    case WorkbookProblem::Unreadable:
      // The detail is added after a colon only when the reader gave one.
      return texts.line(lines::kFileUnreadable) + (read.detail.empty() ? "" : ": " + read.detail);
    case WorkbookProblem::NotAWorkbook:
      return texts.line(lines::kImportNotAWorkbook);
    case WorkbookProblem::Damaged:
      break;
  }
  return texts.line(lines::kImportDamaged);
}

ImportSources readImportSources(const std::vector<std::filesystem::path>& files,
                                const LanguageTable& texts) {
  ImportSources sources;
  // A file that fails adds one error and no sheets; the other files are still read. Sheets keep
  // file order and are moved out of each read.
  for (const std::filesystem::path& file : files) {
    WorkbookRead read = readWorkbookFile(file);
    if (!read.ok()) {
      sources.errors.push_back(utf8FromPath(file.filename()) + ": " +
                               workbookProblemText(read, texts));
      continue;
    }
    for (WorkbookSheet& sheet : read.workbook.sheets) sources.sheets.push_back(std::move(sheet));
  }
  return sources;
}

ImportLanguages::ImportLanguages(const std::filesystem::path& languageFolder) {
  const LanguageFiles files(languageFolder);
  // Languages are numbered 1..4 and stored at n - 1.
  for (int n = 1; n <= 4; ++n) {
    LanguageTable& table = tables_[static_cast<std::size_t>(n - 1)];
    if (!files.load(n, table).ok) continue;
    // Only the language's own words: the English stand-ins are English's to match.
    table.clearFallback();
    // loaded_ points into tables_, which is why copying is deleted: a copy would point into the
    // original's tables.
    loaded_.push_back(&table);
  }
}

}  // namespace jadvalon
