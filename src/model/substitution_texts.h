// What a substitution record says in words, as the journal grid, the exported journal and the
// one-day list for the staff room all write it: the week, the day, the class, and who was absent
// and who stood in, each with the subject and the room.
#pragma once

#include <string>

#include "i18n/language_table.h"
#include "model/id_maps.h"
#include "model/image.h"

namespace jadvalon {

struct SubstitutionTexts {
  std::string date;        // dd.mm.yyyy
  std::string week;        // "Week 1" or "Week 2"
  std::string day;         // the short name of the record's day, as the project header keeps it
  std::string period;      // the period number
  std::string className;   // the class's full name
  std::string absent;      // "teacher, subject[, room]"
  std::string substitute;  // the same for the substitute; "not covered" without one
};

// A teacher, class, subject or room that no longer exists (a damaged file) reads "?".
SubstitutionTexts substitutionTexts(const TLoyiha& image, const IdMaps& ids,
                                    const LanguageTable& texts, const TAlmashtirish& record);

// dd.mm.yyyy of a day number (serial_dates.h).
std::string dateText(int serial);

}  // namespace jadvalon
