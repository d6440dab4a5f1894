// Small text files of "key=value" lines, UTF-8: the notes beside recovery copies and the locks
// beside project files, which a person may also read.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "storage/atomic_file.h"

namespace jadvalon {

using KeyValues = std::map<std::string, std::string>;

// Values must not contain line breaks; such characters are replaced by spaces.
WriteResult writeKeyValueFile(const std::filesystem::path& path, const KeyValues& values);
// Nothing when the file is missing or unreadable; lines without "=" are skipped.
std::optional<KeyValues> readKeyValueFile(const std::filesystem::path& path);

}  // namespace jadvalon
