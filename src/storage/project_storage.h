// Saving and opening projects: the project file with its archive copy and last-project note, the
// template of new projects and the example schools. Failures reach the user through the
// project's prompter, and a failed read leaves the open project exactly as it was.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "i18n/lines.h"
#include "model/project.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "storage/recovery_copy.h"
#include "storage/stored_image.h"

namespace jadvalon {

// An example school as the examples list offers it.
struct ExampleSchool {
  std::string fileName;
  std::string schoolName;  // the institution named in the file; empty when none or unreadable
};

// A save to the file the project already has, or to a name chosen anew (save as).
enum class SaveKind { SameName, NewName };

class ProjectStorage {
 public:
  ProjectStorage(Project& project, ProgramFolder folder);

  // Writes the project file (and an archive copy, and the last-project note); the path becomes
  // the project's path. On failure: a message saying why, the modified flag is kept. A save
  // under a new name ends the undo history.
  bool save(const std::filesystem::path& path, SaveKind kind = SaveKind::SameName);
  // Reads a project file (project form only). The file commands reset branch numbers that no
  // list can show; reopening the last project from the welcome panel keeps the file as it is.
  bool open(const std::filesystem::path& path, bool resetBranchNumbers = true);
  // Starts an untitled project from the template.
  bool newFromTemplate();
  // Opens an example school by its file name in the examples folder; it stays untitled.
  bool openExample(const std::string& fileName);
  // Puts a recovery copy left by a crash in place of the project, with the path and name the
  // project had, marked modified (it holds work that was never saved), and removes the copy.
  // False after a message when it cannot be read; the copy then stays.
  bool restoreRecovery(const RecoveryCopy::Found& found);
  // The files of the examples folder, by file name, with the schools they hold.
  std::vector<ExampleSchool> examples() const;

  const ProgramFolder& folder() const { return folder_; }
  // The name of an untitled project: "<line 8><line 19>".
  std::string untitledName() const;
  // "yyyymmdd_hhnnss.jdn" for a local time.
  static std::string archiveFileName(const std::tm& localTime);

  // Tests fail a save between writing the temporary file and renaming it.
  void setFaultBeforeRename(std::function<bool()> fault) { faultBeforeRename_ = std::move(fault); }
  // Tests fix the clock of the archive names.
  void setClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }

  // Every image read from now on takes the day names of this language (when it names them).
  void useDayNamesOf(const LanguageTable& texts) { dayNames_ = &texts; }

  // The message for a failed read or write, as the user sees it: the head line, ": ", the
  // reason, and the path on a line of its own.
  std::string readErrorText(ReadError error, const std::string& detail,
                            const std::filesystem::path& path) const;
  std::string writeErrorText(const WriteResult& result, const std::filesystem::path& path,
                             int headLine = lines::kSaveFailed) const;

  // The ranges of the school tab's numbers.
  static constexpr int kMinWorkingDays = 5;
  static constexpr int kMinFirstPeriod = 1;
  static constexpr int kMaxFirstPeriod = 10;
  static constexpr int kMinLessonsPerDay = 4;
  static constexpr int kMaxLessonsPerDay = 10;

 private:
  bool readInto(const std::filesystem::path& path, StoredForm form, std::unique_ptr<TLoyiha>& out,
                int failureLine);
  // Puts a read image in place with the path and name it is known by from now on.
  void adopt(TLoyiha& image, std::string path, std::string displayName);
  void bringHeaderIntoRange();
  // Says which records of the image just read got ids of their own, and marks the project
  // modified, since the repair is not in its file yet.
  void tellMendedIds();

  Project& project_;
  ProgramFolder folder_;
  std::function<bool()> faultBeforeRename_;
  std::function<std::time_t()> clock_;
  const LanguageTable* dayNames_ = nullptr;
  IdMends mended_;  // of the image last read, until it is adopted
};

}  // namespace jadvalon
