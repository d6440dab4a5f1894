// The caption of a lesson.
#include "entry/lesson_caption.h"

#include "model/placement_kinds.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {

// Builds "(class, subject1[, subject2])" from short names. A part whose id has no slot is left out
// (class) or empty (subject), so an unknown class gives "(Math)".
QString lessonCaption(const Project& project, const TDars& lesson) {
  const TLoyiha& image = project.image();
  const IdMaps& ids = project.ids();
  auto subject = [&](int id) {
    const int slot = ids.subjectSlot(id);
    return slot == 0 ? QString() : QString::fromStdString(loadText(image.subjects[slot].shortName));
  };
  const int classSlot = ids.classSlot(lesson.classId);
  QString caption = QStringLiteral("(");
  if (classSlot != 0)
    caption +=
        QString::fromStdString(loadText(image.classes[classSlot].shortName)) + QStringLiteral(", ");
  caption += subject(lesson.subject1);
  // The second subject is added only for a split lesson whose two subjects differ, so an equal
  // subject is not repeated.
  if (isSplit(lesson) && lesson.subject2 != lesson.subject1)
    caption += QStringLiteral(", ") + subject(lesson.subject2);
  return caption + QLatin1Char(')');
}

}  // namespace jadvalon
