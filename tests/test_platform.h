// What the tests ask of the system, written once for POSIX systems and Windows: process ids,
// environment variables, file modes and links.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#include <stdlib.h>
#else
#include <unistd.h>

#include <cstdlib>
#endif

namespace jadvalon::testing {

// Whether files carry POSIX modes and owners and anyone may make a symbolic link. Windows has
// a read-only mark instead of modes, and links need an administrator.
#ifdef _WIN32
inline constexpr bool kPosixFiles = false;
#else
inline constexpr bool kPosixFiles = true;
#endif

// Whether the build machine's own programs (python3 and its calendar parser, poppler) can be
// started from a test. Under Wine a test is a Windows program and cannot start them.
#ifdef _WIN32
inline constexpr bool kBuildMachineTools = false;
#else
inline constexpr bool kBuildMachineTools = true;
#endif

inline long processId() {
#ifdef _WIN32
  return static_cast<long>(_getpid());
#else
  return static_cast<long>(getpid());
#endif
}

// The permission bits of a file (on Windows 0444 for a read-only file, 0666 otherwise).
inline unsigned modeOf(const std::filesystem::path& path) {
  std::error_code ec;
  return static_cast<unsigned>(std::filesystem::status(path, ec).permissions() &
                               std::filesystem::perms::mask);
}

// Sets the permission bits; on Windows a mode without write bits sets the read-only mark.
inline void setMode(const std::filesystem::path& path, unsigned mode) {
  std::error_code ec;
  std::filesystem::permissions(path, static_cast<std::filesystem::perms>(mode), ec);
}

inline void setEnvironment(const char* name, const std::filesystem::path& value) {
#ifdef _WIN32
  const std::string narrow(name);
  _wputenv_s(std::wstring(narrow.begin(), narrow.end()).c_str(), value.c_str());
#else
  setenv(name, value.c_str(), 1);
#endif
}

inline void clearEnvironment(const char* name) {
#ifdef _WIN32
  const std::string narrow(name);
  _wputenv_s(std::wstring(narrow.begin(), narrow.end()).c_str(), L"");
#else
  unsetenv(name);
#endif
}

}  // namespace jadvalon::testing
