// Rebuilding and updating the occupancy index from the lessons and the placement list.
#include "model/occupancy_index.h"

#include <algorithm>
#include <cstring>

#include "model/placement_kinds.h"

namespace jadvalon {

namespace {

// Halves per kind: one more slot than the maximum (slot 0 included), times days, periods and two
// halves. Classes, then teachers, then rooms laid end to end make the key space of heads_.
constexpr int kClassHalves = (kMaxClasses + 1) * kDays * kPeriods * 2;
constexpr int kTeacherHalves = (kMaxTeacherSlots + 1) * kDays * kPeriods * 2;
constexpr int kRoomHalves = (kMaxRooms + 1) * kDays * kPeriods * 2;

// Pending counts are single bytes: a total stops at 255 and a pending count at 0, so a lesson
// whose load was lowered below its placed half-units reads as nothing pending, not as 255.
std::uint8_t clampByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

// Every per-entity and per-lesson table has one extra entry so 1-based slots index it directly.
// Each placement number owns kMembersPerPlacement consecutive nodes: node n*kMembersPerPlacement+j
// is the j-th half that placement n occupies.
OccupancyIndex::OccupancyIndex()
    : classes_(kMaxClasses + 1),
      teachers_(kMaxTeacherSlots + 1),
      rooms_(kMaxRooms + 1),
      lessonPending_(kMaxLessons + 1),
      lessonLoad_(kMaxLessons + 1),
      lessonPlaced_(kMaxLessons + 1),
      classPlaced_(kMaxClasses + 1),
      teacherPlaced_(kMaxTeacherSlots + 1),
      entries_(kMaxPlacements + 1),
      heads_(kClassHalves + kTeacherHalves + kRoomHalves, kNoNode),
      next_(static_cast<std::size_t>(kMaxPlacements + 1) * kMembersPerPlacement, kNoNode),
      previous_(next_.size(), kNoNode),
      nodeHalf_(next_.size(), 0) {
  // The cell tables are cleared bytewise, so every view and count starts at 0.
  std::memset(classes_.data(), 0, classes_.size() * sizeof(TBandlik));
  std::memset(teachers_.data(), 0, teachers_.size() * sizeof(TBandlik));
  std::memset(rooms_.data(), 0, rooms_.size() * sizeof(TXonaBandlik));
}

// For each day, the highest period that any class has open. Example: if the latest open period of
// any class is 7 on day 1 and 8 on day 2, the first two entries are 7 and 8.
void OccupancyIndex::recomputePeriodsPerDay(const TLoyiha& image) {
  std::fill(std::begin(periodsPerDay_), std::end(periodsPerDay_), std::uint8_t{0});
  const int classCount = std::min<int>(image.classCount, kMaxClasses);
  for (int c = 1; c <= classCount; ++c)
    for (int d = 1; d <= kDays; ++d)
      for (int p = 1; p <= kPeriods; ++p)
        if (image.classes[c].grid[d - 1][p - 1] != 0 && p > periodsPerDay_[d - 1])
          periodsPerDay_[d - 1] = static_cast<std::uint8_t>(p);
  // Index 6, the entry after the days, holds the largest of the days' values.
  periodsPerDay_[6] = *std::max_element(periodsPerDay_, periodsPerDay_ + kDays);
}

// Everything is cleared first, then the load totals are summed, and last each placement is entered
// through add, which subtracts its units from the pending counts.
void OccupancyIndex::rebuild(const TLoyiha& image, const IdMaps& ids) {
  std::memset(classes_.data(), 0, classes_.size() * sizeof(TBandlik));
  std::memset(teachers_.data(), 0, teachers_.size() * sizeof(TBandlik));
  std::memset(rooms_.data(), 0, rooms_.size() * sizeof(TXonaBandlik));
  std::fill(heads_.begin(), heads_.end(), kNoNode);
  std::fill(entries_.begin(), entries_.end(), Entry{});
  std::fill(lessonPending_.begin(), lessonPending_.end(), std::uint8_t{0});
  std::fill(lessonLoad_.begin(), lessonLoad_.end(), std::uint8_t{0});
  std::fill(lessonPlaced_.begin(), lessonPlaced_.end(), 0);
  std::fill(classPlaced_.begin(), classPlaced_.end(), 0);
  std::fill(teacherPlaced_.begin(), teacherPlaced_.end(), 0);

  const int classCount = std::min<int>(image.classCount, kMaxClasses);
  const int teacherCount = std::min<int>(image.teacherCount, kMaxTeacherSlots);
  // The counts are held to the index's capacity; records beyond it are ignored.
  const int lessonCount = std::min<int>(image.lessonCount, kMaxLessons);
  // Totals are summed wide and stored as the single byte they are, stopping at 255.
  std::vector<int> classTotals(classes_.size(), 0), teacherTotals(teachers_.size(), 0);
  for (int l = 1; l <= lessonCount; ++l) {
    const TDars& lesson = image.lessons[l];
    // Load and pending start equal; each placement entered later lowers pending by its half-units.
    lessonLoad_[l] = lesson.weeklyLoad;
    lessonPending_[l] = lesson.weeklyLoad;
    // A reference to a record that does not exist would land in the blank template: skip it.
    if (const int c = ids.classSlot(lesson.classId); c >= 1 && c <= classCount)
      classTotals[c] += lesson.weeklyLoad;
    if (const int t = ids.teacherSlot(lesson.teacher1); t >= 1 && t <= teacherCount)
      teacherTotals[t] += lesson.weeklyLoad;
    // A second teacher is charged only for a lesson in two groups.
    if (isSplit(lesson))
      if (const int t = ids.teacherSlot(lesson.teacher2); t >= 1 && t <= teacherCount)
        teacherTotals[t] += lesson.weeklyLoad;
  }
  // Pending starts at the total; both are clamped, so a sum of 300 is stored as 255.
  for (int c = 1; c <= classCount; ++c)
    classes_[c].pending = classes_[c].total = clampByte(classTotals[c]);
  for (int t = 1; t <= teacherCount; ++t)
    teachers_[t].pending = teachers_[t].total = clampByte(teacherTotals[t]);

  const int placementCount = std::min<int>(image.placementCount, kMaxPlacements);
  // add first calls remove(n), which does nothing here because the entries were just cleared.
  for (int n = 1; n <= placementCount; ++n) add(image, ids, n);
}

// --- Halves and their lists ---

int OccupancyIndex::entityCount(ResourceKind kind) {
  // Capacity, not the project's count: lists are kept for every slot up to the maximum.
  switch (kind) {
    case ResourceKind::Class:
      return kMaxClasses;
    case ResourceKind::Teacher:
      return kMaxTeacherSlots;
    case ResourceKind::Room:
      break;
  }
  return kMaxRooms;
}

// Layout within a kind: slot, then day, then period, then half. Example with 6 days and 14
// periods: class slot 1, day 2, period 3, half 2 gives 0 + ((1*6+1)*14+2)*2+1 = 201.
std::uint32_t OccupancyIndex::halfKey(ResourceKind kind, int slot, int day, int period, int half) {
  const int base = kind == ResourceKind::Class     ? 0
                   : kind == ResourceKind::Teacher ? kClassHalves
                                                   : kClassHalves + kTeacherHalves;
  return static_cast<std::uint32_t>(base + ((slot * kDays + day - 1) * kPeriods + period - 1) * 2 +
                                    half - 1);
}

// Inverts halfKey by peeling off half, period, day and slot with mod and div. The returned
// reference is the display word of that half, and half here is 0-based.
std::uint16_t& OccupancyIndex::viewOf(std::uint32_t key) {
  int rest = static_cast<int>(key);
  ResourceKind kind = ResourceKind::Class;
  if (rest >= kClassHalves + kTeacherHalves) {
    kind = ResourceKind::Room;
    rest -= kClassHalves + kTeacherHalves;
  } else if (rest >= kClassHalves) {
    kind = ResourceKind::Teacher;
    rest -= kClassHalves;
  }
  const int half = rest % 2;
  rest /= 2;
  const int period = rest % kPeriods;
  rest /= kPeriods;
  const int day = rest % kDays;
  const int slot = rest / kDays;
  if (kind == ResourceKind::Room) return rooms_[slot].cells[day][period][half];
  TBandlik& table = kind == ResourceKind::Class ? classes_[slot] : teachers_[slot];
  // Half 1 lives in word 0 of a class or teacher cell and half 2 in word 2.
  return table.cells[day][period][2 * half];
}

// The node is pushed at the head of the half's list, and its key is remembered so unlink can move
// the head when this node is first.
void OccupancyIndex::link(std::uint32_t node, std::uint32_t key) {
  const std::uint32_t head = heads_[key];
  next_[node] = head;
  previous_[node] = kNoNode;
  if (head != kNoNode) previous_[head] = node;
  heads_[key] = node;
  nodeHalf_[node] = key;
}

// When the node is the head, the list's head becomes its successor; the node's own links are then
// cleared.
void OccupancyIndex::unlink(std::uint32_t node) {
  const std::uint32_t before = previous_[node];
  const std::uint32_t after = next_[node];
  if (before != kNoNode)
    next_[before] = after;
  else
    heads_[nodeHalf_[node]] = after;
  if (after != kNoNode) previous_[after] = before;
  next_[node] = previous_[node] = kNoNode;
}

// The view shows the highest placement number in the half, or 0 when the list is empty. Example:
// with placements 3 and 9 there, removing 9 leaves the view at 3.
void OccupancyIndex::refreshView(std::uint32_t key) {
  int highest = 0;
  for (std::uint32_t node = heads_[key]; node != kNoNode; node = next_[node])
    highest = std::max(highest, static_cast<int>(node / kMembersPerPlacement));
  viewOf(key) = static_cast<std::uint16_t>(highest);
}

// --- Single placements ---

bool OccupancyIndex::entered(int n) const {
  // A nonzero lesson slot marks a placement currently entered.
  return n >= 1 && n <= kMaxPlacements && entries_[n].lessonSlot != 0;
}

// sign is +1 on entering and -1 on removing. Pending is recomputed as load minus placed; for
// example, load 6 with 8 placed gives -2, stored as 0.
void OccupancyIndex::addPlaced(int n, int sign) {
  const Entry& entry = entries_[n];
  const int units = sign * entry.units;
  const int l = entry.lessonSlot;
  lessonPlaced_[l] += units;
  lessonPending_[l] = clampByte(lessonLoad_[l] - lessonPlaced_[l]);
  if (entry.classSlot != 0) {
    TBandlik& table = classes_[entry.classSlot];
    classPlaced_[entry.classSlot] += units;
    table.pending = clampByte(table.total - classPlaced_[entry.classSlot]);
  }
  for (const int t : {entry.teacher1, entry.teacher2}) {
    if (t == 0) continue;
    teacherPlaced_[t] += units;
    teachers_[t].pending = clampByte(teachers_[t].total - teacherPlaced_[t]);
  }
}

void OccupancyIndex::add(const TLoyiha& image, const IdMaps& ids, int n) {
  // Removing first makes re-adding a changed placement replace its old halves rather than add to
  // them. A placement with an unknown lesson, a day or period off the week, or a kind that is not
  // stored then stays out, its entry blank.
  if (n < 1 || n > std::min<int>(image.placementCount, kMaxPlacements)) return;
  remove(n);
  const TJoy& placement = image.placements[n];
  const int l = ids.lessonSlot(placement.lessonId);
  if (l < 1 || l > std::min<int>(image.lessonCount, kMaxLessons)) return;
  const int d = placement.day;
  const int p = placement.period;
  if (d < 1 || d > kDays || p < 1 || p > kPeriods || !isStoredKind(placement.kind)) return;
  const TDars& lesson = image.lessons[l];

  // Gives 0 for slots outside both the table and the capacity, and enter skips 0.
  auto known = [](int slot, int count, int limit) {
    return slot >= 1 && slot <= std::min(count, limit) ? slot : 0;
  };
  Entry& entry = entries_[n];
  entry.lessonSlot = static_cast<std::uint16_t>(l);
  entry.units = static_cast<std::uint8_t>(halfUnits(placement.kind));
  entry.classSlot = static_cast<std::uint16_t>(
      known(ids.classSlot(lesson.classId), image.classCount, kMaxClasses));
  entry.teacher1 = static_cast<std::uint16_t>(
      known(ids.teacherSlot(lesson.teacher1), image.teacherCount, kMaxTeacherSlots));
  // A lesson in one group names its teacher twice; the teacher holds the half once.
  entry.teacher2 = isSplit(lesson)
                       ? static_cast<std::uint16_t>(known(ids.teacherSlot(lesson.teacher2),
                                                          image.teacherCount, kMaxTeacherSlots))
                       : std::uint16_t{0};
  // members numbers the nodes in the order they are entered; remove and renumber walk exactly that
  // many.
  entry.members = 0;

  const int firstHalf = firstHalfOf(placement.kind);
  const int lastHalf = lastHalfOf(placement.kind);
  const auto number = static_cast<std::uint16_t>(n);
  auto enter = [&](ResourceKind kind, int slot) {
    if (slot == 0) return;
    for (int h = firstHalf; h <= lastHalf; ++h) {
      const std::uint32_t key = halfKey(kind, slot, d, p, h);
      link(static_cast<std::uint32_t>(n * kMembersPerPlacement + entry.members++), key);
      std::uint16_t& view = viewOf(key);
      // Entering can only raise the highest number, so no scan is needed here.
      view = std::max(view, number);
    }
  };
  enter(ResourceKind::Class, entry.classSlot);
  enter(ResourceKind::Teacher, entry.teacher1);
  enter(ResourceKind::Teacher, entry.teacher2);
  // Both rooms are entered whenever set; both groups in one room are two uses of it.
  for (const int roomId : {placement.room1, placement.room2})
    if (roomId != 0)
      enter(ResourceKind::Room, known(ids.roomSlot(roomId), image.roomCount, kMaxRooms));
  // Counted once per placement after all its halves are entered.
  addPlaced(n, +1);
}

void OccupancyIndex::remove(int n) {
  if (!entered(n)) return;
  Entry& entry = entries_[n];
  // The view is rescanned only when it showed this placement; otherwise its maximum is unchanged.
  for (int j = 0; j < entry.members; ++j) {
    const auto node = static_cast<std::uint32_t>(n * kMembersPerPlacement + j);
    const std::uint32_t key = nodeHalf_[node];
    unlink(node);
    if (viewOf(key) == n) refreshView(key);
  }
  // addPlaced reads the entry, so the entry is cleared only afterwards.
  addPlaced(n, -1);
  entry = Entry{};
}

// Moves placement `from` to number `to`, first removing whatever was entered at `to`. Each node is
// spliced into the same position of its list, so list order is kept.
void OccupancyIndex::renumber(int from, int to) {
  if (!entered(from) || to < 1 || to > kMaxPlacements || from == to) return;
  remove(to);
  entries_[to] = entries_[from];
  const int members = entries_[from].members;
  entries_[from] = Entry{};
  for (int j = 0; j < members; ++j) {
    const auto oldNode = static_cast<std::uint32_t>(from * kMembersPerPlacement + j);
    const auto newNode = static_cast<std::uint32_t>(to * kMembersPerPlacement + j);
    const std::uint32_t key = nodeHalf_[oldNode];
    const std::uint32_t before = previous_[oldNode];
    const std::uint32_t after = next_[oldNode];
    next_[newNode] = after;
    previous_[newNode] = before;
    nodeHalf_[newNode] = key;
    if (before != kNoNode)
      next_[before] = newNode;
    else
      heads_[key] = newNode;
    if (after != kNoNode) previous_[after] = newNode;
    next_[oldNode] = previous_[oldNode] = kNoNode;
  }
  // The view of each half shows its highest number, which the renumbering may have changed.
  for (int j = 0; j < members; ++j)
    refreshView(nodeHalf_[static_cast<std::uint32_t>(to * kMembersPerPlacement + j)]);
}

// --- Reading ---

int OccupancyIndex::classAt(int classSlot, int day, int period, int half) const {
  // A class or teacher cell keeps half 1 in word 0 and half 2 in word 2; a room cell indexes the
  // half directly.
  if (!validSlot(day, period, half)) return 0;
  return classes_[validClass(classSlot)].cells[day - 1][period - 1][2 * (half - 1)];
}

int OccupancyIndex::teacherAt(int teacherSlot, int day, int period, int half) const {
  if (!validSlot(day, period, half)) return 0;
  return teachers_[validTeacher(teacherSlot)].cells[day - 1][period - 1][2 * (half - 1)];
}

int OccupancyIndex::roomAt(int roomSlot, int day, int period, int half) const {
  if (!validSlot(day, period, half)) return 0;
  return rooms_[validRoom(roomSlot)].cells[day - 1][period - 1][half - 1];
}

int OccupancyIndex::at(ResourceKind kind, int slot, int day, int period, int half) const {
  switch (kind) {
    case ResourceKind::Class:
      return classAt(slot, day, period, half);
    case ResourceKind::Teacher:
      return teacherAt(slot, day, period, half);
    case ResourceKind::Room:
      break;
  }
  return roomAt(slot, day, period, half);
}

int OccupancyIndex::lessonPending(int lessonSlot) const {
  // Slots outside 1..kMaxLessons read as 0.
  return lessonSlot >= 1 && lessonSlot <= kMaxLessons ? lessonPending_[lessonSlot] : 0;
}
int OccupancyIndex::lessonPlaced(int lessonSlot) const {
  return lessonSlot >= 1 && lessonSlot <= kMaxLessons ? lessonPlaced_[lessonSlot] : 0;
}
int OccupancyIndex::classPending(int classSlot) const {
  return classes_[validClass(classSlot)].pending;
}
int OccupancyIndex::teacherPending(int teacherSlot) const {
  return teachers_[validTeacher(teacherSlot)].pending;
}
int OccupancyIndex::classTotal(int classSlot) const {
  return classes_[validClass(classSlot)].total;
}
int OccupancyIndex::teacherTotal(int teacherSlot) const {
  return teachers_[validTeacher(teacherSlot)].total;
}

int OccupancyIndex::occupantCount(ResourceKind kind, int slot, int day, int period,
                                  int half) const {
  // Slots are checked against the capacity, not the project's count; an empty or invalid half
  // gives 0.
  if (!validSlot(day, period, half) || slot < 1 || slot > entityCount(kind)) return 0;
  int count = 0;
  for (std::uint32_t node = heads_[halfKey(kind, slot, day, period, half)]; node != kNoNode;
       node = next_[node])
    ++count;
  return count;
}

// A placement that occupies the half twice (both groups in one room) appears twice; the numbers
// are sorted but repeats are kept.
std::vector<int> OccupancyIndex::occupants(ResourceKind kind, int slot, int day, int period,
                                           int half) const {
  std::vector<int> numbers;
  if (!validSlot(day, period, half) || slot < 1 || slot > entityCount(kind)) return numbers;
  for (std::uint32_t node = heads_[halfKey(kind, slot, day, period, half)]; node != kNoNode;
       node = next_[node])
    numbers.push_back(static_cast<int>(node / kMembersPerPlacement));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Each placement once: half 1's occupants in order, then those found only in half 2 appended in
// their own order.
std::vector<int> OccupancyIndex::placementsAt(ResourceKind kind, int slot, int day,
                                              int period) const {
  std::vector<int> week1 = occupants(kind, slot, day, period, 1);
  week1.erase(std::unique(week1.begin(), week1.end()), week1.end());
  std::vector<int> week2 = occupants(kind, slot, day, period, 2);
  week2.erase(std::unique(week2.begin(), week2.end()), week2.end());
  for (const int n : week2)
    if (!std::binary_search(week1.begin(), week1.end(), n)) week1.push_back(n);
  return week1;
}

// Every half with two or more nodes is reported with all its occupants, including one placement
// that uses the same room twice. Every slot up to capacity is scanned.
std::vector<Clash> OccupancyIndex::clashes() const {
  std::vector<Clash> found;
  for (const ResourceKind kind : {ResourceKind::Class, ResourceKind::Teacher, ResourceKind::Room})
    for (int slot = 1; slot <= entityCount(kind); ++slot)
      for (int d = 1; d <= kDays; ++d)
        for (int p = 1; p <= kPeriods; ++p)
          for (int h = 1; h <= 2; ++h) {
            const std::uint32_t head = heads_[halfKey(kind, slot, d, p, h)];
            if (head == kNoNode || next_[head] == kNoNode) continue;
            found.push_back({kind, slot, d, p, h, occupants(kind, slot, d, p, h)});
          }
  return found;
}

}  // namespace jadvalon
