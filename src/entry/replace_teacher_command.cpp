// The replace-teacher command.
#include "entry/replace_teacher_command.h"

#include <QDate>

#include "app/ui_texts.h"
#include "entry/replace_teacher_dialog.h"
#include "entry/teacher_replacement.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/serial_dates.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Returns an empty string when the id maps to no teacher; the slot lookup then gives 0 or less.
QString teacherName(const Project& project, int id) {
  const int slot = project.ids().teacherSlot(id);
  return slot > 0 ? QString::fromStdString(loadText(project.image().teachers[slot].name))
                  : QString();
}

QString classShortName(const Project& project, int id) {
  const int slot = project.ids().classSlot(id);
  return slot > 0 ? QString::fromStdString(loadText(project.image().classes[slot].shortName))
                  : QString();
}

// Says why the lessons cannot pass.
QString clashText(const Project& project, const UiTexts& texts, int toId,
                  const ReplacementClash& clash) {
  const QString to = teacherName(project, toId);
  // Two kinds of clash: the new teacher already teaches another group of the class, or they are
  // busy at a placed period, named by day, period and class.
  if (clash.otherGroup)
    return texts.text(lines::kReplaceTeacherOtherGroup)
        .arg(to, classShortName(project, clash.classId));
  // A day outside 1..kDays cannot index dayNames, so it is shown as its number instead.
  const QString day = clash.day >= 1 && clash.day <= kDays
                          ? QString::fromStdString(
                                loadText(project.image().header.dayNames[clash.day - 1].fullName))
                          : QString::number(clash.day);
  return texts.text(lines::kReplaceTeacherClash)
      .arg(to, day, QString::number(clash.period), classShortName(project, clash.classId));
}

// Days since 30 December 1899 of the desktop's date: stand-ins from this day on pass over.
int today() {
  const QDate date = QDate::currentDate();
  return serialDay(CivilDate{date.year(), date.month(), date.day()});
}

// Turns a day serial back into a date and formats it as, for example, 05.09.2024.
QString dateText(int serial) {
  const CivilDate date = civilDate(serial);
  return QDate(date.year, date.month, date.day).toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

// Checks run from cheapest to dearest, and each failure shows a message and returns false with
// nothing changed. In order: slot range, lessons to move, another teacher to choose, the dialog,
// placed-period clashes, substitution clashes, and the user's confirmation. Only replaceTeacher()
// changes the project.
bool runReplaceTeacher(Project& project, const UiTexts& texts, int slot, QWidget* parent) {
  const TLoyiha& image = project.image();
  if (slot < 1 || slot > image.teacherCount) return false;
  const int fromId = image.teachers[slot].id;
  const QString from = teacherName(project, fromId);
  Prompter& prompter = project.prompter();
  const TeacherLessons lessons = lessonsOfTeacher(project, fromId);
  if (lessons.lessonIds.empty()) {
    prompter.message(texts.text(lines::kReplaceTeacherNoLessons).arg(from).toStdString(),
                     Severity::Information);
    return false;
  }
  // With a single teacher the dialog's list would be empty, so the command stops before opening
  // it.
  if (image.teacherCount < 2) {
    prompter.message(texts.table().line(lines::kReplaceTeacherNoOther), Severity::Information);
    return false;
  }
  ReplaceTeacherDialog dialog(project, texts, fromId, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  const int toId = dialog.chosenId();
  // Looks for a placed period where the new teacher is already busy. The first one found is named
  // and the move is refused.
  if (const auto clash = replacementClash(project, fromId, toId)) {
    prompter.message(clashText(project, texts, toId, *clash).toStdString(), Severity::Warning);
    return false;
  }
  // Only substitutions from today on are checked and moved; earlier ones stay as they are.
  const int fromDay = today();
  if (const auto record = standInClash(project, fromId, toId, fromDay)) {
    // standInClash() gives an index into the substitution table, and that record supplies the date
    // and period shown in the warning.
    const TAlmashtirish& standIn = image.substitutions[*record];
    prompter.message(texts.text(lines::kReplaceTeacherStandInClash)
                         .arg(teacherName(project, toId), dateText(serialDayOf(standIn.date)),
                              QString::number(standIn.period))
                         .toStdString(),
                     Severity::Warning);
    return false;
  }
  // The question gives the number of lessons and of placed periods that would pass to the new
  // teacher.
  QString question = texts.text(lines::kReplaceTeacherQuestion)
                         .arg(from)
                         .arg(lessons.lessonIds.size())
                         .arg(lessons.placedPeriods)
                         .arg(teacherName(project, toId));
  // A second line is added only when there are substitutions from today on to move as well.
  if (const std::size_t standIns = standInsFrom(project, fromId, fromDay).size(); standIns > 0)
    question +=
        '\n' +
        texts.text(lines::kReplaceTeacherStandIns).arg(standIns).arg(teacherName(project, toId));
  if (!prompter.confirm(question.toStdString())) return false;
  // Runs with the same `fromDay` used in the checks above, so what is checked is what gets moved.
  replaceTeacher(project, fromId, toId, fromDay);
  return true;
}

}  // namespace jadvalon
