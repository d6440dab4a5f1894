// TabSheet4 — the substitution journal tab of the main window: the title `Lal`, the teacher
// combo `Cu` (the teacher the board's teacher view remembers, both ways), the counter `Lpm`
// ("-absent  |  +substituted"), a filter on the dates, the list `Sta` of the teacher's records,
// and the button strip: a new record, a whole day's absence, delete, the Excel export of the
// journal and the one-day list for the staff room. The list follows the project's events.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "model/change_notifier.h"
#include "model/substitution_journal.h"
#include "reports/report_model.h"

namespace jadvalon {

class IconSet;
class JournalGrid;
class Project;
class UiTexts;

class JournalTab : public QWidget {
  Q_OBJECT

 public:
  using ReportHandler = std::function<void(const Report&)>;

  // `rememberedTeacher` is the board's teacher slot for its teacher view (1-based, 0 none).
  JournalTab(Project& project, const UiTexts& texts, const IconSet& icons, int& rememberedTeacher,
             QWidget* parent = nullptr);

  // The tab was entered: the teachers again, the remembered one chosen, the list rebuilt.
  void enter();
  // Where the exported journal and the one-day list go (the main window writes and opens them).
  void setExcelExport(ReportHandler handler) { excelExport_ = std::move(handler); }
  void setDayListPrint(ReportHandler handler) { dayListPrint_ = std::move(handler); }

  // Teacher slot chosen in `Cu` (0 with no teachers).
  int selectedTeacher() const { return Cu->currentIndex() + 1; }
  void selectTeacher(int slot);
  // Record numbers of the listed rows, in order.
  const std::vector<int>& listedRecords() const { return entries_.records; }
  const JournalEntries& entries() const { return entries_; }
  DateSpan dateSpan() const;

  // The commands of the strip.
  void newRecord();
  void recordWholeDay();
  void deleteRecord();
  void exportJournal(bool allTeachers);
  void printDayList();

  QComboBox* teacherBox() const { return Cu; }
  QLabel* counterLabel() const { return Lpm; }
  JournalGrid* grid() const { return Sta; }
  QCheckBox* dateFilterBox() const { return dates_; }
  QDateEdit* fromEdit() const { return from_; }
  QDateEdit* toEdit() const { return to_; }

 private:
  void retranslate();
  void reloadPictures();
  QToolButton* stripButton(const char* name);
  void refillTeachers();
  // The list, the counters and the grid from the journal as it is.
  void rebuild();
  void projectChanged(const ChangeEvent& event);
  // The date of the current row's record, or today.
  int chosenDay() const;

  Project& project_;
  const UiTexts& texts_;
  const IconSet& icons_;
  int& rememberedTeacher_;
  Subscription subscription_;
  JournalEntries entries_;
  ReportHandler excelExport_;
  ReportHandler dayListPrint_;

  QLabel* Lal = nullptr;        // Lal — the tab's title
  QLabel* Lu = nullptr;         // Lu — label of the teacher combo
  QComboBox* Cu = nullptr;      // Cu — the teacher whose records are listed
  QLabel* Lpm = nullptr;        // Lpm — "-absent  |  +substituted"
  QCheckBox* dates_ = nullptr;  // only the records between two dates
  QDateEdit* from_ = nullptr;
  QLabel* toLabel_ = nullptr;
  QDateEdit* to_ = nullptr;
  JournalGrid* Sta = nullptr;        // Sta — the list
  QToolButton* bta1 = nullptr;       // bta1 — new record
  QToolButton* wholeDay_ = nullptr;  // a whole day's absence
  QToolButton* bta3 = nullptr;       // bta3 — delete the record
  QToolButton* export_ = nullptr;    // the journal as an Excel workbook
  QAction* exportAll_ = nullptr;
  QAction* exportTeacher_ = nullptr;
  QToolButton* dayList_ = nullptr;  // the day's substitutions for the staff room
};

}  // namespace jadvalon
