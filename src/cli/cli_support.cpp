// Reading, writing and argument helpers of the command-line tool.
#include "cli/cli_support.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "i18n/language_files.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "storage/utf8_path.h"

namespace jadvalon::cli {
namespace {

constexpr int kEnglish = 4;  // the language file of the command line's messages

}  // namespace

// The detail text is shown only for an unreadable file. A value outside the listed cases gives
// "unknown error".
std::string describe(ReadError error, const std::string& detail) {
  switch (error) {
    case ReadError::None:
      return "ok";
    case ReadError::Unreadable:
      return "cannot be read: " + detail;
    case ReadError::NotThisForm:
      return "not a project file of this program";
    case ReadError::Damaged:
      return "the file is damaged (it does not unpack)";
    case ReadError::Incomplete:
      return "the file ends too early: the project in it is incomplete";
    case ReadError::TablesOutOfRange:
      return "the file is damaged: a table or a text is larger than its field";
  }
  return "unknown error";
}

bool loadInterfaceLanguage(LanguageTable& table, const std::string& consequence,
                           const std::string& what) {
  // The program folder is resolved with no override, so the same languages folder is used as in
  // the program's normal start.
  const ProgramFolder folder = ProgramFolder::resolve(std::nullopt);
  const LanguageFiles files(folder.languages());
  const LanguageLoad loaded = files.loadAtStart(table);
  if (!loaded.ok) {
    std::cerr << "jadvalon-cli: no language file could be read in "
              << utf8FromPath(folder.languages()) << "; " << consequence << "\n";
    return false;
  }
  // A non-empty notice means the language chosen in the settings failed and language loaded.number
  // was used in its place. That language is reported, and the call still succeeds.
  if (!loaded.notice.empty())
    std::cerr << "jadvalon-cli: the language chosen in the program's settings could not be "
                 "read; "
              << what << " is written in language " << loaded.number << " ("
              << utf8FromPath(files.languageFile(loaded.number)) << ")\n";
  return true;
}

std::unique_ptr<TLoyiha> loadImageOrReport(const std::filesystem::path& path) {
  ReadResult read = readImageFile(path);
  if (!read.ok()) {
    std::cerr << "jadvalon-cli: " << utf8FromPath(path) << ": " << describe(read.error, read.detail)
              << "\n";
    return nullptr;
  }
  // Records with duplicate ids were given new ids while the file was read. Only the tables that
  // had any are listed: with two classes and one room mended, the message shows "classes 2, rooms
  // 1".
  if (read.mended.any()) {
    std::cerr << "jadvalon-cli: " << utf8FromPath(path) << ": " << read.mended.count()
              << " records shared an id with another and were given ids of their own (";
    const char* const names[] = {"classes", "subjects", "rooms", "teachers", "lessons"};
    const Table tables[] = {Table::Classes, Table::Subjects, Table::Rooms, Table::Teachers,
                            Table::Lessons};
    const char* separator = "";
    for (int i = 0; i < 5; ++i) {
      if (read.mended.of(tables[i]).empty()) continue;
      std::cerr << separator << names[i] << " " << read.mended.of(tables[i]).size();
      separator = ", ";
    }
    std::cerr << "); references keep pointing to the records they pointed to\n";
  }
  return std::move(read.image);
}

void StderrPrompter::message(const std::string& text, Severity severity) {
  // Plain messages get no kind prefix. An empty text is replaced, so a missing language table
  // still leaves a visible line.
  const char* kind = severity == Severity::Error     ? "error: "
                     : severity == Severity::Warning ? "warning: "
                                                     : "";
  std::cerr << "jadvalon-cli: " << kind
            << (text.empty() ? "(no text: the language files are missing)" : text) << "\n";
}

bool StderrPrompter::confirm(const std::string& text) {
  // The tool never waits for input: every question is answered yes, and "Yes." is echoed so the
  // log shows the answer.
  std::cerr << "jadvalon-cli: " << text << " Yes.\n";
  return true;
}

void loadMessageTexts(LanguageTable& texts) {
  // Language kEnglish is loaded whatever the program's settings choose.
  const LanguageFiles files(ProgramFolder::resolve(std::nullopt).languages());
  files.load(kEnglish, texts);
}

bool writableOrReport(const std::filesystem::path& path) {
  const WriteTarget target = resolveWriteTarget(path);
  // The target is checked on its own, so a command can refuse before it does any work.
  if (target.refusal.ok()) return true;
  std::cerr << "jadvalon-cli: " << utf8FromPath(path)
            << ": cannot be written: " << target.refusal.detail << "\n";
  return false;
}

bool writeImageOrReport(const TLoyiha& image, const std::filesystem::path& path) {
  // Only the exact extension ".nol" writes the plain form, and the comparison is case-sensitive;
  // any other extension writes the project-file form.
  const StoredForm form = path.extension() == ".nol" ? StoredForm::Plain : StoredForm::ProjectFile;
  const WriteResult written = writeFileAtomically(path, encodeImage(image, form));
  if (!written.ok()) {
    std::cerr << "jadvalon-cli: " << utf8FromPath(path) << ": cannot be written: " << written.detail
              << "\n";
    return false;
  }
  return true;
}

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  // The bytes are read as unsigned char, so bytes of 0x80 and above are not negative; they skip
  // the control-character branch and pass through unchanged, which leaves UTF-8 as it is.
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out + "\"";
}

// The bad-input exit code is returned so callers can return this call's result directly.
int usageError(const std::string& message) {
  std::cerr << "jadvalon-cli: " << message << "\n";
  return kExitBadInput;
}

std::optional<std::string> takeOption(std::vector<std::string>& args, const std::string& name,
                                      bool& missing) {
  // Only the first occurrence is taken; a repeated option stays in args for the caller to meet.
  const auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return std::nullopt;
  // When the option is the last argument it has no value: the name is removed and missing is set.
  // missing is never set back to false, so one flag can gather failures from several calls.
  if (it + 1 == args.end()) {
    missing = true;
    args.erase(it);
    return std::nullopt;
  }
  std::string value = *(it + 1);
  // For example, {"--out", "a.nol", "x"} returns "a.nol" and leaves {"x"}.
  args.erase(it, it + 2);
  return value;
}

bool takeFlag(std::vector<std::string>& args, const std::string& name) {
  const auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return false;
  // Only the first occurrence is removed. A repeated flag stays in args, and runCheck then turns
  // it away as an extra argument that begins with "-".
  args.erase(it);
  return true;
}

}  // namespace jadvalon::cli
