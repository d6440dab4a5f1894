// The commands of the lesson panel.
#include "entry/lesson_commands.h"

#include <algorithm>

#include "app/ui_texts.h"
#include "entry/availability_editing.h"
#include "entry/bulk_lesson_dialog.h"
#include "entry/deletion_cost.h"
#include "model/lesson_hours.h"
#include "entry/lesson_panel.h"
#include "entry/new_record.h"
#include "entry/tf_dars.h"
#include "i18n/lines.h"
#include "model/project.h"

namespace jadvalon {

bool LessonCommands::tableFull() const {
  if (project_.count(Table::Lessons) < kMaxLessons) return false;
  project_.prompter().message(texts_.table().line(lines::kLessonsTableFull), Severity::Warning);
  return true;
}

int LessonCommands::currentLesson() const {
  return panel_.grid()->lessonSlot(panel_.grid()->currentRow());
}

void LessonCommands::add() {
  // A full table is said before the editor opens: nothing chosen is then thrown away.
  if (tableFull()) return;
  TDars lesson = newRecord<TDars>(project_);
  // The new lesson starts with the entity the panel shows.
  const auto id = static_cast<std::uint16_t>(panel_.entityId());
  switch (panel_.kind()) {
    case LessonFilterKind::Class:
      lesson.classId = id;
      break;
    case LessonFilterKind::Teacher:
      lesson.teacher1 = lesson.teacher2 = id;
      break;
    case LessonFilterKind::Subject:
      lesson.subject1 = lesson.subject2 = id;
      break;
    case LessonFilterKind::Room:
      if (id != 0) {
        lesson.rooms1[0] = lesson.rooms2[0] = id;
        lesson.roomCount1 = lesson.roomCount2 = 1;
      }
      break;
  }
  TFdars dialog(project_, texts_, icons_, lesson, parent_);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!project_.append(dialog.record())) return;
  // The new lesson is the last of the table: its row, when the panel shows it.
  const std::vector<int>& shown = panel_.grid()->lessonSlots();
  const auto it = std::find(shown.begin(), shown.end(), project_.count(Table::Lessons));
  if (it != shown.end()) panel_.grid()->selectRow(static_cast<int>(it - shown.begin()) + 1);
}

void LessonCommands::addToClasses() {
  if (tableFull()) return;
  BulkLessonDialog dialog(project_, texts_, icons_, newRecord<TDars>(project_), parent_);
  if (dialog.exec() != QDialog::Accepted) return;
  for (const TDars& lesson : dialog.lessons()) {
    // A full table says so once; the lessons made so far stay.
    if (project_.count(Table::Lessons) >= kMaxLessons) {
      tableFull();
      break;
    }
    // A declined question skips that class only.
    project_.append(lesson);
  }
}

void LessonCommands::edit() {
  const int slot = currentLesson();
  if (slot == 0) return;
  TFdars dialog(project_, texts_, icons_, project_.image().lessons[slot], parent_);
  if (dialog.exec() == QDialog::Accepted) project_.replace(slot, dialog.record());
}

void LessonCommands::deleteSelected() {
  LessonListGrid& grid = *panel_.grid();
  if (grid.dataRowCount() == 0) {
    project_.prompter().message(texts_.table().line(lines::kNothingToDelete),
                                Severity::Information);
    return;
  }
  // Ids first: the slots behind move with every lesson deleted.
  std::vector<int> ids;
  for (int row = grid.selectionTop(); row <= grid.selectionBottom(); ++row)
    if (const int slot = grid.lessonSlot(row); slot != 0)
      ids.push_back(project_.idAt(Table::Lessons, slot));
  if (ids.empty()) return;
  const QString question =
      deletionQuestion(texts_, deletionCost(project_.image(), project_.ids(), Table::Lessons, ids));
  if (!project_.prompter().confirm(question.toStdString())) return;
  const int top = grid.selectionTop();
  project_.removeAll(Table::Lessons, ids);
  grid.selectRow(std::min(top, grid.dataRowCount()));
}

void LessonCommands::editAvailability() {
  if (const int slot = currentLesson(); slot != 0)
    editLessonAvailability(project_, texts_, icons_, slot, parent_);
}

void LessonCommands::togglePair(int row) {
  const int slot = panel_.grid()->lessonSlot(row);
  if (slot == 0) return;
  TDars lesson = project_.image().lessons[slot];
  if (!pairAllowed(lesson.weeklyLoad)) return;
  lesson.pairFlag = lesson.pairFlag != 0 ? 0 : 1;
  project_.replace(slot, lesson);
}

}  // namespace jadvalon
