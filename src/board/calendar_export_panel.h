// The calendar part of the print dialog: the first and last day of the school year, the
// holidays and the folder the .ics files go to (one per chosen class, teacher or room, to be
// sent to phones). It writes the files and says how many lessons went in and which were left
// out for want of a clock time.
#pragma once

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reports/calendar_term.h"
#include "reports/report_options.h"

namespace jadvalon {

class Project;
class UiTexts;

class CalendarExportPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CalendarExportPanel(const UiTexts& texts, QWidget* parent = nullptr);

  void retranslate();
  // The days of the school's academic year ("2026-2027": 1 September to 31 May), or of the
  // school year holding today when the text names none. Days the user changed stay as long as
  // the year text does; the holidays and the folder always stay.
  void prepare(const std::string& academicYearText);

  // The term the fields describe; nullopt after saying what is wrong (through the project's
  // prompter, nothing written).
  std::optional<CalendarTerm> term(Project& project) const;
  // Writes the calendars of the chosen table slots into the folder and says what was written;
  // `openFolder` then shows the folder. False after saying why nothing (or not all) was written.
  bool exportCalendars(Project& project, ReportKind kind, const std::vector<int>& chosen,
                       const std::function<bool(const QUrl&)>& openFolder);

 private:
  void chooseFolder();

  const UiTexts& texts_;
  std::string yearText_;
  bool prepared_ = false;
  QLabel* firstLabel_ = nullptr;
  QDateEdit* firstDay_ = nullptr;
  QLabel* lastLabel_ = nullptr;
  QDateEdit* lastDay_ = nullptr;
  QLabel* holidaysLabel_ = nullptr;
  QLineEdit* holidays_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QLineEdit* folder_ = nullptr;
  QPushButton* browse_ = nullptr;
};

}  // namespace jadvalon
