// File and folder names between Qt's strings and std::filesystem::path. On Windows the name goes
// through UTF-16, never through the local code page, where a Cyrillic or Uzbek name would be
// garbled; elsewhere through UTF-8, the file system's encoding.
#pragma once

#include <QString>
#include <filesystem>

#include "storage/utf8_path.h"

namespace jadvalon {

inline std::filesystem::path pathFromQString(const QString& text) {
#ifdef _WIN32
  return std::filesystem::path(text.toStdWString());
#else
  return pathFromUtf8(text.toStdString());
#endif
}

inline QString qStringFromPath(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.native());
#else
  return QString::fromStdString(utf8FromPath(path));
#endif
}

}  // namespace jadvalon
