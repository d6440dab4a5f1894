// The calendar of one class, teacher or room: a recurring event for each lesson it has in the
// week, and the placements that could not become events.
#pragma once

#include <string>
#include <vector>

namespace jadvalon {

struct CalendarEvent {
  std::string uid;
  int firstDay = 0;     // serial day of the first lesson
  int startMinute = 0;  // minutes after midnight, local time
  int endMinute = 0;
  int intervalWeeks = 1;        // 2 for a lesson held every second week
  int untilDay = 0;             // no lesson after this day
  std::vector<int> exceptions;  // days of lessons that fall on a holiday
  std::string summary;
  std::string location;
  std::string description;
};

// A placement left out: its period has no clock time to put it at.
struct SkippedPlacement {
  int day = 0;  // 1..6
  int period = 0;
  std::string lesson;  // "5-A, Matematika, Karimova N."
};

struct EntityCalendar {
  std::string name;  // the class, teacher or room
  std::vector<CalendarEvent> events;
  std::vector<SkippedPlacement> skipped;
};

}  // namespace jadvalon
