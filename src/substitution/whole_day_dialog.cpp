// The whole-day absence: listing the day's lessons and writing them all at once.
#include "substitution/whole_day_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/tf_xabar.h"
#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/record_names.h"
#include "model/serial_dates.h"
#include "model/substitution_journal.h"
#include "model/text_codec.h"
#include "substitution/qt_dates.h"
#include "substitution/substitution_messages.h"
#include "substitution/substitution_widgets.h"

namespace jadvalon {

namespace {}  // namespace

// The widgets are built and laid out first and the texts filled by retranslate; the signals are
// connected only after that, so the single listLessons call at the end is the first listing and
// the week box's filling cannot start one earlier.
WholeDayDialog::WholeDayDialog(Project& project, const UiTexts& texts, int teacherSlot,
                               const QDate& date, QWidget* parent)
    : QDialog(parent), project_(project), texts_(texts) {
  setObjectName(QStringLiteral("wholeDayAbsence"));
  setModal(true);
  const TLoyiha& image = project_.image();

  teacherLabel_ = new QLabel(this);
  teacher_ = new QComboBox(this);
  teacher_->setObjectName(QStringLiteral("teacher"));
  teacher_->setMinimumContentsLength(28);
  fillTeacherNames(teacher_, image);
  // A slot outside 1..teacherCount keeps the box's own current index. The rest of the dialog takes
  // the teacher slot as that index plus one, so the box has to list the teachers in slot order.
  if (teacherSlot >= 1 && teacherSlot <= image.teacherCount)
    teacher_->setCurrentIndex(teacherSlot - 1);
  dateLabel_ = new QLabel(this);
  date_ = dateEditNamed(this, "date", date);
  weekLabel_ = new QLabel(this);
  week_ = new QComboBox(this);
  week_->setObjectName(QStringLiteral("week"));
  yearNote_ = makeYearNoteLabel(this);
  noLessons_ = new QLabel(this);
  noLessons_->setObjectName(QStringLiteral("noLessons"));
  // Four columns, the last being kSubstituteColumn, which holds a combo box per row instead of an
  // item; with editing and selection switched off, that box is the only thing a row lets the user
  // change.
  lessons_ = new QTableWidget(0, 4, this);
  lessons_->setObjectName(QStringLiteral("lessons"));
  lessons_->verticalHeader()->hide();
  lessons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lessons_->setSelectionMode(QAbstractItemView::NoSelection);
  lessons_->setColumnWidth(0, 70);
  lessons_->setColumnWidth(1, 90);
  lessons_->setColumnWidth(2, 260);
  lessons_->horizontalHeader()->setStretchLastSection(true);
  lessons_->setMinimumSize(720, 260);

  ok_ = new QPushButton(this);
  ok_->setObjectName(QStringLiteral("Btok"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName(QStringLiteral("btno"));

  auto* top = new QGridLayout;
  top->addWidget(teacherLabel_, 0, 0);
  top->addWidget(teacher_, 0, 1, 1, 5);
  top->addWidget(dateLabel_, 1, 0);
  top->addWidget(date_, 1, 1);
  top->addWidget(weekLabel_, 1, 2);
  top->addWidget(week_, 1, 3);
  top->setColumnStretch(5, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(yearNote_);
  layout->addWidget(noLessons_);
  layout->addWidget(lessons_, 1);
  layout->addLayout(buttons);

  retranslate();
  connect(teacher_, &QComboBox::currentIndexChanged, this, &WholeDayDialog::listLessons);
  connect(date_, &QDateEdit::dateChanged, this, &WholeDayDialog::listLessons);
  connect(week_, &QComboBox::currentIndexChanged, this, &WholeDayDialog::listLessons);
  connect(ok_, &QPushButton::clicked, this, &WholeDayDialog::confirm);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  listLessons();
}

// Every visible text comes from texts_. The week box is emptied and refilled, so its current week
// is read first and restored afterwards.
void WholeDayDialog::retranslate() {
  setWindowTitle(texts_.text(lines::kWholeDayAbsence));
  teacherLabel_->setText(texts_.text(lines::kSubstitutionTeacherLabel));
  dateLabel_->setText(texts_.text(lines::kSubstitutionDateLabel));
  weekLabel_->setText(texts_.text(lines::kSubstitutionWeekLabel));
  {
    // The blocker keeps clear and addItem from emitting currentIndexChanged, which is connected to
    // listLessons and would rebuild the table for each passing index. On the first call the box is
    // empty and currentIndex is -1, so max picks week 1.
    const QSignalBlocker block(week_);
    const int week = std::max(week_->currentIndex(), 0);
    week_->clear();
    week_->addItem(texts_.text(lines::kWeekOne));
    week_->addItem(texts_.text(lines::kWeekTwo));
    week_->setCurrentIndex(week);
  }
  // Three headers reuse the journal's column texts; the lesson column has its own text.
  lessons_->setHorizontalHeaderLabels(
      {texts_.text(lines::kJournalHeaderFirst + 4), texts_.text(lines::kJournalHeaderFirst + 5),
       texts_.text(lines::kWholeDayLessonHeader), texts_.text(lines::kJournalHeaderFirst + 7)});
  noLessons_->setText(texts_.text(lines::kSubstitutionNoLesson));
  ok_->setText(texts_.text(lines::kSubstitutionOk));
  cancel_->setText(texts_.text(lines::kSubstitutionCancel));
}

// Null when the cell holds no combo box, for example for a row the table does not have; the caller
// in confirm tests for that.
QComboBox* WholeDayDialog::substituteBox(int row) const {
  return qobject_cast<QComboBox*>(lessons_->cellWidget(row, kSubstituteColumn));
}

// The whole table is rebuilt whenever the teacher, date or week changes, so substitutes chosen
// before are dropped. found_ and periods_ run in parallel: row r shows found_[r], taught in period
// periods_[r].
void WholeDayDialog::listLessons() {
  const TLoyiha& image = project_.image();
  const int serial = serialOf(date_->date());
  const int day = weekdayOf(serial);
  const int week = week_->currentIndex() + 1;
  const int teacher = teacher_->currentIndex() + 1;
  const SubstituteSearcher searcher(image, project_.ids(), project_.occupancy());
  const RecordNames names(image, project_.ids(), "?");
  found_.clear();
  periods_.clear();
  // Periods without a lesson are skipped, so rows exist only for the periods taught: lessons in
  // periods 2 and 5 give two rows and periods_ = {2, 5}. A day number above kDays lists nothing at
  // all.
  for (int p = 1; p <= kPeriods && day <= kDays; ++p) {
    const LessonAtSlot lesson = searcher.lessonAt(teacher, {day, p, week});
    if (!lesson.found()) continue;
    found_.push_back(lesson);
    periods_.push_back(p);
  }
  lessons_->setRowCount(static_cast<int>(found_.size()));
  for (int r = 0; r < static_cast<int>(found_.size()); ++r) {
    const LessonAtSlot& lesson = found_[static_cast<std::size_t>(r)];
    const int period = periods_[static_cast<std::size_t>(r)];
    std::string what = names.subjectName(lesson.subjectId);
    // A lesson with room id 0 shows only its subject; otherwise the room follows after a comma.
    if (lesson.roomId != 0) what += ", " + names.roomName(lesson.roomId);
    const QString texts[] = {QString::number(period), qtext(names.className(lesson.classId)),
                             qtext(what)};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      item->setTextAlignment(Qt::AlignCenter);
      lessons_->setItem(r, c, item);
    }
    // Item 0, with data 0, leaves the lesson uncovered. The teachers the search adds carry a value
    // that confirm uses as a teacher slot. The object name holds the period, e.g. "substitute5"
    // for period 5. setCellWidget gives the box to the table.
    auto* box = new QComboBox(lessons_);
    box->setObjectName(QStringLiteral("substitute%1").arg(period));
    box->addItem(texts_.text(lines::kNotCovered), 0);
    addSubstitutes(box, image, searcher, {day, period, week}, SubstituteSearch::AllFree,
                   lesson.subjectId, serial);
    lessons_->setCellWidget(r, kSubstituteColumn, box);
  }
  // The note appears exactly when no row was found; OK then refuses with the same text.
  noLessons_->setVisible(found_.empty());
  showYearNote(yearNote_, yearNote(project_, texts_, serial));
}

// The checks run in order: Sunday, then a day without lessons, then the journal checks on all
// records. Each failure shows a warning, moves the focus and returns with nothing written, so the
// dialog stays open.
void WholeDayDialog::confirm() {
  const TLoyiha& image = project_.image();
  const int serial = serialOf(date_->date());
  const int day = weekdayOf(serial);
  // weekdayOf gives 7 for Sunday, which cannot take a substitution.
  if (day == 7) {
    TFxabar::showMessage(this, texts_, texts_.text(lines::kSubstitutionOnSunday),
                         Severity::Warning);
    date_->setFocus();
    return;
  }
  if (found_.empty()) {
    TFxabar::showMessage(this, texts_, texts_.text(lines::kSubstitutionNoLesson),
                         Severity::Warning);
    date_->setFocus();
    return;
  }
  std::vector<TAlmashtirish> records;
  // The index plus one is the teacher's slot; the records store the teacher's id, not the slot.
  const int absent = image.teachers[teacher_->currentIndex() + 1].id;
  for (std::size_t i = 0; i < found_.size(); ++i) {
    const LessonAtSlot& lesson = found_[i];
    // Each record takes its row's period, and the week as chosen at the moment of confirming.
    TAlmashtirish r =
        lessonRecord(image, serial, {day, periods_[i], week_->currentIndex() + 1}, lesson, absent);
    // The substitute gives the lesson's own subject in its own room.
    const int substitute = substituteBox(static_cast<int>(i))->currentData().toInt();
    if (substitute != 0) {
      r.substituteTeacher = image.teachers[substitute].id;
      r.substituteSubject = r.subject;
      r.substituteRoom = r.room;
    }
    records.push_back(r);
  }
  // The records are checked together against the school year. check.index points into records,
  // which follow the table rows one to one, so the same index finds the row's substitute box.
  const SubstitutionCheck check =
      checkSubstitutions(image, project_.ids(), records, schoolYear(project_));
  if (!check.ok()) {
    TFxabar::showMessage(this, texts_,
                         problemText(project_, texts_, check.problem,
                                     records[static_cast<std::size_t>(check.index)]),
                         Severity::Warning);
    if (QComboBox* box = substituteBox(check.index)) box->setFocus();
    return;
  }
  // All of the day or nothing: a journal without room for every lesson refuses the whole day.
  if (!project_.appendSubstitutions(records)) return;
  // The records are kept only after the journal has taken all of them, so records() stays empty
  // after a cancel or a refusal.
  written_ = std::move(records);
  accept();
}

}  // namespace jadvalon
