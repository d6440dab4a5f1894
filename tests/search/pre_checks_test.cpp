// The checks before a search: hand-made schools that cannot be completed are flagged by the
// check that proves it, solvable examples raise no error, and findings read as sentences.
#include "generator/pre_checks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "generator/school_builder.h"
#include "generator/search_texts.h"
#include "i18n/lines.h"
#include "storage/stored_image.h"

namespace jadvalon {
namespace {

using testing::TestProject;

std::vector<Finding> check(const Project& project, bool considerRooms = true) {
  const SearchProblem problem(project.image(), project.ids(), SearchOptions{}, considerRooms);
  return runPreChecks(problem);
}

const Finding* findingOf(const std::vector<Finding>& findings, FindingCode code) {
  for (const Finding& f : findings)
    if (f.code == code) return &f;
  return nullptr;
}

TEST(PreChecks, TeacherWithMoreLessonsThanPeriods) {
  TestProject t;
  testing::setWeek(t, 5, 4);  // 20 periods
  const int a = t.addClass("5-A");
  const int b = t.addClass("5-B");
  const int math = t.addSubject("Matematika");
  const int karimova = t.addTeacher("Karimova", 0);
  t.addLesson(a, math, karimova, 20);  // half-units: 10 hours
  t.addLesson(b, math, karimova, 20);
  t.addLesson(b, t.addSubject("Algebra"), karimova, 4);
  const auto findings = check(t.project);
  const Finding* f = findingOf(findings, FindingCode::TeacherCapacity);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->severity, FindingSeverity::Error);
  EXPECT_EQ(f->slot, t.project.ids().teacherSlot(karimova));
  EXPECT_EQ(f->need, 44);
  EXPECT_EQ(f->capacity, 40);
  EXPECT_TRUE(provesImpossible(findings));
}

TEST(PreChecks, DailyMaximumAndMethodDaysCutATeachersWeek) {
  TestProject t;
  testing::setWeek(t, 5, 6);
  const int a = t.addClass("5-A");
  const int math = t.addSubject("Matematika");
  const int karimova = t.addTeacher("Karimova", 2);     // 2 lessons a day
  testing::teacherById(t, karimova).methodDays[0] = 1;  // and never on Monday
  t.addLesson(a, math, karimova, 18);                   // 9 hours > 4 days x 2
  const auto findings = check(t.project);
  const Finding* f = findingOf(findings, FindingCode::TeacherCapacity);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->capacity, 16);
}

TEST(PreChecks, ClassWhoseDoublesCannotPackIntoFivePeriodDays) {
  TestProject t;
  testing::setWeek(t, 5, 5);  // a day holds two doubles at most: ten a week
  const int a = t.addClass("5-A");
  const int sport = t.addSubject("Jismoniy tarbiya");
  const int labs = t.addSubject("Informatika");
  const int art = t.addSubject("Chizmachilik");
  for (const auto& [subject, load] : {std::pair{sport, 20}, {labs, 20}, {art, 4}}) {
    const int teacher = t.addTeacher("T" + std::to_string(subject), 0);
    const int id = t.addLesson(a, subject, teacher, load);
    testing::lessonById(t, id).pairFlag = 1;
  }
  const auto findings = check(t.project);
  const Finding* f = findingOf(findings, FindingCode::DoublePacking);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->subject, FindingSubject::Class);
  EXPECT_EQ(f->need, 11);
  EXPECT_EQ(f->capacity, 10);
  // The class has room for the hours: only the doubles do not pack.
  EXPECT_EQ(findingOf(findings, FindingCode::ClassCapacity), nullptr);
}

TEST(PreChecks, TwoLessonsThatCanOnlyUseOneRoomAtTheSameHours) {
  TestProject t;
  testing::setWeek(t, 5, 6);
  const int a = t.addClass("5-A");
  const int b = t.addClass("5-B");
  const int chemistry = t.addSubject("Kimyo");
  const int lab = t.addRoom("Laboratoriya");
  testing::openOnly(testing::roomById(t, lab).grid, {{1, 1}, {1, 2}});
  t.addLesson(a, chemistry, t.addTeacher("Valiyeva", 0), 4, {lab});
  t.addLesson(b, chemistry, t.addTeacher("Yusupova", 0), 4, {lab});
  const auto findings = check(t.project);
  const Finding* f = findingOf(findings, FindingCode::Rooms);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->need, 8);
  EXPECT_EQ(f->capacity, 4);
  EXPECT_EQ(f->lessons.size(), 2u);
  // With rooms ignored nothing is wrong.
  EXPECT_FALSE(provesImpossible(check(t.project, /*considerRooms=*/false)));
}

// A laboratory open all day serves a two-period morning only in the morning: its other
// periods hold none of these lessons.
TEST(PreChecks, RoomsCountOnlyThePeriodsTheirLessonsMayUse) {
  TestProject t;
  testing::setWeek(t, 5, 2);  // 10 periods a week
  const int lab = t.addRoom("Laboratoriya");
  fillGrid(testing::roomById(t, lab).grid, 1);
  const int physics = t.addSubject("Fizika");
  t.addLesson(t.addClass("7-A"), physics, t.addTeacher("Nazarov", 0), 12, {lab});
  t.addLesson(t.addClass("7-B"), physics, t.addTeacher("Olimova", 0), 12, {lab});
  const auto findings = check(t.project);
  const Finding* f = findingOf(findings, FindingCode::Rooms);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->need, 24);
  EXPECT_EQ(f->capacity, 20);
}

TEST(PreChecks, LessonWithFewerOpenPeriodsThanHoursAndLockedPlacementsTakeTheirCells) {
  TestProject t;
  testing::setWeek(t, 5, 6);
  const int a = t.addClass("5-A");
  const int math = t.addSubject("Matematika");
  const int teacher = t.addTeacher("Karimova", 0);
  const int id = t.addLesson(a, math, teacher, 6);
  testing::openOnly(testing::lessonById(t, id).grid, {{1, 1}, {2, 1}, {3, 1}});
  const auto before = check(t.project);
  EXPECT_EQ(findingOf(before, FindingCode::LessonStarts), nullptr);
  // Another lesson of the same teacher locked at one of those cells leaves two.
  const int other = t.addLesson(t.addClass("5-B"), math, teacher, 2);
  ASSERT_TRUE(t.project.appendPlacement(2, 1, 3, other, 0, 0));
  t.project.setLocked({1}, true);
  const auto findings = check(t.project);
  const Finding* f = findingOf(findings, FindingCode::LessonStarts);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->need, 6);
  EXPECT_EQ(f->capacity, 4);
}

TEST(PreChecks, SplitLessonNeedsBothTeachersFreeTogether) {
  TestProject t;
  testing::setWeek(t, 5, 6);
  const int a = t.addClass("5-A");
  const int english = t.addSubject("Ingliz tili");
  const int t1 = t.addTeacher("Bozorova", 0);
  const int t2 = t.addTeacher("Azimova", 0);
  testing::openOnly(testing::teacherById(t, t1).grid, {{1, 1}, {1, 2}, {2, 1}});
  testing::openOnly(testing::teacherById(t, t2).grid, {{1, 1}, {2, 2}, {3, 1}});
  t.addLesson(a, english, t1, 4, {}, t2);
  const auto findings = check(t.project);
  const Finding* f = findingOf(findings, FindingCode::SplitGroups);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->capacity, 2);
}

TEST(PreChecks, MatchingFindsASetOfLessonsThatCompeteForTooFewPeriods) {
  TestProject t;
  testing::setWeek(t, 5, 6);
  const int a = t.addClass("5-A");
  const int math = t.addSubject("Matematika");
  const int teacher = t.addTeacher("Karimova", 0);
  // Three one-hour lessons that may only use the same two periods; the teacher has plenty.
  for (int k = 0; k < 3; ++k) {
    const int id = t.addLesson(k == 0 ? a : t.addClass("C" + std::to_string(k)), math, teacher, 2);
    testing::openOnly(testing::lessonById(t, id).grid, {{1, 1}, {1, 2}});
  }
  t.addLesson(a, math, teacher, 10);
  const auto findings = check(t.project);
  const Finding* f = findingOf(findings, FindingCode::Matching);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->subject, FindingSubject::Teacher);
  EXPECT_EQ(f->need - f->capacity, 2);
  EXPECT_EQ(findingOf(findings, FindingCode::TeacherCapacity), nullptr);
}

TEST(PreChecks, DailyMaximumOfOneForbidsDoublePeriods) {
  TestProject t;
  testing::setWeek(t, 5, 6);
  const int a = t.addClass("5-A");
  const int teacher = t.addTeacher("Hasanov", 1);
  const int id = t.addLesson(a, t.addSubject("Jismoniy tarbiya"), teacher, 4);
  testing::lessonById(t, id).pairFlag = 1;
  const auto findings = check(t.project);
  const Finding* f = findingOf(findings, FindingCode::DailyMaximum);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->capacity, 2);
}

// A teacher's daily maximum against the days open to one lesson: the lesson does not fit at all
// (an error), or fits only with more than its share on some day (a warning), or fits (silence).
TEST(PreChecks, DailyMaximumAgainstTheDaysOfALesson) {
  struct Case {
    const char* name;
    int dailyMaximum;
    int load;            // half-units of the lesson open Monday to Wednesday
    int lockedOnMonday;  // periods of another lesson of the teacher locked on Monday
    FindingCode code;
    FindingSeverity severity;
    int capacity;
  };
  const Case cases[] = {
      // 7 hours on Monday to Wednesday at 2 a day: 6 hours fit.
      {"too few days", 2, 14, 0, FindingCode::LessonDailyMaximum, FindingSeverity::Error, 12},
      // 6 hours at 3 a day fit, but Monday keeps 1 beside 2 locked: its share of 2 a day
      // holds 5 hours.
      {"crowded", 3, 12, 2, FindingCode::SpreadDailyMaximum, FindingSeverity::Warning, 10},
  };
  for (const Case& c : cases) {
    TestProject t;
    testing::setWeek(t, 5, 6);
    const int teacher = t.addTeacher("Hasanov", c.dailyMaximum);
    const int id = t.addLesson(t.addClass("5-A"), t.addSubject("Fizika"), teacher, c.load);
    TDars& lesson = testing::lessonById(t, id);
    for (int d = 4; d <= 5; ++d)
      for (int p = 1; p <= 6; ++p) lesson.grid[d - 1][p - 1] = 0;
    lesson.availableCount = countAvailable(lesson.grid);
    // Another lesson of the teacher keeps the week's capacity of the teacher above the need.
    const int other = t.addLesson(t.addClass("5-B"), t.addSubject("Astronomiya"), teacher,
                                  std::max(2, 2 * c.lockedOnMonday));
    std::vector<int> locked;
    for (int p = 1; p <= c.lockedOnMonday; ++p) {
      ASSERT_TRUE(t.project.appendPlacement(1, p, 3, other, 0, 0));
      locked.push_back(t.project.image().placementCount);
    }
    t.project.setLocked(locked, true);
    const auto findings = check(t.project);
    EXPECT_EQ(findingOf(findings, FindingCode::TeacherCapacity), nullptr) << c.name;
    const Finding* f = findingOf(findings, c.code);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->severity, c.severity) << c.name;
    EXPECT_EQ(f->slot, testing::lessonSlot(t, id)) << c.name;
    EXPECT_EQ(f->need, c.load) << c.name;
    EXPECT_EQ(f->capacity, c.capacity) << c.name;
    EXPECT_EQ(checkNumber(f->code), 8);
  }
  // With the days open all week the lesson spreads at 2 hours a day: nothing to say.
  TestProject t;
  testing::setWeek(t, 5, 6);
  const int teacher = t.addTeacher("Hasanov", 2);
  t.addLesson(t.addClass("5-A"), t.addSubject("Fizika"), teacher, 12);
  const auto findings = check(t.project);
  EXPECT_EQ(findingOf(findings, FindingCode::LessonDailyMaximum), nullptr);
  EXPECT_EQ(findingOf(findings, FindingCode::SpreadDailyMaximum), nullptr);
}

// Classes with an odd number of half-hour lessons get one note for the school, naming them all.
TEST(PreChecks, OddHalfHourLessonsAreOneNoteForTheSchool) {
  TestProject t;
  testing::setWeek(t, 5, 6);
  const int teacher = t.addTeacher("Karimova", 0);
  const int math = t.addSubject("Matematika");
  const int a = t.addClass("5-A");
  const int b = t.addClass("5-B");
  const int c = t.addClass("5-V");
  t.addLesson(a, math, teacher, 3);
  t.addLesson(b, math, teacher, 4);
  t.addLesson(c, math, teacher, 5);
  const auto findings = check(t.project);
  int notes = 0;
  for (const Finding& f : findings) notes += f.code == FindingCode::OddHalves ? 1 : 0;
  EXPECT_EQ(notes, 1);
  const Finding* f = findingOf(findings, FindingCode::OddHalves);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->severity, FindingSeverity::Note);
  EXPECT_EQ(f->classes,
            (std::vector<int>{t.project.ids().classSlot(a), t.project.ids().classSlot(c)}));
  LanguageTable texts;
  texts.setLine(lines::kFindingOddHalvesClasses, "Odd: %1.");
  texts.setLine(lines::kFindingNote, "Note: %1");
  EXPECT_EQ(findingText(texts, t.project, *f), "Note: Odd: 5-A, 5-V.");
}

TEST(PreChecks, BundledExamplesRaiseNoError) {
  const std::filesystem::path folder = std::filesystem::path(JADVALON_BIN_DIR) / "misollar";
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".nol") continue;
    ReadResult read = readImageFile(entry.path());
    ASSERT_TRUE(read.ok()) << entry.path();
    TestProject t;
    t.project.replaceImage(*read.image);
    t.project.clearUnlockedPlacements();
    for (const Finding& f : check(t.project))
      EXPECT_NE(f.severity, FindingSeverity::Error)
          << entry.path().filename() << ": " << findingName(f.code);
    ++examples;
  }
  EXPECT_GE(examples, 3);
}

TEST(SearchTexts, PlaceholdersTakeNamesAndHoursInTheLanguagesOrder) {
  EXPECT_EQ(fillPlaceholders("%2 before %1, %1 again", {"one", "two"}),
            "two before one, one again");
  EXPECT_EQ(fillPlaceholders("%1%10", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}), "aj");
  TestProject t;
  testing::setWeek(t, 5, 4);
  const int a = t.addClass("5-A");
  const int karimova = t.addTeacher("Karimova", 0);
  t.addLesson(a, t.addSubject("Matematika"), karimova, 21);
  t.addLesson(t.addClass("5-B"), t.addSubject("Tarix"), karimova, 21);
  LanguageTable texts;
  texts.setDecimalSeparator(',');
  texts.setLine(lines::kFindingTeacherCapacity, "%1 needs %2 h, can give %3 h");
  texts.setLine(lines::kFindingError, "Error: %1");
  const auto findings = check(t.project);
  const Finding* f = findingOf(findings, FindingCode::TeacherCapacity);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(findingText(texts, t.project, *f), "Error: Karimova needs 21 h, can give 20 h");
}

}  // namespace
}  // namespace jadvalon
