// The automatic fill command.
#include "entry/automatic_fill_command.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

#include "app/ui_texts.h"
#include "entry/automatic_classes_dialog.h"
#include "entry/automatic_fill.h"
#include "entry/choice_dialog.h"
#include "entry/count_dialog.h"
#include "i18n/lines.h"
#include "model/project.h"

namespace jadvalon {
namespace {

// The alphabet of the class letters, or nothing after Cancel.
QString chooseAlphabet(const UiTexts& texts, QWidget* parent) {
  // An empty result is what the caller takes for Cancel and stops on. The trim keeps surrounding
  // spaces out of the letters, and an answer of spaces only also counts as Cancel.
  const auto dialog = makeClassLetterDialog(texts, parent);
  return dialog->exec() == QDialog::Accepted ? dialog->chosenText().trimmed() : QString();
}

// How many rooms or teachers, or 0 after Cancel.
int chooseCount(const UiTexts& texts, int titleLine, int promptLine, int maximum, QWidget* parent) {
  // The maximum is handed to the dialog unchanged. A zero from here makes each caller return 0
  // without making any record.
  CountDialog dialog(texts, titleLine, promptLine, maximum, parent);
  return dialog.exec() == QDialog::Accepted ? dialog.count() : 0;
}

}  // namespace

// The options are the consecutive text lines starting at kClassLetterAlphabetFirst, so option i is
// line kClassLetterAlphabetFirst + i. Index 0 is checked when the dialog opens.
std::unique_ptr<ChoiceDialog> makeClassLetterDialog(const UiTexts& texts, QWidget* parent) {
  QStringList alphabets;
  for (int i = 0; i < lines::kClassLetterAlphabetCount; ++i)
    alphabets << texts.text(lines::kClassLetterAlphabetFirst + i);
  return std::make_unique<ChoiceDialog>(
      texts, "ClassLetterDialog", texts.title(lines::kLetterDialogTitle),
      texts.text(lines::kLetterDialogGroup), alphabets, 0, parent);
}

int runAutomaticFill(Project& project, const UiTexts& texts, ListKind kind, QWidget* parent) {
  // One visit reads the count, the limit and the full-table message of whatever record type the
  // list's table holds.
  const auto [count, limit, fullLine] =
      visitTable(project.image(), listLayout(kind).table, [](auto access) {
        return std::tuple{static_cast<int>(access.count), access.limit, access.fullMessage};
      });
  // Nothing could be added: said before the user types any number.
  if (count >= limit) {
    project.prompter().message(texts.table().line(fullLine), Severity::Warning);
    return 0;
  }
  // `made` counts the records offered and `appended` those the table took. The gap between them is
  // names already present, or records after the first refusal.
  int made = 0;
  int appended = 0;
  switch (kind) {
    case ListKind::Classes: {
      AutomaticClassesDialog grades(texts, parent);
      if (grades.exec() != QDialog::Accepted) return 0;
      const auto counts = grades.counts();
      // All grades at zero would produce no class, so the fill ends before the letter dialog is
      // shown.
      if (std::all_of(counts.begin(), counts.end(), [](int n) { return n == 0; })) return 0;
      const QString alphabet = chooseAlphabet(texts, parent);
      if (alphabet.isEmpty()) return 0;
      const std::vector<TSinf> classes = automaticClasses(project, counts, alphabet);
      made = static_cast<int>(classes.size());
      appended = appendNewNames(project, classes);
      break;
    }
    case ListKind::Subjects: {
      const std::vector<TFan> subjects = catalogueSubjects(project, texts);
      made = static_cast<int>(subjects.size());
      appended = appendNewNames(project, subjects);
      break;
    }
    case ListKind::Rooms: {
      const int rooms =
          chooseCount(texts, lines::kAutoRoomsTitle, lines::kAutoRoomsPrompt, kMaxRooms, parent);
      if (rooms == 0) return 0;
      // One record per number is made, so the number requested is also the number offered.
      made = rooms;
      appended = appendNewNames(project, numberedRooms(project, texts, rooms));
      break;
    }
    case ListKind::Teachers: {
      const int teachers = chooseCount(texts, lines::kAutoTeachersTitle, lines::kAutoTeachersPrompt,
                                       kMaxAddedTeachers, parent);
      if (teachers == 0) return 0;
      made = teachers;
      appended = appendNewNames(project, numberedTeachers(project, texts, teachers));
      break;
    }
  }
  // Every name was there already: say so, or the command would seem to do nothing.
  if (made > 0 && appended == 0)
    project.prompter().message(texts.table().line(lines::kAutomaticFillNothingNew),
                               Severity::Information);
  return appended;
}

}  // namespace jadvalon
