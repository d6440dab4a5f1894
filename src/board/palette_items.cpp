// Filling the lesson palette.
#include "board/palette_items.h"

#include "model/placement_kinds.h"

namespace jadvalon {

// The result depends on the kind. For a class or a teacher, it holds every lesson whose class or
// either teacher matches the entity's id. In the room view, it holds one item per empty room group
// of each placement in the slot; group 2 counts only for split lessons, and the item carries the
// placement number and its kind. An entity out of range, or an invalid slot, gives an empty
// result.
PaletteContents paletteItems(const TLoyiha& image, const IdMaps& ids, ResourceKind kind, int entity,
                             const Slot& slot) {
  PaletteContents contents;
  auto add = [&](const PaletteItem& item) {
    // Once kPaletteLimit items are held, further items are dropped and cut is set. The 501st match
    // is the first one lost.
    if (static_cast<int>(contents.items.size()) >= kPaletteLimit) {
      contents.cut = true;
      return;
    }
    contents.items.push_back(item);
  };
  const int lessons = std::min<int>(image.lessonCount, kMaxLessons);
  if (kind == ResourceKind::Class) {
    if (entity < 1 || entity > image.classCount) return contents;
    const int id = image.classes[entity].id;
    for (int l = 1; l <= lessons; ++l)
      if (image.lessons[l].classId == id) add({l, 0, 1, 3});
  } else if (kind == ResourceKind::Teacher) {
    if (entity < 1 || entity > image.teacherCount) return contents;
    const int id = image.teachers[entity].id;
    for (int l = 1; l <= lessons; ++l)
      if (image.lessons[l].teacher1 == id || image.lessons[l].teacher2 == id) add({l, 0, 1, 3});
  } else {
    if (!slot.valid()) return contents;
    const int count = std::min<int>(image.placementCount, kMaxPlacements);
    for (int n = 1; n <= count; ++n) {
      const TJoy& p = image.placements[n];
      if (p.day != slot.day || p.period != slot.period) continue;
      // Turns the placement's lesson id into a table slot. Placements whose lesson cannot be found
      // are skipped.
      const int l = ids.lessonSlot(p.lessonId);
      if (l < 1 || l > image.lessonCount) continue;
      if (p.room1 == 0) add({l, n, 1, p.kind});
      if (p.room2 == 0 && isSplit(image.lessons[l])) add({l, n, 2, p.kind});
    }
  }
  return contents;
}

}  // namespace jadvalon
