// What an import starts from: the sheets of the chosen files, read with a clear message for a
// file that is not a workbook or is damaged; and the languages whose headers the sheets may use.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "i18n/language_table.h"
#include "import/sheet_columns.h"
#include "import/workbook.h"

namespace jadvalon {

struct ImportSources {
  std::vector<WorkbookSheet> sheets;
  std::vector<std::string> errors;  // one per file that gave no sheets: "name: reason"
};

// Reads every file; the messages are lines of `texts`.
ImportSources readImportSources(const std::vector<std::filesystem::path>& files,
                                const LanguageTable& texts);

// Why a file gave no workbook, in the language of `texts`.
std::string workbookProblemText(const WorkbookRead& read, const LanguageTable& texts);

// The four interface languages from the folder of the language files; those that cannot be
// read are left out.
class ImportLanguages {
 public:
  explicit ImportLanguages(const std::filesystem::path& languageFolder);
  ImportLanguages(const ImportLanguages&) = delete;
  ImportLanguages& operator=(const ImportLanguages&) = delete;
  bool empty() const { return loaded_.empty(); }
  HeaderVocabulary vocabulary() const { return HeaderVocabulary(loaded_); }

 private:
  std::array<LanguageTable, 4> tables_;
  std::vector<const LanguageTable*> loaded_;
};

}  // namespace jadvalon
