// Locating the program folder and keeping its data folders in order.
#include "storage/program_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/utf8_path.h"

namespace jadvalon {

namespace {

// The folder named by JADVALON_HOME, when it is set.
std::optional<std::filesystem::path> homeFromEnvironment() {
#ifdef _WIN32
  // The wide variable: the narrow one is in the local code page.
  if (const wchar_t* home = _wgetenv(L"JADVALON_HOME"); home && *home)
    return std::filesystem::path(home);
#else
  // Elsewhere the environment bytes are taken as UTF-8.
  if (const char* home = std::getenv("JADVALON_HOME"); home && *home) return pathFromUtf8(home);
#endif
  return std::nullopt;
}

}  // namespace

std::filesystem::path executableFolder() {
  std::error_code ec;
#ifdef _WIN32
  // The buffer starts at MAX_PATH characters. A result as long as the buffer means the name was
  // cut short, so the buffer doubles and the call repeats.
  std::wstring self(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    // On failure the current folder is used, and that is an empty path when it cannot be read
    // either.
    if (length == 0) return std::filesystem::current_path(ec);
    if (length < self.size()) {
      self.resize(length);
      return std::filesystem::path(self).parent_path();
    }
    self.resize(self.size() * 2);
  }
#else
  // The /proc/self/exe link names the running executable. When it cannot be read, the current
  // folder is used.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return self.parent_path();
#endif
}

ProgramFolder ProgramFolder::resolve(const std::optional<std::string>& homeOption) {
  // An empty --home value is ignored and the search falls through to JADVALON_HOME.
  if (homeOption && !homeOption->empty()) return ProgramFolder(pathFromUtf8(*homeOption));
  if (auto home = homeFromEnvironment()) return ProgramFolder(std::move(*home));
  return ProgramFolder(executableFolder());
}

bool ProgramFolder::ensureDataFolders() const {
  bool ok = true;
  // "andaza" is the folder of the template file. create_directories is no error for a folder that
  // already exists. is_directory catches a plain file standing in the folder's place. A failure
  // does not stop the loop, so the later folders are still created.
  for (const auto& folder : {temp(), archive(), root_ / "andaza", examples(), languages()}) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    ok = ok && !ec && std::filesystem::is_directory(folder);
  }
  return ok;
}

void ProgramFolder::removeReportFiles() const {
  // Tries 100 numbers × 6 extensions, 600 removals in all. Missing files and failed removals are
  // ignored.
  for (int n = 0; n <= 99; ++n) {
    for (const char* extension : {".html", ".doc", ".xls", ".docx", ".xlsx", ".pdf"}) {
      std::error_code ec;
      std::filesystem::remove(temp() / ("html" + std::to_string(n) + extension), ec);
    }
  }
}

std::optional<std::string> ProgramFolder::lastProject() const {
  std::optional<std::string> note = readFileBytes(lastProjectNote()).bytes;
  if (!note) return std::nullopt;
  std::string path = std::move(*note);
  // Notes written by hand may end with a line break; a path never does.
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  return path;
}

std::vector<std::string> ProgramFolder::recentProjects() const {
  std::vector<std::string> paths;
  const std::optional<std::string> list = readFileBytes(recentProjectsFile()).bytes;
  // With no recent list yet, the last-project note seeds it with one entry.
  if (!list) {
    if (auto last = lastProject(); last && !last->empty()) paths.push_back(std::move(*last));
    return paths;
  }
  std::size_t start = 0;
  // Reads at most kRecentProjects entries, skipping empty lines and repeats. For example,
  // "a\r\n\na\nb" gives {a, b}.
  while (start < list->size() && paths.size() < kRecentProjects) {
    std::size_t end = list->find('\n', start);
    if (end == std::string::npos) end = list->size();
    std::string path = list->substr(start, end - start);
    if (!path.empty() && path.back() == '\r') path.pop_back();
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end())
      paths.push_back(std::move(path));
    start = end + 1;
  }
  return paths;
}

bool ProgramFolder::rememberRecentProject(const std::string& path) const {
  // For example, [b, a, c] with "a" becomes [a, b, c], and a new path pushes the sixth entry out.
  std::vector<std::string> paths = recentProjects();
  std::erase(paths, path);
  paths.insert(paths.begin(), path);
  if (paths.size() > kRecentProjects) paths.resize(kRecentProjects);
  std::string text;
  for (const std::string& p : paths) text += p + "\n";
  return writeTextAtomically(recentProjectsFile(), text).ok();
}

std::vector<std::string> ProgramFolder::exampleNames() const {
  std::vector<std::string> names;
  std::error_code ec;
  // A missing examples folder sets `ec` and leaves the list empty. Names are sorted by their UTF-8
  // bytes.
  for (const auto& entry : std::filesystem::directory_iterator(examples(), ec))
    if (entry.is_regular_file()) names.push_back(utf8FromPath(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace jadvalon
