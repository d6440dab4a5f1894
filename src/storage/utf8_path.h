// Paths and UTF-8 text. The project keeps every file and folder name as UTF-8 (settings, the
// command line, Qt's strings). A std::filesystem::path built straight from a std::string takes
// the bytes in the system's narrow encoding, which is UTF-8 on Linux but the local code page on
// Windows, where Cyrillic and Uzbek folder names would come out garbled. These two helpers are
// the one place where a name crosses between the two forms.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace jadvalon {

inline std::filesystem::path pathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace jadvalon
