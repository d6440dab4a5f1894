// Pieces the substitution dialogs and the journal tab share: names from the image as Qt text,
// the teacher list of a combo, the date edit, the note on the academic year, and the
// substitutes offered for a lesson.
#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QString>
#include <string>

#include "model/image.h"
#include "model/substitute_search.h"
#include "model/text_codec.h"

namespace jadvalon {

inline QString qtext(const std::string& text) { return QString::fromStdString(text); }
template <class Record>
QString nameOf(const Record& record) {
  return qtext(loadText(record.name));
}

// Every teacher's full name, in table order.
void fillTeacherNames(QComboBox* box, const TLoyiha& image);
// A date edit with a calendar, showing dates in the desktop's short form.
QDateEdit* dateEditNamed(QWidget* parent, const char* name, const QDate& date);
// The note beside the date, hidden until there is something to say.
QLabel* makeYearNoteLabel(QWidget* parent);
void showYearNote(QLabel* label, const QString& note);
// Adds the substitutes the mode finds for the lesson, less those the journal already has absent
// that day or standing in then; each item carries its teacher slot.
void addSubstitutes(QComboBox* box, const TLoyiha& image, const SubstituteSearcher& searcher,
                    const SubstitutionSlot& slot, SubstituteSearch mode, int subjectId, int serial);

}  // namespace jadvalon
