// Export and import again: the lists of every shipped example, written as a workbook in each
// interface language and imported into the empty template, give the example's tables back.
#include <gtest/gtest.h>

#include <filesystem>

#include "import/list_sheets.h"
#include "import_fixture.h"
#include "model/record_names.h"
#include "model/text_codec.h"
#include "storage/stored_image.h"
#include "storage/temp_folder.h"

namespace jadvalon {
namespace {

namespace fs = std::filesystem;

// The plain stored form is read. A failed read is only recorded, and the image pointer is returned
// either way, so callers assert it is non-null.
std::unique_ptr<TLoyiha> readShipped(const fs::path& path) {
  ReadResult read = readImageFile(path, StoredForm::Plain);
  EXPECT_TRUE(read.ok()) << path;
  return std::move(read.image);
}

// The first count room ids are turned into names, so lessons can be compared across two projects
// whose ids may differ.
std::vector<std::string> roomNames(const RecordNames& names, const std::uint16_t* rooms,
                                   int count) {
  std::vector<std::string> list;
  for (int i = 0; i < count; ++i) list.push_back(names.roomName(rooms[i]));
  return list;
}

// Records are compared slot by slot from 1 through each count, so the import has to keep their
// order. Lesson references are compared through each project's own names.
void expectSameTables(const Project& expected, const Project& actual) {
  const TLoyiha& a = expected.image();
  const TLoyiha& b = actual.image();
  ASSERT_EQ(a.classCount, b.classCount);
  for (int i = 1; i <= a.classCount; ++i) {
    EXPECT_EQ(loadText(a.classes[i].name), loadText(b.classes[i].name));
    EXPECT_EQ(loadText(a.classes[i].shortName), loadText(b.classes[i].shortName));
    EXPECT_EQ(a.classes[i].grade, b.classes[i].grade);
    EXPECT_EQ(a.classes[i].shift, b.classes[i].shift);
    EXPECT_EQ(a.classes[i].branch, b.classes[i].branch);
  }
  ASSERT_EQ(a.subjectCount, b.subjectCount);
  for (int i = 1; i <= a.subjectCount; ++i) {
    EXPECT_EQ(loadText(a.subjects[i].name), loadText(b.subjects[i].name));
    EXPECT_EQ(loadText(a.subjects[i].shortName), loadText(b.subjects[i].shortName));
  }
  ASSERT_EQ(a.roomCount, b.roomCount);
  for (int i = 1; i <= a.roomCount; ++i) {
    EXPECT_EQ(loadText(a.rooms[i].name), loadText(b.rooms[i].name));
    EXPECT_EQ(loadText(a.rooms[i].shortName), loadText(b.rooms[i].shortName));
  }
  ASSERT_EQ(a.teacherCount, b.teacherCount);
  for (int i = 1; i <= a.teacherCount; ++i) {
    const TUqituvchi& x = a.teachers[i];
    const TUqituvchi& y = b.teachers[i];
    EXPECT_EQ(loadText(x.name), loadText(y.name));
    EXPECT_EQ(loadText(x.shortName), loadText(y.shortName));
    EXPECT_EQ(loadText(x.phone), loadText(y.phone));
    EXPECT_EQ(x.dailyMaximum, y.dailyMaximum);
    // Only whether a method day is marked is compared, not the non-zero value stored.
    for (int d = 0; d < kDays; ++d) EXPECT_EQ(x.methodDays[d] != 0, y.methodDays[d] != 0);
  }
  ASSERT_EQ(a.lessonCount, b.lessonCount);
  const RecordNames na(a, expected.ids());
  const RecordNames nb(b, actual.ids());
  for (int i = 1; i <= a.lessonCount; ++i) {
    const TDars& x = a.lessons[i];
    const TDars& y = b.lessons[i];
    SCOPED_TRACE(na.lessonText(x.id));
    EXPECT_EQ(na.className(x.classId), nb.className(y.classId));
    EXPECT_EQ(na.subjectName(x.subject1), nb.subjectName(y.subject1));
    EXPECT_EQ(na.teacherName(x.teacher1), nb.teacherName(y.teacher1));
    EXPECT_EQ(na.subjectName(x.subject2), nb.subjectName(y.subject2));
    EXPECT_EQ(na.teacherName(x.teacher2), nb.teacherName(y.teacher2));
    EXPECT_EQ(x.weeklyLoad, y.weeklyLoad);
    EXPECT_EQ(x.pairFlag, y.pairFlag);
    EXPECT_EQ(x.twoGroups, y.twoGroups);
    EXPECT_EQ(roomNames(na, x.rooms1, x.roomCount1), roomNames(nb, y.rooms1, y.roomCount1));
    // Rooms of the second group are compared only for two-group lessons.
    if (x.twoGroups != 0) {
      EXPECT_EQ(roomNames(na, x.rooms2, x.roomCount2), roomNames(nb, y.rooms2, y.roomCount2));
    }
  }
}

// For each .nol example and each of the four languages, the lists are written as a workbook and
// read back. They are then planned against the empty template and applied, and the tables must
// come out equal to the example's.
TEST(ImportRoundTrip, ExportedListsOfEveryExampleImportIntoTheTemplate) {
  const auto emptyTemplate = readShipped(fs::path(JADVALON_BIN_DIR) / "andaza" / "normal.nol");
  ASSERT_TRUE(emptyTemplate);
  int examples = 0;
  for (const auto& file : fs::directory_iterator(fs::path(JADVALON_BIN_DIR) / "misollar")) {
    if (file.path().extension() != ".nol") continue;
    ++examples;
    const auto example = readShipped(file.path());
    ASSERT_TRUE(example);
    for (int language = 1; language <= 4; ++language) {
      SCOPED_TRACE(file.path().filename().string() + ", language " + std::to_string(language));
      testing::ImportFixture f;
      LanguageTable sheetTexts;
      // The workbook headers use this language's texts, while f.texts stays the fixture's numbered
      // texts.
      ASSERT_TRUE(LanguageFiles(testing::shippedLanguages()).load(language, sheetTexts).ok);
      Project source(f.texts, f.prompter);
      source.replaceImage(*example);
      testing::TempFolder dir;
      const fs::path workbook = dir / "lists.xlsx";
      ASSERT_TRUE(writeListWorkbook(source, sheetTexts, workbook).ok());

      f.project.replaceImage(*emptyTemplate);
      const ImportSources read = readImportSources({workbook}, f.texts);
      ASSERT_TRUE(read.errors.empty());
      // Exactly five sheets are expected to be read from the one workbook.
      ASSERT_EQ(read.sheets.size(), 5u);
      const ImportPlan plan = f.plan(read.sheets);
      EXPECT_EQ(plan.count(ImportAction::Refuse), 0);
      // Having none created for lessons shows that every class, subject, teacher and room a lesson
      // names also came from its own sheet.
      EXPECT_EQ(plan.count(ImportAction::CreateForLessons), 0);
      EXPECT_TRUE(plan.notices.empty());
      ASSERT_TRUE(applyImport(f.project, plan, ExistingRecords::Skip).applied);
      expectSameTables(source, f.project);
    }
  }
  // This stops an empty or missing examples folder from passing without anything being checked.
  EXPECT_GE(examples, 3);
}

// Each language's import template, taken into the empty template, gives two classes, subjects,
// rooms and teachers and three lessons. The first lesson is a double, and the third has two groups
// and a load of 5.
TEST(ImportTemplates, EachShippedTemplateImportsWithoutARefusal) {
  const auto emptyTemplate = readShipped(fs::path(JADVALON_BIN_DIR) / "andaza" / "normal.nol");
  ASSERT_TRUE(emptyTemplate);
  for (const char* language : {"uz-latin", "uz-cyrillic", "ru", "en"}) {
    SCOPED_TRACE(language);
    testing::ImportFixture f;
    f.project.replaceImage(*emptyTemplate);
    const fs::path file =
        fs::path(JADVALON_BIN_DIR) / "andaza" / (std::string("import-") + language + ".xlsx");
    const ImportSources read = readImportSources({file}, f.texts);
    ASSERT_TRUE(read.errors.empty());
    const ImportPlan plan = f.plan(read.sheets);
    EXPECT_TRUE(plan.notices.empty());
    EXPECT_EQ(plan.count(ImportAction::Refuse), 0);
    EXPECT_EQ(plan.count(ImportAction::CreateForLessons), 0);
    ASSERT_TRUE(applyImport(f.project, plan, ExistingRecords::Skip).applied);
    const TLoyiha& img = f.project.image();
    EXPECT_EQ(img.classCount, 2);
    EXPECT_EQ(img.subjectCount, 2);
    EXPECT_EQ(img.roomCount, 2);
    EXPECT_EQ(img.teacherCount, 2);
    ASSERT_EQ(img.lessonCount, 3);
    EXPECT_EQ(img.lessons[1].pairFlag, 1);
    EXPECT_EQ(img.lessons[3].weeklyLoad, 5);
    EXPECT_EQ(img.lessons[3].twoGroups, 1);
    EXPECT_EQ(img.teachers[1].methodDays[4], 1);
  }
}

}  // namespace
}  // namespace jadvalon
