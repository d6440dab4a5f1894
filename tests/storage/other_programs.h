// Stand-ins for other copies of the program in tests: a process number that belonged to a
// program that has ended, and notes or locks rewritten as another program would have written
// them.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>

#include "storage/key_value_file.h"

namespace jadvalon::testing {

#ifdef _WIN32
namespace windows {

// Starts cmd.exe with `flags`; its process information, or none.
inline bool startCommand(const wchar_t* line, DWORD flags, PROCESS_INFORMATION& info) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  std::wstring command(line);
  return CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, flags | CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &info) != 0;
}

}  // namespace windows

inline long endedProcess() {
  PROCESS_INFORMATION info{};
  if (!windows::startCommand(L"cmd.exe /c exit 0", 0, info)) return -1;
  WaitForSingleObject(info.hProcess, INFINITE);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return static_cast<long>(info.dwProcessId);
}

// A program that still runs: a suspended child, ended with the test by a job object.
inline long runningProcess() {
  static const long id = [] {
    PROCESS_INFORMATION info{};
    if (!windows::startCommand(L"cmd.exe", CREATE_SUSPENDED, info)) return -1L;
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    AssignProcessToJobObject(job, info.hProcess);
    CloseHandle(info.hThread);
    return static_cast<long>(info.dwProcessId);
  }();
  return id;
}
#else
inline long endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return static_cast<long>(child);
}

// A program that still runs: the one that started this test.
inline long runningProcess() { return static_cast<long>(getppid()); }
#endif

// False when the file could not be read or written.
inline bool ownedBy(const std::filesystem::path& file, long process) {
  auto values = readKeyValueFile(file);
  if (!values) return false;
  (*values)["process"] = std::to_string(process);
  return writeKeyValueFile(file, *values).ok();
}

}  // namespace jadvalon::testing
