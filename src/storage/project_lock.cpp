// Lock files beside project files.
#include "storage/project_lock.h"

#include <cstdlib>

#include "storage/key_value_file.h"

namespace jadvalon {
namespace {

// A missing field reads as an empty string, and atol or atoll of that (or of any non-number) gives
// 0. A process of 0 on this computer therefore counts as not running.
std::optional<ProjectLock::Owner> ownerOf(const std::filesystem::path& lockFile) {
  const auto values = readKeyValueFile(lockFile);
  if (!values) return std::nullopt;
  auto field = [&](const char* key) {
    const auto it = values->find(key);
    return it == values->end() ? std::string() : it->second;
  };
  ProjectLock::Owner owner;
  owner.identity.process = std::atol(field("process").c_str());
  owner.identity.computer = field("computer");
  owner.identity.user = field("user");
  owner.since = static_cast<std::time_t>(std::atoll(field("since").c_str()));
  return owner;
}

}  // namespace

// The suffix is appended rather than replacing the extension: "plan.jdn" gets "plan.jdn.lock".
std::filesystem::path ProjectLock::lockFileOf(const std::filesystem::path& project) {
  std::filesystem::path lock = project;
  lock += ".lock";
  return lock;
}

std::optional<ProjectLock::Owner> ProjectLock::otherOwner(const std::filesystem::path& project) {
  const auto owner = ownerOf(lockFileOf(project));
  // A lock counts only when it is not this program's own and its program still runs. An unreadable
  // lock counts as none.
  if (!owner || owner->identity.isCurrent() || !owner->identity.running()) return std::nullopt;
  return owner;
}

void ProjectLock::hold(const std::filesystem::path& project, std::time_t now) {
  // Comparing absolute paths makes a relative and an absolute name of one project the same
  // project. Holding that project again only rewrites the lock with a new `since`.
  const std::filesystem::path absolute = std::filesystem::absolute(project);
  if (absolute != project_) release();
  const ProcessIdentity self = ProcessIdentity::current();
  const WriteResult written = writeKeyValueFile(
      lockFileOf(absolute), {{"process", std::to_string(self.process)},
                             {"computer", self.computer},
                             {"user", self.user},
                             {"since", std::to_string(static_cast<long long>(now))}});
  // A lock that could not be written leaves nothing held, so release has nothing to remove.
  project_ = written.ok() ? absolute : std::filesystem::path();
}

void ProjectLock::release() {
  if (project_.empty()) return;
  const auto lockFile = lockFileOf(project_);
  // Another program that took the lock over keeps it.
  if (const auto owner = ownerOf(lockFile); owner && owner->identity.isCurrent()) {
    std::error_code ec;
    // A failed removal is ignored. The lock then stays behind, naming this process.
    std::filesystem::remove(lockFile, ec);
  }
  project_.clear();
}

}  // namespace jadvalon
