// The substitution dialog: date and day kept together, the lesson lookup, the searches and the
// checks on OK.
#include "substitution/tf_almashtirish.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "app/tf_xabar.h"
#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/serial_dates.h"
#include "model/substitution_journal.h"
#include "model/text_codec.h"
#include "substitution/qt_dates.h"
#include "substitution/substitution_messages.h"
#include "substitution/substitution_widgets.h"

namespace jadvalon {

namespace {

QComboBox* comboNamed(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QLineEdit* readOnlyField(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setReadOnly(true);
  // Filled only by lookUp with the lesson as found. NoFocus keeps it out of the tab order, so
  // tabbing passes only through what can be chosen.
  field->setFocusPolicy(Qt::NoFocus);
  return field;
}

QLabel* labelNamed(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

// build must come before retranslate, which sets the texts of the widgets build creates and fills
// Ck and Cxafta for the first time.
TFalmashtirish::TFalmashtirish(Project& project, const UiTexts& texts, QWidget* parent)
    : QDialog(parent), project_(project), texts_(texts) {
  setObjectName(QStringLiteral("Falmashtirish"));
  setModal(true);
  build();
  retranslate();
}

void TFalmashtirish::build() {
  Lu1 = labelNamed(this, "Lu1");
  Cu1 = comboNamed(this, "Cu1");
  Cu1->setMinimumContentsLength(28);
  Lsana = labelNamed(this, "Lsana");
  dsana = dateEditNamed(this, "dsana", QDate::currentDate());
  Lkun = labelNamed(this, "Lkun");
  Ck = comboNamed(this, "Ck");
  Lxafta = labelNamed(this, "Lxafta");
  Cxafta = comboNamed(this, "Cxafta");
  Lsoat = labelNamed(this, "Lsoat");
  Csoat = comboNamed(this, "Csoat");
  // Item index p-1 stands for period p; slot() adds the 1 back.
  for (int p = 1; p <= kPeriods; ++p) Csoat->addItem(QString::number(p));
  yearNote_ = makeYearNoteLabel(this);
  auto* when = new QGridLayout;
  when->addWidget(Lu1, 0, 0);
  when->addWidget(Cu1, 0, 1, 1, 3);
  when->addWidget(Lsana, 1, 0);
  when->addWidget(dsana, 1, 1);
  when->addWidget(Lkun, 1, 2);
  when->addWidget(Ck, 1, 3);
  when->addWidget(Lxafta, 2, 0);
  when->addWidget(Cxafta, 2, 1);
  when->addWidget(Lsoat, 2, 2);
  when->addWidget(Csoat, 2, 3);
  when->addWidget(yearNote_, 3, 0, 1, 4);
  when->setColumnStretch(1, 1);
  when->setColumnStretch(3, 1);

  Rd = new QGroupBox(this);
  Rd->setObjectName(QStringLiteral("Rd"));
  auto* modes = new QVBoxLayout(Rd);
  for (int m = 0; m < kSubstituteSearchModes; ++m) {
    auto* button = new QRadioButton(Rd);
    button->setObjectName(QStringLiteral("Rd%1").arg(m));
    modes->addWidget(button);
    // Radio button m is search mode m. chosenMode returns that index, which search casts to
    // SubstituteSearch.
    modes_[static_cast<std::size_t>(m)] = button;
    // Only the button turned on searches. The one turned off also emits toggled(false), which is
    // ignored, so one change of mode searches once.
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      if (on) search();
    });
  }

  // The lesson as it stands on the left, what the substitute does on the right.
  lessonHeading_ = labelNamed(this, "lessonHeading");
  substituteHeading_ = labelNamed(this, "substituteHeading");
  for (QLabel* heading : {lessonHeading_, substituteHeading_}) {
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
  }
  Lu2 = labelNamed(this, "Lu2");
  Eu = readOnlyField(this, "Eu");
  Cu2 = comboNamed(this, "Cu2");
  Lsinf = labelNamed(this, "Lsinf");
  Es = readOnlyField(this, "Es");
  Lf = labelNamed(this, "Lf");
  Ef = readOnlyField(this, "Ef");
  Cf = comboNamed(this, "Cf");
  Lx = labelNamed(this, "Lx");
  Ex = readOnlyField(this, "Ex");
  Cx = comboNamed(this, "Cx");
  for (QComboBox* box : {Cu2, Cf, Cx}) box->setMinimumContentsLength(22);
  auto* who = new QGridLayout;
  who->addWidget(lessonHeading_, 0, 1);
  who->addWidget(substituteHeading_, 0, 2);
  who->addWidget(Lu2, 1, 0);
  who->addWidget(Eu, 1, 1);
  who->addWidget(Cu2, 1, 2);
  who->addWidget(Lsinf, 2, 0);
  who->addWidget(Es, 2, 1);
  who->addWidget(Lf, 3, 0);
  who->addWidget(Ef, 3, 1);
  who->addWidget(Cf, 3, 2);
  who->addWidget(Lx, 4, 0);
  who->addWidget(Ex, 4, 1);
  who->addWidget(Cx, 4, 2);
  who->setColumnStretch(1, 1);
  who->setColumnStretch(2, 1);

  Btok = new QPushButton(this);
  Btok->setObjectName(QStringLiteral("Btok"));
  Btok->setDefault(true);
  btno = new QPushButton(this);
  btno->setObjectName(QStringLiteral("btno"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Btok);
  buttons->addWidget(btno);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(when);
  layout->addWidget(Rd);
  layout->addLayout(who);
  layout->addLayout(buttons);

  // Teacher, week and period changes look the lesson up directly. The date and day go through
  // dateChosen and dayChosen, which keep the two in step first. Ck uses activated, which fires on
  // the user's choice and not on setCurrentIndex, so setting the day in code never moves the date.
  connect(Cu1, &QComboBox::currentIndexChanged, this, &TFalmashtirish::lookUp);
  connect(dsana, &QDateEdit::dateChanged, this, &TFalmashtirish::dateChosen);
  connect(Ck, &QComboBox::activated, this, &TFalmashtirish::dayChosen);
  connect(Cxafta, &QComboBox::currentIndexChanged, this, &TFalmashtirish::lookUp);
  connect(Csoat, &QComboBox::currentIndexChanged, this, &TFalmashtirish::lookUp);
  connect(Btok, &QPushButton::clicked, this, &TFalmashtirish::confirm);
  connect(btno, &QPushButton::clicked, this, &QDialog::reject);
}

void TFalmashtirish::retranslate() {
  setWindowTitle(texts_.text(lines::kSubstitutionDialogTitle));
  Lu1->setText(texts_.text(lines::kSubstitutionTeacherLabel));
  Lu2->setText(texts_.text(lines::kSubstitutionTeacherLabel));
  Lsana->setText(texts_.text(lines::kSubstitutionDateLabel));
  Lkun->setText(texts_.text(lines::kSubstitutionDayLabel));
  Lxafta->setText(texts_.text(lines::kSubstitutionWeekLabel));
  Lsoat->setText(texts_.text(lines::kSubstitutionPeriodLabel));
  Lf->setText(texts_.text(lines::kSubstitutionSubjectLabel));
  Lx->setText(texts_.text(lines::kSubstitutionRoomLabel));
  Lsinf->setText(texts_.text(lines::kSubstitutionClassLabel));
  Rd->setTitle(texts_.text(lines::kSubstituteSearchGroup));
  for (int m = 0; m < kSubstituteSearchModes; ++m)
    modes_[static_cast<std::size_t>(m)]->setText(
        texts_.text(lines::kSubstituteSearchModeFirst + m));
  // The two headings reuse the journal's column titles 6 and 7.
  lessonHeading_->setText(texts_.text(lines::kJournalHeaderFirst + 6));
  substituteHeading_->setText(texts_.text(lines::kJournalHeaderFirst + 7));
  Btok->setText(texts_.text(lines::kSubstitutionOk));
  btno->setText(texts_.text(lines::kSubstitutionCancel));
  // Blocked so that clearing and refilling these combos for a new language does not run lookUp on
  // an empty week list.
  const QSignalBlocker blockDay(Ck);
  const QSignalBlocker blockWeek(Cxafta);
  const int day = Ck->currentIndex();
  const int week = Cxafta->currentIndex();
  Ck->clear();
  for (int d = 0; d < lines::kDayNameCount; ++d)
    Ck->addItem(texts_.text(lines::kFullDayNameFirst + d));
  // The previous choices come back. On the first call the combos were empty with index -1, so max
  // picks the first item.
  Ck->setCurrentIndex(std::max(day, 0));
  Cxafta->clear();
  Cxafta->addItem(texts_.text(lines::kWeekOne));
  Cxafta->addItem(texts_.text(lines::kWeekTwo));
  Cxafta->setCurrentIndex(std::max(week, 0));
}

void TFalmashtirish::prepare(int teacherSlot, const QDate& today) {
  const TLoyiha& image = project_.image();
  {
    // Every fill happens with signals blocked, so lookUp never runs on half-filled combos. It runs
    // once, after this block.
    const QSignalBlocker blockTeacher(Cu1);
    const QSignalBlocker blockWeek(Cxafta);
    const QSignalBlocker blockPeriod(Csoat);
    const QSignalBlocker blockDate(dsana);
    Cu1->clear();
    fillTeacherNames(Cu1, image);
    Cf->clear();
    Cf->addItem(QStringLiteral("-"));
    // Cf item 0 is "-" and item s is subject slot s; lookUp and confirm both rely on this.
    for (int s = 1; s <= image.subjectCount; ++s) Cf->addItem(nameOf(image.subjects[s]));
    // An out-of-range slot falls back to the first teacher, or to no choice when there are no
    // teachers. For example, slot 5 with 3 teachers gives index 0.
    Cu1->setCurrentIndex(teacherSlot >= 1 && teacherSlot <= image.teacherCount
                             ? teacherSlot - 1
                             : (image.teacherCount > 0 ? 0 : -1));
    Cxafta->setCurrentIndex(0);
    Csoat->setCurrentIndex(0);
    dsana->setDate(today);
    // weekdayOf gives 1 to 7, and Ck's index is one less. shownDay_ remembers the day the date
    // shows, and dayChosen measures from it.
    shownDay_ = weekdayOf(serialOf(today));
    Ck->setCurrentIndex(shownDay_ - 1);
    // Without this blocker, checking mode 0 would search before lookUp has set lesson_ for the new
    // combos.
    const QSignalBlocker blockMode(modes_[0]);
    modes_[0]->setChecked(true);
  }
  lookUp();
}

void TFalmashtirish::prepareFor(int teacherSlot, int day, int period, int week,
                                const QDate& today) {
  prepare(teacherSlot, today);
  const QSignalBlocker blockWeek(Cxafta);
  const QSignalBlocker blockPeriod(Csoat);
  // Week 2 is index 1; any other value opens week 1.
  Cxafta->setCurrentIndex(week == 2 ? 1 : 0);
  // Out-of-range periods are clamped: 0 gives period 1, and anything past kPeriods gives the last
  // period.
  Csoat->setCurrentIndex(std::clamp(period, 1, kPeriods) - 1);
  // The day moves the date within today's week, as choosing it in `Ck` does.
  if (day >= 1 && day <= 7) {
    Ck->setCurrentIndex(day - 1);
    // dsana's signals are not blocked here, so a moved date runs dateChosen and its lookUp.
    dayChosen(day - 1);
  }
  // Looks up once more, so the week and period take effect even when no valid day was given.
  lookUp();
}

SubstitutionSlot TFalmashtirish::slot() const {
  // Each value is the combo index plus one, so day, period and week are 1-based and day 7 is the
  // Sunday that confirm refuses.
  return {Ck->currentIndex() + 1, Csoat->currentIndex() + 1, Cxafta->currentIndex() + 1};
}

void TFalmashtirish::dateChosen(const QDate& date) {
  // The day combo follows the date, with its signals blocked while it is set.
  shownDay_ = weekdayOf(serialOf(date));
  const QSignalBlocker block(Ck);
  Ck->setCurrentIndex(shownDay_ - 1);
  lookUp();
}

void TFalmashtirish::dayChosen(int index) {
  // The date follows the day: it moves by the difference between the new day and the old.
  const int day = index + 1;
  // Example: the date is a Wednesday (shownDay_ 3) and Friday is chosen (day 5). The difference is
  // 2, so the date moves two days ahead within the same week.
  const int difference = day - shownDay_;
  if (difference != 0) {
    dsana->setDate(dsana->date().addDays(difference));
    return;  // the date's change looks the lesson up
  }
  lookUp();
}

void TFalmashtirish::lookUp() {
  const TLoyiha& image = project_.image();
  const SubstitutionSlot at = slot();
  const int teacher = Cu1->currentIndex() + 1;
  const SubstituteSearcher searcher(image, project_.ids(), project_.occupancy());
  // Only days up to kDays can hold a lesson. For any other day lesson_ is empty, and the fields
  // below clear.
  lesson_ = at.day >= 1 && at.day <= kDays ? searcher.lessonAt(teacher, at) : LessonAtSlot{};
  const IdMaps& ids = project_.ids();
  const int classSlot = ids.classSlot(lesson_.classId);
  const int subjectSlot = ids.subjectSlot(lesson_.subjectId);
  // A room id of 0 means the lesson has no room.
  const int roomSlot = lesson_.roomId != 0 ? ids.roomSlot(lesson_.roomId) : 0;
  Es->setText(classSlot != 0 ? nameOf(image.classes[classSlot]) : QString());
  Ef->setText(subjectSlot != 0 ? nameOf(image.subjects[subjectSlot]) : QString());
  Ex->setText(roomSlot != 0 ? nameOf(image.rooms[roomSlot]) : QString());
  // The substitute is offered the lesson's own subject. With no lesson, subjectSlot is 0 and Cf
  // falls back to "-".
  Cf->setCurrentIndex(subjectSlot);
  Cx->clear();
  // "-" with data 0 stands for no room, and confirm then writes room 0.
  Cx->addItem(QStringLiteral("-"), 0);
  if (lesson_.found()) {
    for (const int r : searcher.candidateRooms(at, lesson_.roomId)) {
      Cx->addItem(nameOf(image.rooms[r]), r);
      // The lesson's own room is chosen when it is among the candidates; otherwise "-" stays
      // chosen.
      if (r == roomSlot) Cx->setCurrentIndex(Cx->count() - 1);
    }
  }
  Eu->setText(teacher >= 1 && teacher <= image.teacherCount ? nameOf(image.teachers[teacher])
                                                            : QString());
  // The note is refreshed on every teacher, date, day, week or period change. The lookup ends with
  // search because the candidates depend on the lesson just found.
  showYearNote(yearNote_, yearNote(project_, texts_, serialOf(dsana->date())));
  search();
}

int TFalmashtirish::chosenMode() const {
  for (int m = 0; m < kSubstituteSearchModes; ++m)
    if (modes_[static_cast<std::size_t>(m)]->isChecked()) return m;
  // Reached only when no button is checked; mode 0 is then the default.
  return 0;
}

void TFalmashtirish::search() {
  const TLoyiha& image = project_.image();
  Cu2->clear();
  // Item 0 "-" with data 0 stays whatever the search finds, so index 0 always means no substitute.
  Cu2->addItem(QStringLiteral("-"), 0);
  if (!lesson_.found()) return;
  const SubstitutionSlot at = slot();
  const SubstituteSearcher searcher(image, project_.ids(), project_.occupancy());
  addSubstitutes(Cu2, image, searcher, at, static_cast<SubstituteSearch>(chosenMode()),
                 lesson_.subjectId, serialOf(dsana->date()));
  // The first substitute found is chosen by default.
  if (Cu2->count() > 1) Cu2->setCurrentIndex(1);
}

void TFalmashtirish::refuse(const QString& text, QWidget* focus) {
  TFxabar::showMessage(this, texts_, text, Severity::Warning);
  // Focus goes to the widget the user must change.
  if (focus != nullptr) focus->setFocus();
}

void TFalmashtirish::confirm() {
  const TLoyiha& image = project_.image();
  const SubstitutionSlot at = slot();
  // The order decides which single message is shown: the day first, then the lesson, the
  // substitute and the subject.
  if (at.day == 7) return refuse(texts_.text(lines::kSubstitutionOnSunday), Ck);
  if (!lesson_.found()) return refuse(texts_.text(lines::kSubstitutionNoLesson), Csoat);
  if (Cu2->currentIndex() <= 0) return refuse(texts_.text(lines::kSubstitutionNoSubstitute), Cu2);
  // Index 0 of both Cu2 and Cf is "-", so an index of 0 or less means nothing was chosen.
  if (Cf->currentIndex() <= 0) return refuse(texts_.text(lines::kSubstitutionNoSubject), Cf);

  // The record starts from the lesson, the date and the absent teacher's id. Its substitute fields
  // are then overwritten from the combos' slots.
  TAlmashtirish r = lessonRecord(image, serialOf(dsana->date()), at, lesson_,
                                 image.teachers[Cu1->currentIndex() + 1].id);
  r.substituteTeacher = image.teachers[Cu2->currentData().toInt()].id;
  // Cf's index is the subject slot, so it indexes image.subjects directly.
  r.substituteSubject = image.subjects[Cf->currentIndex()].id;
  const int room = Cx->currentData().toInt();
  r.substituteRoom = room != 0 ? image.rooms[room].id : 0;

  const SubstitutionCheck check =
      checkSubstitutions(image, project_.ids(), std::span(&r, 1), schoolYear(project_));
  if (!check.ok()) {
    // The focus follows the problem. Problems about the substitute leave it on Cu2.
    QWidget* focus = Cu2;
    if (check.problem == SubstitutionProblem::OutsideAcademicYear) focus = dsana;
    if (check.problem == SubstitutionProblem::TeacherMissing) focus = Cu1;
    if (check.problem == SubstitutionProblem::AlreadyRecorded) focus = Csoat;
    return refuse(problemText(project_, texts_, check.problem, r), focus);
  }
  // record_ holds the record even when the append then fails and the dialog is rejected.
  record_ = r;
  // A full journal refuses with its message; there is nothing left to choose then.
  if (project_.appendSubstitution(r))
    accept();
  else
    reject();
}

}  // namespace jadvalon
