// Who this running program is (process, computer, user) and whether another one still runs:
// what the recovery copies and the project locks record and check.
#pragma once

#include <string>

namespace jadvalon {

struct ProcessIdentity {
  long process = 0;
  std::string computer;
  std::string user;

  static ProcessIdentity current();
  // True unless the process is known to be gone: a process on another computer cannot be
  // checked and counts as running.
  bool running() const;
  bool isCurrent() const;
};

}  // namespace jadvalon
