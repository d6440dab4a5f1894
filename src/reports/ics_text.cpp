// Writing iCalendar text.
#include "reports/ics_text.h"

#include <cstdio>

#include "model/serial_dates.h"

namespace jadvalon {

namespace {

// Content lines are folded at 75 octets.
constexpr std::size_t kLineOctets = 75;
// Added to the days since the epoch, this gives a serial that civilDate turns into a calendar
// date.
constexpr int kUnixEpochSerial = 25569;  // 1 January 1970

// Turns a serial day into YYYYMMDD from civilDate's year, month and day.
std::string dateText(int day) {
  const CivilDate date = civilDate(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
  return text;
}

// A floating date-time without Z: minute 485 gives "T080500" after the date.
std::string localTime(int day, int minute) {
  char text[16];
  std::snprintf(text, sizeof text, "T%02d%02d00", minute / 60, minute % 60);
  return dateText(day) + text;
}

void addLine(std::string& out, std::string_view line) { out += foldIcsLine(line); }

// An empty value writes no property at all.
void addTextProperty(std::string& out, std::string_view name, std::string_view value) {
  if (value.empty()) return;
  addLine(out, std::string(name) + ":" + escapeIcsText(value));
}

// Writes one weekly recurring lesson. DTSTART and DTEND fall on the first day, and each exception
// day is removed at the start time, so it matches the occurrence it cancels.
void addEvent(std::string& out, const CalendarEvent& event, const std::string& stamp) {
  addLine(out, "BEGIN:VEVENT");
  addLine(out, "UID:" + event.uid);
  addLine(out, "DTSTAMP:" + stamp);
  addLine(out, "DTSTART:" + localTime(event.firstDay, event.startMinute));
  addLine(out, "DTEND:" + localTime(event.firstDay, event.endMinute));
  // A floating start needs a floating end of the rule: the end of the last day, local time.
  addLine(out, "RRULE:FREQ=WEEKLY;INTERVAL=" + std::to_string(event.intervalWeeks) +
                   ";UNTIL=" + dateText(event.untilDay) + "T235959");
  for (const int day : event.exceptions)
    addLine(out, "EXDATE:" + localTime(day, event.startMinute));
  addTextProperty(out, "SUMMARY", event.summary);
  addTextProperty(out, "LOCATION", event.location);
  addTextProperty(out, "DESCRIPTION", event.description);
  addLine(out, "TRANSP:OPAQUE");
  addLine(out, "END:VEVENT");
}

}  // namespace

// Escapes backslash, semicolon and comma with a backslash and turns line breaks into \n, so
// "a,b\r\nc" becomes "a\,b\nc".
std::string escapeIcsText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case ';':
        out += "\\;";
        break;
      case ',':
        out += "\\,";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') break;  // CR LF is one break
        out += "\\n";
        break;
      default:
        // Bytes below 0x20 and DEL are dropped; bytes from 0x80 up are kept, so UTF-8 letters pass
        // through.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    }
  }
  return out;
}

std::string foldIcsLine(std::string_view line) {
  std::string out;
  std::size_t limit = kLineOctets;  // continuation lines lose one octet to their leading blank
  // A 160-octet line of one-byte letters gives 75 octets, then a blank and 74 octets, then a blank
  // and the last 11.
  while (line.size() > limit) {
    std::size_t cut = limit;
    // Never inside a UTF-8 character: step back over continuation bytes (10xxxxxx).
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    limit = kLineOctets - 1;
  }
  out.append(line);
  out += "\r\n";
  return out;
}

std::string icsUtcStamp(std::int64_t unixSeconds) {
  // Floor division puts a moment before 1970 on the previous day: -1 gives days -1 and seconds
  // 86399, which is T235959Z on 19691231.
  const std::int64_t days = unixSeconds >= 0 ? unixSeconds / 86400 : (unixSeconds - 86399) / 86400;
  const int seconds = static_cast<int>(unixSeconds - days * 86400);
  char text[16];
  std::snprintf(text, sizeof text, "T%02d%02d%02dZ", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return dateText(static_cast<int>(days) + kUnixEpochSerial) + text;
}

// Writes the calendar properties, the optional calendar name and one VEVENT per event, every line
// folded; the same stamp is each event's DTSTAMP.
std::string icsCalendarText(const EntityCalendar& calendar, const std::string& stamp) {
  std::string out;
  addLine(out, "BEGIN:VCALENDAR");
  addLine(out, "VERSION:2.0");
  addLine(out, "PRODID:-//Jadvalon//Timetable//EN");
  addLine(out, "CALSCALE:GREGORIAN");
  addLine(out, "METHOD:PUBLISH");
  // The name calendar programs give the imported calendar.
  addTextProperty(out, "X-WR-CALNAME", calendar.name);
  for (const CalendarEvent& event : calendar.events) addEvent(out, event, stamp);
  addLine(out, "END:VCALENDAR");
  return out;
}

}  // namespace jadvalon
