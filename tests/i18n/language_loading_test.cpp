// Reading language files: encodings, line ends, missing and extra lines, switching, the start's
// fallback to another language, English texts for empty lines, day names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "i18n/language_files.h"
#include "i18n/lines.h"
#include "model/test_support.h"
#include "storage/temp_folder.h"

namespace jadvalon {
namespace {

using testing::TempFolder;

// Builds count lines "text 1", "text 2", and so on, each closed by end; numberedLines(2, "\r\n")
// gives "text 1\r\ntext 2\r\n". The cases use it for a full file and for one cut short at 700
// lines.
std::string numberedLines(int count, const char* end) {
  std::string text;
  for (int n = 1; n <= count; ++n) text += "text " + std::to_string(n) + end;
  return text;
}

// Each case gives raw bytes to LanguageFiles::parse and checks one 1-based line. The cases cover
// both line ends, a missing last line end, blanks that are not trimmed, and a leading byte-order
// mark that is dropped. They also check that UTF-8 and Windows-1251 input give the same UTF-8
// text.
TEST(LanguageFiles, ParsesLinesAsTheyStand) {
  struct Case {
    const char* what;
    std::string bytes;
    int line;
    std::string expected;
  } cases[] = {
      {"CR LF", "one\r\ntwo\r\n", 2, "two"},
      {"LF", "one\ntwo\n", 2, "two"},
      {"no final line end", "one\r\ntwo", 2, "two"},
      {"blanks are kept", "  padded \t\r\n", 1, "  padded \t"},
      {"empty line", "one\r\n\r\nthree\r\n", 2, ""},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "Dushanba\r\n",
       1, "Dushanba"},
      {"UTF-8 Cyrillic", "Душанба\r\n", 1, "Душанба"},
      {"Windows-1251", "\xc4\xf3\xf8\xe0\xed\xe1\xe0\r\n", 1, "Душанба"},
      {"line 800 is read", numberedLines(801, "\r\n"), 800, "text 800"},
      {"700 lines leave the rest empty", numberedLines(700, "\n"), 701, ""},
  };
  for (const auto& c : cases) {
    // The result is indexed without a bounds check, so parse must return at least 800 entries even
    // for a short file. Entries past the file's end come back empty, which is why the 701st of a
    // 700-line file reads "".
    const auto lines = LanguageFiles::parse(c.bytes);
    EXPECT_EQ(lines[static_cast<std::size_t>(c.line - 1)], c.expected) << c.what;
  }
  // This checks the other side of the 700-line cut: the last line present is kept, so the empty
  // 701st entry is padding and no line is lost.
  EXPECT_EQ(LanguageFiles::parse(numberedLines(700, "\n"))[699], "text 700");
}

// dir is declared before files, so the temporary folder exists by the time files is built from its
// path. Each test gets a fresh folder and a default table.
struct LanguageFolder : ::testing::Test {
  TempFolder dir;
  LanguageFiles files{dir.path()};
  LanguageTable table;

  // The text is written as the raw bytes of the file languageFile(number) names, with no encoding
  // or line-end conversion.
  void writeLanguage(int number, const std::string& text) {
    testing::writeBytes(files.languageFile(number), text);
  }
};

TEST_F(LanguageFolder, SwitchingWritesTheIndexAndLoads) {
  writeLanguage(1, "Jadvalon\r\n");
  writeLanguage(3, "Джадвалон\r\n");
  // The index holds the language number as bare text with no line end. The switch below rewrites
  // it to the single byte '3'.
  testing::writeBytes(files.indexFile(), std::string("1"));
  ASSERT_TRUE(files.loadCurrent(table).ok);
  EXPECT_EQ(table.line(1), "Jadvalon");
  ASSERT_TRUE(files.switchTo(3, table).ok);
  EXPECT_EQ(testing::readBytes(files.indexFile()), (std::vector<std::uint8_t>{'3'}));
  EXPECT_EQ(files.currentLanguage(), 3);
  EXPECT_EQ(table.line(1), "Джадвалон");
}

// Both files hold the same text, yet the separators differ, so the decimal separator follows the
// language number and not the file's contents.
TEST_F(LanguageFolder, EachLanguageWritesNumbersItsOwnWay) {
  writeLanguage(1, "Jadvalon\r\n");
  writeLanguage(4, "Jadvalon\r\n");
  ASSERT_TRUE(files.load(4, table).ok);
  EXPECT_EQ(table.decimalSeparator(), '.');
  ASSERT_TRUE(files.load(1, table).ok);
  EXPECT_EQ(table.decimalSeparator(), ',');
}

// A failed switch and a failed loadCurrent both leave the table with the texts it already had.
TEST_F(LanguageFolder, FailuresKeepTheTextsTheTableHad) {
  writeLanguage(1, "Jadvalon\r\n");
  testing::writeBytes(files.indexFile(), std::string("1"));
  ASSERT_TRUE(files.loadCurrent(table).ok);

  const LanguageLoad missingFile = files.switchTo(4, table);
  EXPECT_FALSE(missingFile.ok);
  // The error names the file that could not be read, so the check looks for "4.til" in it.
  EXPECT_NE(missingFile.error.find("4.til"), std::string::npos);
  EXPECT_EQ(table.line(1), "Jadvalon");
  // The index still names the language that loaded, or the next start would have none.
  EXPECT_EQ(files.currentLanguage(), 1);

  // An index that is not a number makes currentLanguage empty and loadCurrent fail. With the index
  // removed, loadCurrent still fails and gives a non-empty error.
  testing::writeBytes(files.indexFile(), std::string("two"));
  EXPECT_FALSE(files.currentLanguage().has_value());
  EXPECT_FALSE(files.loadCurrent(table).ok);
  std::filesystem::remove(files.indexFile());
  const LanguageLoad noIndex = files.loadCurrent(table);
  EXPECT_FALSE(noIndex.ok);
  EXPECT_FALSE(noIndex.error.empty());
  EXPECT_EQ(table.line(1), "Jadvalon");
}

TEST_F(LanguageFolder, AnIndexThatCannotBeWrittenIsSaidAndTheLanguageStays) {
  writeLanguage(1, "Jadvalon\r\n");
  writeLanguage(3, "Джадвалон\r\n");
  ASSERT_TRUE(files.load(1, table).ok);
  // This puts a non-empty directory where the index file goes, so the index cannot be written as a
  // file.
  std::filesystem::create_directories(files.indexFile() / "in the way");

  // The switch still reports ok with language 3 loaded. The index problem comes back as a notice
  // naming til_index.txt, not as an error.
  const LanguageLoad switched = files.switchTo(3, table);
  ASSERT_TRUE(switched.ok);
  EXPECT_EQ(switched.number, 3);
  EXPECT_EQ(table.line(1), "Джадвалон");
  EXPECT_NE(switched.notice.find("til_index.txt"), std::string::npos);
}

// Every file names itself on line 1 and its fallback notice on the fallback's line.
struct StartLanguage : LanguageFolder {
  void writeNamedLanguage(int number) {
    std::string text;
    for (int n = 1; n <= lines::kLanguageFallback; ++n) {
      if (n == 1) text += "language " + std::to_string(number);
      if (n == lines::kLanguageFallback) text += "fallback " + std::to_string(number);
      text += "\r\n";
    }
    writeLanguage(number, text);
  }
};

// When the chosen file loads, it is used. Otherwise the lowest present language from 1 upward is
// used, and the notice is that language's fallback line, a newline and the full path of what
// failed. The index file is never created or rewritten.
TEST_F(StartLanguage, FallsBackToTheFirstLanguageThatLoadsAndLeavesTheIndex) {
  struct Case {
    const char* what;
    std::optional<std::string> index;
    std::vector<int> present;
    int loaded;
    std::string unreadable;  // the file the notice names; empty for no notice
  } cases[] = {
      {"a fresh installation", std::nullopt, {1, 2, 3, 4}, 1, ""},
      {"the chosen language", "3", {1, 2, 3, 4}, 3, ""},
      {"Russian missing", "3", {1, 2, 4}, 1, "3.til"},
      {"Uzbek Latin missing", "1", {2, 3, 4}, 2, "1.til"},
      {"the first two missing", "2", {3, 4}, 3, "2.til"},
      {"a language beyond the menu", "7", {1, 2, 3, 4}, 1, "7.til"},
      {"an index that is no number", "ru", {2, 3, 4}, 2, "til_index.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is cleared and recreated so that files from the previous case cannot leak into
    // this one.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    for (int n : c.present) writeNamedLanguage(n);
    if (c.index) testing::writeBytes(files.indexFile(), *c.index);
    LanguageTable started;

    const LanguageLoad loaded = files.loadAtStart(started);
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.number, c.loaded);
    EXPECT_EQ(started.line(1), "language " + std::to_string(c.loaded));
    if (c.unreadable.empty()) {
      EXPECT_EQ(loaded.notice, "");
    } else {
      // A bad index is reported by the index file's own path, and a missing language by its .til
      // path in the folder.
      const std::string file =
          (c.unreadable == "til_index.txt" ? files.indexFile() : dir.path() / c.unreadable)
              .string();
      // For "Russian missing", the notice is "fallback 1\n" followed by the path of 3.til.
      EXPECT_EQ(loaded.notice, "fallback " + std::to_string(c.loaded) + "\n" + file);
    }
    EXPECT_EQ(std::filesystem::exists(files.indexFile()), c.index.has_value());
    if (c.index) {
      const auto bytes = testing::readBytes(files.indexFile());
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), *c.index);
    }
  }
}

// With no language file at all, loadAtStart fails. The error is checked for its English wording
// and for the file the index chose.
TEST_F(StartLanguage, WithoutAnyLanguageSaysSoInEnglish) {
  testing::writeBytes(files.indexFile(), std::string("3"));
  const LanguageLoad loaded = files.loadAtStart(table);
  EXPECT_FALSE(loaded.ok);
  EXPECT_NE(loaded.error.find("could not be read"), std::string::npos);
  EXPECT_NE(loaded.error.find("3.til"), std::string::npos);
}

// A translation with 700 of the 800 lines, some of them empty, beside a complete English file.
struct ShortTranslation : LanguageFolder {
  // The case table expects "english 14" for this line, so an empty whole line reads the English
  // text at the same position.
  static constexpr int kWholeLineLeftEmpty = lines::kMenuSave;

  // English (4) gets all kLineCount lines as "english N". Languages 1 and 3 get the same 700
  // lines: "uzbek N", except that the kMenuSave line and every piece line are left empty.
  void SetUp() override {
    std::string english;
    for (int n = 1; n <= LanguageTable::kLineCount; ++n)
      english += "english " + std::to_string(n) + "\r\n";
    writeLanguage(4, english);
    std::string uzbek;
    for (int n = 1; n <= 700; ++n) {
      const bool empty = n == kWholeLineLeftEmpty || lines::isPieceLine(n);
      uzbek += (empty ? std::string() : "uzbek " + std::to_string(n)) + "\r\n";
    }
    writeLanguage(1, uzbek);
    writeLanguage(3, uzbek);
  }
};

// After loading language 1, an empty whole line and any line past the 700 written read English.
// lines::kOk, for example, reads "english 732". The empty pieces stay "".
TEST_F(ShortTranslation, EmptyWholeLinesReadEnglishAndEmptyPiecesStayEmpty) {
  ASSERT_TRUE(files.load(1, table).ok);
  struct Case {
    int line;
    std::string expected;
  } cases[] = {
      {lines::kMainWindowTitle, "uzbek 1"}, {kWholeLineLeftEmpty, "english 14"},
      {lines::kOk, "english 732"},          {lines::kFileDamaged, "english 773"},
      {lines::kUnsavedChangesQuestion, ""}, {lines::kFileNotFoundHead, ""},
      {lines::kDuplicateLessonPart1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(table.line(c.line), c.expected) << "line " << c.line;
  // The language's own lines are kept as the file has them.
  EXPECT_EQ(table.lines()[lines::kOk - 1], "");
}

// English is removed after one load and another language is then loaded. This shows the English
// texts are read again at each load and are not carried over in the table.
TEST_F(ShortTranslation, WithoutAnEnglishFileThereIsNoFallback) {
  ASSERT_TRUE(files.load(1, table).ok);
  ASSERT_EQ(table.line(lines::kOk), "english 732");
  std::filesystem::remove(files.languageFile(4));
  // Nor does the English of an earlier load stay behind.
  ASSERT_TRUE(files.load(3, table).ok);
  EXPECT_EQ(table.line(lines::kOk), "");
  EXPECT_EQ(table.line(lines::kMainWindowTitle), "uzbek 1");
}

// applyDayNames copies the seven full and seven short day names from the table into the project
// header. Full names are cut to 20 characters ("Day1 with a long nam") and short names to 10 ("D7
// longer ").
TEST(LanguageDayNames, AreWrittenIntoTheProjectCutToTheirFields) {
  testing::TestProject t;
  LanguageTable table;
  for (int d = 0; d < 7; ++d) {
    table.setLine(lines::kFullDayNameFirst + d,
                  "Day" + std::to_string(d + 1) + " with a long name");
    table.setLine(lines::kShortDayNameFirst + d, "D" + std::to_string(d + 1) + " longer short");
  }
  t.project.setModified(false);
  applyDayNames(table, t.project);
  EXPECT_TRUE(t.project.isModified());
  EXPECT_EQ(loadText(t.project.image().header.dayNames[0].fullName), "Day1 with a long nam");
  EXPECT_EQ(loadText(t.project.image().header.dayNames[6].shortName), "D7 longer ");
  // The same language again changes nothing.
  t.project.setModified(false);
  applyDayNames(table, t.project);
  EXPECT_FALSE(t.project.isModified());
}

}  // namespace
}  // namespace jadvalon
