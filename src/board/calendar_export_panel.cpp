// The print dialog's calendar fields and the export they drive.
#include "board/calendar_export_panel.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStandardPaths>
#include <ctime>
#include <system_error>

#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/serial_dates.h"
#include "model/text_codec.h"
#include "reports/calendar_files.h"
#include "reports/ics_text.h"
#include "storage/utf8_path.h"
#include "storage/write_error_text.h"

namespace jadvalon {
namespace {

// Lessons left out are listed up to this many; the rest is counted.
constexpr int kListedSkips = 15;

QDate qDateOf(int serial) {
  const CivilDate date = civilDate(serial);
  return QDate(date.year, date.month, date.day);
}

int serialOf(const QDate& date) { return serialDay({date.year(), date.month(), date.day()}); }

// 1 September to 31 May of the school year holding today.
CalendarTerm currentSchoolYear() {
  // The school year starts in the year of today's date from July onwards, else in the year before.
  // In March 2027 the month is 3, so the year is 2026 and the term runs from 1 September 2026 to
  // 31 May 2027. In August 2026 the month is 8, so the year is again 2026. The term has no
  // holidays.
  const QDate today = QDate::currentDate();
  const int year = today.month() >= 7 ? today.year() : today.year() - 1;
  return {serialDay({year, 9, 1}), serialDay({year + 1, 5, 31}), {}};
}

// Each date field gets a calendar popup and shows day.month.year.
QDateEdit* dateEdit(QWidget* parent, const char* name) {
  auto* edit = new QDateEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setCalendarPopup(true);
  edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  return edit;
}

}  // namespace

CalendarExportPanel::CalendarExportPanel(const UiTexts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  firstLabel_ = new QLabel(this);
  firstDay_ = dateEdit(this, "calendarFirstDay");
  lastLabel_ = new QLabel(this);
  lastDay_ = dateEdit(this, "calendarLastDay");
  holidaysLabel_ = new QLabel(this);
  holidays_ = new QLineEdit(this);
  holidays_->setObjectName(QStringLiteral("calendarHolidays"));
  folderLabel_ = new QLabel(this);
  folder_ = new QLineEdit(this);
  folder_->setObjectName(QStringLiteral("calendarFolder"));
  // If the system reports no documents folder, the folder field starts at the home folder instead.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  folder_->setText(QDir::toNativeSeparators(documents.isEmpty() ? QDir::homePath() : documents));
  browse_ = new QPushButton(QStringLiteral("..."), this);
  browse_->setObjectName(QStringLiteral("calendarBrowse"));
  // Caps the browse button at the width of its text plus 24 pixels, so the folder field takes the
  // rest of the row.
  browse_->setMaximumWidth(browse_->fontMetrics().horizontalAdvance(browse_->text()) + 24);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse_);
  grid->addWidget(firstLabel_, 0, 0);
  grid->addWidget(firstDay_, 0, 1);
  grid->addWidget(lastLabel_, 1, 0);
  grid->addWidget(lastDay_, 1, 1);
  grid->addWidget(holidaysLabel_, 2, 0, 1, 2);
  grid->addWidget(holidays_, 3, 0, 1, 2);
  grid->addWidget(folderLabel_, 4, 0, 1, 2);
  grid->addLayout(folderRow, 5, 0, 1, 2);
  connect(browse_, &QPushButton::clicked, this, &CalendarExportPanel::chooseFolder);
}

// The constructor leaves every label without text, so this must run before the panel is shown and
// again whenever the language changes.
void CalendarExportPanel::retranslate() {
  using namespace lines;
  firstLabel_->setText(texts_.text(kCalendarFirstDay));
  lastLabel_->setText(texts_.text(kCalendarLastDay));
  holidaysLabel_->setText(texts_.text(kCalendarHolidays));
  holidays_->setToolTip(texts_.text(kCalendarHolidaysHint));
  holidays_->setPlaceholderText(QStringLiteral("02.11.2026-08.11.2026; 28.12.2026-10.01.2027"));
  folderLabel_->setText(texts_.text(kCalendarFolder));
  browse_->setToolTip(texts_.text(kCalendarFolderTitle));
}

void CalendarExportPanel::prepare(const std::string& academicYearText) {
  // Once the fields are set for a year text, a second call with the same text returns early, which
  // keeps any dates the user edited. A new year text resets both days. The holidays and the folder
  // are never touched here.
  if (prepared_ && academicYearText == yearText_) return;
  prepared_ = true;
  yearText_ = academicYearText;
  // Uses the term that defaultCalendarTerm derives from the year text. When that gives no term, it
  // falls back to the school year that holds today.
  const CalendarTerm term = defaultCalendarTerm(academicYearText).value_or(currentSchoolYear());
  firstDay_->setDate(qDateOf(term.firstDay));
  lastDay_->setDate(qDateOf(term.lastDay));
}

void CalendarExportPanel::chooseFolder() {
  const QString chosen = QFileDialog::getExistingDirectory(
      this, texts_.text(lines::kCalendarFolderTitle), folder_->text());
  if (!chosen.isEmpty()) folder_->setText(QDir::toNativeSeparators(chosen));
}

// Validates in order, so the holiday text is parsed only when the day range is acceptable, and at
// most one warning is shown. The caller gets nothing on either failure.
std::optional<CalendarTerm> CalendarExportPanel::term(Project& project) const {
  CalendarTerm term;
  term.firstDay = serialOf(firstDay_->date());
  term.lastDay = serialOf(lastDay_->date());
  if (!termProblem(term).empty()) {
    project.prompter().message(texts_.text(lines::kCalendarBadTerm).toStdString(),
                               Severity::Warning);
    return std::nullopt;
  }
  std::string bad;
  // On failure parseHolidays leaves the offending text in `bad`, and the warning quotes it through
  // arg().
  const auto holidays = parseHolidays(holidays_->text().toStdString(), bad);
  if (!holidays) {
    project.prompter().message(
        texts_.text(lines::kCalendarBadHolidays).arg(QString::fromStdString(bad)).toStdString(),
        Severity::Warning);
    return std::nullopt;
  }
  term.holidays = *holidays;
  return term;
}

bool CalendarExportPanel::exportCalendars(Project& project, ReportKind kind,
                                          const std::vector<int>& chosen,
                                          const std::function<bool(const QUrl&)>& openFolder) {
  const auto chosenTerm = term(project);
  // term() has already warned the user, so returning false here adds no second message.
  if (!chosenTerm) return false;
  const QString folderText = folder_->text().trimmed();
  // Builds the path from the wide-string form so that non-ASCII folder names survive.
  const std::filesystem::path folder(folderText.toStdWString());
  std::error_code error;
  // create_directories returns false both when the folder already exists (error stays clear) and
  // when creation fails (error set). Only the second case, or an empty folder field, is reported.
  if (folderText.isEmpty() || (!std::filesystem::create_directories(folder, error) && error)) {
    project.prompter().message(texts_.text(lines::kCalendarFolderNotMade).toStdString() + "\n" +
                                   folderText.toStdString() +
                                   (error ? "\n" + error.message() : std::string()),
                               Severity::Error);
    return false;
  }
  // Every event written in this run carries the same UTC stamp, taken from the current time.
  const CalendarFiles files(project, *chosenTerm, icsUtcStamp(std::time(nullptr)));
  const CalendarExport done = files.writeToFolder(kind, chosen, folder);
  // On a write failure the message names the reason and the file that could not be written. Files
  // written before it are not reported.
  if (!done.result.ok()) {
    project.prompter().message(texts_.text(lines::kExportNotWritten).toStdString() + ": " +
                                   writeErrorReason(texts_.table(), done.result) + "\n" +
                                   utf8FromPath(done.failedFile),
                               Severity::Error);
    return false;
  }
  // Fills the written-calendars text with the event count, then the number of files, then the
  // folder in native separators.
  std::string text = texts_.text(lines::kCalendarsWritten)
                         .arg(done.events)
                         .arg(static_cast<int>(done.files.size()))
                         .arg(QDir::toNativeSeparators(folderText))
                         .toStdString();
  if (!done.skipped.empty()) {
    text += "\n\n" + texts_.text(lines::kCalendarsSkipped).toStdString();
    const TLoyiha& image = project.image();
    const std::string period = texts_.text(lines::kReportClassPeriodHeader).toStdString();
    // Lists at most kListedSkips lessons. With 20 skipped, 15 lines are listed, followed by "…
    // (5)".
    for (int n = 0; n < static_cast<int>(done.skipped.size()) && n < kListedSkips; ++n) {
      const CalendarSkip& skip = done.skipped[n];
      // Day numbers are 1-based and dayNames is indexed from 0, hence the subtraction.
      text += "\n" + skip.entity + " — " +
              loadText(image.header.dayNames[skip.placement.day - 1].fullName) + ", " + period +
              " " + std::to_string(skip.placement.period) + ": " + skip.placement.lesson;
    }
    if (static_cast<int>(done.skipped.size()) > kListedSkips)
      text += "\n… (" + std::to_string(done.skipped.size() - kListedSkips) + ")";
  }
  // Any skipped lesson raises the summary from information to a warning.
  project.prompter().message(text,
                             done.skipped.empty() ? Severity::Information : Severity::Warning);
  // The folder is opened only after a successful write, and only when a callback is given. Its
  // return value is ignored.
  if (openFolder) openFolder(QUrl::fromLocalFile(folderText));
  return true;
}

}  // namespace jadvalon
