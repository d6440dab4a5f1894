// Whole-file reads.
#include "storage/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "storage/file_system_calls.h"

namespace jadvalon {

// Reads the whole file into one string, or gives no bytes and the system's reason.
FileBytes readFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  // A folder is refused with the EISDIR reason before any open is tried.
  if (std::filesystem::is_directory(path, ec)) return {std::nullopt, std::strerror(EISDIR)};
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(file_system::openStream(path, "rb"),
                                                       std::fclose);
  if (!file) return {std::nullopt, std::strerror(errno)};
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
    bytes.append(chunk, n);
    // A short read ends the loop, at end of file or on an error: a 70000-byte file reads 65536,
    // then 4464 bytes.
    if (n < sizeof chunk) break;
  }
  // Where fread left errno at zero, EIO gives the reason.
  if (std::ferror(file.get())) return {std::nullopt, std::strerror(errno ? errno : EIO)};
  return {std::move(bytes), {}};
}

}  // namespace jadvalon
