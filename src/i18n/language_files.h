// The language files under sozlash/til: the index of the current language and the files 1..4.til.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/language_table.h"

namespace jadvalon {

class Project;

struct LanguageLoad {
  bool ok = false;
  std::string error;   // what to tell the user when not ok
  int number = 0;      // when ok, the language now in the table
  std::string notice;  // when ok, what the user is to be told all the same; empty for nothing
};

class LanguageFiles {
 public:
  explicit LanguageFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path indexFile() const { return folder_ / "til_index.txt"; }
  std::filesystem::path languageFile(int number) const {
    return folder_ / (std::to_string(number) + ".til");
  }

  // The language whose file stands in for the lines another language leaves empty.
  static constexpr int kEnglish = 4;

  // The number in the index file; nullopt when it is missing or not a number.
  std::optional<int> currentLanguage() const;
  // Reads language n into the table, with the English file's lines as its fallback (none when
  // that file cannot be read). On failure the table keeps every text it had.
  LanguageLoad load(int number, LanguageTable& table) const;
  // Loads the language named by the index file.
  LanguageLoad loadCurrent(LanguageTable& table) const;
  // Loads the language named by the index file, language 1 while there is none. When that file
  // cannot be read, the first of languages 1..4 that loads stands in, the index is left as it is
  // and the notice says so in the language that loaded, with the file that could not be read.
  LanguageLoad loadAtStart(LanguageTable& table) const;
  // Loads language n and then writes n into the index file; a language that does not load
  // leaves the index alone. An index that cannot be written keeps the language loaded and
  // is told in the notice.
  LanguageLoad switchTo(int number, LanguageTable& table) const;

  // The 800 lines of a file's bytes: UTF-8 with or without a byte-order mark, else Windows-1251;
  // CR LF or LF end a line; nothing is trimmed; missing lines are empty, extra lines ignored.
  static std::array<std::string, LanguageTable::kLineCount> parse(std::string_view bytes);

 private:
  // Not ok, with the message that the file at `path` could not be read.
  LanguageLoad failure(const LanguageTable& table, const std::filesystem::path& path) const;

  std::filesystem::path folder_;
};

// Writes the day names of the language into the project (full names cut to 20, short to 10).
void applyDayNames(const LanguageTable& table, Project& project);

}  // namespace jadvalon
