// Helpers shared by the commands of jadvalon-cli: reading a stored image with a one-line error,
// option parsing and JSON text.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "i18n/language_table.h"
#include "model/image.h"
#include "model/prompter.h"
#include "storage/stored_image.h"

namespace jadvalon::cli {

// Exit statuses every command keeps to.
inline constexpr int kExitDone = 0;      // done, and (generate) everything placed
inline constexpr int kExitPending = 1;   // generate: finished with half-units pending;
                                         // check: problems found
inline constexpr int kExitBadInput = 2;  // bad arguments, an unreadable input, an unwritable output
inline constexpr int kExitRunStopped = 3;  // generate: the run had to stop short

// The core's messages on the standard error: whatever the project says reaches the user.
class StderrPrompter : public Prompter {
 public:
  void message(const std::string& text, Severity severity) override;
  // Questions are answered yes: the command line carries out what it was asked to do.
  bool confirm(const std::string& text) override;
};

// The texts of the core's messages: the English language file of the program folder. Without
// one, the messages fall back to the program's own words where it has them.
void loadMessageTexts(LanguageTable& texts);

// The language the desktop program would show (language 1 when none was ever chosen), for
// texts a person reads in the interface language. A chosen file that cannot be read gives way
// to the first language that can, as at the program's start, and the command says which one
// `what` ("the report") is written in. False when no language file can be read; `consequence`
// says what that means for the command.
bool loadInterfaceLanguage(LanguageTable& table, const std::string& consequence,
                           const std::string& what);

// False (after saying why on stderr) when the file cannot be written: read-only, a missing
// folder, a folder in its place.
bool writableOrReport(const std::filesystem::path& path);

// Reads either stored form; on failure prints "jadvalon-cli: FILE: reason" to stderr.
std::unique_ptr<TLoyiha> loadImageOrReport(const std::filesystem::path& path);

// Writes the image in the form the name asks for: plain for ".nol", else the project-file form.
bool writeImageOrReport(const TLoyiha& image, const std::filesystem::path& path);

// The English reason for a failed read, for the command line.
std::string describe(ReadError error, const std::string& detail);

// Text as a JSON string literal.
std::string jsonString(const std::string& text);

// Prints a one-line error and returns the usage exit status 2.
int usageError(const std::string& message);

// Takes "--name value" out of args; nullopt when absent; sets `missing` when the value is.
std::optional<std::string> takeOption(std::vector<std::string>& args, const std::string& name,
                                      bool& missing);
// Takes a "--name" flag out of args.
bool takeFlag(std::vector<std::string>& args, const std::string& name);

}  // namespace jadvalon::cli
