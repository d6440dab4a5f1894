// The searched timetable's occupancy, cost terms and change log.
#include "generator/search_state.h"

#include <algorithm>
#include <bit>

#include "generator/period_bits.h"

namespace jadvalon {

namespace {

// Bits of the periods a unit covers from its first period.
std::uint16_t cellsOf(Shape shape, int period) {
  // Single and Half cover one bit and Double two. Example: Double at period 3 gives (1 << 2) - 1 =
  // 0b11, shifted to 0b11000.
  return static_cast<std::uint16_t>(((1u << shapePeriods(shape)) - 1) << period);
}

// These give the week halves a position touches: half 0 covers h 0 and 1, half 1 only h 0, and
// half 2 only h 1. Loops run from firstHalf to lastHalf.
int firstHalf(const SearchPosition& pos) { return pos.half == 2 ? 1 : 0; }
int lastHalf(const SearchPosition& pos) { return pos.half == 1 ? 0 : 1; }

}  // namespace

// Every table is sized from the problem. occupancy_ holds a unit index per resource, day, period
// and week half, with -1 for empty. busy_ and gap_ hold a period mask and a gap count per
// resource, day and half. day_ holds the half-units per resource and day, and lessonDay_ those per
// lesson and day. The state starts empty, so the unplaced term counts every active unit that names
// a lesson.
SearchState::SearchState(const SearchProblem& problem)
    : problem_(problem), teacherGapWeight_(problem.options().teacherGapWeight) {
  const int units = static_cast<int>(problem.units().size());
  const int resources = problem.resourceCount();
  position_.assign(units, SearchPosition{});
  rooms_.assign(static_cast<std::size_t>(units) * 2, -1);
  active_.assign(units, 0);
  exempt_.assign(units, 0);
  shape_.assign(units, Shape::Single);
  for (int u = 0; u < units; ++u) {
    active_[u] = problem.units()[u].active ? 1 : 0;
    shape_[u] = problem.units()[u].shape;
  }
  occupancy_.assign(static_cast<std::size_t>(resources) * kDays * kPeriods * 2, -1);
  busy_.assign(static_cast<std::size_t>(resources) * kDays * 2, 0);
  gap_.assign(busy_.size(), 0);
  day_.assign(static_cast<std::size_t>(resources) * kDays, 0);
  lessonDay_.assign(problem.lessons().size() * kDays, 0);
  for (int u = 0; u < units; ++u) {
    if (active_[u] && problem.units()[u].lesson >= 0)
      parts_.unplacedHalfUnits += shapeHalfUnits(shape_[u]);
    // Nothing stands yet: in repair mode every unit that stood somewhere counts as moved until
    // it is entered where it stood.
    if (countsAsMoved(u)) parts_.movedPlacements += placementsOf(u);
  }
  // Every chain and move is bounded; the log is sized once so that changes never allocate.
  log_.resize(static_cast<std::size_t>(units) * 64 + 4096);
}

// A weighted sum of the cost terms. Only the teacher-gap weight comes from the options; the other
// weights are constants.
std::int64_t SearchState::costOf(const CostParts& p) const {
  return p.unplacedHalfUnits * kUnplacedWeight + p.classGapCells * kClassGapWeight +
         p.teacherGapCells * teacherGapWeight_ + p.spreadExcess * kSpreadWeight +
         p.brokenDoubles * kBrokenDoubleWeight + p.movedPlacements * kMovedWeight;
}

// True only in repair mode, for an unlocked, non-exempt unit that came from a stored placement and
// is not at its start. A unit that is taken off also counts, since an unplaced position differs
// from its placed start.
bool SearchState::countsAsMoved(int u) const {
  if (!problem_.options().repair || exempt_[u]) return false;
  const SearchUnit& unit = problem_.units()[u];
  return unit.placement != 0 && !unit.locked && !(position_[u] == unit.start);
}

// Enters the stored placements as the starting timetable. Locked units are attached without
// checks. Each unlocked one is checked against the lesson's open cells, the end of the day, people
// already entered, the teachers' daily maximum and the rooms; the last failing check sets the
// reason. A failing unit is reported in `dropped` and exempted, so staying unplaced costs it no
// moved penalty. Emptying the log keeps a rollback from undoing this entry.
void SearchState::enterStarts(std::vector<DroppedUnit>& dropped) {
  const auto& units = problem_.units();
  // Fixed units first: whatever is locked holds its cells, even against another fixed unit.
  for (int u = 0; u < unitCount(); ++u)
    if (units[u].locked && units[u].start.placed())
      attach(u, units[u].start, units[u].startRooms[0], units[u].startRooms[1]);
  // Then the movable ones in the order of the placement list.
  std::vector<int> order;
  for (int u = 0; u < unitCount(); ++u)
    if (!units[u].locked && units[u].start.placed()) order.push_back(u);
  // A stable sort keeps index order among units with the same placement number. This fixes the
  // entry order, so a clash between two stored placements is always decided the same way.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return units[a].placement < units[b].placement; });
  for (const int u : order) {
    const SearchUnit& unit = units[u];
    const SearchPosition pos = unit.start;
    const SearchLesson& lesson = problem_.lessons()[unit.lesson];
    const std::uint16_t cells = cellsOf(unit.shape, pos.period);
    DropReason reason = DropReason::Clash;
    // The length check rejects a double whose second period would run past the last period of the
    // day.
    bool ok = (lesson.cellMask[pos.day] & cells) == cells &&
              pos.period + shapePeriods(unit.shape) <= kPeriods;
    if (!ok) reason = DropReason::Unavailable;
    for (int i = 0; ok && i < 3; ++i) {
      const int res = unit.people[i];
      if (res < 0) continue;
      for (int p = pos.period; ok && p < pos.period + shapePeriods(unit.shape); ++p)
        for (int h = firstHalf(pos); ok && h <= lastHalf(pos); ++h)
          if (occupant(res, pos.day, p, h) >= 0) ok = false;
      if (ok && problem_.isTeacher(res) &&
          teacherDay(res, pos.day) + shapeHalfUnits(unit.shape) > problem_.dayCapacity(res)) {
        ok = false;
        reason = DropReason::DailyMaximum;
      }
    }
    std::int16_t rooms[2] = {unit.startRooms[0], unit.startRooms[1]};
    if (ok) {
      // A room that is taken or closed is exchanged for a free one of the list where possible.
      for (int g = 0; g < 2 && ok; ++g) {
        // When rooms are not managed for this group, the stored room is kept in the tables only if
        // it is free and differs from group 0's. While the unit stays at its start, the output
        // still writes the stored room byte.
        if (!problem_.considerRooms() || lesson.roomCount[g] == 0) {
          if (rooms[g] >= 0 && !roomFree(rooms[g], u, pos)) rooms[g] = -1;
          if (g == 1 && rooms[1] == rooms[0]) rooms[1] = -1;
          continue;
        }
        // freeRoom keeps the stored room if it is free and on the list; otherwise it takes the
        // first free room of the list. Group 1 may not take group 0's room. If no room is free,
        // the unit is dropped as NoRoom.
        rooms[g] = static_cast<std::int16_t>(freeRoom(u, g, pos, rooms[g], g == 1 ? rooms[0] : -1));
        if (rooms[g] < 0) {
          ok = false;
          reason = DropReason::NoRoom;
        }
      }
    }
    if (!ok) {
      dropped.push_back({u, reason});
      exempt(u);
      continue;
    }
    attach(u, pos, rooms[0], rooms[1]);
  }
  logSize_ = 0;
}

// A room is free when its own grid opens every period the unit covers and none of them is busy in
// any half the position touches.
bool SearchState::roomFree(int res, int u, SearchPosition pos) const {
  const std::uint16_t cells = cellsOf(shape_[u], pos.period);
  if ((problem_.gridMask(res, pos.day) & cells) != cells) return false;
  for (int h = firstHalf(pos); h <= lastHalf(pos); ++h)
    if ((busy(res, pos.day, h) & cells) != 0) return false;
  return true;
}

// Returns the preferred room only when it is free, differs from `other` and is on the group's
// list. Otherwise it returns the first free list room other than `other`, or -1 when there is
// none.
int SearchState::freeRoom(int u, int group, SearchPosition pos, int preferred, int other) const {
  const SearchLesson& lesson = problem_.lessons()[problem_.units()[u].lesson];
  if (preferred >= 0 && preferred != other && roomFree(preferred, u, pos)) {
    for (int i = 0; i < lesson.roomCount[group]; ++i)
      if (lesson.rooms[group][i] == preferred) return preferred;
  }
  for (int i = 0; i < lesson.roomCount[group]; ++i) {
    const int res = lesson.rooms[group][i];
    if (res != other && roomFree(res, u, pos)) return res;
  }
  return -1;
}

// Checks whether u can stand at pos in its current shape. The cells must be open to the lesson, a
// Half needs a half position, no person may be busy in the touched halves, teachers (people 1 and
// 2) must stay within their daily maximum, and each group with a list needs a room. The incoming
// `rooms` act as preferences. They are overwritten only on success.
bool SearchState::fits(int u, SearchPosition pos, std::int16_t rooms[2]) const {
  const SearchUnit& unit = problem_.units()[u];
  const SearchLesson& lesson = problem_.lessons()[unit.lesson];
  const Shape shape = shape_[u];
  const std::uint16_t cells = cellsOf(shape, pos.period);
  if ((lesson.cellMask[pos.day] & cells) != cells) return false;
  // A Half unit needs half 1 or 2, and any other shape needs half 0.
  if ((shape == Shape::Half) != (pos.half != 0)) return false;
  const int size = shapeHalfUnits(shape);
  for (int i = 0; i < 3; ++i) {
    const int res = unit.people[i];
    if (res < 0) continue;
    for (int h = firstHalf(pos); h <= lastHalf(pos); ++h)
      if ((busy(res, pos.day, h) & cells) != 0) return false;
    if (i > 0 && teacherDay(res, pos.day) + size > problem_.dayCapacity(res)) return false;
  }
  if (!problem_.considerRooms()) {
    rooms[0] = rooms[1] = -1;
    return true;
  }
  std::int16_t chosen[2] = {-1, -1};
  for (int g = 0; g < 2; ++g) {
    if (lesson.roomCount[g] == 0) continue;
    chosen[g] = static_cast<std::int16_t>(freeRoom(u, g, pos, rooms[g], g == 1 ? chosen[0] : -1));
    if (chosen[g] < 0) return false;
  }
  rooms[0] = chosen[0];
  rooms[1] = chosen[1];
  return true;
}

// Gives the cost change of attaching u at pos, without changing any table. Each person's gap is
// recomputed with the unit's cells added, and the lesson's spread excess with its half-units
// added. An active unit stops counting as unplaced, and in repair mode the moved term follows
// whether pos is the start. Example: with target 2 and 2 half-units already on the day, a Single
// raises the excess from 0 to 2, adding 2 * kSpreadWeight.
std::int64_t SearchState::placeChange(int u, SearchPosition pos) const {
  const SearchUnit& unit = problem_.units()[u];
  const Shape shape = shape_[u];
  const std::uint16_t cells = cellsOf(shape, pos.period);
  const int size = shapeHalfUnits(shape);
  std::int64_t change = 0;
  // Rooms have no gaps and the teachers' day loads no cost: only the people's gaps change.
  for (int i = 0; i < 3; ++i) {
    const int res = unit.people[i];
    // When the second teacher is the same resource as the first, its gap change is counted once,
    // not twice.
    if (res < 0 || (i == 2 && res == unit.people[1])) continue;
    const std::int64_t weight = problem_.isClass(res) ? kClassGapWeight : teacherGapWeight_;
    for (int h = firstHalf(pos); h <= lastHalf(pos); ++h) {
      const int index = (res * kDays + pos.day) * 2 + h;
      change += weight * (gapOf(res, pos.day, h, busy_[index] | cells) - gap_[index]);
    }
  }
  if (unit.lesson < 0) return change;
  const int target = problem_.lessons()[unit.lesson].spreadTarget;
  const int count = lessonDay_[unit.lesson * kDays + pos.day];
  change += kSpreadWeight * (std::max(0, count + size - target) - std::max(0, count - target));
  if (active_[u]) change -= size * kUnplacedWeight;
  if (problem_.options().repair && !exempt_[u] && unit.placement != 0 && !unit.locked) {
    const int before = position_[u] == unit.start ? 0 : 1;
    const int after = pos == unit.start ? 0 : 1;
    change += (after - before) * placementsOf(u) * kMovedWeight;
  }
  return change;
}

// Classes count gaps through their gap mask, teachers count every hole between their first and
// last busy period, and rooms count none. The half argument does not affect the result.
int SearchState::gapOf(int res, int d, int h, std::uint16_t mask) const {
  (void)h;
  if (problem_.isClass(res)) return classGap(res, d, mask);
  return problem_.isTeacher(res) ? teacherGap(mask) : 0;
}

// Takes the gap-mask periods that are free and lie below the last busy one. Free periods before
// the first lesson therefore count too when the gap mask includes them. Example: busy 0b10100 with
// a full gap mask passes 0b01011 to countPeriods.
int SearchState::classGap(int res, int d, std::uint32_t mask) const {
  if (mask == 0) return 0;
  const std::uint32_t below = (2u << (31 - std::countl_zero(mask))) - 1;
  return countPeriods(problem_.gapMask(res, d) & ~mask & below);
}

// Counts only the holes strictly between the first and last busy period. Example: busy 0b10010
// passes 0b01100 to countPeriods.
int SearchState::teacherGap(std::uint32_t mask) {
  if (mask == 0) return 0;
  const std::uint32_t below = (2u << (31 - std::countl_zero(mask))) - 1;
  return countPeriods(~mask & below & ~((1u << std::countr_zero(mask)) - 1));
}

// Recomputes one gap count from busy_ and adds the difference to the class or teacher term. This
// keeps parts_ equal to the sum held in gap_.
void SearchState::refreshGap(int res, int d, int h, bool isClass) {
  const int index = (res * kDays + d) * 2 + h;
  const int value = isClass ? classGap(res, d, busy_[index]) : teacherGap(busy_[index]);
  const int change = value - gap_[index];
  if (change == 0) return;
  gap_[index] = static_cast<std::uint8_t>(value);
  (isClass ? parts_.classGapCells : parts_.teacherGapCells) += change;
}

// Adds (sign 1) or takes away (sign -1) unit u at its position in the tables and the cost.
void SearchState::touch(int u, int sign) {
  const SearchUnit& unit = problem_.units()[u];
  const SearchPosition pos = position_[u];
  const Shape shape = shape_[u];
  const std::uint16_t cells = cellsOf(shape, pos.period);
  const int size = shapeHalfUnits(shape);
  // The five members are the class, both teachers and both rooms. Occupancy and busy masks change
  // for all five, gaps only for the first three, and the day load only for the teachers.
  const int members[5] = {unit.people[0], unit.people[1], unit.people[2], rooms_[2 * u],
                          rooms_[2 * u + 1]};
  for (int i = 0; i < 5; ++i) {
    const int res = members[i];
    if (res < 0) continue;
    for (int h = firstHalf(pos); h <= lastHalf(pos); ++h) {
      for (int p = pos.period; p < pos.period + shapePeriods(shape); ++p)
        occupancy_[key(res, pos.day, p, h)] = sign > 0 ? u : -1;
      std::uint16_t& mask = busy_[(res * kDays + pos.day) * 2 + h];
      mask = static_cast<std::uint16_t>(sign > 0 ? mask | cells : mask & ~cells);
      // Rooms have no gaps.
      if (i < 3) refreshGap(res, pos.day, h, i == 0);
    }
    if (i == 1 || i == 2)
      day_[res * kDays + pos.day] =
          static_cast<std::int16_t>(day_[res * kDays + pos.day] + sign * size);
  }
  if (unit.lesson >= 0) {
    const int target = problem_.lessons()[unit.lesson].spreadTarget;
    std::int16_t& count = lessonDay_[unit.lesson * kDays + pos.day];
    // The old excess is taken out and the new one added, so the term changes only by the part of
    // the count that lies above the target.
    parts_.spreadExcess -= std::max(0, count - target);
    count = static_cast<std::int16_t>(count + sign * size);
    parts_.spreadExcess += std::max(0, count - target);
    if (active_[u]) parts_.unplacedHalfUnits -= sign * size;
  }
}

// The moved term changes by the difference of countsAsMoved before and after the position is set.
// This keeps it right whether the unit moves onto its start or away from it.
void SearchState::attach(int u, SearchPosition pos, std::int16_t room1, std::int16_t room2) {
  const bool movedBefore = countsAsMoved(u);
  position_[u] = pos;
  rooms_[2 * u] = room1;
  rooms_[2 * u + 1] = room2;
  touch(u, 1);
  parts_.movedPlacements += (countsAsMoved(u) - movedBefore) * placementsOf(u);
}

void SearchState::detach(int u) {
  const bool movedBefore = countsAsMoved(u);
  touch(u, -1);
  position_[u] = SearchPosition{};
  rooms_[2 * u] = rooms_[2 * u + 1] = -1;
  parts_.movedPlacements += (countsAsMoved(u) - movedBefore) * placementsOf(u);
}

// Records the unit's old position and rooms before the change so rollback can restore them. Once
// the log is full, changes are still made but not recorded, so rollback cannot undo them.
void SearchState::move(int u, SearchPosition to, std::int16_t room1, std::int16_t room2) {
  if (logSize_ < log_.size())
    log_[logSize_++] = {u, position_[u], {rooms_[2 * u], rooms_[2 * u + 1]}};
  if (position_[u].placed()) detach(u);
  if (to.placed()) attach(u, to, room1, room2);
}

// Undoes logged moves newest first, down to `mark`, a log size taken earlier. Each unit returns to
// its logged position and rooms through detach and attach, so every cost term stays current.
void SearchState::rollback(std::size_t mark) {
  while (logSize_ > mark) {
    const LogEntry& entry = log_[--logSize_];
    if (position_[entry.unit].placed()) detach(entry.unit);
    if (entry.position.placed()) attach(entry.unit, entry.position, entry.rooms[0], entry.rooms[1]);
  }
}

// The moved penalty is taken out before the flag is set. From then on countsAsMoved is false, so
// no later detach or attach could remove it.
void SearchState::exempt(int u) {
  if (countsAsMoved(u)) parts_.movedPlacements -= placementsOf(u);
  exempt_[u] = 1;
}

// Does nothing unless u is a Double with a twin. The double is taken off, its 4 unplaced
// half-units are exchanged for 2 + 2 of the two singles, and brokenDoubles grows by one. The moved
// term is taken out and put back around the shape change.
void SearchState::breakDouble(int u) {
  const int twin = problem_.units()[u].twin;
  if (shape_[u] != Shape::Double || twin < 0) return;
  if (position_[u].placed()) detach(u);
  parts_.unplacedHalfUnits -= shapeHalfUnits(Shape::Double);
  if (countsAsMoved(u)) parts_.movedPlacements -= placementsOf(u);
  shape_[u] = Shape::Single;
  if (countsAsMoved(u)) parts_.movedPlacements += placementsOf(u);
  active_[twin] = 1;
  parts_.unplacedHalfUnits += 2 * shapeHalfUnits(Shape::Single);
  ++parts_.brokenDoubles;
}

// Rebuilds the cost terms from positions alone, so they can be checked against parts_.
// brokenDoubles is copied because no table records it. Inactive units are skipped entirely.
CostParts SearchState::recomputeParts() const {
  CostParts parts;
  parts.brokenDoubles = parts_.brokenDoubles;
  std::vector<std::uint16_t> busy(busy_.size(), 0);
  std::vector<int> lessonDay(lessonDay_.size(), 0);
  const auto& units = problem_.units();
  for (int u = 0; u < unitCount(); ++u) {
    if (!active_[u]) continue;
    const SearchPosition pos = position_[u];
    if (!pos.placed()) {
      if (units[u].lesson >= 0) parts.unplacedHalfUnits += shapeHalfUnits(shape_[u]);
      if (countsAsMoved(u)) parts.movedPlacements += placementsOf(u);
      continue;
    }
    if (countsAsMoved(u)) parts.movedPlacements += placementsOf(u);
    const int members[5] = {units[u].people[0], units[u].people[1], units[u].people[2],
                            rooms_[2 * u], rooms_[2 * u + 1]};
    for (const int res : members)
      if (res >= 0)
        for (int h = firstHalf(pos); h <= lastHalf(pos); ++h)
          busy[(res * kDays + pos.day) * 2 + h] |= cellsOf(shape_[u], pos.period);
    if (units[u].lesson >= 0)
      lessonDay[units[u].lesson * kDays + pos.day] += shapeHalfUnits(shape_[u]);
  }
  for (int res = 0; res < problem_.resourceCount(); ++res)
    for (int d = 0; d < kDays; ++d)
      for (int h = 0; h < 2; ++h) {
        const int gaps = gapOf(res, d, h, busy[(res * kDays + d) * 2 + h]);
        (problem_.isClass(res) ? parts.classGapCells : parts.teacherGapCells) += gaps;
      }
  for (std::size_t l = 0; l < problem_.lessons().size(); ++l)
    for (int d = 0; d < kDays; ++d)
      parts.spreadExcess +=
          std::max(0, lessonDay[l * kDays + d] - problem_.lessons()[l].spreadTarget);
  return parts;
}

// Copies only positions, rooms, active flags and shapes. Occupancy and the cost terms are rebuilt
// from these on restore.
void SearchState::save(Snapshot& snapshot) const {
  snapshot.positions = position_;
  snapshot.rooms = rooms_;
  snapshot.active = active_;
  snapshot.shapes = shape_;
}

// Takes off every unlocked unit, then attaches each one the snapshot had placed, keeping the cost
// terms current through attach. A unit whose shape or active flag changed since the snapshot stays
// unplaced. The log is emptied because its entries describe the state before the restore.
void SearchState::restore(const Snapshot& snapshot) {
  for (int u = 0; u < unitCount(); ++u)
    if (!problem_.units()[u].locked && position_[u].placed()) detach(u);
  // Broken doubles stay broken in both states: a snapshot taken before a break is not restored.
  for (int u = 0; u < unitCount(); ++u) {
    if (problem_.units()[u].locked || !snapshot.positions[u].placed()) continue;
    if (snapshot.shapes[u] != shape_[u] || snapshot.active[u] != active_[u]) continue;
    attach(u, snapshot.positions[u], snapshot.rooms[2 * u], snapshot.rooms[2 * u + 1]);
  }
  logSize_ = 0;
}

}  // namespace jadvalon
