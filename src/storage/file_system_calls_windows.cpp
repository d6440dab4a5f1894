// The file-system calls on Windows: wide-character names throughout, so that a folder named in
// any language works whatever the system's code page.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "storage/file_system_calls.h"

namespace jadvalon::file_system {
namespace {

// Translates a Windows error code into the errno value the callers test. Several codes share one
// errno: a missing file, path, drive or network name all give ENOENT. Any code not listed becomes
// EIO, so only ERROR_SUCCESS gives 0.
int errnoOf(DWORD error) {
  switch (error) {
    case ERROR_SUCCESS:
      return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOENT;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    // A file that another program holds open or locked is reported as a refusal of access, the
    // same as missing rights.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_INVALID_NAME:
      return EINVAL;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
      return ENOTSUP;
    default:
      return EIO;
  }
}

// Turns a Windows BOOL result into 0, or into the errno of GetLastError. That value must be read
// right after the failing call, before any other call can overwrite it.
int lastError(bool ok) { return ok ? 0 : errnoOf(GetLastError()); }

// Handle values given out by createUniqueBeside and openExisting carry the HANDLE bits, and this
// casts them back.
HANDLE handleOf(Handle handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

// Creates a new file beside `target`, named like "plan.jdn.4120-53817-1.tmp" (target, process id,
// ticks modulo 100000, counter). CREATE_NEW refuses a name that already exists, and share mode 0
// keeps others from opening the file while it is held. After 100 name clashes the result is
// EEXIST.
int createUniqueBeside(const std::filesystem::path& target, Handle& handle,
                       std::filesystem::path& created) {
  // The counter grows with every attempt across all calls in the process, so two names made in the
  // same tick still differ.
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring name = target.native() + L"." + std::to_wstring(GetCurrentProcessId()) +
                              L"-" + std::to_wstring(GetTickCount64() % 100000) + L"-" +
                              std::to_wstring(++counter) + L".tmp";
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      handle = reinterpret_cast<Handle>(file);
      created = name;
      return 0;
    }
    // Only a name clash is retried. Any other failure, such as a missing folder or no access, ends
    // the attempts at once.
    if (GetLastError() != ERROR_FILE_EXISTS) return errnoOf(GetLastError());
  }
  return EEXIST;
}

int openExisting(const std::filesystem::path& path, Handle& handle) {
  // OPEN_EXISTING fails on a missing file (ENOENT). FILE_SHARE_READ lets others read the file, but
  // not write or delete it, while this handle is open.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return errnoOf(GetLastError());
  handle = reinterpret_cast<Handle>(file);
  return 0;
}

int writeAll(Handle handle, const std::uint8_t* bytes, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    // A single WriteFile takes a DWORD count, so a write is cut into chunks of at most 1 GiB (1 <<
    // 30). A 3 GiB buffer takes three calls, and a short write just continues from where it
    // stopped.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(handleOf(handle), bytes + done, chunk, &written, nullptr))
      return errnoOf(GetLastError());
    done += written;
  }
  return 0;
}

// Returns only once the file's buffered data has been handed to the disk.
int flushToDisk(Handle handle) { return lastError(FlushFileBuffers(handleOf(handle))); }

int close(Handle handle) { return lastError(CloseHandle(handleOf(handle))); }

void takePermissions(Handle, const std::filesystem::path&) {
  // A file created in a folder inherits the folder's access rules, as the file it replaces did;
  // a read-only file was refused before anything was written.
}

int replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  // MOVEFILE_REPLACE_EXISTING overwrites `to` in one step, and MOVEFILE_WRITE_THROUGH returns only
  // after the move is on disk. Without MOVEFILE_COPY_ALLOWED, a move to another drive fails as
  // EXDEV.
  return lastError(
      MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

int addName(const std::filesystem::path& existing, const std::filesystem::path& name) {
  // CreateHardLinkW takes the new name first and the existing file second, the reverse of this
  // function's parameters.
  return lastError(CreateHardLinkW(name.c_str(), existing.c_str(), nullptr));
}

int remove(const std::filesystem::path& path) { return lastError(DeleteFileW(path.c_str())); }

int flushFolder(const std::filesystem::path&) {
  // The move was written through (MOVEFILE_WRITE_THROUGH); a folder cannot be flushed here.
  return 0;
}

// When the attributes cannot be read (a missing path, say) the default FileKind is returned.
// Otherwise the values are, in FileKind's member order: the path exists, it is a folder, it is a
// plain file (neither folder nor device), and it is read-only.
FileKind inspect(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return {};
  const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return {true, folder, !folder && (attributes & FILE_ATTRIBUTE_DEVICE) == 0,
          (attributes & FILE_ATTRIBUTE_READONLY) != 0};
}

// Builds a narrow path "folder\asciiName" in the system's ANSI code page for narrow-string
// callers. An empty folder stands for ".". When that code page is not UTF-8, the folder's short
// (8.3) form is used in its place. An empty result means no faithful narrow form exists.
std::string narrowNameInFolder(const std::filesystem::path& folder, const std::string& asciiName) {
  const UINT codePage = GetACP();
  std::wstring wideFolder = folder.empty() ? std::wstring(L".") : folder.native();
  if (codePage != CP_UTF8) {
    // Called first with no buffer, GetShortPathNameW returns the size needed including the
    // terminating zero. The second call returns the length without it, so a length of size or more
    // means the call failed.
    const DWORD size = GetShortPathNameW(wideFolder.c_str(), nullptr, 0);
    if (size == 0) return {};
    std::wstring shortFolder(size, L'\0');
    const DWORD length = GetShortPathNameW(wideFolder.c_str(), shortFolder.data(), size);
    if (length == 0 || length >= size) return {};
    shortFolder.resize(length);
    wideFolder = shortFolder;
  }
  BOOL lossy = FALSE;
  // With -1 the size counts the terminating zero, so 1 or less means failure or an empty name. For
  // CP_UTF8 the used-default flag must be null or the call fails. For other code pages, `lossy`
  // reports characters that had no equivalent.
  const int size = WideCharToMultiByte(codePage, 0, wideFolder.c_str(), -1, nullptr, 0, nullptr,
                                       codePage == CP_UTF8 ? nullptr : &lossy);
  if (size <= 1 || lossy) return {};
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, wideFolder.c_str(), -1, narrow.data(), size, nullptr, nullptr);
  narrow.pop_back();  // the terminating zero
  return narrow + "\\" + asciiName;
}

// The Windows null device, written to when output is to be discarded.
const char* nullDevice() { return "NUL"; }

std::FILE* openStream(const std::filesystem::path& path, const char* mode) {
  // Widens the mode one char at a time, which holds for ASCII modes such as "rb". _wfopen takes
  // the wide path, so any folder name opens.
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(path.c_str(), wideMode.c_str());
}

}  // namespace jadvalon::file_system
