// Giving and taking rooms in the room view.
#include "board/room_assignment.h"

#include <map>

#include "model/placement_kinds.h"

namespace jadvalon {
namespace {

// The changed entries, each placement once, in number order.
class Edits {
 public:
  // Holds a reference to the image, so it must not outlive it.
  explicit Edits(const TLoyiha& image) : image_(image) {}
  // The first access copies the placement from the image and later accesses return that same copy.
  // Several edits to one placement therefore add up in one entry.
  TJoy& at(int n) {
    auto it = edits_.find(n);
    if (it == edits_.end()) it = edits_.emplace(n, image_.placements[n]).first;
    return it->second;
  }
  // The map keeps the entries in ascending placement number.
  std::vector<std::pair<int, TJoy>> list() const { return {edits_.begin(), edits_.end()}; }

 private:
  const TLoyiha& image_;
  std::map<int, TJoy> edits_;
};

// Placement numbers are 1-based, up to placementCount inclusive.
bool valid(const TLoyiha& image, int n) { return n >= 1 && n <= image.placementCount; }

}  // namespace

// An invalid placement gives no changes. Group 2 clears room2 and any other group clears room1.
RoomChanges takeRoomAway(const TLoyiha& image, int placement, int group) {
  RoomChanges result;
  if (!valid(image, placement)) return result;
  TJoy changed = image.placements[placement];
  (group == 2 ? changed.room2 : changed.room1) = 0;
  result.changes.emplace_back(placement, changed);
  return result;
}

RoomChanges assignRoom(const TLoyiha& image, const OccupancyIndex& index, int placement,
                       int roomSlot, int group) {
  RoomChanges result;
  // An out-of-range placement or room slot gives an empty result, so nothing is written.
  if (!valid(image, placement) || roomSlot < 1 || roomSlot > image.roomCount) return result;
  const TJoy& a = image.placements[placement];
  const int id = image.rooms[roomSlot].id;
  const int h1 = index.roomAt(roomSlot, a.day, a.period, 1);
  const int h2 = index.roomAt(roomSlot, a.day, a.period, 2);
  Edits edits(image);
  // The occupant loses the room in the group that used it; losing it frees every half it held.
  auto loseRoom = [&](int n) {
    if (!valid(image, n)) return 0;
    TJoy& p = edits.at(n);
    // An occupant whose room1 is not this room is taken to hold it in room2.
    const int lostGroup = p.room1 == id ? 1 : 2;
    (lostGroup == 1 ? p.room1 : p.room2) = 0;
    return lostGroup;
  };
  int displaced = 0;
  int displacedGroup = 1;
  if (a.kind == kKindHalf1) {
    displaced = h1;
    displacedGroup = loseRoom(h1);
  } else if (a.kind == kKindHalf2) {
    displaced = h2;
    displacedGroup = loseRoom(h2);
  } else {
    displaced = h1;
    displacedGroup = loseRoom(h1);
    // When the same placement holds both halves it is cleared only once.
    if (h2 != h1) loseRoom(h2);
  }
  // The placement's own entry is written last, so if it was one of the occupants its new room
  // overrides the room just cleared.
  TJoy& self = edits.at(placement);
  (group == 2 ? self.room2 : self.room1) = static_cast<std::uint8_t>(id);
  result.changes = edits.list();
  // With no occupant, displaced stays 0 and the displaced fields keep their defaults.
  if (valid(image, displaced)) {
    result.displaced = displaced;
    result.displacedGroup = displacedGroup == 0 ? 1 : displacedGroup;
    result.displacedKind = image.placements[displaced].kind;
  }
  return result;
}

}  // namespace jadvalon
