// Substitutions without a window: dates and the academic year, the lesson lookup and the
// substitute search of every mode, the checks a record must pass, the journal's lists and
// counts, recording a whole day at once, and what the journal keeps after a delete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/lines.h"
#include "model/academic_year.h"
#include "model/serial_dates.h"
#include "model/substitute_search.h"
#include "model/substitution_journal.h"
#include "model/substitution_texts.h"
#include "substitution_school.h"

namespace jadvalon {
namespace {

using testing::SubstitutionSchool;

// Each fixture record dates from this serial day: minus 1 is the Sunday before, minus 7 a Monday
// before the 2026-2027 year, plus 7 the next Monday, and plus 364 a Monday in the following year.
constexpr int kMonday = 46272;  // 7 September 2026

// Each case is checked both ways, date to serial and serial to date, and for its weekday. Weekdays
// run from 1 for Monday to 7 for Sunday, and serial 0 is 30 December 1899.
TEST(SerialDates, KnownDaysAndWeekdays) {
  struct Case {
    CivilDate date;
    int serial;
    int weekday;
  };
  // The cases include a leap day (29 February 2028) and the day before serial 0, which must come
  // out as -1 rather than fail.
  const Case cases[] = {
      {{1899, 12, 30}, 0, 6},    {{1900, 1, 1}, 2, 1},      {{1970, 1, 1}, 25569, 4},
      {{2026, 9, 1}, 46266, 2},  {{2026, 9, 6}, 46271, 7},  {{2026, 9, 7}, kMonday, 1},
      {{2027, 8, 31}, 46630, 2}, {{2028, 2, 29}, 46812, 2}, {{1899, 12, 29}, -1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    EXPECT_EQ(serialDay(c.date), c.serial);
    EXPECT_EQ(civilDate(c.serial), c.date);
    EXPECT_EQ(weekdayOf(c.serial), c.weekday);
  }
  EXPECT_TRUE(isValidDate({2028, 2, 29}));
  EXPECT_FALSE(isValidDate({2027, 2, 29}));
  EXPECT_FALSE(isValidDate({2027, 13, 1}));
  // Any fraction of a day is dropped, so three quarters past kMonday is still day kMonday.
  EXPECT_EQ(serialDayOf(kMonday + 0.75), kMonday);
  // Day and month are padded to two digits and joined by dots.
  EXPECT_EQ(dateText(kMonday), "07.09.2026");
}

// A readable text yields the first calendar year, and the year's bounds follow from it.
TEST(AcademicYearText, ReadsTheUsualSpellingsAndRefusesTheRest) {
  struct Case {
    const char* text;
    int firstYear;  // 0: cannot be read
  };
  // The second year must be the first plus one, written in four digits or as its last two. Text
  // around the pair is tolerated, but a missing separator, a two-digit first year or a five-digit
  // number is refused.
  const Case cases[] = {
      {"2026-2027", 2026},
      {"2026/2027", 2026},
      {"2026 - 2027", 2026},
      {"2026\xE2\x80\x93"
       "2027",
       2026},
      {"2026-27", 2026},
      {"O'quv yili: 2025-2026 yil", 2025},
      {"2099-2100", 2099},
      {"2026-2028", 0},
      {"2026 2027", 0},
      {"20262027", 0},
      {"26-27", 0},
      {"", 0},
      {"next year", 0},
      {"12026-2027", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<AcademicYear> year = parseAcademicYear(c.text);
    if (c.firstYear == 0) {
      EXPECT_FALSE(year.has_value());
      continue;
    }
    ASSERT_TRUE(year.has_value());
    EXPECT_EQ(year->firstYear, c.firstYear);
    // An academic year runs from 1 September of its first year to 31 August of the next.
    EXPECT_EQ(civilDate(year->firstDay), (CivilDate{c.firstYear, 9, 1}));
    EXPECT_EQ(civilDate(year->lastDay), (CivilDate{c.firstYear + 1, 8, 31}));
  }
  // contains is inclusive at both ends: 1 September and 31 August are inside, and the days just
  // beyond are not.
  const AcademicYear year = *parseAcademicYear("2026-2027");
  EXPECT_FALSE(year.contains(serialDay({2026, 8, 31})));
  EXPECT_TRUE(year.contains(serialDay({2026, 9, 1})));
  EXPECT_TRUE(year.contains(serialDay({2027, 8, 31})));
  EXPECT_FALSE(year.contains(serialDay({2027, 9, 1})));
}

// Each test gets a fresh school. searcher() is rebuilt on every call over the current image, ids
// and occupancy, so it always sees the latest edits.
class SubstituteSearchTest : public ::testing::Test {
 protected:
  SubstitutionSchool s;
  SubstituteSearcher searcher() { return {s.image(), s.project().ids(), s.project().occupancy()}; }
  // Searches Monday (day 1) only and turns the returned teacher slots into names, keeping their
  // order.
  std::vector<std::string> candidateNames(int period, int week, SubstituteSearch mode,
                                          int subject) {
    std::vector<std::string> names;
    for (const int slot : searcher().candidates({1, period, week}, mode, subject))
      names.push_back(loadText(s.image().teachers[slot].name));
    return names;
  }
};

// At period 3 Aliyev himself is teaching and Ergashev has a method day, so neither appears in any
// list. Bakirova has lessons at 2 and 4 and is free at 3, which is why she is a gap there.
TEST_F(SubstituteSearchTest, EveryModeListsItsTeachersInTableOrder) {
  using V = std::vector<std::string>;
  struct Case {
    int period;
    int week;
    SubstituteSearch mode;
    V expected;
  };
  const Case cases[] = {
      // Period 1 has no period before it: nobody has a gap there.
      {1, 1, SubstituteSearch::Gap, {}},
      {3, 1, SubstituteSearch::Gap, {"Bakirova"}},
      // Only those busy at period 2.
      {1, 1, SubstituteSearch::NextToLesson, {"Bakirova"}},
      {3, 1, SubstituteSearch::NextToLesson, {"Bakirova", "Valiyev"}},
      // Ergashev teaches Mathematics but Monday is his method day.
      {3, 1, SubstituteSearch::SameSubject, {"Bakirova"}},
      // Gulova has German at period 3 in week 1 only.
      {3, 1, SubstituteSearch::WorkingThatDay, {"Bakirova", "Valiyev", "Dadaxon"}},
      {3, 2, SubstituteSearch::WorkingThatDay, {"Bakirova", "Valiyev", "Gulova", "Dadaxon"}},
      {3, 1, SubstituteSearch::AllFree, {"Bakirova", "Valiyev", "Dadaxon"}},
      {3, 2, SubstituteSearch::AllFree, {"Bakirova", "Valiyev", "Gulova", "Dadaxon"}},
  };
  for (const Case& c : cases) {
    // The mode appears in the trace by its integer value.
    SCOPED_TRACE("period " + std::to_string(c.period) + " week " + std::to_string(c.week) +
                 " mode " + std::to_string(static_cast<int>(c.mode)));
    EXPECT_EQ(candidateNames(c.period, c.week, c.mode, s.maths), c.expected);
  }
  // Without a lesson there is no subject to share.
  EXPECT_TRUE(candidateNames(3, 1, SubstituteSearch::SameSubject, 0).empty());
}

// lessonAt takes a teacher slot and a {day, period, week} triple, and reports which group of the
// placed lesson that teacher teaches.
TEST_F(SubstituteSearchTest, TheLessonOfTheAbsentTeachersGroup) {
  const int aliyev = s.teacherSlot(s.aliyev);
  const LessonAtSlot maths = searcher().lessonAt(aliyev, {1, 3, 1});
  ASSERT_TRUE(maths.found());
  // Aliyev is the first teacher of 5-A Mathematics, so the lesson is his group 1 with its room R1.
  EXPECT_EQ(maths.group, 1);
  EXPECT_EQ(maths.classId, s.classA5);
  EXPECT_EQ(maths.subjectId, s.maths);
  EXPECT_EQ(maths.roomId, s.r1);

  // The second group's teacher is absent: its subject and its room.
  const LessonAtSlot german = searcher().lessonAt(aliyev, {1, 5, 2});
  // At period 5 Aliyev is the second teacher of the split lesson, so the result carries group 2's
  // subject and room, not English and R2.
  ASSERT_TRUE(german.found());
  EXPECT_EQ(german.group, 2);
  EXPECT_EQ(german.classId, s.classA6);
  EXPECT_EQ(german.subjectId, s.german);
  EXPECT_EQ(german.roomId, s.r3);
  // Gulova, the first teacher of the same placement, gets group 1's subject and room.
  const LessonAtSlot english = searcher().lessonAt(s.teacherSlot(s.gulova), {1, 5, 1});
  EXPECT_EQ(english.subjectId, s.english);
  EXPECT_EQ(english.roomId, s.r2);

  // No result comes back for a free period, a Sunday, or a week number other than 1 or 2.
  EXPECT_FALSE(searcher().lessonAt(aliyev, {1, 2, 1}).found());
  EXPECT_FALSE(searcher().lessonAt(aliyev, {7, 3, 1}).found());
  EXPECT_FALSE(searcher().lessonAt(aliyev, {1, 3, 3}).found());
  // A fortnightly lesson is found in its own week only.
  EXPECT_TRUE(searcher().lessonAt(s.teacherSlot(s.gulova), {1, 3, 1}).found());
  // Week 2 finds nothing because the German placement is for week 1 only.
  EXPECT_FALSE(searcher().lessonAt(s.teacherSlot(s.gulova), {1, 3, 2}).found());
}

// The second argument is the absent lesson's own room id. The result holds room slots in table
// order.
TEST_F(SubstituteSearchTest, RoomsAreTheLessonsOwnAndTheFreeOpenOnes) {
  // R2 holds German in week 1; R3 is closed at Monday 3.
  EXPECT_EQ(searcher().candidateRooms({1, 3, 1}, s.r1), (std::vector<int>{s.roomSlot(s.r1)}));
  // In week 2, R2 is free because German runs in week 1 only. R3 stays out because its grid is
  // closed at Monday 3.
  EXPECT_EQ(searcher().candidateRooms({1, 3, 2}, s.r1),
            (std::vector<int>{s.roomSlot(s.r1), s.roomSlot(s.r2)}));
  // At period 5 both R2 and R3 hold the groups; the absent group's room stays offered.
  EXPECT_EQ(searcher().candidateRooms({1, 5, 1}, s.r3),
            (std::vector<int>{s.roomSlot(s.r1), s.roomSlot(s.r3)}));
}

// Every check runs against the 2026-2027 year. check() returns only the problem, not the index of
// the failing record.
class SubstitutionChecks : public ::testing::Test {
 protected:
  SubstitutionSchool s;
  std::optional<AcademicYear> year = parseAcademicYear("2026-2027");
  SubstitutionProblem check(const std::vector<TAlmashtirish>& records) {
    return checkSubstitutions(s.image(), s.project().ids(), records, year).problem;
  }
};

TEST_F(SubstitutionChecks, ARecordIsRefusedForEachReason) {
  using P = SubstitutionProblem;
  // These two stored records drive the refusals below. Valiyev is absent at period 1 with Dadaxon
  // standing in, and Gulova is absent at period 2 with Bakirova standing in.
  ASSERT_TRUE(s.project().appendSubstitution(s.record(kMonday, 1, 1, s.valiyev, s.dadaxon)));
  ASSERT_TRUE(s.project().appendSubstitution(s.record(kMonday, 1, 2, s.gulova, s.bakirova)));
  // A class id that no map holds is expected to give the same problem as a missing absent teacher.
  TAlmashtirish goneClass = s.record(kMonday, 1, 3, s.aliyev, s.bakirova);
  goneClass.classId = 999;
  struct Case {
    const char* what;
    TAlmashtirish record;
    P expected;
  };
  // Valiyev is already recorded absent that Monday, so he cannot stand in. Dadaxon already covers
  // period 1, so he is busy. A second record of Valiyev's period 1 in the same week is a
  // duplicate, while the same slot in week 2 is not.
  const Case cases[] = {
      {"a good one", s.record(kMonday, 1, 3, s.aliyev, s.bakirova), P::None},
      {"left uncovered", s.record(kMonday, 1, 3, s.aliyev, 0), P::None},
      {"a Sunday", s.record(kMonday - 1, 7, 3, s.aliyev, s.bakirova), P::Sunday},
      {"the day says Sunday", s.record(kMonday, 7, 3, s.aliyev, s.bakirova), P::Sunday},
      {"before the year", s.record(kMonday - 7, 1, 3, s.aliyev, s.bakirova),
       P::OutsideAcademicYear},
      {"a year later", s.record(kMonday + 364, 1, 3, s.aliyev, s.bakirova), P::OutsideAcademicYear},
      {"absent teacher deleted", s.record(kMonday, 1, 3, 999, s.bakirova), P::TeacherMissing},
      {"class deleted", goneClass, P::TeacherMissing},
      {"substitute deleted", s.record(kMonday, 1, 3, s.aliyev, 999), P::SubstituteMissing},
      {"substitute absent that day", s.record(kMonday, 1, 3, s.aliyev, s.valiyev),
       P::SubstituteAbsent},
      {"standing in for oneself", s.record(kMonday, 1, 3, s.aliyev, s.aliyev), P::SubstituteAbsent},
      {"substitute busy then", s.record(kMonday, 1, 1, s.aliyev, s.dadaxon), P::SubstituteBusy},
      {"already recorded", s.record(kMonday, 1, 1, s.valiyev, s.bakirova), P::AlreadyRecorded},
      {"same lesson, other week", s.record(kMonday, 1, 1, s.valiyev, s.bakirova, 2), P::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(check({c.record}), c.expected);
  }
  // Without a readable year every date of a weekday passes.
  year.reset();
  EXPECT_EQ(check({s.record(kMonday + 364, 1, 3, s.aliyev, s.bakirova)}), P::None);
}

// Records are checked in order, each against the stored journal and the records before it in the
// same list.
TEST_F(SubstitutionChecks, ADayIsCheckedAgainstItsOwnEarlierRecords) {
  // Bakirova cannot take two lessons at period 3 of the same week, nor be absent and stand in.
  const std::vector<TAlmashtirish> twice = {s.record(kMonday, 1, 3, s.aliyev, s.bakirova),
                                            s.record(kMonday, 1, 3, s.gulova, s.bakirova)};
  const SubstitutionCheck result = checkSubstitutions(s.image(), s.project().ids(), twice, year);
  EXPECT_EQ(result.problem, SubstitutionProblem::SubstituteBusy);
  // The index points at the second record, the one that clashes with the first.
  EXPECT_EQ(result.index, 1);
  // The first record makes Bakirova absent that day, so standing in at period 3 is refused.
  EXPECT_EQ(check({s.record(kMonday, 1, 2, s.bakirova, 0),
                   s.record(kMonday, 1, 3, s.aliyev, s.bakirova)}),
            SubstitutionProblem::SubstituteAbsent);
}

// Record numbers are 1-based, in journal order. absent counts records where the teacher is absent,
// and substituted counts those where the teacher stands in.
TEST(SubstitutionJournal, ListsAndCountsATeachersRecordsWithinDates) {
  SubstitutionSchool s;
  Project& p = s.project();
  ASSERT_TRUE(p.appendSubstitution(s.record(kMonday, 1, 1, s.aliyev, s.bakirova)));
  ASSERT_TRUE(p.appendSubstitution(s.record(kMonday, 1, 4, s.valiyev, s.aliyev)));
  ASSERT_TRUE(p.appendSubstitution(s.record(kMonday + 7, 1, 3, s.aliyev, 0)));
  ASSERT_TRUE(p.appendSubstitution(s.record(kMonday + 7, 1, 4, s.gulova, s.dadaxon)));

  // Aliyev is absent in records 1 and 3 and stands in for record 2.
  const JournalEntries aliyev = journalEntries(s.image(), s.aliyev);
  EXPECT_EQ(aliyev.records, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(aliyev.absent, 2);
  EXPECT_EQ(aliyev.substituted, 1);
  // The date range is inclusive, so kMonday to kMonday + 6 drops the second week's record 3.
  const JournalEntries firstWeek = journalEntries(s.image(), s.aliyev, {kMonday, kMonday + 6});
  EXPECT_EQ(firstWeek.records, (std::vector<int>{1, 2}));
  EXPECT_EQ(firstWeek.absent, 1);
  EXPECT_EQ(firstWeek.substituted, 1);
  // Teacher id 0 lists every record.
  EXPECT_EQ(journalEntries(s.image(), 0).records.size(), 4u);
  EXPECT_TRUE(journalEntries(s.image(), s.ergashev).records.empty());
  EXPECT_EQ(recordsOfDay(s.image(), kMonday + 7), (std::vector<int>{3, 4}));
}

TEST(SubstitutionJournal, ARecordInWords) {
  SubstitutionSchool s;
  TAlmashtirish r = s.record(kMonday, 1, 5, s.aliyev, s.bakirova, 2);
  // The test texts return "line N" for each text line, which is how the week and "not covered"
  // texts are matched.
  const SubstitutionTexts plain = substitutionTexts(s.image(), s.project().ids(), s.t.texts, r);
  EXPECT_EQ(plain.date, "07.09.2026");
  EXPECT_EQ(plain.week, "line " + std::to_string(lines::kJournalWeekTwo));
  EXPECT_EQ(plain.period, "5");
  EXPECT_EQ(plain.className, "5-A");
  // Without rooms only the teacher and the subject.
  EXPECT_EQ(plain.absent, "Aliyev, Mathematics");
  EXPECT_EQ(plain.substitute, "Bakirova, Mathematics");
  // With rooms set, each side ends with its room name, and the substitute side uses the
  // substitute's own subject.
  r.room = static_cast<std::uint16_t>(s.r1);
  r.substituteRoom = static_cast<std::uint16_t>(s.r2);
  r.substituteSubject = static_cast<std::uint16_t>(s.physics);
  const SubstitutionTexts rooms = substitutionTexts(s.image(), s.project().ids(), s.t.texts, r);
  EXPECT_EQ(rooms.absent, "Aliyev, Mathematics, R1");
  EXPECT_EQ(rooms.substitute, "Bakirova, Physics, R2");
  const SubstitutionTexts open = substitutionTexts(s.image(), s.project().ids(), s.t.texts,
                                                   s.record(kMonday, 1, 5, s.aliyev, 0));
  EXPECT_EQ(open.substitute, "line " + std::to_string(lines::kNotCovered));
}

TEST(SubstitutionJournal, AWholeDayIsRecordedAllOrNothing) {
  SubstitutionSchool s;
  Project& p = s.project();
  // Only two slots are left, so a three-record day cannot fit.
  p.edit().substitutionCount = kMaxSubstitutions - 2;
  std::vector<ChangeEvent> events;
  const Subscription subscription = p.subscribe([&](const ChangeEvent& e) { events.push_back(e); });
  const std::vector<TAlmashtirish> day = {s.record(kMonday, 1, 1, s.aliyev, s.bakirova),
                                          s.record(kMonday, 1, 3, s.aliyev, 0),
                                          s.record(kMonday, 1, 5, s.aliyev, s.dadaxon)};
  // The whole day is refused: the count is unchanged, one message is shown, and no event is sent.
  EXPECT_FALSE(p.appendSubstitutions(day));
  EXPECT_EQ(s.image().substitutionCount, kMaxSubstitutions - 2);
  ASSERT_EQ(s.t.prompter.messages.size(), 1u);
  EXPECT_EQ(s.t.prompter.messages[0], "line " + std::to_string(lines::kSubstitutionsTableFull));
  EXPECT_TRUE(events.empty());

  // The first two records fill the table exactly. They take the last two numbers, since
  // substitutions are indexed from 1.
  EXPECT_TRUE(p.appendSubstitutions(std::span(day).first(2)));
  EXPECT_EQ(s.image().substitutionCount, kMaxSubstitutions);
  EXPECT_EQ(s.image().substitutions[kMaxSubstitutions].period, 3);
  ASSERT_FALSE(events.empty());
  // One SubstitutionAdded event covers the batch, giving the first new number and the count.
  const auto* added = std::get_if<change::SubstitutionAdded>(&events.front());
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->number, kMaxSubstitutions - 1);
  EXPECT_EQ(added->count, 2);
  // Full: the next single record is refused the same way.
  EXPECT_FALSE(p.appendSubstitution(day[2]));
  EXPECT_EQ(s.image().substitutionCount, kMaxSubstitutions);
}

TEST(SubstitutionJournal, DeletingATeacherClassOrSubjectTakesTheirRecordsAlong) {
  SubstitutionSchool s;
  Project& p = s.project();
  ASSERT_TRUE(p.appendSubstitution(s.record(kMonday, 1, 1, s.aliyev, s.bakirova)));
  ASSERT_TRUE(p.appendSubstitution(s.record(kMonday, 1, 4, s.valiyev, s.aliyev)));
  ASSERT_TRUE(p.appendSubstitution(s.record(kMonday, 1, 6, s.dadaxon, s.gulova)));
  TAlmashtirish withRoom = s.record(kMonday, 1, 2, s.bakirova, s.gulova);
  withRoom.room = withRoom.substituteRoom = static_cast<std::uint16_t>(s.r1);
  ASSERT_TRUE(p.appendSubstitution(withRoom));

  // A deleted room leaves the record, without the room.
  p.remove(Table::Rooms, s.r1);
  ASSERT_EQ(s.image().substitutionCount, 4);
  EXPECT_EQ(s.image().substitutions[4].room, 0);
  EXPECT_EQ(s.image().substitutions[4].substituteRoom, 0);
  // Absent or standing in: both go with the teacher.
  p.remove(Table::Teachers, s.aliyev);
  // Aliyev's records as absent teacher (1) and as substitute (2) both go, and the remaining ones
  // move down in their earlier order.
  ASSERT_EQ(s.image().substitutionCount, 2);
  EXPECT_EQ(s.image().substitutions[1].absentTeacher, s.dadaxon);
  EXPECT_EQ(s.image().substitutions[2].absentTeacher, s.bakirova);
  // Every record of the fixture is a Mathematics lesson of 5-A.
  p.remove(Table::Classes, s.classA5);
  EXPECT_EQ(s.image().substitutionCount, 0);
}

}  // namespace
}  // namespace jadvalon
