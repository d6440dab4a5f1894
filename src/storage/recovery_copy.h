// The recovery copy of unsaved work: while a project is modified the program writes its image
// to the temp folder every few minutes, beside a note of whose it is (this running program),
// the project's path and name and the time. A clean end removes it; a copy whose program is
// gone was left by a crash or a power cut and is offered at the next start.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "model/project.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"

namespace jadvalon {

class RecoveryCopy {
 public:
  // A copy left behind by a program that is no longer running.
  struct Found {
    std::filesystem::path image;
    std::filesystem::path note;
    std::string path;         // the project's file, empty for an untitled project
    std::string displayName;  // the name the project had
    std::time_t written = 0;
  };

  explicit RecoveryCopy(ProgramFolder folder) : folder_(std::move(folder)) {}

  // Writes the project's image and the note, each atomically; never touches the project file.
  WriteResult write(const Project& project, std::time_t now) const;
  // Removes this program's copy (after a save, at a clean end, when nothing is unsaved).
  void discard() const;
  bool exists() const;

  // Copies whose program is gone, newest first.
  static std::vector<Found> leftBehind(const ProgramFolder& folder);
  // Removes a found copy (restored, or declined by the user).
  static void remove(const Found& found);

  std::filesystem::path imageFile() const;
  std::filesystem::path noteFile() const;

 private:
  ProgramFolder folder_;
};

}  // namespace jadvalon
