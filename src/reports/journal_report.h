// The substitution journal as reports: the journal of every teacher or of one, within a span of
// dates, with the counts of lessons missed and substituted by teacher (what a school hands in
// at the end of the month); and the list of one day's substitutions for the staff room. Both
// are written by the HTML, XLSX and DOCX writers like any timetable report.
#pragma once

#include "model/substitution_journal.h"
#include "reports/report_model.h"

namespace jadvalon {

class Project;

// `teacherId` 0: every record, and a count line for every teacher named in them.
Report journalReport(const Project& project, int teacherId, const DateSpan& span = {});
// The records dated `serial`, by period.
Report dayListReport(const Project& project, int serial);

}  // namespace jadvalon
