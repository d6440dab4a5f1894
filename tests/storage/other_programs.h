// Stand-ins for other copies of the program in tests: a process number that belonged to a
// program that has ended, and notes or locks rewritten as another program would have written
// them.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "storage/key_value_file.h"

namespace jadvalon::testing {

inline long endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return static_cast<long>(child);
}

// False when the file could not be read or written.
inline bool ownedBy(const std::filesystem::path& file, long process) {
  auto values = readKeyValueFile(file);
  if (!values) return false;
  (*values)["process"] = std::to_string(process);
  return writeKeyValueFile(file, *values).ok();
}

}  // namespace jadvalon::testing
