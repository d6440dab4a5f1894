// The file-system calls on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "storage/file_system_calls.h"

namespace jadvalon::file_system {
namespace {

int errorOf(bool ok) { return ok ? 0 : errno; }

}  // namespace

int createUniqueBeside(const std::filesystem::path& target, Handle& handle,
                       std::filesystem::path& created) {
  std::string name = target.native() + ".XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return errno;
  handle = fd;
  created = name;
  return 0;
}

int openExisting(const std::filesystem::path& path, Handle& handle) {
  const int fd = open(path.c_str(), O_RDWR);
  if (fd < 0) return errno;
  handle = fd;
  return 0;
}

int writeAll(Handle handle, const std::uint8_t* bytes, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = write(static_cast<int>(handle), bytes + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int flushToDisk(Handle handle) { return errorOf(fsync(static_cast<int>(handle)) == 0); }

int close(Handle handle) { return errorOf(::close(static_cast<int>(handle)) == 0); }

void takePermissions(Handle handle, const std::filesystem::path& model) {
  const int fd = static_cast<int>(handle);
  struct stat existing {};
  if (stat(model.c_str(), &existing) == 0) {
    fchmod(fd, existing.st_mode & 07777);
    if (fchown(fd, existing.st_uid, existing.st_gid) != 0) {
      // Only the owner's own programs may hand a file to another owner; the mode still holds.
    }
    return;
  }
  // A new file is private until now (mkstemp); it takes the mode of any new user file.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
}

int replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  return errorOf(std::rename(from.c_str(), to.c_str()) == 0);
}

int addName(const std::filesystem::path& existing, const std::filesystem::path& name) {
  return errorOf(link(existing.c_str(), name.c_str()) == 0);
}

int remove(const std::filesystem::path& path) { return errorOf(unlink(path.c_str()) == 0); }

int flushFolder(const std::filesystem::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  int error = fd < 0 ? errno : errorOf(fsync(fd) == 0);
  if (fd >= 0) ::close(fd);
  // Some file systems cannot flush a folder at all; that is no failure of a write.
  return error == EINVAL || error == ENOTSUP ? 0 : error;
}

FileKind inspect(const std::filesystem::path& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) != 0) return {};
  return {true, S_ISDIR(existing.st_mode), S_ISREG(existing.st_mode),
          (existing.st_mode & S_IWUSR) == 0};
}

std::string narrowNameInFolder(const std::filesystem::path& folder, const std::string& asciiName) {
  return (folder / asciiName).native();
}

const char* nullDevice() { return "/dev/null"; }

std::FILE* openStream(const std::filesystem::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

}  // namespace jadvalon::file_system
