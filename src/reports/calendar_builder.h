// Turning the weekly timetable of a class, teacher or room into recurring calendar events over
// the school year, at the clock times of the periods.
#pragma once

#include <optional>
#include <string_view>

#include "reports/calendar_event.h"
#include "reports/calendar_term.h"
#include "reports/report_options.h"

namespace jadvalon {

class Project;
struct TDars;
struct TJoy;

// The clock time of a period as the school tab holds it ("08:00-08:45", "8.00 - 8.45").
struct ClockSpan {
  int startMinute = 0;
  int endMinute = 0;
};
// The first two times in the text, the second later than the first; nullopt otherwise.
std::optional<ClockSpan> parseClockSpan(std::string_view text);

class CalendarBuilder {
 public:
  CalendarBuilder(const Project& project, const CalendarTerm& term);

  // The calendar of the entity at table slot `slot` of the kind.
  EntityCalendar build(ReportKind kind, int slot) const;

  // Monday of week I: the week of the first school day of the term.
  int firstWeekMonday() const { return firstMonday_; }

 private:
  struct Group {
    int number = 0;  // 0 for a lesson in one group, else 1 or 2
    int teacher = 0;
    int subject = 0;
    int room = 0;
  };
  // The groups of the placement that belong to the entity.
  std::vector<Group> groupsFor(ReportKind kind, int entityId, const TDars& lesson,
                               const TJoy& placement) const;
  void addEvent(EntityCalendar& calendar, ReportKind kind, int entityId, const TDars& lesson,
                const TJoy& placement, int unit, const Group& group, const ClockSpan& time) const;

  const Project& project_;
  CalendarTerm term_;
  int firstMonday_ = 0;
};

}  // namespace jadvalon
