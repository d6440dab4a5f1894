// The operating-system calls under the atomic writer and the whole-file reader, with one shape
// on every system: each returns 0 when done or an errno value (a Windows error is turned into
// the nearest errno value, so that the callers sort failures the same way everywhere).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace jadvalon::file_system {

// An open file: a descriptor on POSIX systems, a HANDLE on Windows.
using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

// Creates a new file beside `target` under a name no file has yet and opens it for writing.
int createUniqueBeside(const std::filesystem::path& target, Handle& handle,
                       std::filesystem::path& created);
// Opens an existing file for reading and writing.
int openExisting(const std::filesystem::path& path, Handle& handle);
int writeAll(Handle handle, const std::uint8_t* bytes, std::size_t size);
// Flushes the file's bytes to the disk.
int flushToDisk(Handle handle);
int close(Handle handle);
// Gives the open file the permissions and owner of `model`, or those of a new user file where
// `model` does not exist. Where the system cannot do it (another owner) the file keeps its own.
void takePermissions(Handle handle, const std::filesystem::path& model);

// Puts `from` in place of `to`, replacing a file there, in one step.
int replace(const std::filesystem::path& from, const std::filesystem::path& to);
// A second name for an existing file.
int addName(const std::filesystem::path& existing, const std::filesystem::path& name);
int remove(const std::filesystem::path& path);
// Flushes the folder's entries. 0 also where the system or the file system cannot do that (the
// rename itself is then written through).
int flushFolder(const std::filesystem::path& folder);

struct FileKind {
  bool exists = false;
  bool folder = false;
  bool regular = false;
  bool readOnly = false;
};
FileKind inspect(const std::filesystem::path& path);

// The name `asciiName` in `folder` (which exists) as a library that opens files with the narrow
// std::fopen must be given it. On Windows the narrow encoding is the local code page unless the
// program runs with UTF-8 as its code page; otherwise the folder's short form is used, which
// holds only characters the code page has. Empty when no such name exists.
std::string narrowNameInFolder(const std::filesystem::path& folder, const std::string& asciiName);

// The null device, for output that is to go nowhere.
const char* nullDevice();

// std::fopen for a path with any characters in its name.
std::FILE* openStream(const std::filesystem::path& path, const char* mode);

}  // namespace jadvalon::file_system
