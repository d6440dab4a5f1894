// The placement list and the substitution list of the project, with the occupancy index kept in
// step placement by placement.
#include <algorithm>
#include <cstring>
#include <vector>

#include "i18n/lines.h"
#include "model/project.h"

namespace jadvalon {

// Appends the placement at number placementCount + 1, starting from the blank record 0 so that
// fields not set here keep their blank values, and always unlocked. When the table already holds
// kMaxPlacements it warns and returns false, changing nothing. The event names the new number and
// a count of one.
bool Project::appendPlacement(int day, int period, int kind, int lessonId, int room1, int room2) {
  if (image_->placementCount >= kMaxPlacements) {
    prompter_.message(texts_.line(lines::kPlacementTableFull), Severity::Warning);
    return false;
  }
  TLoyiha& img = *image_;
  const int number = ++img.placementCount;
  TJoy& p = img.placements[number];
  p = img.placements[0];
  p.day = static_cast<std::uint8_t>(day);
  p.period = static_cast<std::uint8_t>(period);
  p.kind = static_cast<std::uint8_t>(kind);
  p.lessonId = static_cast<std::uint16_t>(lessonId);
  p.room1 = static_cast<std::uint8_t>(room1);
  p.room2 = static_cast<std::uint8_t>(room2);
  p.locked = 0;
  // While the index is stale it is not touched here, because occupancy() rebuilds it from the
  // whole list before the next read.
  if (!occupancyStale_) occupancy_.add(img, ids_, number);
  finish(change::PlacementsAdded{number, 1});
  return true;
}

// Keeps the list dense by moving the last placement into the freed number, then blanking the old
// last slot. For example, with 5 placements, removing 2 copies 5 into 2, blanks 5, leaves a count
// of 4 and returns {2, 5}. Removing the last one returns {n, 0}. There is no range check and no
// event: callers check the number and send one event for all their removals.
change::PlacementRemoval Project::removePlacement(int number) {
  TLoyiha& img = *image_;
  const int last = img.placementCount;
  const int movedFrom = number != last ? last : 0;
  if (movedFrom != 0) img.placements[number] = img.placements[last];
  img.placements[last] = img.placements[0];
  --img.placementCount;
  if (!occupancyStale_) {
    // The index must drop number before the renumber, because renumber requires its target number
    // to hold nothing.
    occupancy_.remove(number);
    if (movedFrom != 0) occupancy_.renumber(movedFrom, number);
  }
  return {number, movedFrom};
}

void Project::deletePlacement(int number) {
  if (number < 1 || number > image_->placementCount) return;
  finish(change::PlacementsRemoved{{removePlacement(number)}});
}

void Project::changePlacement(int number, const TJoy& placement) {
  changePlacements({{number, placement}});
}

// Out-of-range numbers and values byte-for-byte equal to the current one are skipped. Each real
// change records the placement's previous value in the event before overwriting it, and one event
// is sent only if something changed.
void Project::changePlacements(const std::vector<std::pair<int, TJoy>>& changes) {
  change::PlacementsChanged changed;
  for (const auto& [number, placement] : changes) {
    if (number < 1 || number > image_->placementCount) continue;
    TJoy& current = image_->placements[number];
    if (std::memcmp(&current, &placement, sizeof(TJoy)) == 0) continue;
    changed.changes.push_back({number, current});
    current = placement;
    if (!occupancyStale_) occupancy_.move(*image_, ids_, number);
  }
  if (!changed.changes.empty()) finish(changed);
}

// Returns whether any placement's flag actually differed; those placements go through
// changePlacements as one change event.
bool Project::setLocked(const std::vector<int>& numbers, bool locked) {
  const std::uint8_t flag = locked ? 1 : 0;
  std::vector<std::pair<int, TJoy>> changes;
  for (const int n : numbers) {
    if (n < 1 || n > image_->placementCount || image_->placements[n].locked == flag) continue;
    TJoy placement = image_->placements[n];
    placement.locked = flag;
    changes.emplace_back(n, placement);
  }
  changePlacements(changes);
  return !changes.empty();
}

// Numbers are applied in the given order, each against the list as the earlier removals left it; a
// number beyond the shrinking count is skipped.
void Project::deletePlacements(const std::vector<int>& numbers) {
  change::PlacementsRemoved removed;
  for (const int n : numbers)
    if (n >= 1 && n <= image_->placementCount) removed.removals.push_back(removePlacement(n));
  if (!removed.removals.empty()) finish(removed);
}

void Project::clearUnlockedPlacements() {
  change::PlacementsRemoved removed;
  // From the end, so that the placement moved into a freed number has been looked at already.
  for (int n = image_->placementCount; n >= 1; --n)
    if (image_->placements[n].locked == 0) removed.removals.push_back(removePlacement(n));
  if (!removed.removals.empty()) finish(removed);
}

// Copies the given list into numbers 1..size and blanks every number the previous list used beyond
// it. The index is marked stale instead of being updated placement by placement. There is no size
// check here: both callers check against kMaxPlacements first. modifies decides whether the
// project counts as edited.
void Project::putPlacements(std::span<const TJoy> placements, bool modifies) {
  TLoyiha& img = *image_;
  const int previous = img.placementCount;
  img.placementCount = static_cast<std::uint16_t>(placements.size());
  for (int n = 1; n <= img.placementCount; ++n) img.placements[n] = placements[n - 1];
  for (int n = img.placementCount + 1; n <= previous; ++n) img.placements[n] = img.placements[0];
  invalidateOccupancy();
  finish(change::PlacementsReplaced{previous}, modifies);
}

bool Project::replacePlacements(std::span<const TJoy> placements) {
  if (placements.size() > static_cast<std::size_t>(kMaxPlacements)) return false;
  // Restoring a state of the board is not an edit of the project.
  putPlacements(placements, /*modifies=*/false);
  return true;
}

// Keeps the locked placements in their current order, then appends the given ones. Fails without
// change when the two together would exceed the table.
bool Project::replaceUnlockedPlacements(std::span<const TJoy> unlocked) {
  std::vector<TJoy> list;
  for (int n = 1; n <= image_->placementCount; ++n)
    if (image_->placements[n].locked != 0) list.push_back(image_->placements[n]);
  if (list.size() + unlocked.size() > static_cast<std::size_t>(kMaxPlacements)) return false;
  list.insert(list.end(), unlocked.begin(), unlocked.end());
  putPlacements(list, /*modifies=*/true);
  return true;
}

// --- Substitutions ---

bool Project::appendSubstitution(const TAlmashtirish& substitution) {
  return appendSubstitutions(std::span(&substitution, 1));
}

// All or nothing: if the batch does not fit in the space left, it warns and stores none of it. An
// empty batch succeeds with no event. The event carries the first new number and the count.
bool Project::appendSubstitutions(std::span<const TAlmashtirish> substitutions) {
  if (substitutions.empty()) return true;
  TLoyiha& img = *image_;
  // Comparing against the space left keeps the check free of adding the size to the count.
  if (substitutions.size() > static_cast<std::size_t>(kMaxSubstitutions - img.substitutionCount)) {
    prompter_.message(texts_.line(lines::kSubstitutionsTableFull), Severity::Warning);
    return false;
  }
  const int first = img.substitutionCount + 1;
  for (const TAlmashtirish& substitution : substitutions)
    img.substitutions[++img.substitutionCount] = substitution;
  finish(change::SubstitutionAdded{first, static_cast<int>(substitutions.size())});
  return true;
}

// Shifts the later substitutions down by one so their order is kept, then blanks the old last
// entry. There is no range check and no event: deleteSubstitution does both.
void Project::removeSubstitution(int number) {
  TLoyiha& img = *image_;
  for (int i = number; i < img.substitutionCount; ++i)
    img.substitutions[i] = img.substitutions[i + 1];
  img.substitutions[img.substitutionCount] = img.substitutions[0];
  --img.substitutionCount;
}

void Project::deleteSubstitution(int number) {
  if (number < 1 || number > image_->substitutionCount) return;
  removeSubstitution(number);
  finish(change::SubstitutionRemoved{number});
}

}  // namespace jadvalon
