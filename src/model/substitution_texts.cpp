// Putting a substitution record into words.
#include "model/substitution_texts.h"

#include <cstdio>

#include "i18n/lines.h"
#include "model/record_names.h"
#include "model/serial_dates.h"
#include "model/text_codec.h"

namespace jadvalon {

namespace {

// A deleted record's name reads as a question mark rather than as nothing at all.
constexpr const char* kMissingName = "?";

// The room is added only when the record has one. Names of deleted records read "?".
std::string personText(const RecordNames& names, int teacherId, int subjectId, int roomId) {
  std::string text = names.teacherName(teacherId) + ", " + names.subjectName(subjectId);
  if (roomId != 0) text += ", " + names.roomName(roomId);
  return text;
}

}  // namespace

std::string dateText(int serial) {
  const CivilDate date = civilDate(serial);
  char buffer[32];
  // The day, month and year are zero-padded. For example, day 5 of month 3 reads "05.03.yyyy".
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day, date.month, date.year);
  return buffer;
}

SubstitutionTexts substitutionTexts(const TLoyiha& image, const IdMaps& ids,
                                    const LanguageTable& texts, const TAlmashtirish& record) {
  const RecordNames names(image, ids, kMissingName);
  SubstitutionTexts t;
  t.date = dateText(serialDayOf(record.date));
  // Any week other than 1 is written as week two.
  t.week = texts.line(record.week == 1 ? lines::kJournalWeekOne : lines::kJournalWeekTwo);
  // A day outside 1..7 leaves the day text empty instead of reading past the header's day names.
  if (record.day >= 1 && record.day <= 7)
    t.day = loadText(image.header.dayNames[record.day - 1].shortName);
  t.period = std::to_string(record.period);
  t.className = names.className(record.classId);
  t.absent = personText(names, record.absentTeacher, record.subject, record.room);
  // Without a substitute the text reads "not covered", and the substitute subject and room are not
  // looked at.
  t.substitute = record.substituteTeacher == 0
                     ? texts.line(lines::kNotCovered)
                     : personText(names, record.substituteTeacher, record.substituteSubject,
                                  record.substituteRoom);
  return t;
}

}  // namespace jadvalon
