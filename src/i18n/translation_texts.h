// The four language files as the translation editor holds them while a translator works: every
// line of each file, the lines changed since the file was read or last written, and the writing
// of one file back in the form the program ships (UTF-8 without a byte-order mark, CR LF).
#pragma once

#include <array>
#include <string>

#include "i18n/language_files.h"
#include "i18n/language_table.h"
#include "storage/atomic_file.h"

namespace jadvalon {

class TranslationTexts {
 public:
  static constexpr int kLanguages = 4;
  using Lines = std::array<std::string, LanguageTable::kLineCount>;

  struct Opening {
    bool ok = false;
    std::filesystem::path unreadable;  // when not ok: the file that could not be read
    std::string reason;                // and the system's reason
  };

  explicit TranslationTexts(LanguageFiles files) : files_(std::move(files)) {}

  // Reads the four files; every one must be readable. On failure nothing held changes.
  Opening open();

  // Line n (1..800) of language 1..4; an empty text outside those ranges.
  const std::string& line(int language, int n) const;
  // Changes line n of a language. A line break would split the line in two in the file and
  // shift every line after it, so line breaks and tabs become blanks.
  void setLine(int language, int n, const std::string& text);

  // True when a line, or any line of a language, differs from what its file holds.
  bool isEdited(int language, int n) const;
  bool isEdited(int language) const;
  bool anyEdited() const;

  // True when the program shows line n of the language in English: the language leaves it empty,
  // it is no piece of a joined text (an empty piece stays empty) and the English text has one.
  bool showsEnglish(int language, int n) const;

  // The whole file of a language as it is written.
  std::string fileText(int language) const;
  // Writes the language's file atomically; on success its lines count as unedited, on failure
  // the file and the edits stay as they were.
  WriteResult save(int language);
  std::filesystem::path file(int language) const { return files_.languageFile(language); }

 private:
  static bool valid(int language, int n);
  const Lines& linesOf(int language) const {
    return working_[static_cast<std::size_t>(language - 1)];
  }

  LanguageFiles files_;
  std::array<Lines, kLanguages> working_;
  std::array<Lines, kLanguages> onDisk_;
};

}  // namespace jadvalon
