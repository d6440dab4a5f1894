// Words for the substitution checks.
#include "substitution/substitution_messages.h"

#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/record_names.h"
#include "model/substitution_texts.h"
#include "substitution/substitution_widgets.h"

namespace jadvalon {

namespace {

QString outsideText(const Project& project, const UiTexts& texts, const AcademicYear& year) {
  // Fills %1 with the academic year as the school tab spells it, and %2 and %3 with the year's
  // first and last day written as dates.
  return texts.text(lines::kSubstitutionOutsideYear)
      .replace(QStringLiteral("%1"), qtext(project.schoolDetail(SchoolDetail::AcademicYear)))
      .replace(QStringLiteral("%2"), qtext(dateText(year.firstDay)))
      .replace(QStringLiteral("%3"), qtext(dateText(year.lastDay)));
}

}  // namespace

std::optional<AcademicYear> schoolYear(const Project& project) {
  return parseAcademicYear(project.schoolDetail(SchoolDetail::AcademicYear));
}

QString problemText(const Project& project, const UiTexts& texts, SubstitutionProblem problem,
                    const TAlmashtirish& record) {
  const RecordNames names(project.image(), project.ids(), "?");
  const QString substitute = qtext(names.teacherName(record.substituteTeacher));
  switch (problem) {
    case SubstitutionProblem::None:
      return {};
    case SubstitutionProblem::Sunday:
      return texts.text(lines::kSubstitutionOnSunday);
    // When the year cannot be read there is no span to quote, so the message is left empty.
    case SubstitutionProblem::OutsideAcademicYear: {
      const std::optional<AcademicYear> year = schoolYear(project);
      return year ? outsideText(project, texts, *year) : QString();
    }
    // A missing absent teacher and a missing substitute share one message.
    case SubstitutionProblem::TeacherMissing:
    case SubstitutionProblem::SubstituteMissing:
      return texts.text(lines::kSubstitutionTeacherMissing);
    case SubstitutionProblem::SubstituteAbsent:
      return texts.text(lines::kSubstituteAbsentThatDay).replace(QStringLiteral("%1"), substitute);
    case SubstitutionProblem::SubstituteBusy:
      return texts.text(lines::kSubstituteAlreadyBusy).replace(QStringLiteral("%1"), substitute);
    case SubstitutionProblem::AlreadyRecorded:
      return texts.text(lines::kSubstitutionAlreadyRecorded);
  }
  // Reached only for a value outside the listed problems.
  return {};
}

bool journalIsFull(const Project& project) {
  // The limit is on the image's record count. At kMaxSubstitutions or more, the warning goes
  // through the project's own prompter and texts, not through a caller's UiTexts.
  if (project.image().substitutionCount < kMaxSubstitutions) return false;
  project.prompter().message(project.texts().line(lines::kSubstitutionsTableFull),
                             Severity::Warning);
  return true;
}

QString yearNote(const Project& project, const UiTexts& texts, int serial) {
  const std::optional<AcademicYear> year = schoolYear(project);
  // An unreadable year gives a note that quotes the text as written, so the user sees why dates go
  // unchecked.
  if (!year)
    return texts.text(lines::kAcademicYearUnreadable)
        .replace(QStringLiteral("%1"), qtext(project.schoolDetail(SchoolDetail::AcademicYear)));
  // Empty when the serial day lies inside the year; otherwise the same outside-year sentence that
  // problemText gives.
  return year->contains(serial) ? QString() : outsideText(project, texts, *year);
}

}  // namespace jadvalon
