// Runs jadvalon-cli as a user would and captures what it prints and its exit status.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max in the tests, not the macros
#endif
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "storage/utf8_path.h"

namespace jadvalon::testing {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string shellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

#ifdef _WIN32
// jadvalon-cli beside the running test program, by its full Windows name. The build's path is
// one of the build machine, which cmd.exe would take relative to whatever drive is current.
inline std::wstring cliProgram() {
  std::wstring name(32768, L'\0');
  name.resize(GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size())));
  return (std::filesystem::path(name).parent_path() / L"jadvalon-cli.exe").wstring();
}
#endif

// `errFile` receives stderr; the command line is built with every argument (UTF-8) quoted.
inline CliRun runCli(const std::vector<std::string>& args, const std::filesystem::path& errFile) {
  CliRun run;
#ifdef _WIN32
  // cmd.exe runs the line; the whole line is quoted once more, as cmd strips the outer quotes.
  auto quote = [](const std::wstring& s) { return L"\"" + s + L"\""; };
  std::wstring command = quote(cliProgram());
  for (const auto& a : args) command += L" " + quote(pathFromUtf8(a).wstring());
  command = L"\"" + command + L" 2>" + quote(errFile.wstring()) + L" <NUL\"";
  FILE* pipe = _wpopen(command.c_str(), L"rb");
#else
  std::string command = shellQuote(JADVALON_CLI_PATH);
  for (const auto& a : args) command += " " + shellQuote(a);
  command += " 2>" + shellQuote(errFile.string()) + " </dev/null";
  FILE* pipe = popen(command.c_str(), "r");
#endif
  if (pipe) {
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
      run.out.append(buffer.data(), n);
#ifdef _WIN32
    run.status = _pclose(pipe);
#else
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
  }
  std::ifstream err(errFile, std::ios::binary);
  run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  return run;
}

}  // namespace jadvalon::testing
