// Building the journal reports from the substitution records.
#include "reports/journal_report.h"

#include <climits>
#include <string>
#include <vector>

#include "i18n/lines.h"
#include "model/project.h"
#include "model/record_names.h"
#include "model/serial_dates.h"
#include "model/substitution_texts.h"
#include "model/text_codec.h"

namespace jadvalon {

using namespace lines;

namespace {

// A cell of the given kind holding one line of text.
ReportCell cellOf(CellKind kind, std::string text) {
  ReportCell cell;
  cell.kind = kind;
  cell.lines = {std::move(text)};
  return cell;
}

// A row whose cells all share one kind, one cell per text.
ReportRow rowOf(CellKind kind, const std::vector<std::string>& texts) {
  ReportRow row;
  for (const std::string& text : texts) row.cells.push_back(cellOf(kind, text));
  return row;
}

// Both the title and the page title take the journal title; the caller gives the heading.
Report reportFrame(const Project& project, std::string heading) {
  const LanguageTable& texts = project.texts();
  Report report;
  // One long table, printed to the width of the paper, as the combined timetables are.
  report.layout = ReportLayout::TeachersCombined;
  report.title = texts.line(kJournalTitle);
  report.pageTitle = texts.line(kJournalTitle);
  report.heading = std::move(heading);
  return report;
}

// INT_MIN and INT_MAX mark open ends. With both ends open there is no text; with one open end that
// side of the parentheses stays blank.
std::string spanText(const DateSpan& span) {
  if (span.first == INT_MIN && span.last == INT_MAX) return {};
  const std::string from = span.first == INT_MIN ? std::string() : dateText(span.first);
  const std::string to = span.last == INT_MAX ? std::string() : dateText(span.last);
  return " (" + from + " \xE2\x80\x93 " + to + ")";
}

// Lessons missed and substituted by every teacher named in the listed records, in table order.
ReportTable countsTable(const Project& project, const std::vector<int>& records, int teacherId) {
  // For each teacher, every listed record is scanned: a record adds one to its absent teacher's
  // missed count and one to its substitute's substituted count.
  const TLoyiha& image = project.image();
  const LanguageTable& texts = project.texts();
  ReportTable table;
  // The Spacer preamble puts an empty paragraph between the journal and this table on the HTML
  // page.
  table.preamble = TablePreamble::Spacer;
  table.caption = texts.line(kJournalCountsCaption);
  table.shortName = texts.line(kJournalTeacherHeader);
  table.columnWidths = {40, 250, 120, 120};
  table.headerRows.push_back(
      rowOf(CellKind::GreyLabel,
            {texts.line(kJournalHeaderFirst), texts.line(kJournalTeacherHeader),
             texts.line(kJournalMissedHeader), texts.line(kJournalSubstitutedHeader)}));
  int row = 0;
  // Teachers are indexed from 1 to teacherCount.
  for (int t = 1; t <= image.teacherCount; ++t) {
    const int id = image.teachers[t].id;
    if (teacherId != 0 && id != teacherId) continue;
    int missed = 0;
    int substituted = 0;
    for (const int n : records) {
      missed += image.substitutions[n].absentTeacher == id ? 1 : 0;
      substituted += image.substitutions[n].substituteTeacher == id ? 1 : 0;
    }
    // When every teacher is listed, those named in no record are left out; with one teacher, that
    // teacher's row appears even with two zeros.
    if (missed == 0 && substituted == 0 && teacherId == 0) continue;
    table.bodyRows.push_back(
        rowOf(CellKind::Body, {std::to_string(++row), loadText(image.teachers[t].name),
                               std::to_string(missed), std::to_string(substituted)}));
  }
  return table;
}

}  // namespace

Report journalReport(const Project& project, int teacherId, const DateSpan& span) {
  const TLoyiha& image = project.image();
  const LanguageTable& texts = project.texts();
  const RecordNames names(image, project.ids(), "?");
  std::string heading = texts.line(kJournalTitle);
  // With one teacher, the heading gains the name that RecordNames gives for that id.
  if (teacherId != 0) heading += " \xE2\x80\x94 " + names.teacherName(teacherId);
  heading += spanText(span);
  Report report = reportFrame(project, heading);

  // Each record number in the entries indexes image.substitutions; absent and substituted hold the
  // counts shown in the caption.
  const JournalEntries entries = journalEntries(image, teacherId, span);
  ReportTable table;
  // With one teacher the caption reads "-3  |  +5" for 3 lessons missed and 5 substituted; with
  // every teacher it is empty.
  table.caption = teacherId != 0 ? "-" + std::to_string(entries.absent) + "  |  +" +
                                       std::to_string(entries.substituted)
                                 : std::string();
  table.shortName = texts.line(kJournalTitle);
  table.columnWidths = {40, 80, 70, 70, 70, 80, 250, 250};
  std::vector<std::string> headers;
  // The headers are kJournalHeaderCount consecutive line ids from kJournalHeaderFirst, in the
  // order of the body cells below: number, date, week, day, period, class, absent and substitute.
  for (int c = 0; c < kJournalHeaderCount; ++c)
    headers.push_back(texts.line(kJournalHeaderFirst + c));
  table.headerRows.push_back(rowOf(CellKind::GreyLabel, headers));
  int row = 0;
  for (const int n : entries.records) {
    const SubstitutionTexts t =
        substitutionTexts(image, project.ids(), texts, image.substitutions[n]);
    table.bodyRows.push_back(
        rowOf(CellKind::Body, {std::to_string(++row), t.date, t.week, t.day, t.period, t.className,
                               t.absent, t.substitute}));
  }
  // The journal table comes first, then the counts, which use the same record numbers.
  report.tables.push_back(std::move(table));
  report.tables.push_back(countsTable(project, entries.records, teacherId));
  return report;
}

Report dayListReport(const Project& project, int serial) {
  const TLoyiha& image = project.image();
  const LanguageTable& texts = project.texts();
  // The day's name is read at weekday - 1, so the first weekday reads dayNames[0].
  const int weekday = weekdayOf(serial);
  std::string when = dateText(serial);
  const std::string dayName = loadText(image.header.dayNames[weekday - 1].fullName);
  // Without a stored name only the date is shown.
  if (!dayName.empty()) when += ", " + dayName;
  std::string heading = texts.line(kDayListHeading);
  // The heading text may hold "%1" where the date goes; without it, the date is appended after a
  // space.
  const std::size_t mark = heading.find("%1");
  if (mark != std::string::npos)
    heading.replace(mark, 2, when);
  else
    heading += " " + when;
  Report report = reportFrame(project, heading);

  ReportTable table;
  table.shortName = dateText(serial);
  table.columnWidths = {40, 70, 80, 250, 250};
  // Header texts 0, 4, 5, 6 and 7 of the journal are number, period, class, absent and substitute,
  // the same columns as the body cells below.
  table.headerRows.push_back(
      rowOf(CellKind::GreyLabel,
            {texts.line(kJournalHeaderFirst), texts.line(kJournalHeaderFirst + 4),
             texts.line(kJournalHeaderFirst + 5), texts.line(kJournalHeaderFirst + 6),
             texts.line(kJournalHeaderFirst + 7)}));
  int row = 0;
  // Rows follow the order recordsOfDay gives and are numbered from 1.
  for (const int n : recordsOfDay(image, serial)) {
    const TAlmashtirish& record = image.substitutions[n];
    const SubstitutionTexts t = substitutionTexts(image, project.ids(), texts, record);
    table.bodyRows.push_back(rowOf(
        CellKind::Body, {std::to_string(++row), t.period, t.className, t.absent, t.substitute}));
  }
  report.tables.push_back(std::move(table));
  return report;
}

}  // namespace jadvalon
