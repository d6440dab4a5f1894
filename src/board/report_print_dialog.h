// Printing a report that is already made (the one-day list of substitutions for the staff room,
// for example): its pages as they will come out of the printer, the paper and which way round,
// the export target (Word, Excel or PDF), the system's print dialog and the browser page. OK
// writes the numbered export under temp/ and opens it; a failure keeps the dialog open.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "board/paper_choice.h"
#include "board/print_dialog.h"
#include "pages/laid_out_page.h"
#include "pages/page_setup.h"
#include "reports/report_model.h"

namespace jadvalon {

class IconSet;
class PagePreview;
class Prompter;
class UiTexts;

class ReportPrintDialog : public QDialog {
  Q_OBJECT

 public:
  ReportPrintDialog(Prompter& prompter, const UiTexts& texts, const IconSet& icons, PrintDesk desk,
                    Report report, QWidget* parent = nullptr);

  PageSetup pageSetup() const;
  const PagedReport& pages() const { return pages_; }
  PagePreview* preview() const { return preview_; }

  // OK: the export, which closes the dialog when it was written.
  void accept() override;

 private:
  void retranslate();
  void rebuild();

  Prompter& prompter_;
  const UiTexts& texts_;
  const IconSet& icons_;
  PrintDesk desk_;
  Report report_;
  PagedReport pages_;

  PaperChoice* paper_ = nullptr;
  QGroupBox* gbexport = nullptr;  // gbexport — the export target
  QRadioButton* rbword = nullptr;
  QRadioButton* rbexcel = nullptr;
  QRadioButton* rbpdf = nullptr;
  QPushButton* btprint = nullptr;    // btprint — the system's print dialog
  QPushButton* btbrowser = nullptr;  // btbrowser — the HTML page in the browser
  QPushButton* Btok = nullptr;
  QPushButton* btno = nullptr;
  PagePreview* preview_ = nullptr;
};

}  // namespace jadvalon
