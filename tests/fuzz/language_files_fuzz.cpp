// Fuzz target: the bytes as a language file and as the index of the current language, read from
// a folder of this process; the loaded language then names the days of a project.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "i18n/language_files.h"
#include "i18n/language_table.h"
#include "i18n/lines.h"
#include "model/day_names.h"
#include "model/project.h"
#include "model/prompter.h"
#include "model/text_codec.h"
#include "storage/stored_image.h"

namespace {

using namespace jadvalon;

// A language folder with the shipped English file, the fallback of every other language.
const LanguageFiles& languageFolder() {
  static const LanguageFiles files = [] {
    const std::filesystem::path folder = fuzz::ScratchFolder::path() / "til";
    std::filesystem::create_directories(folder);
    const LanguageFiles made(folder);
    std::filesystem::copy_file(LanguageFiles(fuzz::sourceLanguages()).languageFile(4),
                               made.languageFile(4),
                               std::filesystem::copy_options::overwrite_existing);
    return made;
  }();
  return files;
}

// One document for the whole process (making one costs more than the rest of a run), given a
// blank image before every input.
Project& blankProject() {
  static const LanguageTable texts;
  static SilentPrompter prompter;
  static Project project(texts, prompter);
  static const auto blank = std::make_unique<TLoyiha>();  // value-initialised: all zero
  project.replaceImage(*blank);
  return project;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::textOf(data, size);
  const auto parsed = LanguageFiles::parse(bytes);
  // Whatever the file's encoding, the program holds its texts in UTF-8, one line each.
  for (const std::string& line : parsed) {
    FUZZ_CHECK(isValidUtf8(line));
    FUZZ_CHECK(line.find('\n') == std::string::npos);
  }

  const LanguageFiles& files = languageFolder();
  fuzz::writeFile(files.indexFile(), bytes);
  const std::optional<int> current = files.currentLanguage();
  if (current) FUZZ_CHECK(*current >= 0 && *current <= 999999);

  fuzz::writeFile(files.languageFile(2), bytes);
  LanguageTable table;
  const LanguageLoad load = files.load(2, table);
  FUZZ_CHECK(load.ok && load.number == 2);
  FUZZ_CHECK(table.lines() == parsed);
  for (int n = 1; n <= LanguageTable::kLineCount; ++n) FUZZ_CHECK(isValidUtf8(table.line(n)));

  // The language's day names go into the fixed fields of the image, which must stay within
  // their capacity and read back as UTF-8.
  Project& project = blankProject();
  applyDayNames(table, project);
  FUZZ_CHECK(imageWithinLimits(project.image()));
  for (const TKunNomi& day : project.image().header.dayNames) {
    FUZZ_CHECK(isValidUtf8(loadText(day.fullName)));
    FUZZ_CHECK(isValidUtf8(loadText(day.shortName)));
  }
  if (hasDayNames(table)) {
    // A name that fits is stored whole.
    const std::string monday = table.line(lines::kFullDayNameFirst);
    if (utf8ToCp1251(monday).size() <= 20)
      FUZZ_CHECK(loadText(project.image().header.dayNames[0].fullName) ==
                 cp1251ToUtf8(utf8ToCp1251(monday)));
  }
  return 0;
}
