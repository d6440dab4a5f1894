// The substitution journal read as the school reads it: the records of one teacher (absent or
// standing in) within a span of dates, with the two counts, and the checks a new record must
// pass before it is written.
#pragma once

#include <climits>
#include <optional>
#include <span>
#include <vector>

#include "model/academic_year.h"
#include "model/id_maps.h"
#include "model/image.h"

namespace jadvalon {

// Day numbers (serial_dates.h), both ends included; the default takes every date.
struct DateSpan {
  int first = INT_MIN;
  int last = INT_MAX;
  bool contains(int serial) const { return serial >= first && serial <= last; }
};

struct JournalEntries {
  std::vector<int> records;  // record numbers 1..count, in journal order
  int absent = 0;            // records in which the teacher was absent
  int substituted = 0;       // records in which the teacher stood in for somebody
};

// Records of `teacherId` (absent or substitute) dated within `span`; teacher id 0 lists every
// record and counts each once, as an absence.
JournalEntries journalEntries(const TLoyiha& image, int teacherId, const DateSpan& span = {});

// The records dated `serial`, ordered by period, then week, then journal order.
std::vector<int> recordsOfDay(const TLoyiha& image, int serial);

// Why a record cannot be written; None when it can.
enum class SubstitutionProblem {
  None,
  Sunday,               // the date is a Sunday (or the day is 7)
  OutsideAcademicYear,  // the date lies outside the school's academic year
  TeacherMissing,       // the absent teacher, the class or the lesson subject does not exist
  SubstituteMissing,    // the substitute or the subject they teach does not exist
  SubstituteAbsent,     // the substitute is recorded absent that day (or is the absent teacher)
  SubstituteBusy,       // the substitute already stands in for another lesson at that time
  AlreadyRecorded,      // the absent teacher's lesson at that time is already in the journal
};

// Checks records against the tables, the academic year (when it could be read) and the
// journal, and against the records before them in `records` (a whole day recorded at once).
// A record with substitute 0 is a lesson left uncovered. The first problem found is returned
// with the index of the record that has it.
struct SubstitutionCheck {
  SubstitutionProblem problem = SubstitutionProblem::None;
  int index = -1;
  bool ok() const { return problem == SubstitutionProblem::None; }
};
SubstitutionCheck checkSubstitutions(const TLoyiha& image, const IdMaps& ids,
                                     std::span<const TAlmashtirish> records,
                                     const std::optional<AcademicYear>& year);

// The teacher slots of `candidates` that the journal leaves free on that date: nobody recorded
// absent that day, nor already standing in for another lesson at that period and week.
std::vector<int> freeInJournal(const TLoyiha& image, const std::vector<int>& candidates, int serial,
                               int period, int week);

// Teachers recorded absent on that date (any period), by id.
bool absentOn(const TLoyiha& image, int teacherId, int serial);
// The teacher stands in for some lesson at that date, period and week.
bool substitutingAt(const TLoyiha& image, int teacherId, int serial, int period, int week);

}  // namespace jadvalon
