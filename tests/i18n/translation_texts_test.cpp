// The translation editor's working copy: what it writes back to a language file.
#include "i18n/translation_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "i18n/lines.h"
#include "storage/temp_folder.h"

using namespace jadvalon;
using jadvalon::testing::TempFolder;

namespace {

// The file is read in binary mode so that CRLF pairs and any byte-order mark stay as they are for
// byte comparisons.
std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a file with their endings, as bytes.
std::vector<std::string> rawLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    // Each piece runs up to and including its '\n', and a last piece without one runs to the end
    // of the text. "a\r\nb" gives "a\r\n" and "b"; empty text gives no pieces.
    const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, stop - start));
    start = stop;
  }
  return lines;
}

// Four shipped language files copied into a fresh folder.
struct Languages {
  // Members are built before this body runs, so folder already exists here. copy_file throws if a
  // shipped file is missing.
  Languages() {
    for (int n = 1; n <= 4; ++n) {
      const std::string name = std::to_string(n) + ".til";
      std::filesystem::copy_file(
          std::filesystem::path(JADVALON_SOURCE_DATA_DIR) / "sozlash" / "til" / name,
          folder / name);
    }
  }
  std::filesystem::path file(int n) const { return folder / (std::to_string(n) + ".til"); }
  // A failed open is recorded with EXPECT rather than ASSERT, so the caller still gets an object
  // back.
  TranslationTexts opened() const {
    TranslationTexts texts{LanguageFiles(folder.path())};
    EXPECT_TRUE(texts.open().ok);
    return texts;
  }
  TempFolder folder;
};

// Saving writes back all 800 lines, each ending in CRLF, with no byte-order mark added. Only the
// edited 150th line differs from the old bytes. isEdited with a language alone asks about any of
// its lines, and save clears it.
TEST(TranslationTexts, SavingWritesOnlyTheEditedLineInTheShippedForm) {
  Languages languages;
  const std::string before = readText(languages.file(3));
  TranslationTexts texts = languages.opened();
  texts.setLine(3, 150, "Новый текст строки");
  EXPECT_TRUE(texts.isEdited(3, 150));
  EXPECT_FALSE(texts.isEdited(2));
  ASSERT_TRUE(texts.save(3).ok());
  EXPECT_FALSE(texts.isEdited(3));

  const std::string after = readText(languages.file(3));
  EXPECT_FALSE(after.starts_with("\xEF\xBB\xBF"));
  const auto oldLines = rawLines(before);
  const auto newLines = rawLines(after);
  ASSERT_EQ(newLines.size(), 800u);
  for (std::size_t i = 0; i < newLines.size(); ++i) {
    EXPECT_TRUE(newLines[i].ends_with("\r\n")) << i + 1;
    // Index 149 is the 150th line, the one set above.
    if (i == 149)
      EXPECT_EQ(newLines[i], "Новый текст строки\r\n");
    else
      EXPECT_EQ(newLines[i], oldLines[i]) << "line " << i + 1;
  }
  // The other files are not touched.
  EXPECT_EQ(readText(languages.file(1)), readText(std::filesystem::path(JADVALON_SOURCE_DATA_DIR) /
                                                  "sozlash" / "til" / "1.til"));
}

// A Windows-1251 file with LF ends and three lines is saved as UTF-8 with CRLF ends. It is padded
// with empty lines to 800, and the lines not edited keep their text.
TEST(TranslationTexts, AFileOfAnotherFormKeepsEveryLineItHad) {
  Languages languages;
  // A Windows-1251 file with LF endings and fewer than 800 lines, as an older editor left it.
  jadvalon::testing::writeBytes(languages.file(3),
                                std::string("\xCF\xF0\xE8\xE2\xE5\xF2\n\nabc\n"));
  TranslationTexts texts = languages.opened();
  texts.setLine(3, 2, "x");
  ASSERT_TRUE(texts.save(3).ok());
  std::string expected = "Привет\r\nx\r\nabc\r\n";
  for (int n = 4; n <= 800; ++n) expected += "\r\n";
  EXPECT_EQ(readText(languages.file(3)), expected);
}

// setLine turns every line-break or tab character into a space. "\r\n" becomes two spaces, and
// "\t" and "\n" become one each, so the saved file keeps 800 lines.
TEST(TranslationTexts, ALineBreakInAnEditCannotSplitTheLine) {
  Languages languages;
  TranslationTexts texts = languages.opened();
  texts.setLine(4, 10, "one\r\ntwo\tthree\nfour");
  EXPECT_EQ(texts.line(4, 10), "one  two three four");
  ASSERT_TRUE(texts.save(4).ok());
  EXPECT_EQ(rawLines(readText(languages.file(4))).size(), 800u);
}

// With the file and folder read-only, save fails and the file keeps its old bytes. The edit stays
// pending, and the folder still holds just its four files.
TEST(TranslationTexts, AReadOnlyLanguageFolderKeepsFileAndEdits) {
  Languages languages;
  const std::string before = readText(languages.file(2));
  TranslationTexts texts = languages.opened();
  texts.setLine(2, 5, "changed");
  // As a folder copied from a read-only medium: the folder and its files.
  std::filesystem::permissions(languages.file(2), std::filesystem::perms::owner_read);
  std::filesystem::permissions(languages.folder.path(), std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec);
  const WriteResult written = texts.save(2);
  // Write permission is restored right after save, before any check, so the temporary folder can
  // still be deleted at the end.
  std::filesystem::permissions(languages.folder.path(), std::filesystem::perms::owner_all);
  EXPECT_FALSE(written.ok());
  EXPECT_EQ(readText(languages.file(2)), before);
  EXPECT_TRUE(texts.isEdited(2, 5));
  EXPECT_EQ(texts.line(2, 5), "changed");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(languages.folder.path()),
                          std::filesystem::directory_iterator()),
            4);
}

// open reports the file it could not read by its path, together with a non-empty reason.
TEST(TranslationTexts, OpeningNeedsAllFourFiles) {
  Languages languages;
  TranslationTexts texts{LanguageFiles(languages.folder.path())};
  std::filesystem::remove(languages.file(3));
  const TranslationTexts::Opening opening = texts.open();
  EXPECT_FALSE(opening.ok);
  EXPECT_EQ(opening.unreadable, languages.file(3));
  EXPECT_FALSE(opening.reason.empty());
}

// showsEnglish is true only for an empty non-piece line, in a language other than English, whose
// English line has text.
TEST(TranslationTexts, EmptyLinesShownInEnglishAreMarkedButPiecesAreNot) {
  Languages languages;
  TranslationTexts texts = languages.opened();
  const int caption = lines::kMenuSave;
  const int piece = lines::kOverwriteQuestion;
  ASSERT_TRUE(lines::isPieceLine(piece));
  texts.setLine(2, caption, "");
  texts.setLine(2, piece, "");
  struct Case {
    int language;
    int line;
    bool english;
  } cases[] = {
      {2, caption, true},   // an empty caption reads the English text
      {2, piece, false},    // an empty piece stays empty on purpose
      {3, caption, false},  // a translated line
      {2, 800, false},      // empty in English as well: nothing stands in
      {4, caption, false},  // English itself
  };
  texts.setLine(4, 800, "");
  for (const Case& c : cases)
    EXPECT_EQ(texts.showsEnglish(c.language, c.line), c.english) << c.language << ":" << c.line;
}

}  // namespace
