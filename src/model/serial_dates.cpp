// Conversions between calendar dates and day numbers, on the proleptic Gregorian calendar.
#include "model/serial_dates.h"

#include <cmath>

namespace jadvalon {

namespace {

// Day number of 1 January 1970 counted from 30 December 1899.
constexpr int kUnixEpoch = 25569;

int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Days since 1 January 1970 of a civil date (the usual era-of-400-years computation).
int daysFromCivil(int y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const int era = floorDiv(y, 400);
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

int serialDay(const CivilDate& date) {
  return daysFromCivil(date.year, date.month, date.day) + kUnixEpoch;
}

CivilDate civilDate(int serial) {
  const int z = serial - kUnixEpoch + 719468;
  const int era = floorDiv(z, 146097);
  const int dayOfEra = z - era * 146097;
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int mp = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

int serialDayOf(double storedDate) {
  // Dates far outside any school year (a damaged record) are held to a range an int keeps.
  if (!(storedDate > -1e9)) return -1000000000;
  if (storedDate > 1e9) return 1000000000;
  return static_cast<int>(std::floor(storedDate));
}

int weekdayOf(int serial) {
  // Day 0, 30 December 1899, was a Saturday.
  return ((serial % 7) + 7 + 5) % 7 + 1;
}

bool isValidDate(const CivilDate& date) {
  if (date.month < 1 || date.month > 12 || date.day < 1) return false;
  return civilDate(serialDay(date)) == date;
}

}  // namespace jadvalon
