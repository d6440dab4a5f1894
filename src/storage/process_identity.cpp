// The identity of the running program on this system.
#include "storage/process_identity.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>

#include "storage/utf8_path.h"

namespace jadvalon {

ProcessIdentity ProcessIdentity::current() {
  ProcessIdentity self;
#ifdef _WIN32
  self.process = static_cast<long>(GetCurrentProcessId());
  wchar_t host[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
  if (GetComputerNameW(host, &size)) self.computer = utf8FromPath(std::filesystem::path(host));
  if (const wchar_t* user = _wgetenv(L"USERNAME"); user && *user)
    self.user = utf8FromPath(std::filesystem::path(user));
#else
  self.process = static_cast<long>(getpid());
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) self.computer = host;
  if (const char* user = std::getenv("USER"); user && *user)
    self.user = user;
  else if (const char* name = std::getenv("USERNAME"); name && *name)
    self.user = name;
#endif
  return self;
}

bool ProcessIdentity::running() const {
  if (computer != current().computer) return true;
  if (process <= 0) return false;
#ifdef _WIN32
  const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
  // A process of another user may be closed to this one: it still exists.
  if (!handle) return GetLastError() == ERROR_ACCESS_DENIED;
  const bool alive = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
  CloseHandle(handle);
  return alive;
#else
  // Signal 0 only asks whether the process exists; EPERM means it does, under another user.
  return kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
#endif
}

bool ProcessIdentity::isCurrent() const {
  const ProcessIdentity self = current();
  return process == self.process && computer == self.computer;
}

}  // namespace jadvalon
