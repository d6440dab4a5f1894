// Writing calendar files, one per class, teacher or room.
#include "reports/calendar_files.h"

#include <set>

#include "reports/calendar_builder.h"
#include "reports/ics_text.h"
#include "storage/utf8_path.h"

namespace jadvalon {

CalendarFiles::CalendarFiles(const Project& project, const CalendarTerm& term, std::string stamp)
    : project_(project), term_(term), stamp_(std::move(stamp)) {}

std::string CalendarFiles::fileNameFor(const std::string& name, const std::string& fallback) {
  std::string base;
  for (const char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool refused =
        u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    base += refused ? '_' : c;
  }
  // Windows drops blanks and dots at the end of a name, and a leading dot hides a file.
  while (!base.empty() && (base.back() == ' ' || base.back() == '.')) base.pop_back();
  while (!base.empty() && (base.front() == ' ' || base.front() == '.')) base.erase(0, 1);
  return (base.empty() ? fallback : base) + ".ics";
}

bool CalendarFiles::writeOne(CalendarExport& done, const EntityCalendar& calendar,
                             const std::filesystem::path& file) const {
  const WriteResult written = writeTextAtomically(file, icsCalendarText(calendar, stamp_));
  if (!written.ok()) {
    done.result = written;
    done.failedFile = file;
    return false;
  }
  done.files.push_back(file);
  done.events += static_cast<int>(calendar.events.size());
  for (const SkippedPlacement& placement : calendar.skipped)
    done.skipped.push_back({calendar.name, placement});
  return true;
}

CalendarExport CalendarFiles::writeToFolder(ReportKind kind, const std::vector<int>& slots,
                                            const std::filesystem::path& folder) const {
  CalendarExport done;
  const CalendarBuilder builder(project_, term_);
  // Names already given, in lower case: two entities of one name ("Sport zali" twice, or "5-a"
  // and "5-A" on a file system that ignores case) must not overwrite each other's file.
  std::set<std::string> taken;
  const auto lowered = [](std::string text) {
    for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
  };
  for (const int slot : slots) {
    const EntityCalendar calendar = builder.build(kind, slot);
    const std::string plain = fileNameFor(calendar.name, "calendar-" + std::to_string(slot));
    std::string fileName = plain;
    for (int copy = 2; taken.count(lowered(fileName)); ++copy)
      fileName = plain.substr(0, plain.size() - 4) + " (" + std::to_string(copy) + ").ics";
    taken.insert(lowered(fileName));
    if (!writeOne(done, calendar, folder / pathFromUtf8(fileName))) break;
  }
  return done;
}

CalendarExport CalendarFiles::writeToFile(ReportKind kind, int slot,
                                          const std::filesystem::path& file) const {
  CalendarExport done;
  writeOne(done, CalendarBuilder(project_, term_).build(kind, slot), file);
  return done;
}

}  // namespace jadvalon
