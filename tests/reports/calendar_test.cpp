// Calendars of classes, teachers and rooms: recurring events at the periods' clock times over
// the school year, their identities, holidays, and the iCalendar text they are written as.
#include <gtest/gtest.h>

#include <map>

#include "model/serial_dates.h"
#include "model/table_access.h"
#include "reports/calendar_builder.h"
#include "reports/calendar_files.h"
#include "reports/ics_text.h"
#include "reports/school_fixture.h"
#include "storage/temp_folder.h"

namespace jadvalon {
namespace {

// Expectations are given as serial day numbers, the same integers the builder stores in firstDay,
// untilDay and exceptions, so they compare directly.
int day(int year, int month, int dayOfMonth) { return serialDay({year, month, dayOfMonth}); }

// The optional is dereferenced unchecked; the test at 407-409 shows this year runs from 1
// September 2026 to 31 May 2027.
CalendarTerm schoolYear() { return *defaultCalendarTerm("2026-2027"); }

// Keying by uid lets a test look an event up by identity whatever order the builder emits. Two
// events with one uid would collapse into one entry, which the size checks then notice.
std::map<std::string, CalendarEvent> byUid(const EntityCalendar& calendar) {
  std::map<std::string, CalendarEvent> events;
  for (const CalendarEvent& event : calendar.events) events[event.uid] = event;
  return events;
}

struct ClockCase {
  const char* text;
  // A negative start marks text that must be rejected; end is then not compared.
  int start;  // -1: no time
  int end;
};

TEST(CalendarClock, ReadsThePeriodTimesAsTheSchoolWritesThem) {
  // Minutes count from midnight: 08:00 is 8*60 = 480, 08:45 is 525, 13:30 is 810. The third
  // literal is split in two because a hex escape would otherwise swallow the following digit 8.
  // Rejected are empty text, a lone time, an end before the start, hour 25, a three-digit minute
  // and text with no clock.
  const ClockCase cases[] = {
      {"08:00-08:45", 480, 525},
      {"8.00 - 8.45", 480, 525},
      {"8:00\xE2\x80\x93"
       "8:45",
       480, 525},
      {"13:30-14:15", 810, 855},
      {"", -1, 0},
      {"8:00", -1, 0},
      {"09:00-08:00", -1, 0},
      {"25:00-26:00", -1, 0},
      {"8:000-8:45", -1, 0},
      {"1-dars", -1, 0},
  };
  for (const ClockCase& c : cases) {
    const auto span = parseClockSpan(c.text);
    // Whether a span exists must agree with start >= 0; only then are its minutes compared.
    ASSERT_EQ(span.has_value(), c.start >= 0) << c.text;
    if (span) {
      EXPECT_EQ(span->startMinute, c.start) << c.text;
      EXPECT_EQ(span->endMinute, c.end) << c.text;
    }
  }
}

TEST(CalendarTermText, DatesHolidaysAndTheDefaultYear) {
  EXPECT_EQ(parseCalendarDate("2026-09-01"), day(2026, 9, 1));
  // Both year-first and day-first forms are read, with surrounding spaces ignored. The bad list
  // rejects 29 February of a non-leap year, 31 April and fields without leading zeros.
  EXPECT_EQ(parseCalendarDate(" 01.09.2026 "), day(2026, 9, 1));
  for (const char* bad : {"2026-02-29", "31.04.2027", "2026-9-1", "1.9.2026", "", "tomorrow"})
    EXPECT_FALSE(parseCalendarDate(bad)) << bad;

  std::string bad;
  // Entries may be separated by ";" or "," with spaces and newlines around them. A range may use
  // "-" or "..", and a single date stands for one day.
  const auto holidays =
      parseHolidays("02.11.2026-08.11.2026; 2026-12-28..2027-01-10,\n 08.03.2027", bad);
  ASSERT_TRUE(holidays) << bad;
  ASSERT_EQ(holidays->size(), 3u);
  EXPECT_EQ((*holidays)[1].first, day(2026, 12, 28));
  EXPECT_EQ((*holidays)[1].last, day(2027, 1, 10));
  // Written back, every date is day-first and the separator is "; ", so the ".." range comes out
  // with "-".
  EXPECT_EQ(holidaysText(*holidays), "02.11.2026-08.11.2026; 28.12.2026-10.01.2027; 08.03.2027");
  // One reversed range fails the whole list, and bad receives exactly that entry's text.
  EXPECT_FALSE(parseHolidays("02.11.2026-08.11.2026; 08.11.2026-02.11.2026", bad));
  EXPECT_EQ(bad, "08.11.2026-02.11.2026");

  const CalendarTerm term = schoolYear();
  EXPECT_EQ(term.firstDay, day(2026, 9, 1));
  EXPECT_EQ(term.lastDay, day(2027, 5, 31));
  EXPECT_FALSE(defaultCalendarTerm("O'quv yili"));
  EXPECT_EQ(termProblem(term), "");
  // A term whose last day precedes its first, or one spanning two years, yields a message; a sound
  // term yields an empty string.
  EXPECT_NE(termProblem({day(2026, 9, 1), day(2026, 8, 31), {}}).find("comes before"),
            std::string::npos);
  EXPECT_NE(termProblem({day(2026, 9, 1), day(2028, 9, 1), {}}).find("longer than a year"),
            std::string::npos);
}

struct CalendarOfAClass : ::testing::Test {
  testing::SchoolFixture school;
  // Each call builds afresh from the fixture's current project, so edits made earlier in a test
  // are seen.
  EntityCalendar build(ReportKind kind, int slot, const CalendarTerm& term = schoolYear()) {
    return CalendarBuilder(school.project(), term).build(kind, slot);
  }
};

// 1 September 2026 is a Tuesday: week I runs from Monday 31 August, so a Monday lesson starts
// on 7 September, a week-I Wednesday on 2 September and a week-II Wednesday on 9 September.
TEST_F(CalendarOfAClass, WeeklyAndFortnightlyLessonsStartInTheirWeek) {
  const auto events = byUid(build(ReportKind::Classes, 1));
  struct Expected {
    const char* uid;
    int firstDay;
    int interval;
    int start;
    const char* summary;
    const char* location;
  };
  // Interval 2 means fortnightly. The start 480 is the first period at 08:00 and 540 the second at
  // 09:00. Every event ends 45 minutes after its start and repeats until the term's last day.
  const Expected expected[] = {
      {"L1-U1-C1@jadvalon", day(2026, 9, 7), 1, 480, "Matematika", "Xona 12"},
      {"L1-U2-C1@jadvalon", day(2026, 9, 2), 1, 540, "Matematika", "Xona 12"},
      {"L2-U1-G1-C1@jadvalon", day(2026, 9, 7), 1, 540, "Ingliz tili (line 722)", "Xona 14"},
      {"L2-U1-G2-C1@jadvalon", day(2026, 9, 7), 1, 540, "Informatika (line 723)", "Sport zali"},
      {"L4-U1-C1@jadvalon", day(2026, 9, 9), 2, 480, "Informatika", "Sport zali"},
      {"L3-U1-C1@jadvalon", day(2026, 9, 2), 2, 480, "Ona tili", "Xona 12"},
  };
  ASSERT_EQ(events.size(), std::size(expected));
  for (const Expected& e : expected) {
    ASSERT_TRUE(events.count(e.uid)) << e.uid;
    const CalendarEvent& event = events.at(e.uid);
    EXPECT_EQ(event.firstDay, e.firstDay) << e.uid;
    EXPECT_EQ(event.intervalWeeks, e.interval) << e.uid;
    EXPECT_EQ(event.startMinute, e.start) << e.uid;
    EXPECT_EQ(event.endMinute, e.start + 45) << e.uid;
    EXPECT_EQ(event.untilDay, day(2027, 5, 31)) << e.uid;
    EXPECT_EQ(event.summary, e.summary) << e.uid;
    EXPECT_EQ(event.location, e.location) << e.uid;
  }
  // A group's event names its teacher in the description, after the group's label.
  EXPECT_EQ(events.at("L2-U1-G2-C1@jadvalon").description, "line 549: Saidova D.");
}

TEST_F(CalendarOfAClass, TeachersAndRoomsSeeTheirOwnGroup) {
  // Teacher 3 teaches only the second group of the split lesson, so only the G2 identity appears,
  // and its summary leads with the class and group.
  const auto saidova = byUid(build(ReportKind::Teachers, 3));
  ASSERT_TRUE(saidova.count("L2-U1-G2-T3@jadvalon"));
  EXPECT_FALSE(saidova.count("L2-U1-G1-T3@jadvalon"));
  EXPECT_EQ(saidova.at("L2-U1-G2-T3@jadvalon").summary, "5-A (line 723), Informatika");
  EXPECT_EQ(saidova.at("L2-U1-G2-T3@jadvalon").location, "Sport zali");
  // Besides: 5-A's Informatika, 6-B's Ona tili and the second group of 6-B's English.
  EXPECT_EQ(saidova.size(), 4u);

  // Room 3 holds two events, and the room's view also carries the teacher in the description.
  const auto gym = byUid(build(ReportKind::Rooms, 3));
  EXPECT_EQ(gym.size(), 2u);
  EXPECT_EQ(gym.at("L2-U1-G2-R3@jadvalon").description, "line 549: Saidova D.");
}

TEST_F(CalendarOfAClass, TheWeekOfTheFirstSchoolDayIsWeekOne) {
  // 1 September 2024 is a Sunday: week I is the week of Monday 2 September.
  const CalendarTerm term{day(2024, 9, 1), day(2025, 5, 31), {}};
  EXPECT_EQ(CalendarBuilder(school.project(), term).firstWeekMonday(), day(2024, 9, 2));
  const auto events = byUid(build(ReportKind::Classes, 1, term));
  EXPECT_EQ(events.at("L3-U1-C1@jadvalon").firstDay, day(2024, 9, 4));   // week I
  EXPECT_EQ(events.at("L4-U1-C1@jadvalon").firstDay, day(2024, 9, 11));  // week II
  // A five-day school starting on a Saturday begins week I on the Monday after.
  school.project().edit().header.workingDays = 5;
  EXPECT_EQ(
      CalendarBuilder(school.project(), {day(2029, 9, 1), day(2030, 5, 31), {}}).firstWeekMonday(),
      day(2029, 9, 3));
}

TEST_F(CalendarOfAClass, HolidaysBecomeExceptionsAndAHolidayTermGivesNoEvent) {
  CalendarTerm term = schoolYear();
  // Both ranges run Monday to Sunday. The weekly Monday lesson loses 2 November, 28 December and 4
  // January, each listed once as an exception.
  term.holidays = {{day(2026, 11, 2), day(2026, 11, 8)}, {day(2026, 12, 28), day(2027, 1, 10)}};
  const auto events = byUid(build(ReportKind::Classes, 1, term));
  const std::vector<int> mondays{day(2026, 11, 2), day(2026, 12, 28), day(2027, 1, 4)};
  EXPECT_EQ(events.at("L1-U1-C1@jadvalon").exceptions, mondays);
  // Fortnightly Wednesdays: of week I only 6 January falls in the holidays, of week II
  // 4 November and 30 December.
  EXPECT_EQ(events.at("L3-U1-C1@jadvalon").exceptions, std::vector<int>{day(2027, 1, 6)});
  const std::vector<int> secondWeek{day(2026, 11, 4), day(2026, 12, 30)};
  EXPECT_EQ(events.at("L4-U1-C1@jadvalon").exceptions, secondWeek);

  // A term made wholly of holidays leaves no occurrence, so no event is emitted at all.
  const CalendarTerm holiday{
      day(2026, 11, 2), day(2026, 11, 8), {{day(2026, 11, 2), day(2026, 11, 8)}}};
  EXPECT_TRUE(build(ReportKind::Classes, 1, holiday).events.empty());
}

TEST_F(CalendarOfAClass, IdentitiesSurviveDeletingAnotherLesson) {
  // 6-B's lessons: Ona tili (placement 6), Matematika (7), English in two groups (8). Deleting
  // Ona tili moves the others' placements up by one; their events must keep their identity.
  auto before = byUid(build(ReportKind::Classes, 2));
  // The lesson is removed by its id, not by index, and index 5 is the sixth placement.
  const int motherB = school.project().image().lessons[5].id;
  school.project().remove(Table::Lessons, motherB);
  const auto after = byUid(build(ReportKind::Classes, 2));
  // Before the removal there are four events: Ona tili, Matematika and one per English group.
  // After it there are three, each keeping its uid and timing.
  ASSERT_EQ(before.size(), 4u);
  ASSERT_EQ(after.size(), 3u);
  for (const auto& [uid, event] : after) {
    ASSERT_TRUE(before.count(uid)) << uid;
    EXPECT_EQ(before.at(uid).summary, event.summary) << uid;
    EXPECT_EQ(before.at(uid).firstDay, event.firstDay) << uid;
    EXPECT_EQ(before.at(uid).startMinute, event.startMinute) << uid;
  }
}

TEST_F(CalendarOfAClass, APeriodWithoutAClockTimeIsReportedNotGuessed) {
  // Index 1 is the second period, at 09:00. Every lesson there is reported, not placed. Day and
  // period are counted from 1, so Wednesday's second period is day 3, period 2. The two groups of
  // the split lesson form one entry joined by " / ", so six events become three, with two skipped
  // entries.
  storeText(school.project().edit().header.periodTimes[1], "");
  const EntityCalendar calendar = build(ReportKind::Classes, 1);
  ASSERT_EQ(calendar.skipped.size(), 2u);
  EXPECT_EQ(calendar.skipped[0].day, 3);
  EXPECT_EQ(calendar.skipped[0].period, 2);
  EXPECT_EQ(calendar.skipped[0].lesson, "5-A, Matematika, Karimova <&> N.");
  EXPECT_EQ(calendar.skipped[1].lesson, "5-A, Ingliz tili / Informatika, Rahimov B. / Saidova D.");
  EXPECT_EQ(calendar.events.size(), 3u);
  for (const CalendarEvent& event : calendar.events) EXPECT_NE(event.startMinute, 540);
}

// The lead byte sets the sequence length: below 0x80 gives 1, 110xxxxx gives 2, 1110xxxx gives 3,
// 11110xxx gives 4. Any other lead byte, a sequence running past the end, or a following byte not
// of the form 10xxxxxx fails.
bool validUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80         ? 1
                               : (c >> 5) == 6  ? 2
                               : (c >> 4) == 14 ? 3
                               : (c >> 3) == 30 ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

TEST(IcsText, EscapesTextAndFoldsLongLinesBetweenCharacters) {
  // Backslash, semicolon and comma get a backslash. Both "\n" and "\r\n" become the two characters
  // \n, and the tab is dropped: "f\tg" comes out as "fg".
  EXPECT_EQ(escapeIcsText("a\\b;c,d\ne\r\nf\tg"), "a\\\\b\\;c\\,d\\ne\\nfg");
  // The multi-byte letters make a fold fall inside non-ASCII text, so splitting must happen
  // between whole characters.
  const std::string name =
      "SUMMARY:" + escapeIcsText("7-В класс; углублённая математика, физика \\ химия");
  const std::string folded = foldIcsLine(name);
  std::string unfolded;
  std::size_t at = 0;
  int lines = 0;
  // Each physical line ends in CRLF and holds at most 75 bytes of valid UTF-8. Each continuation
  // starts with one space, which is stripped, and the rejoined text must equal the unfolded line.
  while (at < folded.size()) {
    const std::size_t end = folded.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    const std::string_view line(folded.data() + at, end - at);
    EXPECT_LE(line.size(), 75u);
    EXPECT_TRUE(validUtf8(line)) << line;
    if (lines++ > 0) {
      ASSERT_EQ(line.front(), ' ');
      unfolded += line.substr(1);
    } else {
      unfolded += line;
    }
    at = end + 2;
  }
  EXPECT_GE(lines, 2);
  EXPECT_EQ(unfolded, name);
  // A short line is left whole and only gains its CRLF.
  EXPECT_EQ(foldIcsLine("END:VEVENT"), "END:VEVENT\r\n");
  EXPECT_EQ(icsUtcStamp(1788247800), "20260901T073000Z");
}

TEST(IcsText, AnEventIsWrittenWithAFloatingTimeAndItsRule) {
  EntityCalendar calendar;
  calendar.name = "5-A";
  CalendarEvent event;
  event.uid = "L1-U1-C1@jadvalon";
  event.firstDay = day(2026, 9, 7);
  event.startMinute = 480;
  event.endMinute = 525;
  event.intervalWeeks = 2;
  event.untilDay = day(2027, 5, 31);
  event.exceptions = {day(2026, 11, 2)};
  event.summary = "Matematika";
  calendar.events.push_back(event);
  // The stamp is passed in, so the output is the same on every run.
  const std::string text = icsCalendarText(calendar, "20260901T073000Z");
  // 480 minutes is written as 080000 with no Z, a floating local time. UNTIL is the last second of
  // 31 May. EXDATE repeats the start time on the excluded day.
  for (const char* line :
       {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", "X-WR-CALNAME:5-A\r\n", "DTSTART:20260907T080000\r\n",
        "DTEND:20260907T084500\r\n", "RRULE:FREQ=WEEKLY;INTERVAL=2;UNTIL=20270531T235959\r\n",
        "EXDATE:20261102T080000\r\n", "DTSTAMP:20260901T073000Z\r\n", "END:VCALENDAR\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // No TZID appears, so every time stays floating.
  EXPECT_EQ(text.find("TZID"), std::string::npos);
  EXPECT_EQ(text.find("LOCATION"), std::string::npos);  // no room: no empty property
}

TEST(CalendarFileNames, NamesAFileSystemTakes) {
  // Each forbidden character becomes "_", so the nine symbols in "a:b*c?\"<>|\\" give "a_b_c" plus
  // six underscores. Leading and trailing spaces and dots are trimmed. An empty name takes the
  // fallback, and non-ASCII letters are kept.
  const std::pair<const char*, const char*> cases[] = {{"5-A", "5-A.ics"},
                                                       {"Xona 1/2", "Xona 1_2.ics"},
                                                       {"a:b*c?\"<>|\\", "a_b_c______.ics"},
                                                       {" .hidden. ", "hidden.ics"},
                                                       {"", "calendar-7.ics"},
                                                       {"7-В класс", "7-В класс.ics"}};
  for (const auto& [name, file] : cases)
    EXPECT_EQ(CalendarFiles::fileNameFor(name, "calendar-7"), file) << name;
}

TEST_F(CalendarOfAClass, OneFilePerEntityAndNamesAreNotShared) {
  // Room 2 takes room 3's name but for the case, which some file systems ignore.
  storeText(school.project().edit().rooms[2].name, "sport zali");
  testing::TempFolder folder;
  const CalendarFiles files(school.project(), schoolYear(), "20260901T073000Z");
  // The files come back in the order of the slots asked for.
  const CalendarExport done = files.writeToFolder(ReportKind::Rooms, {1, 2, 3}, folder.path());
  ASSERT_TRUE(done.result.ok()) << done.result.detail;
  ASSERT_EQ(done.files.size(), 3u);
  EXPECT_EQ(done.files[0], folder.path() / "Xona 12.ics");
  EXPECT_EQ(done.files[1], folder.path() / "sport zali.ics");
  // The third name equals the second apart from letter case, so it gets " (2)". The events sum as
  // 5 for room 1 and 2 each for rooms 2 and 3.
  EXPECT_EQ(done.files[2], folder.path() / "Sport zali (2).ics");
  EXPECT_EQ(done.events, 5 + 2 + 2);
  for (const auto& file : done.files) EXPECT_TRUE(std::filesystem::exists(file));

  // Writing into a missing folder fails on the first file. The export names that file as
  // failedFile and lists no written files.
  const CalendarExport missing =
      files.writeToFolder(ReportKind::Rooms, {1}, folder.path() / "missing");
  EXPECT_FALSE(missing.result.ok());
  EXPECT_EQ(missing.failedFile, folder.path() / "missing" / "Xona 12.ics");
  EXPECT_TRUE(missing.files.empty());
}

}  // namespace
}  // namespace jadvalon
