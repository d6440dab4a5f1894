// Recurring calendar events from the placements of a class, teacher or room.
#include "reports/calendar_builder.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "i18n/lines.h"
#include "model/placement_kinds.h"
#include "model/project.h"
#include "model/record_names.h"
#include "model/serial_dates.h"
#include "model/text_codec.h"

namespace jadvalon {

namespace {

// ASCII digits only.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A time "8:00", "08.00" starting at `at`: one or two digits, ':' or '.', two digits, with no
// digit on either side. Minutes after midnight, or -1.
int timeAt(std::string_view text, std::size_t at, std::size_t& end) {
  // A digit just before the start is rejected, so "123:45" does not yield 23:45. Example
  // "8:00-9:30" at 0: hour 8, ':' then "00", '-' is no digit, so end is 4 and the result is 480.
  if (at > 0 && isDigit(text[at - 1])) return -1;
  std::size_t i = at;
  int hour = 0;
  while (i < text.size() && isDigit(text[i]) && i - at < 2) hour = hour * 10 + (text[i++] - '0');
  if (i == at || i >= text.size() || (text[i] != ':' && text[i] != '.')) return -1;
  // Exactly two minute digits are needed: "8:5" and "8:000" both fail.
  if (i + 2 >= text.size() || !isDigit(text[i + 1]) || !isDigit(text[i + 2])) return -1;
  if (i + 3 < text.size() && isDigit(text[i + 3])) return -1;
  const int minute = (text[i + 1] - '0') * 10 + (text[i + 2] - '0');
  if (hour > 23 || minute > 59) return -1;
  end = i + 3;
  return hour * 60 + minute;
}

}  // namespace

// Takes the first two times in the text: "8:00-8:45" gives {480, 525}. With fewer than two, or an
// end not after the start, there is no span.
std::optional<ClockSpan> parseClockSpan(std::string_view text) {
  int found[2] = {-1, -1};
  int count = 0;
  for (std::size_t at = 0; at < text.size() && count < 2; ++at) {
    if (!isDigit(text[at])) continue;
    std::size_t end = at;
    const int minute = timeAt(text, at, end);
    if (minute < 0) continue;
    found[count++] = minute;
    // Resumes after the time just read, so its minutes are not taken for another start.
    at = end - 1;
  }
  if (count < 2 || found[1] <= found[0]) return std::nullopt;
  return ClockSpan{found[0], found[1]};
}

CalendarBuilder::CalendarBuilder(const Project& project, const CalendarTerm& term)
    : project_(project), term_(term) {
  // Week I holds the first day the school works: a term starting on a Sunday (or on the
  // Saturday of a five-day school) would otherwise make a week without lessons week I.
  const int workingDays = project.image().header.workingDays == 5 ? 5 : 6;
  // Any value other than 5 counts as six working days. The day moves past non-working weekdays,
  // and firstMonday_ is the Monday of that week, which can fall before the term; addEvent steps
  // events forward.
  int day = term.firstDay;
  while (weekdayOf(day) > workingDays) ++day;
  firstMonday_ = day - (weekdayOf(day) - 1);
}

// Group 0 is an unsplit lesson, 1 and 2 the halves of a split one. A class takes both halves; a
// teacher or room takes only the halves it is on, both when it is on both.
std::vector<CalendarBuilder::Group> CalendarBuilder::groupsFor(ReportKind kind, int entityId,
                                                               const TDars& lesson,
                                                               const TJoy& placement) const {
  const bool split = isSplit(lesson);
  const Group first{split ? 1 : 0, lesson.teacher1, lesson.subject1, placement.room1};
  const Group second{2, lesson.teacher2, lesson.subject2, placement.room2};
  std::vector<Group> groups;
  switch (kind) {
    case ReportKind::Classes:
      if (lesson.classId != entityId) break;
      groups.push_back(first);
      if (split) groups.push_back(second);
      break;
    case ReportKind::Teachers:
      if (lesson.teacher1 == entityId) groups.push_back(first);
      if (split && lesson.teacher2 == entityId) groups.push_back(second);
      break;
    case ReportKind::Rooms:
      if (placement.room1 == entityId) groups.push_back(first);
      if (split && placement.room2 == entityId) groups.push_back(second);
      break;
  }
  return groups;
}

EntityCalendar CalendarBuilder::build(ReportKind kind, int slot) const {
  const TLoyiha& image = project_.image();
  const IdMaps& ids = project_.ids();
  EntityCalendar calendar;
  int entityId = 0;
  switch (kind) {
    case ReportKind::Classes:
      entityId = image.classes[slot].id;
      calendar.name = loadText(image.classes[slot].name);
      break;
    case ReportKind::Teachers:
      entityId = image.teachers[slot].id;
      calendar.name = loadText(image.teachers[slot].name);
      break;
    case ReportKind::Rooms:
      entityId = image.rooms[slot].id;
      calendar.name = loadText(image.rooms[slot].name);
      break;
  }
  const RecordNames names(image, ids);
  // A placement's unit is its number among the placements of its lesson, in table order: it
  // stays when placements of other lessons come and go, so the event's identity does too.
  std::map<int, int> unitsSeen;
  for (int n = 1; n <= image.placementCount; ++n) {
    const TJoy& placement = image.placements[n];
    // The unit is counted before any check, so a skipped placement still uses its number and the
    // later ones keep theirs.
    const int unit = ++unitsSeen[placement.lessonId];
    const int lessonSlot = ids.lessonSlot(placement.lessonId);
    // A placement with an unknown lesson or an invalid slot is dropped silently, while one whose
    // period time cannot be read is listed in `skipped`.
    if (lessonSlot < 1 || lessonSlot > image.lessonCount) continue;
    if (!isStoredKind(placement.kind) || placement.day < 1 || placement.day > kDays ||
        placement.period < 1 || placement.period > kPeriods)
      continue;
    const TDars& lesson = image.lessons[lessonSlot];
    const std::vector<Group> groups = groupsFor(kind, entityId, lesson, placement);
    if (groups.empty()) continue;
    // Period times are indexed from 0, periods from 1.
    const auto time = parseClockSpan(loadText(image.header.periodTimes[placement.period - 1]));
    if (!time) {
      calendar.skipped.push_back(
          {placement.day, placement.period, names.lessonText(placement.lessonId)});
      continue;
    }
    for (const Group& group : groups)
      addEvent(calendar, kind, entityId, lesson, placement, unit, group, *time);
  }
  // Ordered by first date, then start time; the uid decides between equal ones.
  std::sort(calendar.events.begin(), calendar.events.end(),
            [](const CalendarEvent& a, const CalendarEvent& b) {
              return std::tie(a.firstDay, a.startMinute, a.uid) <
                     std::tie(b.firstDay, b.startMinute, b.uid);
            });
  return calendar;
}

void CalendarBuilder::addEvent(EntityCalendar& calendar, ReportKind kind, int entityId,
                               const TDars& lesson, const TJoy& placement, int unit,
                               const Group& group, const ClockSpan& time) const {
  CalendarEvent event;
  // Whole lessons repeat weekly; any other kind repeats fortnightly, and kKindHalf2 starts a week
  // after the first half. Example: firstMonday_ 100, day 3, half 2 gives 100 + 2 + 7 = 109, step
  // 14.
  event.intervalWeeks = placement.kind == kKindWhole ? 1 : 2;
  const int step = 7 * event.intervalWeeks;
  event.firstDay = firstMonday_ + placement.day - 1 + (placement.kind == kKindHalf2 ? 7 : 0);
  while (event.firstDay < term_.firstDay) event.firstDay += step;
  if (event.firstDay > term_.lastDay) return;
  int lessons = 0;
  // Counts the occurrences up to the term's end and lists those on holidays as exceptions: from
  // 109 to 130 with step 14 that is 109 and 123, two lessons.
  for (int day = event.firstDay; day <= term_.lastDay; day += step, ++lessons)
    if (term_.isHoliday(day)) event.exceptions.push_back(day);
  // Every lesson on a holiday: nothing to put in the calendar.
  if (static_cast<int>(event.exceptions.size()) == lessons) return;
  event.untilDay = term_.lastDay;
  event.startMinute = time.startMinute;
  event.endMinute = time.endMinute;

  const char kindLetter = kind == ReportKind::Classes    ? 'C'
                          : kind == ReportKind::Teachers ? 'T'
                                                         : 'R';
  // The kind letter and entity id keep the uids of one lesson apart across class, teacher and room
  // calendars. Example: lesson 42, unit 3, group 2, teacher 7 gives "L42-U3-G2-T7@jadvalon"; group
  // 0 leaves out "-G".
  event.uid = "L" + std::to_string(lesson.id) + "-U" + std::to_string(unit) +
              (group.number ? "-G" + std::to_string(group.number) : "") + "-" + kindLetter +
              std::to_string(entityId) + "@jadvalon";

  const RecordNames names(project_.image(), project_.ids());
  const LanguageTable& texts = project_.texts();
  const std::string groupName =
      group.number == 0
          ? ""
          : " (" + texts.line(group.number == 1 ? lines::kLessonGroupOne : lines::kLessonGroupTwo) +
                ")";
  const std::string subject = names.subjectName(group.subject);
  const std::string teacher =
      texts.line(lines::kReportClassSecondHeader) + ": " + names.teacherName(group.teacher);
  event.location = names.roomName(group.room);
  // A class sees the subject, with the teacher as description; a teacher or room sees class and
  // subject, and only a room gets the teacher as description.
  if (kind == ReportKind::Classes) {
    event.summary = subject + groupName;
    event.description = teacher;
  } else {
    event.summary = names.className(lesson.classId) + groupName + ", " + subject;
    if (kind == ReportKind::Rooms) event.description = teacher;
  }
  calendar.events.push_back(std::move(event));
}

}  // namespace jadvalon
