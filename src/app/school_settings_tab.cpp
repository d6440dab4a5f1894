// The school settings tab: every edit goes straight into the project header.
#include "app/school_settings_tab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// The number of shifts, which sizes shifts_ and grids_ and numbers shift pages 1 to 3.
constexpr int kShiftCount = 3;

std::string toUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// A line edit or UpDownEdit also gets its text selected, so typing replaces it; any other widget
// is only focused.
void focusAndSelect(QWidget* widget) {
  widget->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
  if (auto* upDown = qobject_cast<UpDownEdit*>(widget)) upDown->selectAll();
}

// These three arrays run in parallel, in the order of SchoolDetail: object name, maximum length
// and label line of each detail edit.
const char* const kDetailNames[] = {"Emuassasa", "Edirektor", "Eshahar",
                                    "Euquv_yil", "EUIBDU",    "EPsixolog"};
// Applied as the edits' maximum length in characters; the institution, for example, takes up to
// 100.
const int kDetailCapacities[] = {100, 50, 50, 20, 47, 47};
const int kDetailLabelLines[] = {
    lines::kSchoolInstitutionLabel,    lines::kSchoolDirectorLabel,
    lines::kSchoolTownLabel,           lines::kSchoolAcademicYearLabel,
    lines::kSchoolDeputyDirectorField, lines::kSchoolPsychologistField};

}  // namespace

// The steps run in this order: page buttons, the four pages, the framed notebook, the Enter chain,
// the project subscription, then the labels, pictures and first page. The Enter chain needs every
// edit built, and retranslate needs every label built.
SchoolSettingsTab::SchoolSettingsTab(Project& project, const UiTexts& texts, const IconSet& icons,
                                     QWidget* parent)
    : QWidget(parent), project_(project), texts_(texts), icons_(icons) {
  setObjectName(QStringLiteral("TabSheet1"));

  auto* buttons = new QVBoxLayout;
  // These are object names only; button i still opens page i, whatever its name.
  const char* const buttonNames[] = {"sp1", "sp2", "sp0", "sp3"};
  for (int page = 0; page < 4; ++page) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(buttonNames[page]));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setCheckable(true);
    button->setMinimumWidth(130);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(button, &QToolButton::clicked, this, [this, page] { showPage(page); });
    pageButtons_[static_cast<std::size_t>(page)] = button;
    buttons->addWidget(button);
  }
  buttons->addStretch(1);

  // The stacked widget's indices follow the build order below: details 0, working days 1, shifts
  // 2, period times 3. showPage and currentPage use these indices.
  sahifa2_ = new QStackedWidget(this);
  sahifa2_->setObjectName(QStringLiteral("sahifa2"));
  sahifa2_->addWidget(buildDetailsPage());
  sahifa2_->addWidget(buildWorkingDaysPage());
  sahifa2_->addWidget(buildShiftsPage());
  sahifa2_->addWidget(buildPeriodTimesPage());

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("schoolFrame"));
  frame->setFrameShape(QFrame::StyledPanel);
  auto* inner = new QHBoxLayout(frame);
  inner->addLayout(buttons);
  inner->addWidget(sahifa2_, 1);
  frame->setMinimumSize(680, 420);

  // The notebook sits in the middle of the tab, whatever the window's size.
  auto* centre = new QGridLayout(this);
  // The frame sits in cell (1, 1); the stretching rows and columns 0 and 2 around it share the
  // spare room evenly.
  centre->addWidget(frame, 1, 1);
  centre->setRowStretch(0, 1);
  centre->setRowStretch(2, 1);
  centre->setColumnStretch(0, 1);
  centre->setColumnStretch(2, 1);

  // Enter moves on through the tab; see chainEnter for the single steps.
  chainEnter(Emuassasa, Edirektor);
  chainEnter(Edirektor, Eshahar);
  chainEnter(Eshahar, Euquv_yil);
  chainEnter(Euquv_yil, EUIBDU);
  chainEnter(EUIBDU, EPsixolog);
  // The last detail jumps to the working days page instead of another edit.
  connect(EPsixolog, &QLineEdit::returnPressed, this, [this] {
    showPage(kWorkingDaysPage);
    Upish_kuni->focusAndSelect();
  });
  // Enter on the working days moves to the shifts page, starting at the first shift.
  connect(Upish_kuni, &UpDownEdit::enterPressed, this, [this] {
    showPage(kShiftsPage);
    showShiftPage(0);
    shifts_[0].firstPeriod->focusAndSelect();
  });
  for (int s = 0; s < kShiftCount; ++s) {
    ShiftControls& c = shifts_[static_cast<std::size_t>(s)];
    // `c` is copied into the lambda. Its pointers stay valid because the widgets were built before
    // this runs.
    connect(c.firstPeriod, &UpDownEdit::enterPressed, this, [c] { c.lessons->focusAndSelect(); });
    // Enter on a shift's lessons moves to the next shift; after the last shift it goes back to
    // shift one's tab and opens the period times page. showPage then focuses period 1.
    connect(c.lessons, &UpDownEdit::enterPressed, this, [this, s] {
      if (s + 1 < kShiftCount) {
        showShiftPage(s + 1);
        shifts_[static_cast<std::size_t>(s + 1)].firstPeriod->focusAndSelect();
      } else {
        showShiftPage(0);
        showPage(kPeriodTimesPage);
      }
    });
  }
  // This chains dv1 to dv14; Enter on the last one emits finished.
  for (std::size_t p = 0; p + 1 < dv_.size(); ++p) chainEnter(dv_[p], dv_[p + 1]);
  connect(dv_.back(), &QLineEdit::returnPressed, this, &SchoolSettingsTab::finished);

  // The up-downs follow every read, so that a click on one never stores the numbers of the
  // project that was open before. The tab's own edits are not echoed back: refilling an edit
  // while it is typed in would move its cursor.
  subscription_ = project_.subscribe([this](const ChangeEvent& event) {
    // Only a replaced image refills the tab; every other change event is ignored here.
    if (std::holds_alternative<change::ImageReplaced>(event)) fillFromProject();
  });
  connect(&texts_, &UiTexts::changed, this, &SchoolSettingsTab::retranslate);
  connect(&icons_, &IconSet::changed, this, &SchoolSettingsTab::reloadPictures);
  retranslate();
  reloadPictures();
  showPage(kDetailsPage);
}

// textEdited fires on user typing only, not on setText, so fillFromProject does not write the
// texts back into the project.
QLineEdit* SchoolSettingsTab::addDetailEdit(const char* name, int capacity) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  // Text beyond the field's capacity could not be kept; the edit shows what will be stored.
  edit->setMaxLength(capacity);
  edit->setMinimumWidth(360);
  connect(edit, &QLineEdit::textEdited, this, [this, edit] { storeDetail(edit); });
  return edit;
}

QWidget* SchoolSettingsTab::buildDetailsPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  // Pointers to the member pointers let the loop create and store each edit.
  QLineEdit** edits[] = {&Emuassasa, &Edirektor, &Eshahar, &Euquv_yil, &EUIBDU, &EPsixolog};
  for (int i = 0; i < 6; ++i) {
    *edits[i] = addDetailEdit(kDetailNames[i], kDetailCapacities[i]);
    auto* label = new QLabel(page);
    label->setBuddy(*edits[i]);
    detailLabels_[static_cast<std::size_t>(i)] = label;
    // Label i is on row 2i and its edit on row 2i+1, which fills rows 0 to 11; row 12 stretches
    // and pushes them to the top.
    grid->addWidget(label, 2 * i, 0);
    grid->addWidget(*edits[i], 2 * i + 1, 0);
  }
  grid->setRowStretch(12, 1);
  return page;
}

QWidget* SchoolSettingsTab::buildWorkingDaysPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  workingDaysLabel_ = new QLabel(page);
  Upish_kuni = new UpDownEdit(QStringLiteral("Upish_kuni"), QStringLiteral("Eish_kun"), 5, 6, page);
  Upish_kuni->setMaximumWidth(80);
  workingDaysLabel_->setBuddy(Upish_kuni);
  L22 = new QLabel(page);
  L22->setObjectName(QStringLiteral("L22"));
  layout->addWidget(workingDaysLabel_);
  layout->addWidget(Upish_kuni);
  layout->addWidget(L22);
  layout->addStretch(1);
  connect(Upish_kuni, &UpDownEdit::changedByUser, this, &SchoolSettingsTab::applyWorkingDays);
  return page;
}

QWidget* SchoolSettingsTab::buildShiftsPage() {
  Sahifa3 = new QTabWidget;
  Sahifa3->setObjectName(QStringLiteral("Sahifa3"));
  const char* const gridNames[] = {"Ish_vaqti1", "ish_vaqti2", "ish_vaqti3"};
  for (int s = 0; s < kShiftCount; ++s) {
    auto* page = new QWidget;
    ShiftControls& c = shifts_[static_cast<std::size_t>(s)];
    const int n = s + 1;
    // Shift s gets editor names Edit(6+2s) and Edit(7+2s), so shift 3 has Edit10 and Edit11.
    c.firstPeriod = new UpDownEdit(QStringLiteral("Uboshi%1").arg(n),
                                   QStringLiteral("Edit%1").arg(6 + 2 * s), 1, 10, page);
    c.lessons = new UpDownEdit(QStringLiteral("Udarslar%1").arg(n),
                               QStringLiteral("Edit%1").arg(7 + 2 * s), 4, 10, page);
    c.firstPeriodLabel = new QLabel(page);
    c.lessonsLabel = new QLabel(page);
    c.firstPeriodLabel->setBuddy(c.firstPeriod);
    c.lessonsLabel->setBuddy(c.lessons);
    auto* grid = new ShiftGrid(page);
    grid->setObjectName(QString::fromLatin1(gridNames[s]));
    grids_[static_cast<std::size_t>(s)] = grid;

    auto* numbers = new QGridLayout;
    numbers->addWidget(c.firstPeriodLabel, 0, 0);
    numbers->addWidget(c.firstPeriod, 1, 0);
    numbers->addWidget(c.lessonsLabel, 2, 0);
    numbers->addWidget(c.lessons, 3, 0);
    numbers->setRowStretch(4, 1);
    c.firstPeriod->setMaximumWidth(80);
    c.lessons->setMaximumWidth(80);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(numbers, 1);
    layout->addWidget(grid, 0, Qt::AlignTop);
    Sahifa3->addTab(page, QString());

    // `n` is the 1-based shift number that recomputeShift expects.
    connect(c.firstPeriod, &UpDownEdit::changedByUser, this, [this, n] { recomputeShift(n); });
    connect(c.lessons, &UpDownEdit::changedByUser, this, [this, n] { recomputeShift(n); });
  }
  // During fillFromProject the filling_ flag stops a tab change from writing values back into the
  // project.
  connect(Sahifa3, &QTabWidget::currentChanged, this, [this] {
    if (!filling_) refreshShiftPages();
  });
  return Sahifa3;
}

QWidget* SchoolSettingsTab::buildPeriodTimesPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  periodTimesLabel_ = new QLabel(page);
  periodTimesLabel_->setWordWrap(true);
  layout->addWidget(periodTimesLabel_);
  auto* grid = new QGridLayout;
  // Two columns of seven keep all fourteen times in view without scrolling.
  for (int p = 0; p < kPeriods; ++p) {
    auto* number = new QLabel(QString::number(p + 1), page);
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QStringLiteral("dv%1").arg(p + 1));
    edit->setMaxLength(15);
    edit->setMaximumWidth(140);
    number->setBuddy(edit);
    // Periods 1 to 7 go in columns 0 and 1, the rest in columns 2 and 3 on row p % 7. Period 9 (p
    // = 8), for example, goes on row 1.
    const int column = p < 7 ? 0 : 2;
    grid->addWidget(number, p % 7, column);
    grid->addWidget(edit, p % 7, column + 1);
    // storePeriodTime takes the 1-based period number.
    connect(edit, &QLineEdit::textEdited, this, [this, p] { storePeriodTime(p + 1); });
    dv_[static_cast<std::size_t>(p)] = edit;
  }
  grid->setColumnMinimumWidth(2, 40);
  layout->addLayout(grid);
  layout->addStretch(1);
  return page;
}

// With `to` as the context object, the connection ends when the target widget is destroyed.
void SchoolSettingsTab::chainEnter(QLineEdit* from, QWidget* to) {
  connect(from, &QLineEdit::returnPressed, to, [to] { focusAndSelect(to); });
}

void SchoolSettingsTab::retranslate() {
  const UiTexts& t = texts_;
  const int buttonLines[] = {lines::kSchoolPageDetails, lines::kSchoolPageWorkingDays,
                             lines::kSchoolPageShifts, lines::kSchoolPagePeriodTimes};
  for (int i = 0; i < 4; ++i)
    pageButtons_[static_cast<std::size_t>(i)]->setText(t.text(buttonLines[i]));
  for (int i = 0; i < 6; ++i)
    detailLabels_[static_cast<std::size_t>(i)]->setText(t.text(kDetailLabelLines[i]));
  workingDaysLabel_->setText(t.text(lines::kSchoolWorkingDaysLabel));
  L22->setText(t.text(lines::kFiveDayWeekNote));
  for (int s = 0; s < kShiftCount; ++s) {
    // The shift names are read from consecutive lines starting at kShiftNameFirst, one per shift;
    // the day names below are read the same way.
    Sahifa3->setTabText(s, t.text(lines::kShiftNameFirst + s));
    shifts_[static_cast<std::size_t>(s)].firstPeriodLabel->setText(
        t.text(lines::kShiftFirstPeriodLabel));
    shifts_[static_cast<std::size_t>(s)].lessonsLabel->setText(
        t.text(lines::kShiftLessonsPerDayLabel));
  }
  periodTimesLabel_->setText(t.text(lines::kPeriodTimesLabel));
  QStringList days;
  for (int d = 0; d < lines::kDayNameCount; ++d) days << t.text(lines::kShortDayNameFirst + d);
  for (ShiftGrid* grid : grids_) grid->setDayNames(days);
}

void SchoolSettingsTab::reloadPictures() {
  // The pictures follow the order of pageButtons_, not the order of their object names.
  const char* const pictures[] = {"32x32/maktab.bmp", "32x32/ish_kunlari.bmp", "32x32/smenalar.bmp",
                                  "32x32/dars_vaqtlari.bmp"};
  for (int i = 0; i < 4; ++i)
    pageButtons_[static_cast<std::size_t>(i)]->setIcon(
        QIcon(icons_.picture(QString::fromLatin1(pictures[i]))));
  // The same yes and no pictures are given to all three shift grids.
  const QPixmap yes = icons_.shared(QStringLiteral("yes_no/yes.bmp"));
  const QPixmap no = icons_.shared(QStringLiteral("yes_no/no.bmp"));
  for (ShiftGrid* grid : grids_) grid->setPictures(yes, no);
}

void SchoolSettingsTab::showPage(int page) {
  // A page outside 0 to 3 is clamped to the nearest one, so 7 shows page 3.
  page = std::clamp(page, 0, 3);
  sahifa2_->setCurrentIndex(page);
  for (int i = 0; i < 4; ++i) {
    QToolButton* button = pageButtons_[static_cast<std::size_t>(i)];
    button->setChecked(i == page);
    button->setAutoRaise(i != page);  // flat unless its page is shown
  }
  // Showing the period times page reloads the edits from the header and then focuses period 1.
  if (page == kPeriodTimesPage) {
    fillPeriodTimes();
    focusAndSelect(dv_[0]);
  }
}

int SchoolSettingsTab::currentPage() const { return sahifa2_->currentIndex(); }

void SchoolSettingsTab::showShiftPage(int index) {
  // Changing the page refreshes the shift pages through currentChanged.
  Sahifa3->setCurrentIndex(index);
}

// Finds the edit among the six by a linear search; an edit not among them stores nothing.
void SchoolSettingsTab::storeDetail(QLineEdit* edit) {
  QLineEdit* const edits[] = {Emuassasa, Edirektor, Eshahar, Euquv_yil, EUIBDU, EPsixolog};
  // The edits stand in the order of SchoolDetail.
  for (int i = 0; i < 6; ++i)
    if (edits[i] == edit)
      project_.setSchoolDetail(static_cast<SchoolDetail>(i), toUtf8(edit->text()));
}

// `period` is 1-based, so period 1 reads dv_[0].
void SchoolSettingsTab::storePeriodTime(int period) {
  project_.setPeriodTime(period, toUtf8(dv_[static_cast<std::size_t>(period - 1)]->text()));
}

// Stores the new day count, then redraws all three shifts, because their grids are shown for the
// working days.
void SchoolSettingsTab::applyWorkingDays() {
  if (filling_) return;
  project_.setWorkingDays(Upish_kuni->value());
  updateFiveDayNote();
  refreshShiftPages();
}

void SchoolSettingsTab::updateFiveDayNote() {
  // The note shows only for a five-day week.
  L22->setVisible(project_.image().header.workingDays == 5);
}

// First reloads the up-downs quietly from the header, then recomputes every shift. Each shift's
// numbers are therefore stored again through setShift, and its grid is redrawn from the result.
void SchoolSettingsTab::refreshShiftPages() {
  const TLoyihaHeader& header = project_.image().header;
  for (int s = 0; s < kShiftCount; ++s) {
    ShiftControls& c = shifts_[static_cast<std::size_t>(s)];
    c.firstPeriod->setValueQuietly(header.shifts[s].firstPeriod);
    c.lessons->setValueQuietly(header.shifts[s].lessonsPerDay);
  }
  for (int s = 1; s <= kShiftCount; ++s) recomputeShift(s);
}

// Takes a 1-based shift number. It writes the up-downs' numbers first and then draws the grid from
// the header, with the day count clamped to between 0 and kDays.
void SchoolSettingsTab::recomputeShift(int shift) {
  const ShiftControls& c = shifts_[static_cast<std::size_t>(shift - 1)];
  project_.setShift(shift, c.firstPeriod->value(), c.lessons->value());
  const TLoyihaHeader& header = project_.image().header;
  grids_[static_cast<std::size_t>(shift - 1)]->display(
      header.shifts[shift - 1].grid, std::clamp<int>(header.workingDays, 0, kDays));
}

// Draws the stored grids without writing anything to the project, which is what fillFromProject
// needs.
void SchoolSettingsTab::showShiftGrids() {
  const TLoyihaHeader& header = project_.image().header;
  for (int s = 0; s < kShiftCount; ++s)
    grids_[static_cast<std::size_t>(s)]->display(header.shifts[s].grid, header.workingDays);
}

void SchoolSettingsTab::fillPeriodTimes() {
  const TLoyihaHeader& header = project_.image().header;
  for (int p = 0; p < kPeriods; ++p)
    dv_[static_cast<std::size_t>(p)]->setText(
        QString::fromStdString(loadText(header.periodTimes[p])));
}

// While filling_ is set, applyWorkingDays and tab changes write nothing. The quiet setters and
// setText do not report user edits, so a refill stores nothing back.
void SchoolSettingsTab::fillFromProject() {
  filling_ = true;
  const TLoyiha& image = project_.image();
  QLineEdit* const edits[] = {Emuassasa, Edirektor, Eshahar, Euquv_yil, EUIBDU, EPsixolog};
  for (int i = 0; i < 6; ++i)
    edits[i]->setText(QString::fromStdString(project_.schoolDetail(static_cast<SchoolDetail>(i))));
  Upish_kuni->setValueQuietly(image.header.workingDays);
  updateFiveDayNote();
  for (int s = 0; s < kShiftCount; ++s) {
    shifts_[static_cast<std::size_t>(s)].firstPeriod->setValueQuietly(
        image.header.shifts[s].firstPeriod);
    shifts_[static_cast<std::size_t>(s)].lessons->setValueQuietly(
        image.header.shifts[s].lessonsPerDay);
  }
  showShiftGrids();
  fillPeriodTimes();
  filling_ = false;
}

}  // namespace jadvalon
