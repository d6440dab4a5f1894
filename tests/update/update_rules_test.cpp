// What the update check decides from the server's answers, and the script it leaves behind.
#include "update/update_rules.h"

#include <gtest/gtest.h>

using namespace jadvalon::update;

namespace {

TEST(UpdateRules, TheServersAnswerIsReadAgainstTheRunningVersion) {
  struct Case {
    const char* answer;
    VersionVerdict verdict;
    const char* version;
  } cases[] = {
      {"2.3.1.", VersionVerdict::Same, "2.3.1."},
      {"2.3.1.\r\n", VersionVerdict::Same, "2.3.1."},  // a line break is no other version
      {" 2.3.1 ", VersionVerdict::Same, "2.3.1"},
      {"2.3.1.19", VersionVerdict::Same, "2.3.1.19"},
      {"02.3.1.", VersionVerdict::Same, "02.3.1."},
      {"2.3.1.20", VersionVerdict::Other, "2.3.1.20"},
      {"2.4.0.", VersionVerdict::Other, "2.4.0."},
      {"2.3.0.", VersionVerdict::Other, "2.3.0."},  // older: offered all the same
      {"3", VersionVerdict::Other, "3"},
      {"", VersionVerdict::NotAVersion, ""},
      {"<html><body>Not found</body></html>", VersionVerdict::NotAVersion, ""},
      {"2.3.1.19.5", VersionVerdict::NotAVersion, ""},
      {"2..3", VersionVerdict::NotAVersion, ""},
      {".2.3", VersionVerdict::NotAVersion, ""},
      {"2.3.1.\nextra", VersionVerdict::NotAVersion, ""},
      {"99999999999.1", VersionVerdict::NotAVersion, ""},
  };
  for (const Case& c : cases) {
    const VersionAnswer answer = readVersionAnswer(c.answer, "2.3.1.19");
    EXPECT_EQ(answer.verdict, c.verdict) << c.answer;
    EXPECT_EQ(answer.version, c.version) << c.answer;
  }
}

// A download counts as complete only when its length was announced and the bytes received equal
// it; an unknown length never completes, nor does zero of zero.
TEST(UpdateRules, ADownloadIsCompleteOnlyAtItsAnnouncedLength) {
  struct Case {
    std::int64_t received;
    std::optional<std::int64_t> announced;
    bool complete;
  } cases[] = {
      {5000, 5000, true},          {4999, 5000, false}, {5001, 5000, false},
      {5000, std::nullopt, false}, {0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isCompleteDownload(c.received, c.announced), c.complete) << c.received;
}

// The folder holds a quote, which tests the shell quoting.
TEST(UpdateRules, TheShellScriptSwapsTheProgramByOneRenameAndRemovesItself) {
  const std::string script = replacementScript(
      ScriptKind::Shell, {"/opt/it's here", "jadvalon", "0jadvalon", "update.sh"});
  EXPECT_TRUE(script.starts_with("#!/bin/sh\n"));
  EXPECT_NE(script.find("sleep 1\n"), std::string::npos);
  // The quote in the folder name cannot end the quoted word.
  EXPECT_NE(script.find("cd '/opt/it'\\''s here' || exit 1\n"), std::string::npos);
  const auto move = script.find("mv -f '0jadvalon' 'jadvalon' || exit 1\n");
  const auto start = script.find("nohup ./'jadvalon' >/dev/null 2>&1 &\n");
  const auto remove = script.find("rm -f 'update.sh'\n");
  ASSERT_NE(move, std::string::npos);
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(remove, std::string::npos);
  // The new program must be in place before it starts, and the script removes itself last.
  EXPECT_LT(move, start);
  EXPECT_LT(start, remove);
  // Nothing deletes the old program before the new one is in place.
  EXPECT_EQ(script.find("rm -f 'jadvalon'"), std::string::npos);
}

// The whole text is compared, CRLF line ends included: the script switches to UTF-8, pings twice
// to wait, deletes the old program, renames the new one in its place, starts it, and deletes
// itself both by name and through %0.
TEST(UpdateRules, TheBatchScriptDoesWhatTheWindowsProgramsScriptDid) {
  const std::string script = replacementScript(
      ScriptKind::Batch, {"C:\\Jadvalon", "Jadvalon.exe", "0Jadvalon.exe", "update.bat"});
  EXPECT_EQ(script,
            "@echo off\r\n"
            "chcp 65001 >nul\r\n"
            "ping -n 2 127.0.0.1 > NUL\r\n"
            "cd /d \"C:\\Jadvalon\"\r\n"
            "del \"Jadvalon.exe\"\r\n"
            "rename \"0Jadvalon.exe\" \"Jadvalon.exe\"\r\n"
            "start \"\" \"Jadvalon.exe\"\r\n"
            "del \"update.bat\"\r\n"
            "del \"%0\" >nul\r\n");
}

}  // namespace
