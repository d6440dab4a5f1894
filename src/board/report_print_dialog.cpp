/*
 * Builds a two-column dialog: the paper choice, the export target group and four buttons on the
 * left, and the page preview on the right. The paginated pages_ are the shared state. rebuild
 * recomputes them from the report and the current page setup, and both the print button and the
 * full-size window use them. The constructor creates every widget before it calls retranslate and
 * rebuild, because both reach paper_ and preview_. OK routes through the overridden accept, which
 * closes the dialog only when the export was written.
 */
#include "board/report_print_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "board/page_preview.h"
#include "board/report_export.h"
#include "i18n/lines.h"
#include "pages/report_paginator.h"
#include "pages/text_measure.h"

namespace jadvalon {
namespace {

constexpr int kPreviewReadyReportZoom = 4;  // 75 % in the zoom list

}  // namespace

// desk and report are taken by value and moved in, so the dialog holds its own copies for the
// exports and the pagination.
ReportPrintDialog::ReportPrintDialog(Prompter& prompter, const UiTexts& texts, const IconSet& icons,
                                     PrintDesk desk, Report report, QWidget* parent)
    : QDialog(parent),
      prompter_(prompter),
      texts_(texts),
      icons_(icons),
      desk_(std::move(desk)),
      report_(std::move(report)) {
  setObjectName(QStringLiteral("ReportPrintDialog"));
  // Giving the outer layout this as its parent installs it as the dialog's layout.
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  columns->addLayout(left);

  paper_ = new PaperChoice(this);
  left->addWidget(paper_);

  gbexport = new QGroupBox(this);
  gbexport->setObjectName(QStringLiteral("gbexport"));
  // The three radio buttons share the group box as their parent, so Qt keeps them mutually
  // exclusive.
  auto* targets = new QVBoxLayout(gbexport);
  rbword = new QRadioButton(gbexport);
  rbword->setObjectName(QStringLiteral("rbword"));
  rbexcel = new QRadioButton(gbexport);
  rbexcel->setObjectName(QStringLiteral("rbexcel"));
  rbpdf = new QRadioButton(gbexport);
  rbpdf->setObjectName(QStringLiteral("rbpdf"));
  for (QRadioButton* b : {rbword, rbexcel, rbpdf}) targets->addWidget(b);
  // A list for the staff room's wall goes to paper: the PDF is what prints as it is shown.
  rbpdf->setChecked(true);
  left->addWidget(gbexport);
  left->addStretch(1);

  // A two-by-two grid: print and browser in the top row, OK and cancel below them.
  auto* buttons = new QGridLayout;
  btprint = new QPushButton(this);
  btprint->setObjectName(QStringLiteral("btprint"));
  btbrowser = new QPushButton(this);
  btbrowser->setObjectName(QStringLiteral("btbrowser"));
  Btok = new QPushButton(this);
  Btok->setObjectName(QStringLiteral("Btok"));
  btno = new QPushButton(this);
  btno->setObjectName(QStringLiteral("btno"));
  // As the default button, OK is what Enter triggers, so Enter starts the export.
  Btok->setDefault(true);
  buttons->addWidget(btprint, 0, 0);
  buttons->addWidget(btbrowser, 0, 1);
  buttons->addWidget(Btok, 1, 0);
  buttons->addWidget(btno, 1, 1);
  left->addLayout(buttons);

  preview_ = new PagePreview(texts_, icons_, this);
  columns->addWidget(preview_, 1);

  // Each change of paper or orientation re-paginates the report and refreshes the preview.
  connect(paper_, &PaperChoice::changed, this, &ReportPrintDialog::rebuild);
  // Prints the pages as last laid out, on the paper currently chosen.
  connect(btprint, &QPushButton::clicked, this,
          [this] { PagePreview::printWithDialog(this, pages_, pageSetup().paper); });
  // The browser page's result is ignored: the dialog stays open whether or not the page was
  // written.
  connect(btbrowser, &QPushButton::clicked, this,
          [this] { openReportInBrowser(desk_, prompter_, texts_, report_); });
  // This connects to the overridden accept, so a failed export keeps the dialog open.
  connect(Btok, &QPushButton::clicked, this, &ReportPrintDialog::accept);
  connect(btno, &QPushButton::clicked, this, &ReportPrintDialog::reject);
  connect(preview_, &PagePreview::fullSizeRequested, this, [this] {
    PagePreview::showLargeWindow(this, texts_, icons_, pages_, pageSetup().paper);
  });
  retranslate();
  // The first pagination must come after the widgets exist, because pageSetup reads paper_ and
  // showPages goes to preview_.
  rebuild();
  // A ready report is mostly one short page: at 75 % its whole width is in view.
  preview_->setZoomStep(kPreviewReadyReportZoom);
  resize(1000, 720);
}

// Read fresh from the paper choice on each call, with no cached copy.
PageSetup ReportPrintDialog::pageSetup() const { return paper_->pageSetup(); }

void ReportPrintDialog::retranslate() {
  using namespace lines;
  // The window title comes from the report itself, not from the text table.
  setWindowTitle(QString::fromStdString(report_.title));
  paper_->retranslate(texts_);
  gbexport->setTitle(texts_.text(kPrintExportGroup));
  rbword->setText(texts_.text(kPrintExportWord));
  rbexcel->setText(texts_.text(kPrintExportExcel));
  rbpdf->setText(texts_.text(kPrintExportPdf));
  btprint->setText(texts_.text(kPrintToPrinter));
  btbrowser->setText(texts_.text(kPrintOpenInBrowser));
  Btok->setText(texts_.text(kOk));
  btno->setText(texts_.text(kCancel));
  preview_->retranslate();
}

void ReportPrintDialog::rebuild() {
  TextMeasure measure;
  // pages_ is replaced as a whole and then passed by address to the preview together with the same
  // page setup.
  pages_ = ReportPaginator(report_, measure).layout(pageSetup());
  preview_->showPages(&pages_, pageSetup().paper);
}

// On failure exportAndOpenReport has already shown the message, and the dialog stays open for
// another choice.
void ReportPrintDialog::accept() {
  if (exportAndOpenReport(desk_, prompter_, texts_, report_, chosenDocument(*rbword, *rbexcel),
                          pageSetup()))
    QDialog::accept();
}

}  // namespace jadvalon
