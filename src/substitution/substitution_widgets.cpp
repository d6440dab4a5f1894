// The shared pieces of the substitution windows.
#include "substitution/substitution_widgets.h"

#include "model/substitution_journal.h"
#include "substitution/qt_dates.h"

namespace jadvalon {

void fillTeacherNames(QComboBox* box, const TLoyiha& image) {
  // Teachers are 1-based in the image, so item i holds slot i+1. Nothing is cleared first; callers
  // empty the box themselves.
  for (int t = 1; t <= image.teacherCount; ++t) box->addItem(nameOf(image.teachers[t]));
}

QDateEdit* dateEditNamed(QWidget* parent, const char* name, const QDate& date) {
  auto* edit = new QDateEdit(date, parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setCalendarPopup(true);
  // Always day.month.year, through the shared format of qt_dates.h.
  edit->setDisplayFormat(dateFormat());
  return edit;
}

QLabel* makeYearNoteLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("yearNote"));
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color: #a03000;"));
  // Hidden from the start; showYearNote shows it only for a non-empty note.
  label->hide();
  return label;
}

void showYearNote(QLabel* label, const QString& note) {
  label->setText(note);
  label->setVisible(!note.isEmpty());
}

void addSubstitutes(QComboBox* box, const TLoyiha& image, const SubstituteSearcher& searcher,
                    const SubstitutionSlot& slot, SubstituteSearch mode, int subjectId,
                    int serial) {
  const std::vector<int> found = searcher.candidates(slot, mode, subjectId);
  // The searcher's candidates are narrowed by the journal for this date, period and week. Each
  // item's data is the teacher slot, which confirm reads back with currentData.
  for (const int t : freeInJournal(image, found, serial, slot.period, slot.week))
    box->addItem(nameOf(image.teachers[t]), t);
}

}  // namespace jadvalon
