// Reading and switching language files.
#include "i18n/language_files.h"

#include <cctype>
#include <cstring>

#include "i18n/lines.h"
#include "model/day_names.h"
#include "model/project.h"
#include "model/text_codec.h"
#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/utf8_path.h"

namespace jadvalon {

std::array<std::string, LanguageTable::kLineCount> LanguageFiles::parse(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const std::string text = isValidUtf8(bytes) ? std::string(bytes) : cp1251ToUtf8(bytes);
  std::array<std::string, LanguageTable::kLineCount> lines;
  std::size_t start = 0;
  for (std::size_t n = 0; n < lines.size() && start < text.size(); ++n) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    std::size_t stop = end;
    if (!last && stop > start && text[stop - 1] == '\r') --stop;
    lines[n] = text.substr(start, stop - start);
    start = end + 1;
  }
  return lines;
}

std::optional<int> LanguageFiles::currentLanguage() const {
  const auto bytes = readFileBytes(indexFile()).bytes;
  if (!bytes) return std::nullopt;
  std::string digits;
  for (char c : *bytes) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits.push_back(c);
    } else if (c != ' ' && c != '\r' && c != '\n' && c != '\t') {
      return std::nullopt;
    }
  }
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  return std::stoi(digits);
}

LanguageLoad LanguageFiles::failure(const LanguageTable& table,
                                    const std::filesystem::path& path) const {
  // The table may be empty when the first load fails: then the message stands in English.
  std::string text = table.line(lines::kLanguageFileUnreadable);
  if (text.empty()) text = "The language file could not be read; the previous texts are kept.";
  return {false, text + "\n" + utf8FromPath(path), 0, {}};
}

LanguageLoad LanguageFiles::load(int number, LanguageTable& table) const {
  const auto path = languageFile(number);
  const auto bytes = number >= 1 ? readFileBytes(path).bytes : std::nullopt;
  if (!bytes) return failure(table, path);
  table.assign(parse(*bytes));
  table.setDecimalSeparator(LanguageTable::decimalSeparatorOf(number));
  // A short or unfinished translation still shows every caption: in English where it has none.
  const auto english =
      number == kEnglish ? std::nullopt : readFileBytes(languageFile(kEnglish)).bytes;
  if (english)
    table.setFallback(parse(*english));
  else
    table.clearFallback();
  return {true, {}, number, {}};
}

LanguageLoad LanguageFiles::loadCurrent(LanguageTable& table) const {
  const auto number = currentLanguage();
  if (!number) return failure(table, indexFile());
  return load(*number, table);
}

LanguageLoad LanguageFiles::loadAtStart(LanguageTable& table) const {
  // A fresh installation has no index file yet: it starts in language 1 without complaint.
  const bool hasIndex = std::filesystem::exists(indexFile());
  const std::optional<int> chosen = hasIndex ? currentLanguage() : 1;
  const std::filesystem::path unreadable = chosen ? languageFile(*chosen) : indexFile();
  if (chosen) {
    LanguageLoad loaded = load(*chosen, table);
    if (loaded.ok) return loaded;
  }
  for (int number = 1; number <= lines::kLanguageCount; ++number) {
    if (number == chosen) continue;
    LanguageLoad loaded = load(number, table);
    if (!loaded.ok) continue;
    // The index keeps the user's choice: the file may be back by the next start.
    std::string text = table.line(lines::kLanguageFallback);
    if (text.empty()) text = "The language file chosen in the settings could not be read.";
    loaded.notice = text + "\n" + utf8FromPath(unreadable);
    return loaded;
  }
  return failure(table, unreadable);
}

LanguageLoad LanguageFiles::switchTo(int number, LanguageTable& table) const {
  // The index names the new language only once its file has loaded: an index naming a file
  // that cannot be read would leave the next start without a language.
  LanguageLoad loaded = load(number, table);
  if (!loaded.ok) return loaded;
  if (!writeTextAtomically(indexFile(), std::to_string(number)).ok())
    loaded.notice = table.line(lines::kSettingNotSaved) + "\n" + utf8FromPath(indexFile());
  return loaded;
}

void applyDayNames(const LanguageTable& table, Project& project) {
  std::array<TKunNomi, 7> current;
  std::memcpy(current.data(), project.image().header.dayNames, sizeof(TKunNomi) * current.size());
  // A language whose names the project already has leaves the modified flag alone.
  project.setDayNames(languageDayNames(table, current));
}

}  // namespace jadvalon
