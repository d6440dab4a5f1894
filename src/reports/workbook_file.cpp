// Creating a workbook under a temporary name and moving it into place.
#include "reports/workbook_file.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <cstdio>
#include <string>
#include <system_error>

#include "storage/file_system_calls.h"

namespace jadvalon {
namespace {

// The library reports its own failures on the standard error in words meant for programmers
// ("[ERROR] … Usually a permissions error"); the program says what happened in its own message,
// so while the library works its error output goes nowhere.
class QuietErrors {
 public:
  QuietErrors() {
    std::fflush(stderr);
    saved_ = dup(kStandardError);
    const int nowhere = open(file_system::nullDevice(), O_WRONLY);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, kStandardError);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietErrors() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, kStandardError);
    close(saved_);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  static constexpr int kStandardError = 2;
  int saved_ = -1;
};

// A name of letters and digits only: the library opens the file with the narrow fopen, which on
// Windows cannot name every file a user's folder may hold.
std::string partialName() {
  static std::atomic<unsigned> counter{0};
  return ".jadvalon-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".xlsx.part";
}

}  // namespace

WorkbookFile::WorkbookFile(std::filesystem::path target) : target_(std::move(target)) {
  const WriteTarget resolved = resolveWriteTarget(target_);
  refusal_ = resolved.refusal;
  if (!refusal_.ok()) return;
  const std::string name = partialName();
  partial_ = resolved.path.parent_path() / name;
  const std::string narrowName = file_system::narrowNameInFolder(resolved.path.parent_path(), name);
  if (narrowName.empty()) return;
  const QuietErrors quiet;
  workbook_ = workbook_new(narrowName.c_str());
}

WorkbookFile::~WorkbookFile() {
  if (workbook_) {
    // Never finished: close without keeping anything.
    {
      const QuietErrors quiet;
      workbook_close(workbook_);
    }
    std::error_code ec;
    std::filesystem::remove(partial_, ec);
  }
}

WriteResult WorkbookFile::finish() {
  if (!refusal_.ok()) return refusal_;
  if (!workbook_) return {WriteError::Other, "the workbook could not be created"};
  lxw_error closed = LXW_NO_ERROR;
  {
    const QuietErrors quiet;
    closed = workbook_close(workbook_);
  }
  workbook_ = nullptr;
  if (closed != LXW_NO_ERROR) {
    std::error_code ec;
    std::filesystem::remove(partial_, ec);
    const bool denied = closed == LXW_ERROR_CREATING_XLSX_FILE;
    return {denied ? WriteError::WriteProtected : WriteError::Other, lxw_strerror(closed)};
  }
  // The complete workbook takes the target's place as every other output does.
  return commitWrittenFile(partial_, target_);
}

}  // namespace jadvalon
