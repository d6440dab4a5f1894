// The identity of the running program on this system.
#include "storage/process_identity.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace jadvalon {

ProcessIdentity ProcessIdentity::current() {
  ProcessIdentity self;
  self.process = static_cast<long>(getpid());
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) self.computer = host;
  if (const char* user = std::getenv("USER"); user && *user)
    self.user = user;
  else if (const char* name = std::getenv("USERNAME"); name && *name)
    self.user = name;
  return self;
}

bool ProcessIdentity::running() const {
  if (computer != current().computer) return true;
  if (process <= 0) return false;
  // Signal 0 only asks whether the process exists; EPERM means it does, under another user.
  return kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

bool ProcessIdentity::isCurrent() const {
  const ProcessIdentity self = current();
  return process == self.process && computer == self.computer;
}

}  // namespace jadvalon
