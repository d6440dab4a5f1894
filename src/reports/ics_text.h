// An entity's calendar as iCalendar text (RFC 5545): lines ended by CR LF and folded at 75
// octets without cutting a UTF-8 character, text values escaped, lesson times floating (the
// school's local clock, whatever the phone's time zone).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/calendar_event.h"

namespace jadvalon {

// The whole file. `stamp` is the moment of the export in UTC, "20260901T073000Z".
std::string icsCalendarText(const EntityCalendar& calendar, const std::string& stamp);

// A text value with \ ; , and line breaks escaped; other control characters dropped.
std::string escapeIcsText(std::string_view text);
// One content line, folded into pieces of at most 75 octets, each ended by CR LF.
std::string foldIcsLine(std::string_view line);
// Seconds since 1970 in UTC as an iCalendar UTC time.
std::string icsUtcStamp(std::int64_t unixSeconds);

}  // namespace jadvalon
