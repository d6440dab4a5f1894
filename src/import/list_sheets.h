// The five lists of a project as sheets (classes, subjects, rooms, teachers, lessons) with the
// headers the import recognises, so that a school can export its lists, edit them in a
// spreadsheet program and import them again; and the import template, the same sheets with a
// few example rows.
#pragma once

#include <filesystem>
#include <vector>

#include "i18n/language_table.h"
#include "reports/grid_workbook.h"

namespace jadvalon {

class Project;

// The project's lists, headers and words in the language of `texts`.
std::vector<NamedGrid> listSheets(const Project& project, const LanguageTable& texts);
// Headers and example rows in the language of `texts`.
std::vector<NamedGrid> templateSheets(const LanguageTable& texts);

// The shipped template's file name for interface language 1..4 ("import-uz-latin.xlsx").
std::string importTemplateFileName(int language);

WriteResult writeListWorkbook(const Project& project, const LanguageTable& texts,
                              const std::filesystem::path& target);
WriteResult writeTemplateWorkbook(const LanguageTable& texts, const std::filesystem::path& target);

}  // namespace jadvalon
