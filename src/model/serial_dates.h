// Calendar dates as the project keeps them: whole days counted from 30 December 1899 (day 0),
// the form of the date in a substitution record. Converting, building and naming the weekday
// needs no clock and no locale, so the journal's checks read the same on every machine.
#pragma once

#include <compare>

namespace jadvalon {

struct CivilDate {
  int year = 1899;
  int month = 12;  // 1..12
  int day = 30;    // 1..31
  auto operator<=>(const CivilDate&) const = default;
};

// Days since 30 December 1899 (earlier dates are negative).
int serialDay(const CivilDate& date);
CivilDate civilDate(int serial);
// The whole day a stored date falls on (a fraction, from another program, is a time of day).
int serialDayOf(double storedDate);
// Monday = 1 .. Saturday = 6, Sunday = 7.
int weekdayOf(int serial);
// True for a date that exists (29 February only in leap years).
bool isValidDate(const CivilDate& date);

}  // namespace jadvalon
