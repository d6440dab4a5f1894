// From a placement of the board to the substitution dialog.
#include "substitution/substitution_launch.h"

#include "app/tf_xabar.h"
#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "model/placement_kinds.h"
#include "model/project.h"
#include "substitution/substitution_messages.h"
#include "substitution/tf_almashtirish.h"

namespace jadvalon {

void substituteForPlacement(Project& project, const UiTexts& texts, int placement, int teacherSlot,
                            QWidget* parent) {
  const TLoyiha& image = project.image();
  // Placements are numbered from 1 to placementCount. Any other number returns without opening
  // anything or saying anything.
  if (placement < 1 || placement > image.placementCount) return;
  const TJoy& p = image.placements[placement];
  const IdMaps& ids = project.ids();
  const int lessonSlot = ids.lessonSlot(p.lessonId);
  const TDars* lesson = lessonSlot != 0 ? &image.lessons[lessonSlot] : nullptr;
  // A teacher slot of 0 from the caller means the lesson's first teacher. A slot of 0 from the
  // lookups means the teacher or class is no longer in the project.
  if (lesson != nullptr && teacherSlot == 0) teacherSlot = ids.teacherSlot(lesson->teacher1);
  if (lesson == nullptr || teacherSlot == 0 || ids.classSlot(lesson->classId) == 0) {
    TFxabar::showMessage(parent, texts, texts.text(lines::kSubstitutionTeacherMissing),
                         Severity::Warning);
    return;
  }
  // The full journal is reported before the dialog opens, so nothing is chosen for a record that
  // could not be kept.
  if (journalIsFull(project)) return;
  TFalmashtirish dialog(project, texts, parent);
  // A second-half placement opens on week 2, and any other kind opens on week 1.
  dialog.prepareFor(teacherSlot, p.day, p.period, p.kind == kKindHalf2 ? 2 : 1);
  dialog.exec();
}

}  // namespace jadvalon
