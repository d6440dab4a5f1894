// A lock file beside an open project file ("<file>.lock"), so that a second copy of the program
// (on this computer, or another one reaching the same shared folder) is told that the project is
// open there instead of letting the later save silently win. A lock whose program is gone is
// stale and counts for nothing.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "storage/process_identity.h"

namespace jadvalon {

class ProjectLock {
 public:
  struct Owner {
    ProcessIdentity identity;
    std::time_t since = 0;
  };

  ProjectLock() = default;
  ProjectLock(const ProjectLock&) = delete;
  ProjectLock& operator=(const ProjectLock&) = delete;
  ~ProjectLock() { release(); }

  static std::filesystem::path lockFileOf(const std::filesystem::path& project);
  // Another running program that holds the project open; nothing when the project is free,
  // held by this program, or its lock is stale.
  static std::optional<Owner> otherOwner(const std::filesystem::path& project);

  // Locks `project` for this program (a lock already there is taken over) and releases the
  // project held before. A folder that cannot be written to gets no lock; that is no error.
  void hold(const std::filesystem::path& project, std::time_t now);
  // Removes this program's lock, if it is still ours.
  void release();
  const std::filesystem::path& held() const { return project_; }

 private:
  std::filesystem::path project_;
};

}  // namespace jadvalon
