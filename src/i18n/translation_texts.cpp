// The translation editor's working copy of the language files.
#include "i18n/translation_texts.h"

#include <algorithm>

#include "i18n/lines.h"
#include "storage/file_bytes.h"

namespace jadvalon {

// Reads all four files into a local array and assigns working_ and onDisk_ only after every read
// has succeeded, so a failure on the third file leaves what was held before untouched; the result
// names the first file that could not be read.
TranslationTexts::Opening TranslationTexts::open() {
  std::array<Lines, kLanguages> read;
  for (int language = 1; language <= kLanguages; ++language) {
    const FileBytes bytes = readFileBytes(files_.languageFile(language));
    if (!bytes.bytes) return {false, files_.languageFile(language), bytes.error};
    read[static_cast<std::size_t>(language - 1)] = LanguageFiles::parse(*bytes.bytes);
  }
  // Both copies start equal, so isEdited and anyEdited report nothing changed right after opening.
  working_ = read;
  onDisk_ = read;
  return {true, {}, {}};
}

bool TranslationTexts::valid(int language, int n) {
  return language >= 1 && language <= kLanguages && n >= 1 && n <= LanguageTable::kLineCount;
}

const std::string& TranslationTexts::line(int language, int n) const {
  // A static empty string, so the reference returned for an out-of-range call stays valid.
  static const std::string none;
  return valid(language, n) ? linesOf(language)[static_cast<std::size_t>(n - 1)] : none;
}

void TranslationTexts::setLine(int language, int n, const std::string& text) {
  if (!valid(language, n)) return;
  std::string cleaned = text;
  // Each such character becomes one blank, so "Yes\r\nNo" is stored as "Yes  No" with two blanks.
  std::replace_if(
      cleaned.begin(), cleaned.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; },
      ' ');
  working_[static_cast<std::size_t>(language - 1)][static_cast<std::size_t>(n - 1)] =
      std::move(cleaned);
}

bool TranslationTexts::isEdited(int language, int n) const {
  if (!valid(language, n)) return false;
  const auto i = static_cast<std::size_t>(language - 1);
  const auto k = static_cast<std::size_t>(n - 1);
  return working_[i][k] != onDisk_[i][k];
}

bool TranslationTexts::isEdited(int language) const {
  if (!valid(language, 1)) return false;
  const auto i = static_cast<std::size_t>(language - 1);
  return working_[i] != onDisk_[i];
}

bool TranslationTexts::anyEdited() const { return working_ != onDisk_; }

bool TranslationTexts::showsEnglish(int language, int n) const {
  return valid(language, n) && language != LanguageFiles::kEnglish && line(language, n).empty() &&
         !lines::isPieceLine(n) && !line(LanguageFiles::kEnglish, n).empty();
}

// Every line, the last one included, ends in CR LF, so the file always has as many line ends as
// the table has lines.
std::string TranslationTexts::fileText(int language) const {
  std::string text;
  if (!valid(language, 1)) return text;
  for (const std::string& each : linesOf(language)) {
    text += each;
    text += "\r\n";
  }
  return text;
}

WriteResult TranslationTexts::save(int language) {
  if (!valid(language, 1)) return {WriteError::Other, "no such language"};
  const WriteResult written = writeTextAtomically(file(language), fileText(language));
  // onDisk_ takes the working lines only after a successful write, so after a failure the language
  // still counts as edited.
  if (written.ok()) onDisk_[static_cast<std::size_t>(language - 1)] = linesOf(language);
  return written;
}

}  // namespace jadvalon
