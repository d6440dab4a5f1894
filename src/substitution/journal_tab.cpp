// The substitution journal tab.
#include "substitution/journal_tab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "app/tf_maylimi.h"
#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "model/project.h"
#include "model/serial_dates.h"
#include "model/substitution_texts.h"
#include "model/text_codec.h"
#include "reports/journal_report.h"
#include "substitution/journal_grid.h"
#include "substitution/qt_dates.h"
#include "substitution/substitution_messages.h"
#include "substitution/substitution_widgets.h"
#include "substitution/tf_almashtirish.h"
#include "substitution/whole_day_dialog.h"

namespace jadvalon {

namespace {

// Events after which the list may no longer show what the journal holds.
bool changesJournal(const ChangeEvent& event) {
  // Any event not listed here leaves the list as it is; projectChanged returns early for those
  // events.
  return std::holds_alternative<change::SubstitutionAdded>(event) ||
         std::holds_alternative<change::SubstitutionRemoved>(event) ||
         std::holds_alternative<change::RecordAdded>(event) ||
         std::holds_alternative<change::RecordReplaced>(event) ||
         std::holds_alternative<change::RecordsRemoved>(event) ||
         std::holds_alternative<change::RecordsMoved>(event) ||
         std::holds_alternative<change::RecordsChanged>(event) ||
         std::holds_alternative<change::HeaderChanged>(event) ||
         std::holds_alternative<change::ImageReplaced>(event);
}

}  // namespace

JournalTab::JournalTab(Project& project, const UiTexts& texts, const IconSet& icons,
                       int& rememberedTeacher, QWidget* parent)
    : QWidget(parent),
      project_(project),
      texts_(texts),
      icons_(icons),
      rememberedTeacher_(rememberedTeacher) {
  setObjectName(QStringLiteral("TabSheet4"));
  Lal = new QLabel(this);
  Lal->setObjectName(QStringLiteral("Lal"));
  QFont title = Lal->font();
  title.setBold(true);
  // The title is 1.4 times the label's default point size, so it stands out above the teacher row.
  title.setPointSizeF(title.pointSizeF() * 1.4);
  Lal->setFont(title);
  Lu = new QLabel(this);
  Lu->setObjectName(QStringLiteral("Lu"));
  Cu = new QComboBox(this);
  Cu->setObjectName(QStringLiteral("Cu"));
  Cu->setMinimumContentsLength(30);
  Lu->setBuddy(Cu);
  Lpm = new QLabel(this);
  Lpm->setObjectName(QStringLiteral("Lpm"));
  QFont counter = Lpm->font();
  counter.setBold(true);
  Lpm->setFont(counter);

  // The filter starts on the current month: the count a school hands in.
  const QDate today = QDate::currentDate();
  dates_ = new QCheckBox(this);
  dates_->setObjectName(QStringLiteral("dateFilter"));
  // The range covers the current month, from day 1 to daysInMonth, so a 30-day month ends on the
  // 30th. The range only counts once the checkbox is ticked.
  from_ = dateEditNamed(this, "dateFrom", QDate(today.year(), today.month(), 1));
  to_ = dateEditNamed(this, "dateTo", QDate(today.year(), today.month(), today.daysInMonth()));
  // Both date edits stay disabled until the checkbox turns them on, and dateSpan ignores them
  // while it is unticked.
  from_->setEnabled(false);
  to_->setEnabled(false);
  toLabel_ = new QLabel(this);

  Sta = new JournalGrid(this);

  auto* strip = new QVBoxLayout;
  strip->setSpacing(2);
  bta1 = stripButton("bta1");
  wholeDay_ = stripButton("wholeDay");
  bta3 = stripButton("bta3");
  export_ = stripButton("exportJournal");
  dayList_ = stripButton("dayList");
  // The export button only opens this menu; the two actions choose between exporting every teacher
  // and exporting the selected one.
  auto* exportMenu = new QMenu(export_);
  exportAll_ = exportMenu->addAction(QString());
  exportAll_->setObjectName(QStringLiteral("exportAll"));
  exportTeacher_ = exportMenu->addAction(QString());
  exportTeacher_->setObjectName(QStringLiteral("exportTeacher"));
  export_->setMenu(exportMenu);
  export_->setPopupMode(QToolButton::InstantPopup);
  for (QToolButton* button : {bta1, wholeDay_, bta3, export_, dayList_}) strip->addWidget(button);
  strip->addStretch(1);

  auto* top = new QHBoxLayout;
  top->addWidget(Lu);
  top->addWidget(Cu);
  top->addSpacing(16);
  top->addWidget(Lpm);
  top->addStretch(1);
  auto* filter = new QHBoxLayout;
  filter->addWidget(dates_);
  filter->addWidget(from_);
  filter->addWidget(toLabel_);
  filter->addWidget(to_);
  filter->addStretch(1);
  auto* left = new QVBoxLayout;
  left->addWidget(Lal);
  left->addLayout(top);
  left->addLayout(filter);
  left->addWidget(Sta, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(strip);

  // activated is emitted only on a user's choice, not on programmatic index changes. The combo's
  // 0-based index is stored as the 1-based teacher slot.
  connect(Cu, &QComboBox::activated, this, [this](int index) {
    rememberedTeacher_ = index + 1;
    rebuild();
  });
  connect(dates_, &QCheckBox::toggled, this, [this](bool on) {
    from_->setEnabled(on);
    to_->setEnabled(on);
    rebuild();
  });
  // Date changes rebuild the list even while the edits are disabled; the results stay the same
  // because dateSpan ignores the dates then.
  connect(from_, &QDateEdit::dateChanged, this, &JournalTab::rebuild);
  connect(to_, &QDateEdit::dateChanged, this, &JournalTab::rebuild);
  connect(bta1, &QToolButton::clicked, this, &JournalTab::newRecord);
  connect(wholeDay_, &QToolButton::clicked, this, &JournalTab::recordWholeDay);
  connect(bta3, &QToolButton::clicked, this, &JournalTab::deleteRecord);
  connect(exportAll_, &QAction::triggered, this, [this] { exportJournal(true); });
  connect(exportTeacher_, &QAction::triggered, this, [this] { exportJournal(false); });
  connect(dayList_, &QToolButton::clicked, this, &JournalTab::printDayList);
  connect(&texts_, &UiTexts::changed, this, &JournalTab::retranslate);
  connect(&icons_, &IconSet::changed, this, &JournalTab::reloadPictures);
  subscription_ = project_.subscribe([this](const ChangeEvent& event) { projectChanged(event); });
  // retranslate ends with rebuild, so the list is filled once before the tab is first shown.
  retranslate();
  reloadPictures();
}

// Every strip button is a fixed 34-pixel square holding a 24-pixel icon, so the strip lines up
// whatever the icon files are.
QToolButton* JournalTab::stripButton(const char* name) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoRaise(true);
  button->setIconSize(QSize(24, 24));
  button->setFixedSize(34, 34);
  return button;
}

// Both the headers and the row texts come from the language table, so the list is rebuilt after
// the new texts are set.
void JournalTab::retranslate() {
  Lal->setText(texts_.text(lines::kJournalTitle));
  Lu->setText(texts_.text(lines::kSubstitutionTeacherLabel));
  dates_->setText(texts_.text(lines::kJournalDatesFrom));
  toLabel_->setText(texts_.text(lines::kJournalDatesTo));
  bta1->setToolTip(texts_.text(lines::kHintNewRecord));
  bta3->setToolTip(texts_.text(lines::kHintDeleteRecord));
  wholeDay_->setToolTip(texts_.text(lines::kWholeDayAbsence));
  export_->setToolTip(texts_.text(lines::kJournalExport));
  exportAll_->setText(texts_.text(lines::kJournalExportAll));
  exportTeacher_->setText(texts_.text(lines::kJournalExportTeacher));
  dayList_->setToolTip(texts_.text(lines::kDayListPrint));
  QStringList headers;
  for (int c = 0; c < lines::kJournalHeaderCount; ++c)
    headers << texts_.text(lines::kJournalHeaderFirst + c);
  Sta->setHeaders(headers);
  rebuild();
}

void JournalTab::reloadPictures() {
  const std::pair<QToolButton*, const char*> pictures[] = {{bta1, "24x24/qushish.bmp"},
                                                           {wholeDay_, "24x24/ish_vaqti.bmp"},
                                                           {bta3, "24x24/uchirish.bmp"},
                                                           {export_, "24x24/excel.bmp"},
                                                           {dayList_, "24x24/print.bmp"}};
  for (const auto& [button, picture] : pictures)
    button->setIcon(QIcon(icons_.picture(QString::fromLatin1(picture))));
}

void JournalTab::enter() {
  // The teachers are refilled before rebuild because rebuild reads the selected slot from what the
  // combo now holds.
  refillTeachers();
  rebuild();
}

void JournalTab::refillTeachers() {
  const TLoyiha& image = project_.image();
  // Signals from the combo are blocked while it is cleared and refilled, so connected slots see no
  // in-between states.
  const QSignalBlocker block(Cu);
  Cu->clear();
  fillTeacherNames(Cu, image);
  // The remembered teacher, or the first when none is remembered (or it is gone).
  if (rememberedTeacher_ < 1 || rememberedTeacher_ > image.teacherCount)
    rememberedTeacher_ = image.teacherCount > 0 ? 1 : 0;
  // With no teachers the remembered slot becomes 0, the index becomes -1 and the combo shows no
  // selection.
  Cu->setCurrentIndex(rememberedTeacher_ - 1);
}

void JournalTab::selectTeacher(int slot) {
  // A slot outside the combo's range, such as one teacherSlot could not find, changes nothing.
  if (slot < 1 || slot > Cu->count()) return;
  rememberedTeacher_ = slot;
  Cu->setCurrentIndex(slot - 1);
  rebuild();
}

DateSpan JournalTab::dateSpan() const {
  // While the box is unticked a default-constructed span is passed, so the checkbox alone decides
  // whether the dates count.
  if (!dates_->isChecked()) return {};
  return {serialOf(from_->date()), serialOf(to_->date())};
}

void JournalTab::rebuild() {
  const TLoyiha& image = project_.image();
  const int slot = selectedTeacher();
  // A slot outside the teacher table gives -1, and the list is then left empty instead of being
  // searched.
  const int teacherId = slot >= 1 && slot <= image.teacherCount ? image.teachers[slot].id : -1;
  entries_ = teacherId > 0 ? journalEntries(image, teacherId, dateSpan()) : JournalEntries{};
  // The counter shows absences after the minus and substitutions after the plus: 3 and 5 give "-3
  // |  +5".
  Lpm->setText(QStringLiteral("-%1  |  +%2").arg(entries_.absent).arg(entries_.substituted));
  std::vector<QStringList> rows;
  rows.reserve(entries_.records.size());
  for (std::size_t i = 0; i < entries_.records.size(); ++i) {
    const TAlmashtirish& record = image.substitutions[entries_.records[i]];
    const SubstitutionTexts t = substitutionTexts(image, project_.ids(), texts_.table(), record);
    // The first column is the row's place in the list, counting from 1, not the record's index in
    // the journal.
    rows.push_back({QString::number(i + 1),
                    dateOfSerial(serialDayOf(record.date)).toString(dateFormat()), qtext(t.week),
                    qtext(t.day), qtext(t.period), qtext(t.className), qtext(t.absent),
                    qtext(t.substitute)});
  }
  Sta->setRows(rows);
}

void JournalTab::projectChanged(const ChangeEvent& event) {
  if (!changesJournal(event)) return;
  // Adding or removing a substitution leaves the teacher names as they were, so only the other
  // events refill the combo.
  if (!std::holds_alternative<change::SubstitutionAdded>(event) &&
      !std::holds_alternative<change::SubstitutionRemoved>(event))
    refillTeachers();
  rebuild();
}

int JournalTab::chosenDay() const {
  const int row = Sta->currentRow();
  // The day of the selected row's record is used; with no valid row selected, today is used
  // instead.
  if (row >= 0 && row < static_cast<int>(entries_.records.size()))
    return serialDayOf(project_.image().substitutions[entries_.records[row]].date);
  return serialOf(QDate::currentDate());
}

void JournalTab::newRecord() {
  // A full journal stops here, before any dialog opens.
  if (journalIsFull(project_)) return;
  TFalmashtirish dialog(project_, texts_, window());
  dialog.prepare(selectedTeacher());
  if (dialog.exec() != QDialog::Accepted) return;
  // After a record is saved, the list switches to its absent teacher so the new record can be
  // seen.
  selectTeacher(project_.ids().teacherSlot(dialog.record().absentTeacher));
}

void JournalTab::recordWholeDay() {
  if (journalIsFull(project_)) return;
  WholeDayDialog dialog(project_, texts_, selectedTeacher(), QDate::currentDate(), window());
  if (dialog.exec() != QDialog::Accepted || dialog.records().empty()) return;
  // The list follows the absent teacher of the first record the dialog made.
  selectTeacher(project_.ids().teacherSlot(dialog.records().front().absentTeacher));
}

void JournalTab::deleteRecord() {
  const int row = Sta->currentRow();
  if (row < 0 || row >= static_cast<int>(entries_.records.size())) return;
  if (!TFmaylimi::ask(window(), texts_, texts_.text(lines::kDeleteSubstitutionQuestion))) return;
  // The row maps to its journal index through entries_, which rebuild filled in the same order as
  // the rows.
  project_.deleteSubstitution(entries_.records[static_cast<std::size_t>(row)]);
}

void JournalTab::exportJournal(bool allTeachers) {
  // Nothing happens until an export handler has been set.
  if (!excelExport_) return;
  const TLoyiha& image = project_.image();
  const int slot = selectedTeacher();
  // Teacher id 0 goes to journalReport both for all teachers and when no valid teacher is
  // selected.
  const int teacherId =
      allTeachers || slot < 1 || slot > image.teacherCount ? 0 : image.teachers[slot].id;
  excelExport_(journalReport(project_, teacherId, dateSpan()));
}

void JournalTab::printDayList() {
  // The day list is for the selected row's day, or for today; nothing happens without a print
  // handler.
  if (dayListPrint_) dayListPrint_(dayListReport(project_, chosenDay()));
}

}  // namespace jadvalon
