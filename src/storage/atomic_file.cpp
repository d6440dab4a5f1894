// Atomic replacement of a file through a temporary file and a rename.
#include "storage/atomic_file.h"

#include <cerrno>
#include <cstring>

#include "storage/file_system_calls.h"

namespace jadvalon {
namespace {

namespace fs = file_system;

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
#ifdef EDQUOT
    case EDQUOT:
#endif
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

// Puts the flushed temporary file `temp` (closed) in place of `target`. The old file is kept
// under a second name until the folder is flushed, so that a failure there can still put it back.
WriteResult putInPlace(const std::filesystem::path& temp, const std::filesystem::path& target) {
  std::filesystem::path kept = temp;
  kept += ".old";
  const bool keptOld = fs::addName(target, kept) == 0;
  auto forgetKept = [&] {
    if (keptOld) fs::remove(kept);
  };
  const bool renameFault = faulty(target, WriteStep::Rename);
  if (const int error = renameFault ? EIO : fs::replace(temp, target); error != 0) {
    fs::remove(temp);
    forgetKept();
    return failure(error);
  }
  const bool syncFault = faulty(target, WriteStep::SyncFolder);
  if (const int error = syncFault ? EIO : fs::flushFolder(target.parent_path()); error != 0) {
    // The target goes back to what it was: the old file, or no file.
    const bool restored = keptOld ? fs::replace(kept, target) == 0 : fs::remove(target) == 0;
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
  if (const fs::FileKind existing = fs::inspect(resolved.path); existing.exists) {
    // Only a file is replaced: a folder, a device or a pipe in its place is never renamed over.
    if (existing.folder)
      resolved.refusal = failure(EISDIR);
    else if (!existing.regular)
      resolved.refusal = failure(EINVAL);
    else if (existing.readOnly)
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

  if (faulty(target, WriteStep::Open)) return failure(EIO);
  fs::Handle file = fs::kNoHandle;
  std::filesystem::path temp;
  if (const int error = fs::createUniqueBeside(target, file, temp); error != 0)
    return failure(error);

  auto abandon = [&](int error) {
    fs::close(file);
    fs::remove(temp);
    return failure(error);
  };
  if (faulty(target, WriteStep::Write)) return abandon(EIO);
  if (const int error = fs::writeAll(file, bytes.data(), bytes.size()); error != 0)
    return abandon(error);
  if (faulty(target, WriteStep::Sync)) return abandon(EIO);
  if (const int error = fs::flushToDisk(file); error != 0) return abandon(error);
  // The temporary file is private; the new file takes the target's permissions.
  fs::takePermissions(file, target);
  if (beforeRename && !beforeRename()) return abandon(EIO);
  if (const int error = fs::close(file); error != 0) {
    fs::remove(temp);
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
  fs::Handle file = fs::kNoHandle;
  if (const int error = fs::openExisting(written, file); error != 0) return discard(failure(error));
  const int error = faulty(resolved.path, WriteStep::Sync) ? EIO : fs::flushToDisk(file);
  if (error != 0) {
    fs::close(file);
    return discard(failure(error));
  }
  fs::takePermissions(file, resolved.path);
  fs::close(file);
  return putInPlace(written, resolved.path);
}

}  // namespace jadvalon
