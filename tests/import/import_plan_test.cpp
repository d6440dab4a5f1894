// The import plan and its application: sheets in every interface language, the rows that are
// refused and why, records matched and updated or left alone, and the project changed only
// when the plan is applied, in one step.
#include <gtest/gtest.h>

#include <cstring>

#include "i18n/lines.h"
#include "import_fixture.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

using testing::ImportFixture;

std::string line(int n) { return "line " + std::to_string(n); }

std::string className(const Project& p, int slot) { return loadText(p.image().classes[slot].name); }

// The same small school written by hand in each language's headers, one CSV file per sheet.
TEST(ImportPlan, ReadsHandWrittenSheetsInEveryLanguage) {
  struct School {
    const char* classes;
    const char* lessons;
  };
  const School schools[] = {
      {"Sinf nomi;Qisqa nomi;Sinf raqami;Smena\n5-A sinf;5-A;5;2\n",
       "Sinf;Fan;Oʻqituvchi;Haftasiga soat;Xonalar;2-guruh oʻqituvchisi;Juft\n"
       "5-A;Matematika;Karimova;4;12-xona;;ha\n"
       "5-A;Ingliz tili;Karimova;2,5;12-xona, 14-xona;Rasulova;\n"},
      {"Синф номи;Қисқа номи;Синф рақами;Смена\n5-A sinf;5-A;5;2\n",
       "Синф;Фан;Ўқитувчи;Ҳафтасига соат;Хоналар;2-гуруҳ ўқитувчиси;Жуфт\n"
       "5-A;Matematika;Karimova;4;12-xona;;ҳа\n"
       "5-A;Ingliz tili;Karimova;2,5;12-xona, 14-xona;Rasulova;\n"},
      {"Класс;Кратк. назв.;Параллель;Смена\n5-A sinf;5-A;5;2\n",
       "Класс;Предмет;Учитель;Часов в неделю;Кабинеты;Учитель 2-й группы;Спаренный\n"
       "5-A;Matematika;Karimova;4;12-xona;;да\n"
       "5-A;Ingliz tili;Karimova;2,5;12-xona, 14-xona;Rasulova;\n"},
      {"Class,Short name,Grade,Shift\n5-A sinf,5-A,5,2\n",
       "Class,Subject,Teacher,Periods a week,Rooms,Group 2 teacher,Double\n"
       "5-A,Matematika,Karimova,4,12-xona,,yes\n"
       "5-A,Ingliz tili,Karimova,2.5,\"12-xona, 14-xona\",Rasulova,\n"},
  };
  for (const School& school : schools) {
    SCOPED_TRACE(school.lessons);
    ImportFixture f;
    const ImportPlan plan =
        f.plan({{"classes.csv", school.classes}, {"lessons.csv", school.lessons}});
    EXPECT_EQ(plan.notices.size(), 0u);
    EXPECT_EQ(plan.count(ImportAction::Add), 3);
    EXPECT_EQ(plan.count(ImportAction::Refuse), 0);
    // Subjects, teachers and rooms no sheet lists: created for the lessons, shown apart.
    EXPECT_EQ(plan.count(ImportAction::CreateForLessons), 6);
    ASSERT_TRUE(applyImport(f.project, plan, ExistingRecords::Skip).applied);
    const TLoyiha& img = f.project.image();
    ASSERT_EQ(img.classCount, 1);
    EXPECT_EQ(className(f.project, 1), "5-A sinf");
    EXPECT_EQ(img.classes[1].grade, 5);
    EXPECT_EQ(img.classes[1].shift, 2);
    EXPECT_EQ(img.subjectCount, 2);
    EXPECT_EQ(img.teacherCount, 2);
    EXPECT_EQ(img.roomCount, 2);
    ASSERT_EQ(img.lessonCount, 2);
    const TDars& maths = img.lessons[1];
    EXPECT_EQ(maths.weeklyLoad, 8);
    EXPECT_EQ(maths.pairFlag, 1);
    EXPECT_EQ(maths.teacher1, maths.teacher2);
    EXPECT_EQ(maths.roomCount1, 1);
    const TDars& english = img.lessons[2];
    EXPECT_EQ(english.weeklyLoad, 5);
    EXPECT_EQ(english.twoGroups, 1);
    EXPECT_NE(english.teacher1, english.teacher2);
    EXPECT_EQ(english.subject1, english.subject2);
    EXPECT_EQ(english.roomCount1, 2);
    EXPECT_EQ(english.roomCount2, 0);
    EXPECT_TRUE(f.project.isModified());
  }
}

// One bad row each; the reason is the language line the user reads.
TEST(ImportPlan, RefusesBadRowsWithTheirReason) {
  const std::string header =
      "Class;Subject;Teacher;Periods a week;Rooms;Group 2 subject;Group 2 teacher;Group 2 "
      "rooms;Double\n";
  const std::string longName(51, 'x');
  struct Case {
    std::string row;
    int reason;
  };
  const Case cases[] = {
      {"5-A;Algebra;Karimov;2,3", lines::kImportBadHours},
      {"5-A;Algebra;Karimov;11", lines::kImportBadHours},
      {"5-A;Algebra;Karimov;", lines::kImportBadHours},
      {";Algebra;Karimov;2", lines::kLessonNoClass},
      {"5-A;;Karimov;2", lines::kLessonNoSubject},
      {"5-A;Algebra;;2", lines::kLessonNoTeacher},
      {"5-A;Algebra;;2;;Geometry", lines::kLessonNoTeacher},
      {longName + ";Algebra;Karimov;2", lines::kImportTooLong},
      {"5-A;Algebra;Karimov;2;;;karimov", lines::kImportSameTeacherTwice},
      {"5-A;Algebra;Karimov;3;;;;;yes", lines::kImportBadValue},
      {"5-A;Algebra;Karimov;2;;;;;perhaps", lines::kImportBadValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ImportFixture f;
    const ImportPlan plan = f.plan({{"lessons.csv", header + c.row + "\n"}});
    ASSERT_EQ(plan.entries.size(), 1u);
    EXPECT_EQ(plan.entries[0].action, ImportAction::Refuse);
    EXPECT_EQ(plan.entries[0].row, 2);
    EXPECT_EQ(plan.entries[0].messages, std::vector<std::string>{line(c.reason)});
    EXPECT_FALSE(applyImport(f.project, plan, ExistingRecords::Update).applied);
    EXPECT_FALSE(f.project.isModified());
  }
}

TEST(ImportPlan, RefusesDuplicatesDatesAndRowsBeyondTheTableLimit) {
  ImportFixture f;
  for (int i = 0; i < kMaxSubjects - 1; ++i) f.project.append(TFan{});
  WorkbookSheet lessons = ImportFixture::sheets(
      {{"l.csv",
        "Class,Subject,Teacher,Periods a week\n5-A,Algebra,Karimov,2\n5-a,ALGEBRA,karimov,3\n"
        "5-A,Geometry,Karimov,2\n5-A,Algebra,Karimov,4\n"}})[0];
  // The hours cell of the last row holds a date, as a spreadsheet makes of "4.5" in some
  // languages.
  lessons.rows[4][3] = WorkbookCell{"04.05.2026", true, 46146, true};
  WorkbookSheet subjects = ImportFixture::sheets({{"s.csv", "Subject\nAlgebra\nalgebra\n"}})[0];
  const ImportPlan plan = f.plan({subjects, lessons});
  ASSERT_EQ(plan.entries.size(), 8u);
  // Subjects: the first fills the table, the second is the same name again.
  EXPECT_EQ(plan.entries[0].action, ImportAction::Add);
  EXPECT_EQ(plan.entries[1].messages, std::vector<std::string>{line(lines::kImportDuplicateRow)});
  // The class and the teacher no sheet lists are created for the lessons.
  EXPECT_EQ(plan.entries[2].action, ImportAction::CreateForLessons);
  EXPECT_EQ(plan.entries[2].table, Table::Classes);
  EXPECT_EQ(plan.entries[3].table, Table::Teachers);
  EXPECT_EQ(plan.entries[4].action, ImportAction::Add);
  // The same lesson again, names in other letter case.
  EXPECT_EQ(plan.entries[5].messages, std::vector<std::string>{line(lines::kImportDuplicateRow)});
  // Geometry no longer fits the subject table.
  EXPECT_EQ(plan.entries[6].row, 4);
  EXPECT_EQ(plan.entries[6].messages, std::vector<std::string>{line(lines::kSubjectsTableFull)});
  EXPECT_EQ(plan.entries[7].messages, std::vector<std::string>{line(lines::kImportDateForNumber)});
}

TEST(ImportPlan, SheetsWithoutAKnownHeaderAreSkippedWithANotice) {
  ImportFixture f;
  const ImportPlan plan = f.plan({{"notes.csv", "Shopping list\nbread\n"}, {"empty.csv", "\n\n"}});
  EXPECT_EQ(plan.notices, std::vector<std::string>{line(lines::kImportSheetNotRecognised)});
  EXPECT_TRUE(plan.entries.empty());
}

struct ExistingSchool : ImportFixture {
  ExistingSchool() {
    TSinf c{};
    storeText(c.name, "5-A");
    storeText(c.shortName, "5-A");
    c.grade = 5;
    c.shift = 1;
    project.append(c);
    TUqituvchi t{};
    storeText(t.name, "Karimova");
    project.append(t);
    TFan s{};
    storeText(s.name, "Algebra");
    project.append(s);
    TDars l{};
    l.classId = 1;
    l.subject1 = l.subject2 = 1;
    l.teacher1 = l.teacher2 = 1;
    l.weeklyLoad = 8;
    project.append(l);
    project.appendPlacement(1, 1, 3, 1, 0, 0);
    project.appendPlacement(1, 2, 3, 1, 0, 0);
    project.setModified(false);
  }
  const std::vector<std::pair<std::string, std::string>> files = {
      {"c.csv", "Class,Grade\n5-a,7\n"},
      {"l.csv", "Class,Subject,Teacher,Periods a week\n5-A,algebra,KARIMOVA,1\n"}};
};

TEST(ImportPlan, MatchesAreLeftAloneByteForByte) {
  ExistingSchool f;
  const ImportPlan plan = f.plan(f.files);
  EXPECT_EQ(plan.count(ImportAction::Match), 2);
  // Lowering the hours below what the timetable holds is said.
  EXPECT_EQ(plan.entries[1].messages,
            std::vector<std::string>{line(lines::kImportHoursBelowPlaced)});
  std::vector<std::uint8_t> before(f.project.bytes(), f.project.bytes() + kImageSize);
  EXPECT_FALSE(applyImport(f.project, plan, ExistingRecords::Skip).applied);
  EXPECT_EQ(std::memcmp(before.data(), f.project.bytes(), kImageSize), 0);
  EXPECT_FALSE(f.project.isModified());
}

TEST(ImportPlan, MatchesAreUpdatedInOneChange) {
  ExistingSchool f;
  const ImportPlan plan = f.plan(f.files);
  int events = 0;
  const auto subscription = f.project.subscribe([&](const ChangeEvent& e) {
    if (!std::holds_alternative<change::ModifiedChanged>(e) &&
        !std::holds_alternative<change::UndoStateChanged>(e))
      ++events;
  });
  ASSERT_TRUE(applyImport(f.project, plan, ExistingRecords::Update).applied);
  EXPECT_EQ(events, 1);
  const TLoyiha& img = f.project.image();
  EXPECT_EQ(img.classCount, 1);
  EXPECT_EQ(img.classes[1].grade, 7);
  EXPECT_EQ(img.classes[1].shift, 1);  // the sheet gives no shift: it stays
  EXPECT_EQ(img.lessonCount, 1);
  EXPECT_EQ(img.lessons[1].weeklyLoad, 2);
  EXPECT_EQ(img.placementCount, 2);  // the placements stay; the board shows the excess
  EXPECT_TRUE(f.project.isModified());
}

TEST(ImportPlan, NamesGoThroughTheCodecWithANote) {
  ImportFixture f;
  const ImportPlan plan = f.plan({{"t.csv", "Teacher\nҚодирова Ғулом\nO‘rinova\n"}});
  ASSERT_EQ(plan.entries.size(), 2u);
  EXPECT_EQ(plan.entries[0].messages,
            std::vector<std::string>{line(lines::kImportCharactersReplaced)});
  // The Uzbek apostrophe is the same letter stored as ': nothing to say.
  EXPECT_TRUE(plan.entries[1].messages.empty());
  ASSERT_TRUE(applyImport(f.project, plan, ExistingRecords::Skip).applied);
  EXPECT_EQ(loadText(f.project.image().teachers[1].name), "Кодирова Гулом");
  EXPECT_EQ(loadText(f.project.image().teachers[2].name), "O'rinova");
  // The stored form is the name: a lesson naming the teacher as typed finds her.
  const ImportPlan again = f.plan({{"t.csv", "Teacher\nO'rinova\nҚодирова ғулом\n"}});
  EXPECT_EQ(again.count(ImportAction::Match), 2);
}

}  // namespace
}  // namespace jadvalon
