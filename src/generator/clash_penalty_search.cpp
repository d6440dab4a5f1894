// Same-class swaps with teacher and room clashes priced instead of forbidden.
#include "generator/clash_penalty_search.h"

#include <algorithm>
#include <cstdlib>

#include "generator/period_bits.h"

namespace jadvalon {

namespace {

// Flat index into the per-resource half-cell arrays, with the half fastest. For example, resource
// 0, day 0, period 1, half 1 gives (0 * kPeriods + 1) * 2 + 1 = 3.
int cellKey(int res, int d, int p, int h) { return ((res * kDays + d) * kPeriods + p) * 2 + h; }
int dayKey(int res, int d, int h) { return (res * kDays + d) * 2 + h; }
// A position's half selects the halves it covers: half 2 is the second half only (1..1), half 1
// the first only (0..0), any other value both (0..1).
int firstHalf(const SearchPosition& pos) { return pos.half == 2 ? 1 : 0; }
int lastHalf(const SearchPosition& pos) { return pos.half == 1 ? 0 : 1; }

// By the end of a stretch a clash costs as much as this many free half-cells in a teacher's
// day: enough that the search leaves the clashes it passed through.
constexpr std::int64_t kClashGapEquivalents = 40;
// Upper bound on the late-acceptance history; run clamps its length to 20..kMaxHistory.
constexpr std::int64_t kMaxHistory = 1000;
// At most this many class units can be pushed aside by one swap. A swap logs at most 2 * count + 2
// entries, which fits in log_.
constexpr int kMaxSwapped = 4;

}  // namespace

// A class is full when its units need at least 2 half-units for every period its gapMask opens.
// With 36 open periods the capacity is 72, so a need of 72 is full and 71 is not.
ClashPenaltySearch::ClashPenaltySearch(SearchState& state, SearchRandom& random)
    : state_(state), problem_(state.problem()), random_(random) {
  const int units = state.unitCount();
  std::vector<int> need(problem_.classCount(), 0);
  for (int u = 0; u < units; ++u) {
    const SearchUnit& unit = problem_.units()[u];
    if (!state.active(u)) continue;
    if (unit.people[0] >= 0) need[unit.people[0]] += shapeHalfUnits(state.shape(u));
    // Only active, unlocked units that belong to a lesson are drawn by swapMove.
    if (!unit.locked && unit.lesson >= 0) movable_.push_back(u);
  }
  bool any = false;
  classFull_ = true;
  for (int c = 0; c < problem_.classCount(); ++c) {
    if (need[c] == 0) continue;
    any = true;
    int capacity = 0;
    for (int d = 0; d < kDays; ++d) capacity += 2 * countPeriods(problem_.gapMask(c, d));
    if (need[c] < capacity) classFull_ = false;
  }
  // The search is off in repair mode and when no class has any lessons.
  classFull_ = classFull_ && any && !problem_.options().repair;
  // The arrays stay empty when the search is off; run checks classFull_ before load touches them.
  if (!classFull_) return;
  // Sized here, so that a run allocates nothing.
  const std::size_t cells =
      static_cast<std::size_t>(problem_.resourceCount()) * kDays * kPeriods * 2;
  position_.resize(units);
  rooms_.resize(static_cast<std::size_t>(units) * 2);
  count_.resize(cells);
  classAt_.resize(cells);
  busy_.resize(static_cast<std::size_t>(problem_.resourceCount()) * kDays * 2);
  gap_.resize(busy_.size());
  day_.resize(static_cast<std::size_t>(problem_.resourceCount()) * kDays);
  lessonDay_.resize(problem_.lessons().size() * kDays);
  log_.resize(4 * kMaxSwapped + 8);
  history_.resize(kMaxHistory);
  bestPosition_.resize(units);
  bestRooms_.resize(rooms_.size());
}

// clashWeight_ changes during run, so the same timetable can cost more later in a stretch.
std::int64_t ClashPenaltySearch::cost() const {
  return clashes() * clashWeight_ + teacherGaps_ * problem_.options().teacherGapWeight +
         spread_ * kSpreadWeight;
}

// Rebuilds every counter from scratch by adding each placed active unit through touch. Units that
// are not placed keep the default position and rooms of -1.
void ClashPenaltySearch::load() {
  std::fill(position_.begin(), position_.end(), SearchPosition{});
  std::fill(rooms_.begin(), rooms_.end(), -1);
  std::fill(count_.begin(), count_.end(), 0);
  std::fill(classAt_.begin(), classAt_.end(), -1);
  std::fill(busy_.begin(), busy_.end(), 0);
  std::fill(gap_.begin(), gap_.end(), 0);
  std::fill(day_.begin(), day_.end(), 0);
  std::fill(lessonDay_.begin(), lessonDay_.end(), 0);
  clashes_ = teacherGaps_ = spread_ = 0;
  for (int u = 0; u < state_.unitCount(); ++u) {
    if (!state_.active(u) || !state_.position(u).placed()) continue;
    position_[u] = state_.position(u);
    rooms_[2 * u] = state_.room(u, 0);
    rooms_[2 * u + 1] = state_.room(u, 1);
    touch(u, 1);
  }
  // What the fixed placements overlap in stays; every other clash is the search's own.
  fixedClashes_ = clashes_;
  // The loaded placements are the base, so nothing before this point can be undone.
  logSize_ = 0;
}

// Class cells record which unit is there; teachers and rooms get counts instead. Each half-cell
// then adds max(0, count - 1) to clashes_: adding checks before it increments and removing
// decrements before it checks, so a count going 1→2 adds 1 and 2→1 takes it away.
void ClashPenaltySearch::touch(int u, int sign) {
  const SearchUnit& unit = problem_.units()[u];
  const SearchPosition pos = position_[u];
  const Shape shape = state_.shape(u);
  const int first = pos.period;
  const int last = pos.period + shapePeriods(shape);
  // Bit mask of the unit's periods. For example, 2 periods starting at period 3 give 0b11 << 3 =
  // 0b11000.
  const std::uint16_t cells =
      static_cast<std::uint16_t>(((1u << shapePeriods(shape)) - 1) << first);
  if (unit.people[0] >= 0)
    for (int p = first; p < last; ++p)
      for (int h = firstHalf(pos); h <= lastHalf(pos); ++h)
        classAt_[cellKey(unit.people[0], pos.day, p, h)] = sign > 0 ? u : -1;
  const bool rooms = problem_.considerRooms();
  // The two teachers come first, with a second teacher equal to the first dropped so one person is
  // not counted as clashing with themself. Rooms count only when rooms are considered.
  const int members[4] = {unit.people[1], unit.people[2] != unit.people[1] ? unit.people[2] : -1,
                          rooms ? rooms_[2 * u] : -1, rooms ? rooms_[2 * u + 1] : -1};
  for (int i = 0; i < 4; ++i) {
    const int res = members[i];
    if (res < 0) continue;
    for (int h = firstHalf(pos); h <= lastHalf(pos); ++h) {
      std::uint16_t taken = 0;
      for (int p = first; p < last; ++p) {
        std::uint8_t& count = count_[cellKey(res, pos.day, p, h)];
        if (sign > 0) {
          clashes_ += count > 0 ? 1 : 0;
          ++count;
        } else {
          --count;
          clashes_ -= count > 0 ? 1 : 0;
        }
        if (count > 0) taken = static_cast<std::uint16_t>(taken | (1u << p));
      }
      std::uint16_t& busy = busy_[dayKey(res, pos.day, h)];
      // The window's bits are cleared and rebuilt from the counts, so a cell stays busy while
      // another unit still uses it.
      busy = static_cast<std::uint16_t>((busy & ~cells) | taken);
      // Only teachers (i < 2) carry gaps and daily loads. The gap delta keeps teacherGaps_ in step
      // without a rescan.
      if (i < 2) {
        std::uint8_t& gap = gap_[dayKey(res, pos.day, h)];
        const int value = SearchState::teacherGap(busy);
        teacherGaps_ += value - gap;
        gap = static_cast<std::uint8_t>(value);
      }
    }
    if (i < 2)
      day_[res * kDays + pos.day] =
          static_cast<std::int16_t>(day_[res * kDays + pos.day] + sign * shapeHalfUnits(shape));
  }
  // Spread is the excess of a lesson's half-units on a day over its spreadTarget. With a target of
  // 2 and a count of 3, adding a unit of 2 half-units raises the excess from 1 to 3.
  if (unit.lesson >= 0) {
    const int target = problem_.lessons()[unit.lesson].spreadTarget;
    std::int16_t& count = lessonDay_[unit.lesson * kDays + pos.day];
    spread_ -= std::max(0, count - target);
    count = static_cast<std::int16_t>(count + sign * shapeHalfUnits(shape));
    spread_ += std::max(0, count - target);
  }
}

// The old position and rooms are logged before the change so that undo can put them back.
void ClashPenaltySearch::moveUnit(int u, SearchPosition to, std::int16_t room1,
                                  std::int16_t room2) {
  log_[logSize_++] = {u, position_[u], {rooms_[2 * u], rooms_[2 * u + 1]}};
  if (position_[u].placed()) touch(u, -1);
  position_[u] = to;
  rooms_[2 * u] = room1;
  rooms_[2 * u + 1] = room2;
  if (to.placed()) touch(u, 1);
}

// Entries are undone newest first back to mark. Each one re-runs touch, so every counter returns
// to its earlier value.
void ClashPenaltySearch::undo(std::size_t mark) {
  while (logSize_ > mark) {
    const Entry& entry = log_[--logSize_];
    const int u = entry.unit;
    if (position_[u].placed()) touch(u, -1);
    position_[u] = entry.position;
    rooms_[2 * u] = entry.rooms[0];
    rooms_[2 * u + 1] = entry.rooms[1];
    if (entry.position.placed()) touch(u, 1);
  }
}

// swapMove calls this after lifting the unit, so the unit's own old use does not make its rooms
// look busy.
bool ClashPenaltySearch::roomsAt(int u, SearchPosition to, std::int16_t rooms[2]) const {
  rooms[0] = rooms[1] = -1;
  if (!problem_.considerRooms()) return true;
  const SearchLesson& lesson = problem_.lessons()[problem_.units()[u].lesson];
  const std::uint16_t cells =
      static_cast<std::uint16_t>(((1u << shapePeriods(state_.shape(u))) - 1) << to.period);
  auto open = [&](int res) { return (problem_.gridMask(res, to.day) & cells) == cells; };
  auto free = [&](int res) {
    for (int h = firstHalf(to); h <= lastHalf(to); ++h)
      if ((busy_[dayKey(res, to.day, h)] & cells) != 0) return false;
    return true;
  };
  for (int g = 0; g < 2; ++g) {
    if (lesson.roomCount[g] == 0) continue;
    const int own = rooms_[2 * u + g];
    // The second group may not take the room chosen for the first.
    const int other = g == 1 ? rooms[0] : -1;
    int chosen = -1;
    // Its own room where it is open and free, another free one, its own room taken, any open.
    if (own >= 0 && own != other && open(own) && free(own)) chosen = own;
    for (int i = 0; chosen < 0 && i < lesson.roomCount[g]; ++i) {
      const int res = lesson.rooms[g][i];
      if (res != other && open(res) && free(res)) chosen = res;
    }
    if (chosen < 0 && own >= 0 && own != other && open(own)) chosen = own;
    for (int i = 0; chosen < 0 && i < lesson.roomCount[g]; ++i) {
      const int res = lesson.rooms[g][i];
      if (res != other && open(res)) chosen = res;
    }
    if (chosen < 0) return false;
    rooms[g] = static_cast<std::int16_t>(chosen);
  }
  return true;
}

// A random unit is sent to a random start of its lesson. The class units in that window move by
// the same offset into the window it leaves: if u goes from day 1 period 2 to day 3 period 4, a
// unit at day 3 period 5 goes to day 1 period 3.
bool ClashPenaltySearch::swapMove() {
  const int u = movable_[random_.below(static_cast<int>(movable_.size()))];
  const SearchPosition from = position_[u];
  if (!from.placed()) return false;
  const SearchUnit& unit = problem_.units()[u];
  const Shape shape = state_.shape(u);
  int starts = 0;
  const SearchPosition* positions = problem_.positionsOf(unit.lesson, shape, starts);
  if (starts == 0) return false;
  const SearchPosition to = positions[random_.below(starts)];
  if (to == from) return false;
  const int length = shapePeriods(shape);
  const int cls = unit.people[0];
  // The units of the class in the window u goes to move into the window u leaves.
  int others[kMaxSwapped];
  SearchPosition targets[kMaxSwapped];
  int count = 0;
  for (int p = to.period; p < to.period + length; ++p)
    for (int h = firstHalf(to); h <= lastHalf(to); ++h) {
      const int o = classAt_[cellKey(cls, to.day, p, h)];
      if (o < 0 || o == u || std::find(others, others + count, o) != others + count) continue;
      if (count == kMaxSwapped || problem_.units()[o].locked || problem_.units()[o].lesson < 0)
        return false;
      const SearchPosition at = position_[o];
      const Shape otherShape = state_.shape(o);
      // A displaced unit must lie wholly inside the target window, or it could not be shifted as a
      // block.
      if (at.period < to.period || at.period + shapePeriods(otherShape) > to.period + length)
        return false;
      // When u is half-width, a displaced unit that is not also half-width makes the swap fail.
      if (shape == Shape::Half && otherShape != Shape::Half) return false;
      const SearchPosition target{from.day,
                                  static_cast<std::int8_t>(at.period - to.period + from.period),
                                  shape == Shape::Half ? from.half : at.half};
      const std::uint16_t cells =
          static_cast<std::uint16_t>(((1u << shapePeriods(otherShape)) - 1) << target.period);
      // The displaced unit's own lesson must allow every cell it would land in on the day u
      // leaves.
      const std::uint16_t open = problem_.lessons()[problem_.units()[o].lesson].cellMask[from.day];
      if ((open & cells) != cells) return false;
      targets[count] = target;
      others[count++] = o;
    }
  // Overlapping windows on one day are refused. From period 2 to period 3 with length 2, a unit at
  // period 4 would go to period 3, inside u's new window.
  if (count > 0 && from.day == to.day && std::abs(from.period - to.period) < length) return false;
  const std::size_t mark = logSize_;
  // All units are lifted before any is placed, so that roomsAt and the counters see the cells they
  // leave as free.
  for (int k = 0; k < count; ++k) moveUnit(others[k], SearchPosition{}, -1, -1);
  moveUnit(u, SearchPosition{}, -1, -1);
  // The rooms each unit had are in the log, where it was lifted: each prefers its own.
  for (int k = 0; k <= count; ++k) {
    const int lifted = k < count ? others[k] : u;
    rooms_[2 * lifted] = log_[mark + k].rooms[0];
    rooms_[2 * lifted + 1] = log_[mark + k].rooms[1];
  }
  std::int16_t rooms[2];
  bool ok = roomsAt(u, to, rooms);
  if (ok) moveUnit(u, to, rooms[0], rooms[1]);
  for (int k = 0; ok && k < count; ++k) {
    ok = roomsAt(others[k], targets[k], rooms);
    if (ok) moveUnit(others[k], targets[k], rooms[0], rooms[1]);
  }
  if (ok) {
    // Teachers' daily maxima stay hard: a clash is priced, a long day is not allowed.
    for (int k = -1; ok && k < count; ++k) {
      const SearchUnit& moved = problem_.units()[k < 0 ? u : others[k]];
      for (int i = 1; i < 3 && ok; ++i) {
        const int res = moved.people[i];
        if (res < 0) continue;
        // Only the two days this swap touches can have changed a teacher's load.
        for (const int d : {from.day, to.day})
          if (day_[res * kDays + d] > problem_.dayCapacity(res)) ok = false;
      }
    }
  }
  // On any failure the log is undone to mark, which puts back positions, rooms and counters.
  if (!ok) undo(mark);
  return ok;
}

// Late acceptance: a move stands when it costs no more than the current cost, or no more than the
// cost recorded length iterations earlier. With 50000 iterations the length is 500; with 1000 it
// is clamped up to 20.
bool ClashPenaltySearch::run(std::int64_t iterations, const SearchLimits& limits,
                             SearchStats& stats) {
  if (!classFull_ || movable_.empty() || state_.parts().unplacedHalfUnits > 0) return false;
  load();
  // A clash starts out costing at least as much as one gap or one unit of spread.
  const std::int64_t unitWeight =
      std::max<std::int64_t>(problem_.options().teacherGapWeight, kSpreadWeight);
  clashWeight_ = unitWeight;
  const std::int64_t start = cost();
  const std::int64_t length = std::clamp<std::int64_t>(iterations / 100, 20, kMaxHistory);
  // The history starts above the cost: a few clashes are let in at first, and fewer as the
  // accepted costs fill the history.
  std::fill(history_.begin(), history_.begin() + length, start + 4 * unitWeight);
  std::int64_t current = start;
  std::int64_t best = start;
  bool found = false;
  for (std::int64_t i = 0; i < iterations; ++i) {
    // The weight changes only every 1024 iterations, and current is re-priced then so that
    // comparisons use one weight. With 100000 iterations, at i = 50000 the weight is unitWeight *
    // (1 + 39 * 50000 / 100000) = 20 * unitWeight.
    if ((i & 1023) == 0) {
      if (stopRequested(limits, stats)) break;
      // The price of a clash rises through the stretch: early on clashes open ways through,
      // by the end they are squeezed out again.
      clashWeight_ = unitWeight * (1 + (kClashGapEquivalents - 1) * i / iterations);
      current = cost();
    }
    ++stats.attempted;
    if (!swapMove()) continue;
    ++stats.evaluated;
    const std::int64_t value = cost();
    std::int64_t& late = history_[static_cast<std::size_t>(i % length)];
    if (value <= current || value <= late) {
      // Accepting empties the log, so later undos never reach past an accepted move; a rejected
      // move is rolled back whole by undo(0).
      logSize_ = 0;
      ++stats.accepted;
      current = value;
      // Only timetables with no clash beyond the fixed ones can become the best. The comparison is
      // against the starting cost, so found means a strict improvement.
      if (clashes() == 0 && value < best) {
        best = value;
        found = true;
        bestPosition_ = position_;
        bestRooms_ = rooms_;
      }
    } else {
      undo(0);
    }
    late = current;
  }
  return found && writeBack();
}

// Units that differ from the state in position or either room are counted. The state's log needs
// room for 2 entries per changed unit: one lift and one move.
bool ClashPenaltySearch::writeBack() {
  int changed = 0;
  for (const int u : movable_)
    if (!(bestPosition_[u] == state_.position(u)) || bestRooms_[2 * u] != state_.room(u, 0) ||
        bestRooms_[2 * u + 1] != state_.room(u, 1))
      ++changed;
  if (changed == 0 || !state_.logRoom(2 * changed)) return false;
  const std::size_t mark = state_.mark();
  // Every changed unit is lifted before any is placed, so no new position runs into another unit's
  // old one.
  for (const int u : movable_)
    if (!(bestPosition_[u] == state_.position(u)) || bestRooms_[2 * u] != state_.room(u, 0) ||
        bestRooms_[2 * u + 1] != state_.room(u, 1))
      state_.lift(u);
  // Every placement is checked against the hard rules once more as it goes in: a timetable
  // with a clash never reaches the state.
  for (const int u : movable_) {
    // Units still in the state are the unchanged ones, and a unit without a best position stays
    // lifted.
    if (state_.position(u).placed() || !bestPosition_[u].placed()) continue;
    std::int16_t rooms[2] = {bestRooms_[2 * u], bestRooms_[2 * u + 1]};
    // The first placement the state refuses rolls all of writeBack back to mark, and the state
    // keeps its old timetable.
    if (!state_.fits(u, bestPosition_[u], rooms)) {
      state_.rollback(mark);
      return false;
    }
    state_.move(u, bestPosition_[u], rooms[0], rooms[1]);
  }
  return true;
}

}  // namespace jadvalon
