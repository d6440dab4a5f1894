// The print dialog: its controls and their coupling, the selection, the preview, the export.
#include "board/print_dialog.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "app/ui_texts.h"
#include "board/calendar_export_panel.h"
#include "board/page_preview.h"
#include "board/paper_choice.h"
#include "board/report_export.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/text_codec.h"
#include "pages/report_paginator.h"
#include "pages/text_measure.h"
#include "reports/report_builder.h"
#include "reports/report_files.h"

namespace jadvalon {
namespace {

// Returns the first text line of the kind's caption block; caption offsets are added to it.
// Classes, and any kind not listed, use the class block.
int captionBlockOf(ReportKind kind) {
  switch (kind) {
    case ReportKind::Teachers:
      return lines::kPrintTeacherCaptionFirst;
    case ReportKind::Rooms:
      return lines::kPrintRoomCaptionFirst;
    default:
      return lines::kPrintClassCaptionFirst;
  }
}

// The nothing-chosen message follows the kind's block of captions.
int nothingChosenLine(ReportKind kind) { return captionBlockOf(kind) + lines::kPrintCaptionCount; }

}  // namespace

// Builds the left column: what to print, one table or several, the text boxes, the paper, the
// date, the export target and the buttons. The preview sits on the right and takes the spare
// width. No texts are set here; prepare sets them through retranslate.
PrintDialog::PrintDialog(Project& project, const UiTexts& texts, const IconSet& icons,
                         PrintDesk desk, QWidget* parent)
    : QDialog(parent), project_(project), texts_(texts), icons_(icons), desk_(std::move(desk)) {
  setObjectName(QStringLiteral("PrintDialog"));
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  columns->addLayout(left);

  gbwhat = new QGroupBox(this);
  auto* what = new QVBoxLayout(gbwhat);
  auto named = [](auto* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  };
  rball = named(new QRadioButton(gbwhat), "rball");
  rbcurrent = named(new QRadioButton(gbwhat), "rbcurrent");
  rbchosen = named(new QRadioButton(gbwhat), "rbchosen");
  for (QRadioButton* b : {rball, rbcurrent, rbchosen}) what->addWidget(b);
  auto* branchRow = new QHBoxLayout;
  lfilial = new QLabel(gbwhat);
  cfilial = named(new QComboBox(gbwhat), "cfilial");
  branchRow->addWidget(lfilial);
  branchRow->addWidget(cfilial, 1);
  what->addLayout(branchRow);
  lbnames = named(new QListWidget(gbwhat), "lbnames");
  // The list only displays the names of selection_ and is refilled by selectionChanged.
  lbnames->setSelectionMode(QAbstractItemView::NoSelection);
  lbnames->setMinimumHeight(90);
  what->addWidget(lbnames, 1);
  left->addWidget(gbwhat, 1);

  layoutPair = new QWidget(this);
  auto* pair = new QHBoxLayout(layoutPair);
  pair->setContentsMargins(0, 0, 0, 0);
  rbone = named(new QRadioButton(layoutPair), "rbone");
  rbseparate = named(new QRadioButton(layoutPair), "rbseparate");
  pair->addWidget(rbone);
  pair->addWidget(rbseparate);
  rbone->setChecked(true);
  left->addWidget(layoutPair);

  auto* boxes = new QGridLayout;
  chfirst = named(new QCheckBox(this), "chfirst");
  chshort1 = named(new QCheckBox(this), "chshort1");
  chsecond = named(new QCheckBox(this), "chsecond");
  chshort2 = named(new QCheckBox(this), "chshort2");
  chthird = named(new QCheckBox(this), "chthird");
  chshort3 = named(new QCheckBox(this), "chshort3");
  chseparate = named(new QCheckBox(this), "chseparate");
  chtimes = named(new QCheckBox(this), "chtimes");
  chapproval = named(new QCheckBox(this), "chapproval");
  // The first text is always printed.
  chfirst->setChecked(true);
  chfirst->setEnabled(false);
  boxes->addWidget(chfirst, 0, 0);
  boxes->addWidget(chshort1, 0, 1);
  boxes->addWidget(chsecond, 1, 0);
  boxes->addWidget(chshort2, 1, 1);
  boxes->addWidget(chthird, 2, 0);
  boxes->addWidget(chshort3, 2, 1);
  // The last three boxes span both grid columns.
  boxes->addWidget(chseparate, 3, 0, 1, 2);
  boxes->addWidget(chtimes, 4, 0, 1, 2);
  boxes->addWidget(chapproval, 5, 0, 1, 2);
  left->addLayout(boxes);

  paper_ = new PaperChoice(this);
  left->addWidget(paper_);
  auto* paper = new QGridLayout;
  lvalid = new QLabel(this);
  // Defaults to today; prepare resets it to today on each opening.
  dvalid = named(new QDateEdit(QDate::currentDate(), this), "dvalid");
  dvalid->setCalendarPopup(true);
  dvalid->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  paper->addWidget(lvalid, 0, 0);
  paper->addWidget(dvalid, 0, 1);
  left->addLayout(paper);

  gbexport = named(new QGroupBox(this), "gbexport");
  auto* targets = new QHBoxLayout(gbexport);
  rbword = named(new QRadioButton(gbexport), "rbword");
  rbexcel = named(new QRadioButton(gbexport), "rbexcel");
  rbpdf = named(new QRadioButton(gbexport), "rbpdf");
  rbcalendar = named(new QRadioButton(gbexport), "rbcalendar");
  for (QRadioButton* b : {rbword, rbexcel, rbpdf, rbcalendar}) targets->addWidget(b);
  // Excel is the target checked at first.
  rbexcel->setChecked(true);
  left->addWidget(gbexport);
  calendarPanel_ = new CalendarExportPanel(texts_, this);
  calendarPanel_->setVisible(false);
  // Toggled also fires on unchecking, so the calendar panel hides again when another target is
  // chosen.
  connect(rbcalendar, &QRadioButton::toggled, calendarPanel_, &QWidget::setVisible);
  left->addWidget(calendarPanel_);

  auto* buttons = new QGridLayout;
  btprint = named(new QPushButton(this), "btprint");
  btbrowser = named(new QPushButton(this), "btbrowser");
  Btok = named(new QPushButton(this), "Btok");
  btno = named(new QPushButton(this), "btno");
  // Being the default button, OK is what Enter triggers, which runs accept.
  Btok->setDefault(true);
  buttons->addWidget(btprint, 0, 0);
  buttons->addWidget(btbrowser, 0, 1);
  buttons->addWidget(Btok, 1, 0);
  buttons->addWidget(btno, 1, 1);
  left->addLayout(buttons);

  gbpreview = new QGroupBox(this);
  auto* previewBox = new QVBoxLayout(gbpreview);
  preview_ = new PagePreview(texts_, icons_, gbpreview);
  previewBox->addWidget(preview_);
  columns->addWidget(gbpreview, 1);

  // couple comes first, because it can untick chseparate. The short-name defaults come next, so
  // rebuild already sees them.
  auto onOption = [this] {
    couple();
    defaultShortNames();
    rebuild();
  };
  // chfirst is not connected: it stays checked and disabled.
  for (QCheckBox* box :
       {chshort1, chsecond, chshort2, chthird, chshort3, chseparate, chtimes, chapproval})
    connect(box, &QCheckBox::toggled, this, onOption);
  // rbone and rbseparate share a parent, so they are exclusive. Checking either one toggles rbone,
  // and this single connection covers both.
  connect(rbone, &QRadioButton::toggled, this, onOption);
  connect(paper_, &PaperChoice::changed, this, onOption);
  connect(dvalid, &QDateEdit::dateChanged, this, onOption);
  // clicked is used rather than toggled, so setChecked inside setSelection does not call back.
  // Clicking rbchosen again opens the selection list again.
  connect(rball, &QRadioButton::clicked, this, [this] { setSelection(Selection::All); });
  connect(rbcurrent, &QRadioButton::clicked, this, [this] { setSelection(Selection::Current); });
  connect(rbchosen, &QRadioButton::clicked, this, [this] { setSelection(Selection::Chosen); });
  // Only user choices arrive here. retranslate refills the combo without triggering a new
  // selection.
  connect(cfilial, &QComboBox::activated, this, &PrintDialog::setBranch);
  connect(btprint, &QPushButton::clicked, this, &PrintDialog::print);
  connect(btbrowser, &QPushButton::clicked, this, &PrintDialog::openInBrowser);
  connect(Btok, &QPushButton::clicked, this, &PrintDialog::accept);
  connect(btno, &QPushButton::clicked, this, &PrintDialog::reject);
  connect(preview_, &PagePreview::fullSizeRequested, this, &PrintDialog::showLargePreview);
  resize(1100, 760);
}

PrintDialog::~PrintDialog() = default;

// For example, for teachers this reads the line kPrintTeacherCaptionFirst + offset.
QString PrintDialog::caption(int offset) const {
  return texts_.text(captionBlockOf(kind_) + offset);
}

// The captions depend on kind_, so prepare calls this after setting kind_.
void PrintDialog::retranslate() {
  using namespace lines;
  setWindowTitle(caption(kPrintCaptionTitle));
  gbwhat->setTitle(caption(kPrintCaptionWhatGroup));
  rball->setText(caption(kPrintCaptionAll));
  rbcurrent->setText(caption(kPrintCaptionCurrent));
  rbchosen->setText(caption(kPrintCaptionChosen));
  rbone->setText(caption(kPrintCaptionOneTable));
  rbseparate->setText(caption(kPrintCaptionSeparateTables));
  chfirst->setText(caption(kPrintCaptionFirstText));
  chsecond->setText(caption(kPrintCaptionSecondText));
  chthird->setText(caption(kPrintCaptionThirdText));
  chseparate->setText(caption(kPrintCaptionSeparateColumn));
  chtimes->setText(caption(kPrintCaptionTimes));
  for (QCheckBox* box : {chshort1, chshort2, chshort3})
    box->setText(caption(kPrintCaptionShortNames));
  chapproval->setText(texts_.text(kPrintApproval));
  lfilial->setText(texts_.text(kPrintBranchLabel));
  // The chosen branch survives the refill. On the first call the empty combo reports -1, which max
  // turns into 0.
  const int branch = std::max(0, cfilial->currentIndex());
  cfilial->clear();
  cfilial->addItem(texts_.text(kPrintAllBranches));
  // The combo holds "all branches" plus kBranchNameCount names, so index b stands for branch b -
  // 1.
  for (int b = 0; b < kBranchNameCount; ++b) cfilial->addItem(texts_.text(kBranchNameFirst + b));
  cfilial->setCurrentIndex(branch);
  paper_->retranslate(texts_);
  lvalid->setText(texts_.text(kPrintValidFrom));
  gbexport->setTitle(texts_.text(kPrintExportGroup));
  rbword->setText(texts_.text(kPrintExportWord));
  rbexcel->setText(texts_.text(kPrintExportExcel));
  rbpdf->setText(texts_.text(kPrintExportPdf));
  rbcalendar->setText(texts_.text(kPrintExportCalendar));
  calendarPanel_->retranslate();
  btprint->setText(texts_.text(kPrintToPrinter));
  btbrowser->setText(texts_.text(kPrintOpenInBrowser));
  Btok->setText(texts_.text(kOk));
  btno->setText(texts_.text(kCancel));
  gbpreview->setTitle(texts_.text(kPrintPreviewGroup));
  preview_->retranslate();
}

void PrintDialog::prepare(ReportKind kind, int currentSlot, Selection selection) {
  // While building_ is set, rebuild ignores the signals that setup fires, such as dateChanged and
  // the toggles from couple. It is cleared before setSelection, which leads to exactly one
  // rebuild.
  building_ = true;
  kind_ = kind;
  currentSlot_ = currentSlot;
  retranslate();
  calendarPanel_->prepare(loadText(project_.image().header.academicYear));
  const bool classes = kind_ == ReportKind::Classes;
  const bool rooms = kind_ == ReportKind::Rooms;
  lfilial->setVisible(classes);
  cfilial->setVisible(classes);
  // Printing all classes resets the filter to all branches. Other selections keep the filter set
  // before.
  if (selection == Selection::All) cfilial->setCurrentIndex(0);
  // Room reports have no clock times or approval. options() also turns both off for rooms.
  chtimes->setVisible(!rooms);
  chapproval->setVisible(!rooms);
  dvalid->setDate(QDate::currentDate());
  couple();
  building_ = false;
  setSelection(selection);
}

void PrintDialog::couple() {
  const bool rooms = kind_ == ReportKind::Rooms;
  // The separate column only applies to the second text, so it is unticked when the second text is
  // off.
  if (!chsecond->isChecked()) chseparate->setChecked(false);
  // Each short-name box shows only while its text is printed. chshort1 always shows, as the first
  // text always prints.
  chshort2->setVisible(chsecond->isChecked());
  chseparate->setVisible(chsecond->isChecked() && !rooms);
  chshort3->setVisible(chthird->isChecked());
}

void PrintDialog::setBranch(int branch) {
  // The clamp keeps the value within the combo's kBranchNameCount + 1 items. With four branch
  // names, 7 becomes 4.
  cfilial->setCurrentIndex(std::clamp(branch, 0, lines::kBranchNameCount));
  setSelection(Selection::All);
}

void PrintDialog::setSelection(Selection selection) {
  const TLoyiha& image = project_.image();
  // The branch only filters classes. Combo index 2 keeps the classes whose branch field is 1;
  // index 0 keeps all of them.
  const int branch = kind_ == ReportKind::Classes ? std::max(0, cfilial->currentIndex()) : 0;
  auto inBranch = [&](int slot) { return branch == 0 || image.classes[slot].branch == branch - 1; };
  // Slots run from 1 to the entity count, capped by the table's maximum size.
  const int count = kind_ == ReportKind::Classes ? std::min<int>(image.classCount, kMaxClasses)
                    : kind_ == ReportKind::Teachers
                        ? std::min<int>(image.teacherCount, kMaxTeacherSlots)
                        : std::min<int>(image.roomCount, kMaxRooms);
  switch (selection) {
    case Selection::All:
      selection_.clear();
      for (int slot = 1; slot <= count; ++slot)
        if (kind_ != ReportKind::Classes || inBranch(slot)) selection_.push_back(slot);
      rball->setChecked(true);
      break;
    case Selection::Current:
      selection_.clear();
      // The current entity is selected only if its slot is in range and, for classes, in the
      // branch. Otherwise the selection stays empty and OK warns.
      if (currentSlot_ >= 1 && currentSlot_ <= count &&
          (kind_ != ReportKind::Classes || inBranch(currentSlot_)))
        selection_.push_back(currentSlot_);
      rbcurrent->setChecked(true);
      break;
    case Selection::Chosen:
      rbchosen->setChecked(true);
      // Without a choose function, or after Cancel, the previous selection stays. An accepted list
      // is sorted into table order.
      if (desk_.choose) {
        // Cancel keeps what was chosen before.
        if (auto chosen = desk_.choose(kind_, branch, selection_)) {
          selection_ = std::move(*chosen);
          std::sort(selection_.begin(), selection_.end());
        }
      }
      break;
  }
  // Every selection path ends here: the names list, the layout pair, the short-name defaults and a
  // rebuild.
  selectionChanged();
}

void PrintDialog::selectionChanged() {
  lbnames->clear();
  const TLoyiha& image = project_.image();
  for (const int slot : selection_) {
    const std::string name = kind_ == ReportKind::Classes    ? loadText(image.classes[slot].name)
                             : kind_ == ReportKind::Teachers ? loadText(image.teachers[slot].name)
                                                             : loadText(image.rooms[slot].name);
    lbnames->addItem(QString::fromStdString(name));
  }
  // The choice between one table and one per entity only matters for two or more entities.
  layoutPair->setVisible(selection_.size() >= 2);
  defaultShortNames();
  rebuild();
}

// Combined is true only for two or more entities in one table. For example, going from one to
// three entities with rbone checked ticks all three boxes. If the user then unticks one, later
// option changes keep combined true and leave that box alone. Signals are blocked so the boxes do
// not set off onOption; callers rebuild afterwards.
void PrintDialog::defaultShortNames() {
  const bool combined = selection_.size() >= 2 && rbone->isChecked();
  if (combined == combinedLayout_) return;
  combinedLayout_ = combined;
  for (QCheckBox* box : {chshort1, chshort2, chshort3}) {
    const QSignalBlocker quiet(box);
    box->setChecked(combined);
  }
}

ReportOptions PrintDialog::options() const {
  ReportOptions o;
  o.kind = kind_;
  // Approval and times are forced off for rooms, even if the hidden boxes are still ticked.
  o.approval = chapproval->isChecked() && kind_ != ReportKind::Rooms;
  o.times = chtimes->isChecked() && kind_ != ReportKind::Rooms;
  o.secondColumn = chsecond->isChecked();
  o.thirdColumn = chthird->isChecked();
  o.separateColumn = chseparate->isChecked();
  o.shortFirst = chshort1->isChecked();
  o.shortSecond = chshort2->isChecked();
  o.shortThird = chshort3->isChecked();
  o.arrangement = rbone->isChecked() ? ReportArrangement::Combined : ReportArrangement::Separate;
  o.selection = selection_;
  // The date is stored as text in the same dd.MM.yyyy form the edit shows.
  o.validFrom = dvalid->date().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
  return o;
}

PageSetup PrintDialog::pageSetup() const { return paper_->pageSetup(); }

void PrintDialog::rebuild() {
  // This is skipped while prepare is still setting the controls.
  if (building_) return;
  report_ = buildReport(project_, options());
  // The HTML page as the program has always written it, for the browser.
  ReportFiles(desk_.folder).writePreview(report_);
  TextMeasure measure;
  pages_ = ReportPaginator(report_, measure).layout(pageSetup());
  // pages_ is a member, so the pointer held by the preview stays valid as long as the dialog
  // lives. Each rebuild puts the zoom back to 100 %.
  preview_->showPages(&pages_, pageSetup().paper);
  preview_->setZoomStep(kPreviewDefaultZoom);
}

void PrintDialog::accept() {
  // With nothing chosen, the kind's warning is shown and the dialog stays open.
  if (selection_.empty()) {
    project_.prompter().message(texts_.text(nothingChosenLine(kind_)).toStdString(),
                                Severity::Warning);
    return;
  }
  if (rbcalendar->isChecked()) {
    // The dialog closes only if the calendar export reports success.
    if (calendarPanel_->exportCalendars(project_, kind_, selection_, desk_.openDocument))
      QDialog::accept();
    return;
  }
  if (exportReport()) QDialog::accept();
}

bool PrintDialog::exportReport() {
  return exportAndOpenReport(desk_, project_.prompter(), texts_, report_,
                             chosenDocument(*rbword, *rbexcel), pageSetup());
}

void PrintDialog::openInBrowser() {
  openReportInBrowser(desk_, project_.prompter(), texts_, report_);
}

// Prints pages_ from the last rebuild, that is, exactly what the preview shows.
void PrintDialog::print() { PagePreview::printWithDialog(this, pages_, pageSetup().paper); }

void PrintDialog::showLargePreview() {
  PagePreview::showLargeWindow(this, texts_, icons_, pages_, pageSetup().paper);
}

void PrintDialog::wheelEvent(QWheelEvent* event) {
  // Ctrl+wheel events that reach the dialog zoom the preview one step per direction and are
  // consumed. Other wheel events get the normal QDialog handling.
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->angleDelta().y() > 0) preview_->zoomIn();
    if (event->angleDelta().y() < 0) preview_->zoomOut();
    event->accept();
    return;
  }
  QDialog::wheelEvent(event);
}

}  // namespace jadvalon
