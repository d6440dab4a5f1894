// Writing a file so that it is either the old one or the complete new one, never half of each:
// the bytes go to a temporary file beside the target, are flushed to the disk, take the target's
// permissions and owner, and are renamed over it; a target that is a link is written through the
// link. A target marked read-only is refused. Every program output goes through here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace jadvalon {

enum class WriteError { None, FolderMissing, DiskFull, WriteProtected, Other };

struct WriteResult {
  WriteError error = WriteError::None;
  std::string detail;  // the system's reason
  bool ok() const { return error == WriteError::None; }
};

// The steps of a write, in order; tests fail each in turn.
enum class WriteStep {
  Open,        // creating the temporary file
  Write,       // writing its bytes
  Sync,        // flushing them to the disk
  Rename,      // putting it in place of the target
  SyncFolder,  // flushing the folder, so that the new name survives a power cut
};

// Writes the bytes to a temporary file in the target's folder, flushes it to the disk and renames
// it over the target. `beforeRename` lets tests fail the write at the last moment (return false).
// On failure the target is byte for byte as it was and no temporary file is left.
WriteResult writeFileAtomically(const std::filesystem::path& target,
                                std::span<const std::uint8_t> bytes,
                                const std::function<bool()>& beforeRename = {});

// The same for text.
WriteResult writeTextAtomically(const std::filesystem::path& target, const std::string& text);

// For files a library writes itself: the complete file `written` (in the target's folder) is put
// in place of the target as writeFileAtomically does from its Sync step on; on failure `written`
// is removed and the target kept.
WriteResult commitWrittenFile(const std::filesystem::path& written,
                              const std::filesystem::path& target);

// Where a write to `target` really goes (through a link to what it names) and whether it may go
// there at all: a read-only target, or a folder that does not exist, is refused before anything
// is written.
struct WriteTarget {
  std::filesystem::path path;
  WriteResult refusal;
};
WriteTarget resolveWriteTarget(const std::filesystem::path& target);

// Tests make chosen steps fail, for every write of the program (true = fail that step with an
// I/O error); an empty function ends it.
void setWriteFaultForTests(
    std::function<bool(const std::filesystem::path& target, WriteStep)> fault);

}  // namespace jadvalon
