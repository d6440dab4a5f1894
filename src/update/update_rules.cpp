// The update check's decisions.
#include "update/update_rules.h"

#include <cctype>
#include <vector>

namespace jadvalon::update {
namespace {

// The numbers of "2.3.1.", "2.3.1" or "2.3.1.19"; nullopt for anything else.
std::optional<std::vector<std::string>> versionNumbers(std::string_view text) {
  // Splits the text on dots into runs of digits. A dot must close at least one digit, so "2..3"
  // and ".2" fail, while a trailing dot only closes the last run. A run longer than nine digits
  // fails, and so do an empty text and more than four numbers. E.g. "2.3.1." gives {2,3,1}, and
  // "2.3.1.19.5" fails with five.
  std::vector<std::string> numbers;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      current.push_back(c);
      if (current.size() > 9) return std::nullopt;
    } else if (c == '.' && !current.empty()) {
      numbers.push_back(current);
      current.clear();
    } else {
      return std::nullopt;
    }
  }
  if (!current.empty()) numbers.push_back(current);
  if (numbers.empty() || numbers.size() > 4) return std::nullopt;
  // "007" and "7" name the same number.
  for (std::string& number : numbers) {
    const auto first = number.find_first_not_of('0');
    // An all-zero run such as "000" becomes "0", so numbers can be compared as strings.
    number = first == std::string::npos ? "0" : number.substr(first);
  }
  return numbers;
}

// Only space, tab, CR and LF count as blanks.
std::string_view trimmed(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Single quotes for the shell: nothing inside them is special but the quote itself.
std::string shellQuoted(const std::string& text) {
  // Each quote becomes '\'' (close, an escaped quote, reopen). E.g. it's becomes 'it'\''s'.
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

}  // namespace

VersionAnswer readVersionAnswer(std::string_view body, std::string_view running) {
  // Only the server's answer is trimmed; the running version must already be bare.
  const std::string_view announced = trimmed(body);
  const auto theirs = versionNumbers(announced);
  const auto ours = versionNumbers(running);
  if (!theirs || !ours) return {VersionVerdict::NotAVersion, {}};
  bool same = theirs->size() <= ours->size();
  for (std::size_t i = 0; same && i < theirs->size(); ++i) same = (*theirs)[i] == (*ours)[i];
  // The trimmed text is returned for both Same and Other, not only for Other.
  return {same ? VersionVerdict::Same : VersionVerdict::Other, std::string(announced)};
}

bool isCompleteDownload(std::int64_t received, std::optional<std::int64_t> announced) {
  // A zero announced length never counts, so an empty download is never complete.
  return announced && *announced > 0 && received == *announced;
}

std::string replacementScript(ScriptKind kind, const ReplacementFiles& files) {
  if (kind == ScriptKind::Batch) {
    // Lines end in CRLF and every name is in double quotes. The ping to the local address serves
    // as a pause before the old file is deleted. The last line, del "%0", removes the batch file
    // that is running.
    const std::string q = "\"";
    const std::string eol = "\r\n";
    return "@echo off" + eol +
           // Folder names in UTF-8 (Cyrillic, Uzbek letters) need the console's UTF-8 page.
           "chcp 65001 >nul" + eol + "ping -n 2 127.0.0.1 > NUL" + eol + "cd /d " + q +
           files.folder + q + eol + "del " + q + files.programFile + q + eol + "rename " + q +
           files.downloadFile + q + " " + q + files.programFile + q + eol + "start " + q + q + " " +
           q + files.programFile + q + eol + "del " + q + files.scriptFile + q + eol +
           "del \"%0\" >nul" + eol;
  }
  // Each step up to the mv ends the script on failure, so the old program is only replaced when cd
  // and chmod worked. The program is started with nohup in the background, and the script then
  // deletes itself.
  const std::string program = shellQuoted(files.programFile);
  return "#!/bin/sh\n"
         "# Puts the downloaded version of the program in place of this one and starts it.\n"
         "sleep 1\n"
         "cd " +
         shellQuoted(files.folder) +
         " || exit 1\n"
         "chmod +x " +
         shellQuoted(files.downloadFile) +
         " || exit 1\n"
         "mv -f " +
         shellQuoted(files.downloadFile) + " " + program +
         " || exit 1\n"
         "nohup ./" +
         program +
         " >/dev/null 2>&1 &\n"
         "rm -f " +
         shellQuoted(files.scriptFile) + "\n";
}

}  // namespace jadvalon::update
