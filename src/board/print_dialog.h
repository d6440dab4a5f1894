// The print dialog of the board's current kind (classes, teachers or rooms): which entities
// (all, the current one, or those chosen in the selection list; classes filtered by branch), one
// table or one per entity, the columns and names, the paper, the date the timetable holds from,
// and the export target (Word, Excel or PDF). The preview beside shows the report as its pages
// will come out of the printer. OK writes the numbered export under temp/ and opens it with the
// desktop's program for it; the calendar target writes an .ics file per entity into a chosen
// folder instead (calendar_export_panel.h).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

#include "pages/laid_out_page.h"
#include "pages/page_setup.h"
#include "reports/report_model.h"
#include "reports/report_options.h"
#include "storage/program_folder.h"

namespace jadvalon {

class IconSet;
class CalendarExportPanel;
class PagePreview;
class PaperChoice;
class Project;
class UiTexts;

// What the dialog needs from the program around it.
struct PrintDesk {
  ProgramFolder folder;  // the exports and the preview page go to its temp/
  // Opens a file with the desktop's default application; false when that failed.
  std::function<bool(const QUrl&)> openDocument;
  // The selection list: the entities of the kind (classes of `branch` 1..4 when it is not 0)
  // with `ticked` (table slots) ticked; the ticked slots in table order after OK, nothing after
  // Cancel.
  std::function<std::optional<std::vector<int>>(ReportKind kind, int branch,
                                                const std::vector<int>& ticked)>
      choose;
};

class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Selection { All, Current, Chosen };
  enum class Target { Word, Excel, Pdf };

  PrintDialog(Project& project, const UiTexts& texts, const IconSet& icons, PrintDesk desk,
              QWidget* parent = nullptr);
  ~PrintDialog() override;

  // Prepares the dialog for the board's kind: the print button and Ctrl+P choose all entities
  // (the branch filter back to all), the entity's own button the current one (`currentSlot`).
  void prepare(ReportKind kind, int currentSlot, Selection selection);

  void setSelection(Selection selection);
  // The branch filter: 0 all branches, 1..4 a branch; selects all classes of it.
  void setBranch(int branch);
  const std::vector<int>& selection() const { return selection_; }
  ReportOptions options() const;
  PageSetup pageSetup() const;
  const PagedReport& pages() const { return pages_; }
  PagePreview* preview() const { return preview_; }

  // OK: nothing chosen is said and the dialog stays; else the export, which closes it.
  void accept() override;

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  QString caption(int offset) const;
  void retranslate();
  void couple();
  // Short names are the default of one table for all, where full teacher names take two or
  // three lines in the narrow columns; a table of its own has room for them. Follows the
  // layout only when it changes, so a box the user set stays as set.
  void defaultShortNames();
  void selectionChanged();
  void rebuild();
  // Writes the numbered export of the chosen target and opens it; false after saying why.
  bool exportReport();
  void openInBrowser();
  void print();
  void showLargePreview();

  Project& project_;
  const UiTexts& texts_;
  const IconSet& icons_;
  PrintDesk desk_;
  ReportKind kind_ = ReportKind::Classes;
  int currentSlot_ = 0;
  std::vector<int> selection_;
  Report report_;
  PagedReport pages_;
  bool building_ = false;  // controls are being set: one rebuild at the end
  // The layout the short-name boxes were last set for: one table for all or not.
  bool combinedLayout_ = false;

  QGroupBox* gbwhat = nullptr;        // gbwhat — which entities
  QRadioButton* rball = nullptr;      // rball — all
  QRadioButton* rbcurrent = nullptr;  // rbcurrent — the one on the board
  QRadioButton* rbchosen = nullptr;   // rbchosen — chosen in the selection list
  QLabel* lfilial = nullptr;          // lfilial — label of the branch filter
  QComboBox* cfilial = nullptr;       // cfilial — branch filter (classes)
  QListWidget* lbnames = nullptr;     // lbnames — the chosen names
  QWidget* layoutPair = nullptr;
  QRadioButton* rbone = nullptr;       // rbone — one table for all
  QRadioButton* rbseparate = nullptr;  // rbseparate — a table per entity
  QCheckBox* chfirst = nullptr;        // chfirst — the first text (always shown)
  QCheckBox* chshort1 = nullptr;       // chshort1 — short names of the first text
  QCheckBox* chsecond = nullptr;       // chsecond — the second text
  QCheckBox* chshort2 = nullptr;       // chshort2 — short names of the second text
  QCheckBox* chthird = nullptr;        // chthird — the third text
  QCheckBox* chshort3 = nullptr;       // chshort3 — short names of the third text
  QCheckBox* chseparate = nullptr;     // chseparate — the second text in its own column
  QCheckBox* chtimes = nullptr;        // chtimes — the clock times
  QCheckBox* chapproval = nullptr;     // chapproval — approval and signatures
  PaperChoice* paper_ = nullptr;       // cpaper, corientation — the paper and which way round
  QLabel* lvalid = nullptr;
  QDateEdit* dvalid = nullptr;    // dvalid — the date the timetable holds from
  QGroupBox* gbexport = nullptr;  // gbexport — the export target
  QRadioButton* rbword = nullptr;
  QRadioButton* rbexcel = nullptr;
  QRadioButton* rbpdf = nullptr;
  QRadioButton* rbcalendar = nullptr;  // rbcalendar — calendar files (.ics) for phones

  CalendarExportPanel* calendarPanel_ = nullptr;  // the calendar's days and folder

  QPushButton* btprint = nullptr;    // btprint — the system's print dialog
  QPushButton* btbrowser = nullptr;  // btbrowser — the HTML page in the browser
  QPushButton* Btok = nullptr;       // Btok — OK
  QPushButton* btno = nullptr;       // btno — Cancel
  QGroupBox* gbpreview = nullptr;
  PagePreview* preview_ = nullptr;
};

}  // namespace jadvalon
