// Small zip archives built in memory for the reader tests: a workbook written by hand part by
// part, so that every feature a reader must handle is there on purpose.
#pragma once

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace jadvalon::testing {

inline std::string zipBytes(const std::vector<std::pair<std::string, std::string>>& parts) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  zip_source_keep(memory);
  for (const auto& [name, text] : parts) {
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  }
  zip_close(archive);
  std::string bytes;
  zip_source_open(memory);
  zip_source_seek(memory, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(memory);
  zip_source_seek(memory, 0, SEEK_SET);
  bytes.resize(static_cast<std::size_t>(size));
  zip_source_read(memory, bytes.data(), static_cast<zip_uint64_t>(size));
  zip_source_close(memory);
  zip_source_free(memory);
  zip_error_fini(&error);
  return bytes;
}

// An .xlsx with one sheet: `sheetData` and `after` (merged cells) are the worksheet's XML.
inline std::string xlsxBytes(const std::string& sheetData, const std::string& after = {},
                             const std::string& sharedStrings = {},
                             const std::string& styles = {}) {
  std::vector<std::pair<std::string, std::string>> parts = {
      {"[Content_Types].xml", "<Types/>"},
      {"xl/workbook.xml",
       "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Darslar\" sheetId=\"1\" "
       "r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
       "</Relationships>"},
      {"xl/worksheets/sheet1.xml",
       "<worksheet><sheetData>" + sheetData + "</sheetData>" + after + "</worksheet>"}};
  if (!sharedStrings.empty()) parts.push_back({"xl/sharedStrings.xml", sharedStrings});
  if (!styles.empty()) parts.push_back({"xl/styles.xml", styles});
  return zipBytes(parts);
}

}  // namespace jadvalon::testing
