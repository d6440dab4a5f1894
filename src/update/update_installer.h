// Puts a complete download beside the program and writes the replacement script. The running
// program file itself is left alone: the script swaps it once the program has ended.
#pragma once

#include <filesystem>
#include <string>

#include "storage/atomic_file.h"
#include "update/update_rules.h"

namespace jadvalon::update {

struct InstallResult {
  WriteResult written;
  std::filesystem::path script;  // when written: the script to start
};

// The script form of this platform and the files it names for the program at `programFile`.
ScriptKind nativeScriptKind();
ReplacementFiles replacementFilesFor(const std::filesystem::path& programFile);

// Moves `downloaded` (a complete file in the program's folder) to files.downloadFile, makes it
// executable and writes the script. On failure neither file is left behind.
InstallResult placeDownload(const std::filesystem::path& downloaded, const ReplacementFiles& files,
                            ScriptKind kind);

}  // namespace jadvalon::update
