// A project whose texts are line numbers, the shipped language files for the headers, and sheets
// written as CSV text, for the tests of the import plan.
#pragma once

#include <string>
#include <vector>

#include "i18n/language_files.h"
#include "import/import_apply.h"
#include "import/import_planner.h"
#include "import/import_sources.h"
#include "import/workbook_reader.h"
#include "model/project.h"
#include "model/test_support.h"

namespace jadvalon::testing {

inline std::filesystem::path shippedLanguages() {
  return std::filesystem::path(JADVALON_SOURCE_DATA_DIR) / "sozlash" / "til";
}

struct ImportFixture {
  // The sheets of CSV texts, each named by its file name.
  static std::vector<WorkbookSheet> sheets(
      const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<WorkbookSheet> all;
    for (const auto& [name, text] : files) {
      WorkbookRead read = readWorkbook(text, name);
      for (auto& sheet : read.workbook.sheets) all.push_back(std::move(sheet));
    }
    return all;
  }
  ImportPlan plan(const std::vector<WorkbookSheet>& sheets) {
    return ImportPlanner(project, vocabulary).plan(sheets);
  }
  ImportPlan plan(const std::vector<std::pair<std::string, std::string>>& files) {
    return plan(sheets(files));
  }

  // Every message reads "line N": a test sees which line the plan chose.
  LanguageTable texts = numberedTexts();
  RecordingPrompter prompter;
  Project project{texts, prompter};
  ImportLanguages languages{shippedLanguages()};
  HeaderVocabulary vocabulary = languages.vocabulary();
};

}  // namespace jadvalon::testing
