// Reading and writing "key=value" files.
#include "storage/key_value_file.h"

#include <algorithm>

#include "storage/file_bytes.h"

namespace jadvalon {

// Each pair becomes one "key=value\n" line, in the map's sorted key order. Line breaks in a value
// become spaces, so a value "a\nb" is written as "a b". The whole text is replaced atomically
// through writeTextAtomically.
WriteResult writeKeyValueFile(const std::filesystem::path& path, const KeyValues& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    std::string line = value;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    text += key + "=" + line + "\n";
  }
  return writeTextAtomically(path, text);
}

// Lines end at LF, and a trailing CR is dropped, so CRLF files read the same. The key ends at the
// first "=", so "a=b=c" gives key "a" and value "b=c". A repeated key keeps its last value.
std::optional<KeyValues> readKeyValueFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = readFileBytes(path).bytes;
  if (!bytes) return std::nullopt;
  KeyValues values;
  std::size_t start = 0;
  while (start < bytes->size()) {
    std::size_t end = bytes->find('\n', start);
    if (end == std::string::npos) end = bytes->size();
    std::string line = bytes->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (const std::size_t eq = line.find('='); eq != std::string::npos)
      values[line.substr(0, eq)] = line.substr(eq + 1);
    start = end + 1;
  }
  return values;
}

}  // namespace jadvalon
