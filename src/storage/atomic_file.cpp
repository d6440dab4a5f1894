// Atomic replacement of a file through a temporary file and a rename.
#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace jadvalon {
namespace {

std::function<bool(const std::filesystem::path&, WriteStep)>& writeFault() {
  static std::function<bool(const std::filesystem::path&, WriteStep)> fault;
  return fault;
}

bool faulty(const std::filesystem::path& target, WriteStep step) {
  return writeFault() && writeFault()(target, step);
}

WriteResult failure(int error) {
  WriteResult result;
  result.detail = std::strerror(error);
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      result.error = WriteError::FolderMissing;
      break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      result.error = WriteError::DiskFull;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      result.error = WriteError::WriteProtected;
      break;
    default:
      result.error = WriteError::Other;
      break;
  }
  return result;
}

// Flushes the folder's entries; false with errno set when that failed.
bool syncFolder(const std::filesystem::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  const int error = errno;
  close(fd);
  errno = error;
  return synced;
}

// The mode and owner a new file takes: the target's, or the ordinary ones of a new user file.
struct Permissions {
  mode_t mode;
  std::optional<std::pair<uid_t, gid_t>> owner;
};

Permissions permissionsFor(const std::filesystem::path& target) {
  struct stat existing {};
  if (stat(target.c_str(), &existing) == 0)
    return {static_cast<mode_t>(existing.st_mode & 07777),
            std::pair{existing.st_uid, existing.st_gid}};
  const mode_t mask = umask(0);
  umask(mask);
  return {static_cast<mode_t>(0666 & ~mask), std::nullopt};
}

// Puts the flushed temporary file `temp` (closed) in place of `target`. The old file is kept
// under a second name until the folder is flushed, so that a failure there can still put it back.
WriteResult putInPlace(const std::string& temp, const std::filesystem::path& target) {
  const std::string kept = temp + ".old";
  const bool keptOld = link(target.c_str(), kept.c_str()) == 0;
  auto forgetKept = [&] {
    if (keptOld) unlink(kept.c_str());
  };
  const bool renameFault = faulty(target, WriteStep::Rename);
  if (renameFault || std::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = renameFault ? EIO : errno;
    unlink(temp.c_str());
    forgetKept();
    return failure(error);
  }
  const bool syncFault = faulty(target, WriteStep::SyncFolder);
  const bool synced = !syncFault && syncFolder(target.parent_path());
  // Some file systems cannot flush a folder at all; that is no failure of this write.
  const bool unsupported = !syncFault && !synced && (errno == EINVAL || errno == ENOTSUP);
  if (!synced && !unsupported) {
    const int error = syncFault ? EIO : errno;
    // The target goes back to what it was: the old file, or no file.
    const bool restored =
        keptOld ? std::rename(kept.c_str(), target.c_str()) == 0 : unlink(target.c_str()) == 0;
    if (restored) return failure(error);
    // Neither could be done: the new file is complete and stays; "not saved" would be wrong.
  }
  forgetKept();
  return {};
}

}  // namespace

void setWriteFaultForTests(
    std::function<bool(const std::filesystem::path& target, WriteStep)> fault) {
  writeFault() = std::move(fault);
}

WriteTarget resolveWriteTarget(const std::filesystem::path& target) {
  WriteTarget resolved{target, {}};
  std::error_code ec;
  // A link is written through: what it names gets the new bytes, the link stays a link.
  if (std::filesystem::is_symlink(target, ec)) {
    const auto real = std::filesystem::weakly_canonical(target, ec);
    if (!ec) resolved.path = real;
  }
  // A target marked read-only stays as it is, even where the folder would allow replacing it.
  struct stat existing {};
  if (stat(resolved.path.c_str(), &existing) == 0) {
    // Only a file is replaced: a folder, a device or a pipe in its place is never renamed over.
    if (S_ISDIR(existing.st_mode))
      resolved.refusal = failure(EISDIR);
    else if (!S_ISREG(existing.st_mode))
      resolved.refusal = failure(EINVAL);
    else if ((existing.st_mode & S_IWUSR) == 0)
      resolved.refusal = failure(EACCES);
  } else if (const auto folder = resolved.path.parent_path();
             !folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    resolved.refusal = failure(ENOENT);
  }
  return resolved;
}

WriteResult writeFileAtomically(const std::filesystem::path& requested,
                                std::span<const std::uint8_t> bytes,
                                const std::function<bool()>& beforeRename) {
  const WriteTarget resolved = resolveWriteTarget(requested);
  if (!resolved.refusal.ok()) return resolved.refusal;
  const std::filesystem::path& target = resolved.path;

  std::string temp = target.string() + ".XXXXXX";
  if (faulty(target, WriteStep::Open)) return failure(EIO);
  const int fd = mkstemp(temp.data());
  if (fd < 0) return failure(errno);

  auto abandon = [&](int error) {
    close(fd);
    unlink(temp.c_str());
    return failure(error);
  };
  if (faulty(target, WriteStep::Write)) return abandon(EIO);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (faulty(target, WriteStep::Sync)) return abandon(EIO);
  if (fsync(fd) != 0) return abandon(errno);
  // mkstemp makes the file private; the new file takes the target's mode and, where the system
  // allows it, its owner.
  const Permissions permissions = permissionsFor(target);
  fchmod(fd, permissions.mode);
  if (permissions.owner && fchown(fd, permissions.owner->first, permissions.owner->second) != 0) {
    // Only the owner's own programs may hand a file to another owner; the mode still holds.
  }
  if (beforeRename && !beforeRename()) return abandon(EIO);
  if (close(fd) != 0) {
    const int error = errno;
    unlink(temp.c_str());
    return failure(error);
  }
  return putInPlace(temp, target);
}

WriteResult writeTextAtomically(const std::filesystem::path& target, const std::string& text) {
  return writeFileAtomically(
      target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

WriteResult commitWrittenFile(const std::filesystem::path& written,
                              const std::filesystem::path& requested) {
  const WriteTarget resolved = resolveWriteTarget(requested);
  auto discard = [&written](WriteResult result) {
    std::error_code ec;
    std::filesystem::remove(written, ec);
    return result;
  };
  if (!resolved.refusal.ok()) return discard(resolved.refusal);
  const int fd = open(written.c_str(), O_RDWR);
  if (fd < 0) return discard(failure(errno));
  const int error = faulty(resolved.path, WriteStep::Sync) ? EIO : fsync(fd) != 0 ? errno : 0;
  if (error != 0) {
    close(fd);
    return discard(failure(error));
  }
  const Permissions permissions = permissionsFor(resolved.path);
  fchmod(fd, permissions.mode);
  if (permissions.owner && fchown(fd, permissions.owner->first, permissions.owner->second) != 0) {
    // As above: the mode holds even where the owner cannot be kept.
  }
  close(fd);
  return putInPlace(written.string(), resolved.path);
}

}  // namespace jadvalon
