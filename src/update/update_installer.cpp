// Placing the downloaded program and its replacement script.
#include "update/update_installer.h"

#include <system_error>

#include "storage/file_system_calls.h"
#include "storage/utf8_path.h"

namespace jadvalon::update {
namespace {

// rwxr-xr-x, as a program installed by hand; a temporary file starts as rw-------.
void makeExecutable(const std::filesystem::path& file, std::error_code& error) {
  using std::filesystem::perms;
  std::filesystem::permissions(file,
                               perms::owner_all | perms::group_read | perms::group_exec |
                                   perms::others_read | perms::others_exec,
                               std::filesystem::perm_options::replace, error);
}

}  // namespace

ScriptKind nativeScriptKind() {
#ifdef _WIN32
  return ScriptKind::Batch;
#else
  return ScriptKind::Shell;
#endif
}

ReplacementFiles replacementFilesFor(const std::filesystem::path& programFile) {
  const std::string name = utf8FromPath(programFile.filename());
  return {utf8FromPath(programFile.parent_path()), name, "0" + name,
          nativeScriptKind() == ScriptKind::Batch ? "update.bat" : "update.sh"};
}

InstallResult placeDownload(const std::filesystem::path& downloaded, const ReplacementFiles& files,
                            ScriptKind kind) {
  const std::filesystem::path folder = pathFromUtf8(files.folder);
  const std::filesystem::path newProgram = folder / pathFromUtf8(files.downloadFile);
  const std::filesystem::path script = folder / pathFromUtf8(files.scriptFile);
  std::error_code error;
  // The storage layer's move: on Windows it names the failure as the system does (the
  // library's own move says "Input/output error" for a missing or locked file).
  if (const int code = file_system::replace(downloaded, newProgram); code != 0)
    error = std::error_code(code, std::generic_category());
  if (!error && kind == ScriptKind::Shell) makeExecutable(newProgram, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(newProgram, ignored);
    return {{WriteError::Other, error.message()}, {}};
  }
  InstallResult result{writeTextAtomically(script, replacementScript(kind, files)), script};
  if (result.written.ok() && kind == ScriptKind::Shell) {
    makeExecutable(script, error);
    if (error) result.written = {WriteError::Other, error.message()};
  }
  if (!result.written.ok()) {
    std::error_code ignored;
    std::filesystem::remove(newProgram, ignored);
    std::filesystem::remove(script, ignored);
  }
  return result;
}

}  // namespace jadvalon::update
