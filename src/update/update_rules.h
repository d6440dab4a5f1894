// What the update check decides, apart from the network: whether the server's answer names
// another version, whether a download is complete, and the script that puts a downloaded program
// in place of the running one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jadvalon::update {

enum class VersionVerdict {
  Same,        // the server announces the running version: nothing to say
  Other,       // another version (newer or older): offered to the user
  NotAVersion  // an error page, an empty answer, anything but a version number
};

struct VersionAnswer {
  VersionVerdict verdict = VersionVerdict::NotAVersion;
  std::string version;  // the announced version, blanks and line breaks around it removed
};

// Reads the server's answer against the running version ("2.3.1.19"). The server names a
// version by its leading numbers ("2.3.1." or "2.3.1"); only as many numbers as it gives are
// compared, so a new build number alone offers nothing. Blanks and line breaks around the
// answer do not make it another version.
VersionAnswer readVersionAnswer(std::string_view body, std::string_view running);

// A download counts as complete only when the server announced its length and exactly that many
// bytes (more than none) arrived.
bool isCompleteDownload(std::int64_t received, std::optional<std::int64_t> announced);

enum class ScriptKind { Shell, Batch };

struct ReplacementFiles {
  std::string folder;        // the program's folder, UTF-8
  std::string programFile;   // the running program's file name ("jadvalon", "Jadvalon.exe")
  std::string downloadFile;  // the downloaded program beside it ("0jadvalon", "0Jadvalon.exe")
  std::string scriptFile;    // the script itself ("update.sh", "update.bat")
};

// The script that waits for the program to end, puts the downloaded file in place of the
// program file, starts it and removes itself. The shell form replaces the program by one
// rename, so the folder holds either the old or the new program, never a part of each.
std::string replacementScript(ScriptKind kind, const ReplacementFiles& files);

}  // namespace jadvalon::update
