// Reads a spreadsheet file of any kind the import takes, recognised by its content: an XLSX or
// ODS workbook (a zip), or CSV text when the name ends in .csv or .txt.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "import/workbook.h"

namespace jadvalon {

// `fileName` (UTF-8) names the sheet of a CSV file and tells CSV text from other files.
WorkbookRead readWorkbook(std::string_view bytes, const std::string& fileName);
WorkbookRead readWorkbookFile(const std::filesystem::path& path);

}  // namespace jadvalon
