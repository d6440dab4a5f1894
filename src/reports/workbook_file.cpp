// Creating a workbook under a temporary name and moving it into place.
#include "reports/workbook_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <system_error>

namespace jadvalon {
namespace {

// The library reports its own failures on the standard error in words meant for programmers
// ("[ERROR] … Usually a permissions error"); the program says what happened in its own message,
// so while the library works its error output goes nowhere.
class QuietErrors {
 public:
  QuietErrors() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietErrors() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

WorkbookFile::WorkbookFile(std::filesystem::path target) : target_(std::move(target)) {
  const WriteTarget resolved = resolveWriteTarget(target_);
  refusal_ = resolved.refusal;
  if (!refusal_.ok()) return;
  partial_ = resolved.path.parent_path() /
             ("." + resolved.path.filename().string() + "." + std::to_string(getpid()) + ".part");
  const QuietErrors quiet;
  workbook_ = workbook_new(partial_.string().c_str());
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
