// Listing, counting and checking substitution records.
#include "model/substitution_journal.h"

#include <algorithm>

#include "model/serial_dates.h"

namespace jadvalon {

namespace {

// Every date comparison in this file goes through this day number, so two records match on date
// exactly when their serial days are equal.
int dayOf(const TAlmashtirish& record) { return serialDayOf(record.date); }

// The records to look through: the journal, then the new ones before index `upTo`.
template <class Visit>
bool anyRecord(const TLoyiha& image, std::span<const TAlmashtirish> pending, std::size_t upTo,
               Visit visit) {
  // Journal records are numbered 1..substitutionCount and slot 0 is never visited; the search
  // stops at the first record the visitor accepts.
  for (int n = 1; n <= image.substitutionCount; ++n)
    if (visit(image.substitutions[n])) return true;
  // Only the new records before `upTo` are visited, so a record is compared with the ones ahead of
  // it in its batch, never with itself or later ones. With an empty span and 0, as absentOn and
  // substitutingAt pass, only the journal is searched.
  for (std::size_t i = 0; i < upTo && i < pending.size(); ++i)
    if (visit(pending[i])) return true;
  return false;
}

SubstitutionProblem problemOf(const TLoyiha& image, const IdMaps& ids,
                              std::span<const TAlmashtirish> records, std::size_t index,
                              const std::optional<AcademicYear>& year) {
  // The checks run in a fixed order and only the first that fails is reported. For example, a
  // Sunday record naming a deleted teacher reports Sunday.
  const TAlmashtirish& r = records[index];
  const int serial = dayOf(r);
  if (r.day == 7 || weekdayOf(serial) == 7) return SubstitutionProblem::Sunday;
  // Without a readable academic year this check is skipped.
  if (year && !year->contains(serial)) return SubstitutionProblem::OutsideAcademicYear;
  if (ids.teacherSlot(r.absentTeacher) == 0 || ids.classSlot(r.classId) == 0 ||
      ids.subjectSlot(r.subject) == 0)
    return SubstitutionProblem::TeacherMissing;
  // This runs before the substitute checks, so a second record of the same lesson is refused even
  // when it is left uncovered.
  if (anyRecord(image, records, index, [&](const TAlmashtirish& o) {
        return o.absentTeacher == r.absentTeacher && dayOf(o) == serial && o.period == r.period &&
               o.week == r.week;
      }))
    return SubstitutionProblem::AlreadyRecorded;
  // An uncovered lesson needs no substitute checks.
  if (r.substituteTeacher == 0) return SubstitutionProblem::None;  // left uncovered
  if (ids.teacherSlot(r.substituteTeacher) == 0 || ids.subjectSlot(r.substituteSubject) == 0)
    return SubstitutionProblem::SubstituteMissing;
  // Being absent in any period of that date disqualifies the substitute, not only the same period.
  if (r.substituteTeacher == r.absentTeacher ||
      anyRecord(image, records, index, [&](const TAlmashtirish& o) {
        return o.absentTeacher == r.substituteTeacher && dayOf(o) == serial;
      }))
    return SubstitutionProblem::SubstituteAbsent;
  // Busy means standing in at the same date, period and week. Lessons of the substitute's own
  // timetable are not looked at here.
  if (anyRecord(image, records, index, [&](const TAlmashtirish& o) {
        return o.substituteTeacher == r.substituteTeacher && dayOf(o) == serial &&
               o.period == r.period && o.week == r.week;
      }))
    return SubstitutionProblem::SubstituteBusy;
  return SubstitutionProblem::None;
}

}  // namespace

JournalEntries journalEntries(const TLoyiha& image, int teacherId, const DateSpan& span) {
  JournalEntries entries;
  for (int n = 1; n <= image.substitutionCount; ++n) {
    const TAlmashtirish& r = image.substitutions[n];
    if (!span.contains(dayOf(r))) continue;
    // Absence is tested first, so a record in which the teacher is both absent and substitute is
    // listed once and counted as an absence. With teacher id 0 every record in the span counts as
    // absent and `substituted` stays 0.
    if (teacherId == 0 || r.absentTeacher == teacherId) {
      entries.records.push_back(n);
      ++entries.absent;
    } else if (r.substituteTeacher == teacherId) {
      entries.records.push_back(n);
      ++entries.substituted;
    }
  }
  return entries;
}

std::vector<int> recordsOfDay(const TLoyiha& image, int serial) {
  std::vector<int> found;
  for (int n = 1; n <= image.substitutionCount; ++n)
    if (dayOf(image.substitutions[n]) == serial) found.push_back(n);
  // Because the sort is stable, records with equal period and week keep their journal order. For
  // example, records 3 and 7, both at period 2 of week 1, stay as 3 then 7.
  std::stable_sort(found.begin(), found.end(), [&image](int a, int b) {
    const TAlmashtirish& x = image.substitutions[a];
    const TAlmashtirish& y = image.substitutions[b];
    return x.period != y.period ? x.period < y.period : x.week < y.week;
  });
  return found;
}

SubstitutionCheck checkSubstitutions(const TLoyiha& image, const IdMaps& ids,
                                     std::span<const TAlmashtirish> records,
                                     const std::optional<AcademicYear>& year) {
  // Each record is checked against the journal and the records before it in the batch. An empty
  // batch passes with index -1.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const SubstitutionProblem problem = problemOf(image, ids, records, i, year);
    if (problem != SubstitutionProblem::None) return {problem, static_cast<int>(i)};
  }
  return {};
}

std::vector<int> freeInJournal(const TLoyiha& image, const std::vector<int>& candidates, int serial,
                               int period, int week) {
  std::vector<int> free;
  for (const int slot : candidates) {
    // Candidates are table slots, but the journal stores teacher ids, so each slot is turned into
    // its id first.
    const int id = image.teachers[slot].id;
    if (!absentOn(image, id, serial) && !substitutingAt(image, id, serial, period, week))
      free.push_back(slot);
  }
  return free;
}

bool absentOn(const TLoyiha& image, int teacherId, int serial) {
  return anyRecord(image, {}, 0, [&](const TAlmashtirish& o) {
    return o.absentTeacher == teacherId && dayOf(o) == serial;
  });
}

bool substitutingAt(const TLoyiha& image, int teacherId, int serial, int period, int week) {
  return anyRecord(image, {}, 0, [&](const TAlmashtirish& o) {
    return o.substituteTeacher == teacherId && dayOf(o) == serial && o.period == period &&
           o.week == week;
  });
}

}  // namespace jadvalon
