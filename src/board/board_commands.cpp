// The board's commands.
#include "board/board_commands.h"

#include <algorithm>
#include <functional>

#include "board/board_controller.h"
#include "i18n/lines.h"
#include "model/project.h"

namespace jadvalon {

BoardCommands::BoardCommands(Project& project, BoardState& state, BoardController& controller,
                             QObject* parent)
    : QObject(parent), project_(project), state_(state), controller_(controller) {}

void BoardCommands::lockAll(bool lock) {
  // Placement numbers run from 1 to placementCount, so the list holds them all: with three
  // placements it is {1, 2, 3}.
  std::vector<int> all(project_.image().placementCount);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i) + 1;
  // setLocked reports whether any placement changed, and the snapshot is taken only then, so
  // locking what is already locked adds no undo step.
  if (project_.setLocked(all, lock)) project_.takeSnapshot();
}

std::vector<int> BoardCommands::entityPlacements() const {
  const TLoyiha& image = project_.image();
  const int entity = state_.selected();
  std::vector<int> found;
  // Rooms are not looked up in the occupancy index: their placements are found by scanning every
  // placement for the room's id in either room field.
  if (state_.kind == ResourceKind::Room) {
    if (entity < 1 || entity > image.roomCount) return found;
    const int id = image.rooms[entity].id;
    for (int n = 1; n <= image.placementCount; ++n)
      if (image.placements[n].room1 == id || image.placements[n].room2 == id) found.push_back(n);
    return found;
  }
  const OccupancyIndex& index = project_.occupancy();
  // The scan runs up to the period count the index reports for 7, or to kPeriods when that count
  // is 0.
  const int highest = index.periodsPerDay(7) > 0 ? index.periodsPerDay(7) : kPeriods;
  for (int day = 1; day <= kDays; ++day)
    for (int period = 1; period <= highest; ++period)
      for (int half = 1; half <= 2; ++half)
        for (const int n : index.occupants(state_.kind, entity, day, period, half))
          found.push_back(n);
  // One placement can be returned for more than one day, period or half, so sorting and unique
  // leave each number once.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

void BoardCommands::lockEntity(bool lock) {
  // In the room view no lock changes and no snapshot is taken.
  if (state_.kind == ResourceKind::Room) return;
  if (project_.setLocked(entityPlacements(), lock)) project_.takeSnapshot();
}

void BoardCommands::clearEntity() {
  if (!project_.prompter().confirm(project_.texts().line(lines::kClearTimetableQuestion))) return;
  // The hand is emptied before anything is deleted, since it may hold a placement number that the
  // deletion removes or renumbers.
  controller_.emptyHand();
  const TLoyiha& image = project_.image();
  const int entity = state_.selected();
  const IdMaps& ids = project_.ids();
  std::vector<int> doomed;
  for (int n = 1; n <= image.placementCount; ++n) {
    const TJoy& p = image.placements[n];
    // Locked placements are never cleared.
    if (p.locked != 0) continue;
    const int l = ids.lessonSlot(p.lessonId);
    // A lesson id with no valid slot leaves lesson null; such a placement then belongs to no class
    // or teacher, though it can still match a room.
    const TDars* lesson = l >= 1 && l <= image.lessonCount ? &image.lessons[l] : nullptr;
    bool belongs = false;
    switch (state_.kind) {
      case ResourceKind::Class:
        belongs = lesson != nullptr && entity >= 1 && entity <= image.classCount &&
                  lesson->classId == image.classes[entity].id;
        break;
      case ResourceKind::Teacher:
        belongs = lesson != nullptr && entity >= 1 && entity <= image.teacherCount &&
                  (lesson->teacher1 == image.teachers[entity].id ||
                   lesson->teacher2 == image.teachers[entity].id);
        break;
      case ResourceKind::Room:
        belongs = entity >= 1 && entity <= image.roomCount &&
                  (p.room1 == image.rooms[entity].id || p.room2 == image.rooms[entity].id);
        break;
    }
    if (belongs) doomed.push_back(n);
  }
  // Highest first: each deletion moves the last placement into the freed number.
  std::sort(doomed.begin(), doomed.end(), std::greater<>());
  // Nothing to clear means no hover reset, no deletion and no snapshot.
  if (doomed.empty()) return;
  // The hover holds a placement number that the deletion could make stale.
  controller_.forgetHover();
  project_.deletePlacements(doomed);
  // Only a change is a step of the history: an undo that changes nothing would look broken.
  project_.takeSnapshot();
}

void BoardCommands::clearAll() {
  // An empty timetable returns before the question is asked.
  if (project_.image().placementCount == 0) return;
  if (!project_.prompter().confirm(project_.texts().line(lines::kClearTimetableQuestion))) return;
  controller_.emptyHand();
  controller_.forgetHover();
  const int before = project_.image().placementCount;
  project_.clearUnlockedPlacements();
  // The snapshot needs the count to have dropped: when every placement is locked, nothing changes
  // and no undo step is made.
  if (project_.image().placementCount != before) project_.takeSnapshot();
}

void BoardCommands::lockPlacement(int placement, bool lock) {
  // One undo step of its own, so that undo never takes away more than the user just did.
  if (project_.setLocked({placement}, lock)) project_.takeSnapshot();
}

void BoardCommands::removePlacement(int placement) {
  // Numbers outside 1..placementCount are ignored, with no snapshot.
  if (placement < 1 || placement > project_.image().placementCount) return;
  controller_.forgetHover();
  project_.deletePlacement(placement);
  project_.takeSnapshot();
}

void BoardCommands::recolourTeachers() {
  if (!project_.prompter().confirm(project_.texts().line(lines::kRecolourTeachersQuestion))) return;
  const int count = project_.image().teacherCount;
  std::vector<int> ids;
  ids.reserve(static_cast<std::size_t>(count));
  for (int t = 1; t <= count; ++t) ids.push_back(project_.image().teachers[t].id);
  Random& random = project_.random();
  // Seeded once: teachers coloured within the same tick of the clock must not all look alike.
  random.reseedFromClock();
  // Moves a channel a quarter of the way toward 255, rounded: 50 becomes 50 + (205 * 25 + 50) /
  // 100 = 101, and 255 stays 255.
  auto lighten = [](int x) { return x + ((255 - x) * 25 + 50) / 100; };
  // Every teacher's colour is written through one scoped edit that names all teacher ids as
  // changed.
  Project::ScopedEdit edit = project_.scopedEdit(change::RecordsChanged{Table::Teachers, ids});
  for (int t = 1; t <= count; ++t) {
    int r = 0;
    int g = 0;
    int b = 0;
    // A random number of rounds, from 1 up, is drawn and only the last round's values are kept;
    // the channels start at 50 and step by 5, 4 and 2 for red, green and blue.
    for (int n = 1 + random.below(100); n > 0; --n) {
      r = 50 + 5 * random.below(39);
      g = 50 + 4 * random.below(50);
      b = 50 + 2 * random.below(100);
    }
    // The colour is packed with red in the low byte, green in the next and blue in the third.
    edit.image().teachers[t].colour = static_cast<std::uint32_t>(lighten(r)) |
                                      static_cast<std::uint32_t>(lighten(g)) << 8 |
                                      static_cast<std::uint32_t>(lighten(b)) << 16;
  }
}

bool BoardCommands::undo() {
  // While a lesson is in hand, undo and redo return false and change nothing.
  if (!state_.hand.empty()) return false;
  // The hover's placement number may not exist once the history step is applied.
  controller_.forgetHover();
  return project_.undo();
}

bool BoardCommands::redo() {
  if (!state_.hand.empty()) return false;
  controller_.forgetHover();
  return project_.redo();
}

}  // namespace jadvalon
