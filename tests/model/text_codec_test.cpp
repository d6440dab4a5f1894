// Text in the image: Windows-1251 bytes of fixed capacity.
#include "model/text_codec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace jadvalon {
namespace {

TEST(TextCodec, RoundTripsTextTheCodePageHolds) {
  for (const char* text : {"Maktab 12", "Ўзбекистон", "Русский язык — 5«Б» №3", "Ёлка ёж",
                           "Matematika va informatika"}) {
    EXPECT_EQ(cp1251ToUtf8(utf8ToCp1251(text)), text) << text;
  }
}

TEST(TextCodec, UzbekLettersWithoutACodePointBecomeTheirNearestLetter) {
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"Қашқадарё", "Кашкадарё"},
      {"Ғалаба, ғайрат", "Галаба, гайрат"},
      {"Ҳусан Ҳасанов", "Хусан Хасанов"},
      {"Oʻzbekiston gʼalaba", "O'zbekiston g'alaba"},
      {"O‘qituvchi O’g’il", "O'qituvchi O'g'il"},
      {"漢字 ✓", "?? ?"},
      {"bad \xFF byte", "bad ? byte"},
  };
  for (const auto& c : cases) EXPECT_EQ(cp1251ToUtf8(utf8ToCp1251(c.typed)), c.stored) << c.typed;
}

TEST(TextCodec, StoredTextIsCutToCapacityAfterConversion) {
  FixedString<10> shortName{};
  storeText(shortName, "Абвгдеёжзийк");  // 12 Cyrillic letters: two bytes each in UTF-8
  EXPECT_EQ(shortName.length, 10);
  EXPECT_EQ(loadText(shortName), "Абвгдеёжзи");

  FixedString<100> institution{};
  const std::string sixty(60, 'x');
  storeText(institution, sixty);
  EXPECT_EQ(loadText(institution), sixty);
  FixedString<50> director{};
  storeText(director, sixty);
  EXPECT_EQ(loadText(director), std::string(50, 'x'));
  FixedString<47> teacher{};
  storeText(teacher, std::string(48, 'y'));
  EXPECT_EQ(teacher.length, 47);
}

TEST(TextCodec, ShorterTextKeepsTheBytesAfterIt) {
  FixedString<10> s{};
  storeText(s, "abcdef");
  storeText(s, "xy");
  EXPECT_EQ(loadText(s), "xy");
  EXPECT_EQ(std::string(s.bytes, 6), "xycdef");
}

TEST(TextCodec, DamagedLengthByteIsReadAsTheCapacity) {
  FixedString<3> s{};
  s.length = 200;
  std::memcpy(s.bytes, "abc", 3);
  EXPECT_EQ(loadText(s), "abc");
}

// Names are compared as the project stores them: the marks typed for oʻ, gʻ and the tutuq
// belgisi are one apostrophe, Uzbek Cyrillic letters the code page lacks are their nearest
// letter, and a comparison of names may also set letter case aside.
TEST(TextCodec, NamesCompareInTheirStoredForm) {
  struct Case {
    const char* a;
    const char* b;
    bool sameText;  // sameStoredText
    bool sameName;  // sameStoredName: letter case aside
  } cases[] = {
      {"Oʻzbek tili", "O'zbek tili", true, true},  // U+02BB
      {"Oʼzbek tili", "O'zbek tili", true, true},  // U+02BC
      {"O‘zbek tili", "Oʻzbek tili", true, true},  // U+2018
      {"O’zbek tili", "Oʼzbek tili", true, true},  // U+2019
      {"Maʼlumot gʻalaba", "Ma'lumot g‘alaba", true, true},
      {"Қарши", "Карши", true, true},
      {"Ғалаба", "Галаба", true, true},
      {"Ҳусан", "Хусан", true, true},
      {"қ", "К", false, true},
      {"5-a sinf", "5-A SINF", false, true},
      {"ЎЗБЕК ТИЛИ", "ўзбек тили", false, true},
      {"OʻZBEK TILI", "o'zbek tili", false, true},
      // Different names stay different.
      {"Oʻzbek tili", "Ozbek tili", false, false},
      {"Ona tili", "Ona tili ", false, false},
      {"5-A", "5-B", false, false},
      {"Ёлка", "Елка", false, false},
      {"Ўрин", "Урин", false, false},
      {"Ҳ", "Ж", false, false},
      {"Oʻ", "O\"", false, false},
      {"", "'", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sameStoredText(c.a, c.b), c.sameText) << c.a << " / " << c.b;
    EXPECT_EQ(sameStoredText(c.b, c.a), c.sameText) << c.b << " / " << c.a;
    EXPECT_EQ(sameStoredName(c.a, c.b), c.sameName) << c.a << " / " << c.b;
    EXPECT_EQ(sameStoredName(c.b, c.a), c.sameName) << c.b << " / " << c.a;
  }
}

// A name typed now compares equal to what an earlier store left in the project.
TEST(TextCodec, TypedNameMatchesTheStoredOne) {
  FixedString<50> subject{};
  storeText(subject, "Oʻzbekiston tarixi");
  EXPECT_EQ(std::string(subject.bytes, subject.length), storedForm("O‘zbekiston tarixi"));
  EXPECT_TRUE(sameStoredText(loadText(subject), "Oʼzbekiston tarixi"));
  EXPECT_FALSE(sameStoredText(loadText(subject), "Oʻzbekiston tarixi 2"));
}

// Every capital of the code page folds to its own small letter, and small letters, digits and
// marks stay as they are; so a part of a name is found in it whatever the case.
TEST(TextCodec, NameKeyFoldsEveryCapitalOfTheCodePage) {
  struct Case {
    const char* capitals;
    const char* smalls;
  } cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
      {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
      {"ЁЎҐЄІЇЈЅ", "ёўґєіїјѕ"},
      {"ЂЃЉЊЌЋЏ", "ђѓљњќћџ"},
      {"ҚҒҲ", "кгх"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(storedNameKey(c.capitals), storedForm(c.smalls)) << c.capitals;
    EXPECT_EQ(storedNameKey(c.smalls), storedForm(c.smalls)) << c.smalls;
  }
  EXPECT_EQ(storedNameKey("0123456789 '-.,№«»"), storedForm("0123456789 '-.,№«»"));
  EXPECT_NE(storedNameKey("Oʻzbekiston tarixi").find(storedNameKey("ZBEKISTON")),
            std::string::npos);
}

TEST(TextCodec, Utf8Validation) {
  EXPECT_TRUE(isValidUtf8("Dushanba Душанба"));
  EXPECT_FALSE(isValidUtf8("\xC4\xE0"));      // Windows-1251 "Да"
  EXPECT_FALSE(isValidUtf8("\xC0\x80"));      // over-long NUL
  EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));  // surrogate
}

}  // namespace
}  // namespace jadvalon
