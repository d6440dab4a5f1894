// Writing the calendars of chosen classes, teachers or rooms as .ics files: one file per entity,
// named after it, so that a later export replaces the same files (and, through the events'
// stable identities, updates the calendars they were imported into).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "reports/calendar_event.h"
#include "reports/calendar_term.h"
#include "reports/report_options.h"
#include "storage/atomic_file.h"

namespace jadvalon {

class Project;

struct CalendarSkip {
  std::string entity;  // whose calendar left it out
  SkippedPlacement placement;
};

struct CalendarExport {
  WriteResult result;
  std::filesystem::path failedFile;          // the file that could not be written
  std::vector<std::filesystem::path> files;  // written, in the order of the selection
  int events = 0;
  std::vector<CalendarSkip> skipped;
};

class CalendarFiles {
 public:
  // `stamp`: the moment of the export in UTC (ics_text.h).
  CalendarFiles(const Project& project, const CalendarTerm& term, std::string stamp);

  // One file per table slot into the folder, which must exist; files of the same name are
  // replaced. Stops at the first file that cannot be written.
  CalendarExport writeToFolder(ReportKind kind, const std::vector<int>& slots,
                               const std::filesystem::path& folder) const;
  // The calendar of one entity into the named file.
  CalendarExport writeToFile(ReportKind kind, int slot, const std::filesystem::path& file) const;

  // "5-A.ics": the name with the characters no file system takes replaced by '_'; `fallback`
  // when nothing of the name is left.
  static std::string fileNameFor(const std::string& name, const std::string& fallback);

 private:
  bool writeOne(CalendarExport& done, const EntityCalendar& calendar,
                const std::filesystem::path& file) const;

  const Project& project_;
  CalendarTerm term_;
  std::string stamp_;
};

}  // namespace jadvalon
