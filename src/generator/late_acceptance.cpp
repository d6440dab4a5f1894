// Late acceptance over relocations, same-class swaps, Kempe chains, gap-filling moves, short
// ejection chains and room changes and exchanges.
#include "generator/late_acceptance.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>

namespace jadvalon {

namespace {

// The n-th set bit of a mask (n counted from 0).
int nthBit(std::uint32_t mask, int n) {
  // Each pass clears the lowest set bit, so after n passes the wanted bit is the lowest one left.
  // For example, mask 0b10110 with n = 1 becomes 0b10100, giving 2. Callers keep n below the
  // popcount; otherwise the mask runs out and the result is 32.
  for (int i = 0; i < n; ++i) mask &= mask - 1;
  return std::countr_zero(mask);
}

}  // namespace

LateAcceptance::LateAcceptance(SearchState& state, EjectionChains& chains, SearchRandom& random)
    : state_(state), chains_(chains), random_(random), penalty_(state, random) {
  // Only movable units that belong to a lesson (lesson >= 0) are ever picked by the moves. They
  // are kept in unit order.
  for (int u = 0; u < state.unitCount(); ++u)
    if (state.movable(u) && state.problem().units()[u].lesson >= 0) movable_.push_back(u);
  // Sized here, so that the run itself allocates nothing.
  history_.resize(kMaxHistory);
  // Kempe chains are built in this buffer in place, so a chain can hold at most kMaxKempe units.
  kempe_.resize(kMaxKempe);
  // The best timetable starts as the one the search was handed.
  state.save(best_);
}

// The cap holds outside repair mode, when maxMoves is negative (no cap), or while the moved
// placements stay within maxMoves. Acceptance refuses any move that breaks it.
bool LateAcceptance::repairCapKept() const {
  const SearchOptions& options = state_.problem().options();
  return !options.repair || options.maxMoves < 0 ||
         state_.parts().movedPlacements <= options.maxMoves;
}

// Draws at most four random movable units and returns the first one that is placed. A move can
// therefore fail with -1 even though placed units exist.
int LateAcceptance::randomPlacedUnit() {
  if (movable_.empty()) return -1;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const int u = movable_[random_.below(static_cast<int>(movable_.size()))];
    if (state_.position(u).placed()) return u;
  }
  return -1;
}

// Moves u to `to`. Units of u's class at the target cells, at most four and each lying wholly
// inside u's target window, go to u's old day at the same offset from u's old start. False means
// the state is unchanged.
bool LateAcceptance::windowSwap(int u, SearchPosition to) {
  const SearchPosition from = state_.position(u);
  if (to == from || !from.placed()) return false;
  const Shape shape = state_.shape(u);
  const int length = shapePeriods(shape);
  const int cls = state_.problem().units()[u].people[0];
  int others[4];
  int count = 0;
  // half 0 covers both half-cells (0 and 1), half 1 only cell 0, and half 2 only cell 1.
  const int h0 = to.half == 2 ? 1 : 0;
  const int h1 = to.half == 1 ? 0 : 1;
  for (int p = to.period; p < to.period + length; ++p)
    for (int h = h0; h <= h1; ++h) {
      const int o = state_.occupant(cls, to.day, p, h);
      // Empty cells, u itself and units already listed are skipped. A longer unit shows up once
      // per period it covers.
      if (o < 0 || o == u || std::find(others, others + count, o) != others + count) continue;
      if (count == 4 || !state_.movable(o)) return false;
      const SearchPosition at = state_.position(o);
      // An occupant reaching outside u's target window would be shifted onto cells that nobody
      // cleared.
      if (at.period < to.period || at.period + shapePeriods(state_.shape(o)) > to.period + length)
        return false;
      // A half unit scans only its own half-cell, so it can exchange only with half units. These
      // take over its old half.
      if (shape == Shape::Half && state_.shape(o) != Shape::Half) return false;
      others[count++] = o;
    }
  // If the windows overlap on one day, the shifted occupants would land in cells u itself takes.
  // For example, length 2 moving from period 3 to period 4.
  if (count > 0 && from.day == to.day && std::abs(from.period - to.period) < length) return false;
  const std::size_t mark = state_.mark();
  // Rooms are read while the units still stand and are offered again at the new cells.
  std::int16_t rooms[2] = {state_.room(u, 0), state_.room(u, 1)};
  SearchPosition otherFrom[4];
  std::int16_t otherRooms[4][2];
  for (int k = 0; k < count; ++k) {
    otherFrom[k] = state_.position(others[k]);
    otherRooms[k][0] = state_.room(others[k], 0);
    otherRooms[k][1] = state_.room(others[k], 1);
    // The others are lifted before u is placed, so the fit check for u sees their cells free.
    state_.lift(others[k]);
  }
  state_.lift(u);
  if (!moveOrRollback(u, to, rooms, mark)) return false;
  for (int k = 0; k < count; ++k) {
    // The offset within the window is kept. With u going from Mon 2 to Tue 5, an occupant at Tue 6
    // goes to Mon 3 (6 - 5 + 2).
    const SearchPosition target{
        from.day, static_cast<std::int8_t>(otherFrom[k].period - to.period + from.period),
        shape == Shape::Half ? from.half : otherFrom[k].half};
    if (!moveOrRollback(others[k], target, otherRooms[k], mark)) return false;
  }
  return true;
}

// On failure the rollback undoes everything since `mark`, including units moved earlier in the
// same move, not only u.
bool LateAcceptance::moveOrRollback(int u, SearchPosition to, std::int16_t rooms[2],
                                    std::size_t mark) {
  if (!state_.fits(u, to, rooms)) {
    state_.rollback(mark);
    return false;
  }
  state_.move(u, to, rooms[0], rooms[1]);
  return true;
}

// Swaps the contents of two equal windows on the class, teacher and room timetables. Starting from
// a random unit, the chain closes over every unit it collides with.
bool LateAcceptance::kempeChain() {
  const int u = randomPlacedUnit();
  if (u < 0) return false;
  const SearchProblem& problem = state_.problem();
  int count = 0;
  const SearchPosition* starts =
      problem.positionsOf(problem.units()[u].lesson, state_.shape(u), count);
  if (count == 0) return false;
  // Two windows of 1 to 4 periods: A holds u, B the same stretch around one of u's starts.
  // Mostly as short as the unit: a longer window gathers a longer chain, which fits less often.
  const int own = shapePeriods(state_.shape(u));
  // With own = 1, a quarter of the time below(kMaxKempeWindow) adds 0 to kMaxKempeWindow - 1
  // periods. Otherwise the window is exactly as long as the unit.
  const int length = own + (random_.chance(25) ? random_.below(kMaxKempeWindow - own + 1) : 0);
  const SearchPosition at = state_.position(u);
  const SearchPosition target = starts[random_.below(count)];
  // u sits `offset` periods into window A, and B starts the same distance before the target. For
  // example, u at period 3, length 3 and offset 1 give A = 2..4; a target at 5 gives B = 4..6.
  const int offset = random_.below(length - own + 1);
  const int aFirst = at.period - offset;
  const int bFirst = target.period - offset;
  // Both windows must lie within the day's periods.
  if (aFirst < 0 || bFirst < 0 || aFirst + length > kPeriods || bFirst + length > kPeriods)
    return false;
  // Overlapping windows on one day would share cells, so no unit could be told which way it goes.
  if (at.day == target.day && std::abs(aFirst - bFirst) < length) return false;
  const int aDay = at.day;
  const int bDay = target.day;
  auto inA = [&](SearchPosition pos) {
    return pos.day == aDay && pos.period >= aFirst && pos.period < aFirst + length;
  };
  // Every unit that shares a class, teacher or room with a chain unit at the cells it would
  // take in the other window joins the chain; a unit across a window's edge rejects the move.
  int* chain = kempe_.data();
  int size = 0;
  chain[size++] = u;
  // `size` grows during the loop, so the units added are examined in turn until no new collision
  // turns up.
  for (int i = 0; i < size; ++i) {
    const int x = chain[i];
    const SearchPosition pos = state_.position(x);
    const bool fromA = inA(pos);
    const int day = fromA ? bDay : aDay;
    // The same offset in the other window: its period minus its own window's first period, plus
    // the other window's first period.
    const int first = pos.period - (fromA ? aFirst : bFirst) + (fromA ? bFirst : aFirst);
    // The three people and two rooms of x; negative entries are absent and skipped.
    const int members[5] = {problem.units()[x].people[0], problem.units()[x].people[1],
                            problem.units()[x].people[2], state_.room(x, 0), state_.room(x, 1)};
    for (const int res : members) {
      if (res < 0) continue;
      for (int p = first; p < first + shapePeriods(state_.shape(x)); ++p)
        for (int h = pos.half == 2 ? 1 : 0; h <= (pos.half == 1 ? 0 : 1); ++h) {
          const int o = state_.occupant(res, day, p, h);
          // A unit already in the chain will move out anyway, so it is no collision.
          if (o < 0 || std::find(chain, chain + size, o) != chain + size) continue;
          // A full chain buffer or a locked unit ends the attempt before anything has changed.
          if (size == kMaxKempe || !state_.movable(o)) return false;
          const SearchPosition oPos = state_.position(o);
          // The colliding unit must fit wholly in the window it is found in, since it will be
          // shifted by the window distance.
          const int windowFirst = fromA ? bFirst : aFirst;
          if (oPos.period < windowFirst ||
              oPos.period + shapePeriods(state_.shape(o)) > windowFirst + length)
            return false;
          chain[size++] = o;
        }
    }
  }
  // Every unit of the chain changes window, keeping its half, its place in the window and,
  // where free, its rooms.
  const std::size_t mark = state_.mark();
  // Positions and rooms are recorded before lifting, because the moves below need the old
  // positions to tell A from B.
  SearchPosition from[kMaxKempe];
  std::int16_t rooms[kMaxKempe][2];
  for (int i = 0; i < size; ++i) {
    from[i] = state_.position(chain[i]);
    rooms[i][0] = state_.room(chain[i], 0);
    rooms[i][1] = state_.room(chain[i], 1);
    // The whole chain is lifted first, so that each unit's fit check sees both windows cleared of
    // chain units.
    state_.lift(chain[i]);
  }
  for (int i = 0; i < size; ++i) {
    const bool fromA = inA(from[i]);
    const SearchPosition to{static_cast<std::int8_t>(fromA ? bDay : aDay),
                            static_cast<std::int8_t>(from[i].period - (fromA ? aFirst : bFirst) +
                                                     (fromA ? bFirst : aFirst)),
                            from[i].half};
    // Any unit that no longer fits rolls the whole chain back to `mark`.
    if (!moveOrRollback(chain[i], to, rooms[i], mark)) return false;
  }
  return true;
}

// A random start of u's lesson for its current shape. It is a plain relocation when the cells are
// empty and a swap when class units stand there.
bool LateAcceptance::relocateOrSwap() {
  const int u = randomPlacedUnit();
  if (u < 0) return false;
  int count = 0;
  const SearchPosition* starts =
      state_.problem().positionsOf(state_.problem().units()[u].lesson, state_.shape(u), count);
  if (count == 0) return false;
  return windowSwap(u, starts[random_.below(count)]);
}

bool LateAcceptance::fillGap() {
  const SearchProblem& problem = state_.problem();
  const CostParts& parts = state_.parts();
  // With no gaps at all this falls back to a relocation.
  if (parts.classGapCells == 0 && parts.teacherGapCells == 0) return relocateOrSwap();
  // Class gaps are chosen when they are the only kind, and otherwise on an even chance.
  const bool classes =
      parts.classGapCells > 0 && (parts.teacherGapCells == 0 || random_.chance(50));
  int res = -1, d = 0, h = 0;
  for (int attempt = 0; attempt < 16 && res < 0; ++attempt) {
    // Resource indices put the classes first and the teachers after them. Sixteen random tries of
    // resource, day and half look for a day with gap cells.
    const int candidate = classes ? random_.below(problem.classCount())
                                  : problem.classCount() + random_.below(problem.teacherCount());
    d = random_.below(kDays);
    h = random_.below(2);
    if (state_.gapCells(candidate, d, h) > 0) res = candidate;
  }
  if (res < 0) return relocateOrSwap();
  const std::uint32_t mask = state_.busy(res, d, h);
  // hi is the last busy period of that day and half, lo the first.
  const int hi = 31 - std::countl_zero(mask);
  const int lo = std::countr_zero(mask);
  // These are the bits 0..hi; for example, hi = 5 gives 0b111111. Shifting 2u keeps hi = 31 in
  // range, where the result wraps to all ones.
  const std::uint32_t below = (2u << hi) - 1;
  const std::uint32_t gaps =
      classes ? problem.gapMask(res, d) & ~mask & below : ~mask & below & ~((1u << lo) - 1);
  if (gaps == 0) return false;
  const int g = nthBit(gaps, random_.below(std::popcount(gaps)));
  // The lesson at an end of the day moves into the gap (a class's last one, a teacher's first
  // or last one).
  const int edge = classes || random_.chance(50) ? hi : lo;
  const int u = state_.occupant(res, d, edge, h);
  if (u < 0 || !state_.movable(u)) return false;
  const Shape shape = state_.shape(u);
  // half is h + 1 for a half unit and 0 (whole period) otherwise.
  SearchPosition to{static_cast<std::int8_t>(d), static_cast<std::int8_t>(g),
                    static_cast<std::int8_t>(shape == Shape::Half ? h + 1 : 0)};
  // A double unit normally starts at the gap and covers g and g+1. It starts one earlier when the
  // gap is the last period, or on an even chance, provided g > 0.
  if (shape == Shape::Double && (g == kPeriods - 1 || random_.chance(50)) && g > 0)
    to.period = static_cast<std::int8_t>(g - 1);
  if (windowSwap(u, to)) return true;
  // Only a quarter of the failed swaps go on to the costlier ejection chain: at most 3 lifted
  // units, depth 4 and 40 calls.
  if (!random_.chance(25)) return false;
  const std::size_t mark = state_.mark();
  state_.lift(u);
  if (chains_.placeAtWithEjection(u, to, 3, 4, 40)) return true;
  // The rollback also restores u, which was lifted before the chain.
  state_.rollback(mark);
  return false;
}

bool LateAcceptance::spreadMove() {
  const SearchProblem& problem = state_.problem();
  // A unit on a day where its lesson stands more than its share.
  const int u = randomPlacedUnitWhere([&](int v) {
    const int lesson = problem.units()[v].lesson;
    return state_.lessonDay(lesson, state_.position(v).day) >
           problem.lessons()[lesson].spreadTarget;
  });
  // When no crowded unit is found, a relocation is tried instead.
  if (u < 0) return relocateOrSwap();
  const int lesson = problem.units()[u].lesson;
  int count = 0;
  const SearchPosition* starts = problem.positionsOf(lesson, state_.shape(u), count);
  // Its emptiest day among its starts; a start on that day from a random one on.
  int emptiest = -1;
  // The day of u's starts with the fewest units of the lesson; on a tie the first one seen wins.
  for (int i = 0; i < count; ++i)
    if (emptiest < 0 ||
        state_.lessonDay(lesson, starts[i].day) < state_.lessonDay(lesson, emptiest))
      emptiest = starts[i].day;
  if (emptiest < 0 || emptiest == state_.position(u).day) return false;
  // Starts are scanned cyclically from a random index. Only the first one on the emptiest day (in
  // u's half, for a half unit) is tried.
  const int first = random_.below(count);
  for (int k = 0; k < count; ++k) {
    const SearchPosition& to = starts[(first + k) % count];
    if (to.day != emptiest) continue;
    if (state_.shape(u) == Shape::Half && to.half != state_.position(u).half) continue;
    return windowSwap(u, to);
  }
  return false;
}

// Puts a half unit together with another half unit of its class in one period, or trades an
// existing pair for a single period.
bool LateAcceptance::pairHalves() {
  const SearchProblem& problem = state_.problem();
  const int u = randomPlacedUnitWhere([&](int v) { return state_.shape(v) == Shape::Half; });
  if (u < 0) return false;
  const SearchPosition at = state_.position(u);
  const int cls = problem.units()[u].people[0];
  const int otherHalf = at.half == 1 ? 2 : 1;
  // otherHalf - 1 is the half-cell index of the other half.
  if (state_.occupant(cls, at.day, at.period, otherHalf - 1) >= 0) {
    // Already paired: the pair trades places with a single period of the class.
    return halvesForSingle(u);
  }
  // Another unpaired H unit of the class moves into the free half, from a random cell on.
  const int cells = kDays * kPeriods;
  const int first = random_.below(cells);
  for (int k = 0; k < cells; ++k) {
    // Cells are walked cyclically from a random one: the day is the cell index divided by kPeriods
    // and the period its remainder.
    const int d = (first + k) % cells / kPeriods;
    const int p = (first + k) % kPeriods;
    for (int h = 0; h < 2; ++h) {
      const int v = state_.occupant(cls, d, p, h);
      // The candidate must be a movable half unit, other than u, whose own period has its other
      // half empty.
      if (v < 0 || v == u || state_.shape(v) != Shape::Half || !state_.movable(v) ||
          state_.occupant(cls, d, p, 1 - h) >= 0)
        continue;
      const SearchPosition to{at.day, at.period, static_cast<std::int8_t>(otherHalf)};
      const std::size_t mark = state_.mark();
      std::int16_t rooms[2] = {state_.room(v, 0), state_.room(v, 1)};
      state_.lift(v);
      // The first candidate decides: it moves into u's free half with its rooms, or the attempt
      // fails and is rolled back.
      return moveOrRollback(v, to, rooms, mark);
    }
  }
  return false;
}

// u and its partner w fill a period. The single unit s at a random start of u's lesson takes that
// period, while u and w move to s's period, each keeping its half.
bool LateAcceptance::halvesForSingle(int u) {
  const SearchProblem& problem = state_.problem();
  const SearchPosition at = state_.position(u);
  const int cls = problem.units()[u].people[0];
  // The partner stands in the other half-cell: cell 1 when u is in half 1, cell 0 otherwise.
  const int w = state_.occupant(cls, at.day, at.period, at.half == 1 ? 1 : 0);
  if (w < 0 || w == u || !state_.movable(w) || state_.shape(w) != Shape::Half) return false;
  // A single period of the class, on a start of u's lesson, from a random one on.
  int count = 0;
  const SearchPosition* starts = problem.positionsOf(problem.units()[u].lesson, Shape::Half, count);
  if (count == 0) return false;
  const SearchPosition pick = starts[random_.below(count)];
  // The unit in half-cell 0 at the pick must be a movable Single.
  const int s = state_.occupant(cls, pick.day, pick.period, 0);
  if (s < 0 || !state_.movable(s) || state_.shape(s) != Shape::Single) return false;
  const SearchPosition single = state_.position(s);
  if (single.day == at.day && single.period == at.period) return false;
  const std::size_t mark = state_.mark();
  std::int16_t rooms[3][2] = {{state_.room(s, 0), state_.room(s, 1)},
                              {state_.room(u, 0), state_.room(u, 1)},
                              {state_.room(w, 0), state_.room(w, 1)}};
  // w's half is read before the lifts.
  const SearchPosition halfAt = state_.position(w);
  state_.lift(s);
  state_.lift(u);
  state_.lift(w);
  // The moves run in order and stop at the first that fails, which has already rolled back all
  // three.
  return moveOrRollback(s, SearchPosition{at.day, at.period, 0}, rooms[0], mark) &&
         moveOrRollback(u, SearchPosition{single.day, single.period, at.half}, rooms[1], mark) &&
         moveOrRollback(w, SearchPosition{single.day, single.period, halfAt.half}, rooms[2], mark);
}

bool LateAcceptance::targetedMove() {
  const CostParts& parts = state_.parts();
  // A defect in proportion to its cost: gaps, or a lesson crowding a day.
  const std::int64_t gaps = parts.classGapCells * kClassGapWeight +
                            parts.teacherGapCells * state_.problem().options().teacherGapWeight;
  const std::int64_t spread = parts.spreadExcess * kSpreadWeight;
  // Spread weighs little beside a gap, and moves aimed at it took too many from the gaps: a
  // tenth of these moves at most go to it.
  if (spread > 0 &&
      random_.below(1000) < std::min<std::int64_t>(100, 1000 * spread / (gaps + spread)))
    return spreadMove();
  // Halves paired in one period leave no half-cell of the class empty.
  if (parts.classGapCells > 0 && random_.chance(10)) return pairHalves();
  return fillGap();
}

// A random start of u's lesson, reached by lifting at most three units there and placing them
// again.
bool LateAcceptance::ejectionMove() {
  const int u = randomPlacedUnit();
  if (u < 0) return false;
  int count = 0;
  const SearchPosition* starts =
      state_.problem().positionsOf(state_.problem().units()[u].lesson, state_.shape(u), count);
  if (count == 0) return false;
  const SearchPosition to = starts[random_.below(count)];
  if (to == state_.position(u)) return false;
  const std::size_t mark = state_.mark();
  state_.lift(u);
  if (chains_.placeAtWithEjection(u, to, 3, 4, 40)) return true;
  state_.rollback(mark);
  return false;
}

// From a random index on, only the first movable unit that is unplaced and active gets a chain
// (depth 6, at most 60 calls). place rolls its own changes back on failure.
bool LateAcceptance::placePending() {
  const int n = static_cast<int>(movable_.size());
  const int start = random_.below(n);
  for (int i = 0; i < n; ++i) {
    const int u = movable_[(start + i) % n];
    if (state_.position(u).placed() || !state_.active(u)) continue;
    return chains_.place(u, 6, 60);
  }
  return false;
}

// The first moved, placed unit from a random index on is sent back to its starting position, by
// swap or else by an ejection chain.
bool LateAcceptance::returnHome() {
  const int n = static_cast<int>(movable_.size());
  const int start = random_.below(n);
  for (int i = 0; i < n; ++i) {
    const int u = movable_[(start + i) % n];
    if (!state_.countsAsMoved(u) || !state_.position(u).placed()) continue;
    const SearchPosition home = state_.problem().units()[u].start;
    // The home start belongs to the unit's original shape, so a unit whose shape has changed is
    // left alone.
    if (state_.shape(u) != state_.problem().units()[u].shape) return false;
    if (windowSwap(u, home)) return true;
    const std::size_t mark = state_.mark();
    state_.lift(u);
    if (chains_.placeAtWithEjection(u, home, 3, 4, 40)) return true;
    state_.rollback(mark);
    return false;
  }
  return false;
}

// Puts u into another room of the same slot g (0 or 1), or trades rooms with the unit holding that
// room in exactly the same cells.
bool LateAcceptance::changeRoom() {
  const int u = randomPlacedUnit();
  if (u < 0 || !state_.problem().considerRooms()) return false;
  const SearchLesson& lesson = state_.problem().lessons()[state_.problem().units()[u].lesson];
  const int g = random_.below(2);
  // A slot with fewer than two rooms on the lesson's list has no alternative.
  if (lesson.roomCount[g] < 2) return false;
  const int res = lesson.rooms[g][random_.below(lesson.roomCount[g])];
  if (res == state_.room(u, 0) || res == state_.room(u, 1)) return false;
  const SearchPosition pos = state_.position(u);
  std::int16_t rooms[2] = {state_.room(u, 0), state_.room(u, 1)};
  if (state_.roomFree(res, u, pos)) {
    rooms[g] = static_cast<std::int16_t>(res);
    state_.move(u, pos, rooms[0], rooms[1]);
    return true;
  }
  // Taken by a unit at the very same cells: the two exchange rooms when each room is on the
  // other's list.
  const int o = state_.occupant(res, pos.day, pos.period, pos.half == 2 ? 1 : 0);
  // The exchange needs a movable holder at exactly u's position and shape, and a current room of u
  // in slot g to hand over.
  if (o < 0 || o == u || !state_.movable(o) || !(state_.position(o) == pos) ||
      state_.shape(o) != state_.shape(u) || rooms[g] < 0)
    return false;
  // The slot of o that holds the room u wants.
  const int og = state_.room(o, 0) == res ? 0 : 1;
  const SearchLesson& other = state_.problem().lessons()[state_.problem().units()[o].lesson];
  // u's current room must be on o's list for that slot.
  if (std::find(other.rooms[og], other.rooms[og] + other.roomCount[og], rooms[g]) ==
      other.rooms[og] + other.roomCount[og])
    return false;
  std::int16_t otherRooms[2] = {state_.room(o, 0), state_.room(o, 1)};
  otherRooms[og] = rooms[g];
  rooms[g] = static_cast<std::int16_t>(res);
  // Neither unit may end up with the same room in both slots.
  if (otherRooms[0] == otherRooms[1] || rooms[0] == rooms[1]) return false;
  state_.lift(u);
  state_.lift(o);
  state_.move(u, pos, rooms[0], rooms[1]);
  // A false here leaves u moved; the caller's rollback(0) undoes it.
  if (!state_.roomFree(otherRooms[og], o, pos)) return false;
  state_.move(o, pos, otherRooms[0], otherRooms[1]);
  return true;
}

bool LateAcceptance::apply(SearchMove move) {
  switch (move) {
    case SearchMove::Relocate:
      return relocateOrSwap();
    case SearchMove::Kempe:
      return kempeChain();
    case SearchMove::FillGap:
      return fillGap();
    case SearchMove::Spread:
      return spreadMove();
    case SearchMove::PairHalves:
      return pairHalves();
    case SearchMove::Ejection:
      return ejectionMove();
    case SearchMove::Room:
      return changeRoom();
    default:
      // Any other value, including Mixed, is routed to the targeted moves.
      return targetedMove();
  }
}

void LateAcceptance::run(std::int64_t iterations, const SearchLimits& limits, SearchStats& stats) {
  const bool verify = state_.problem().options().verifyCost;
  const SearchMove only = state_.problem().options().onlyMove;
  // In clash-penalty-only mode the penalty search runs alone, and its result is kept when it
  // reports success.
  if (only == SearchMove::ClashPenalty) {
    if (penalty_.run(iterations, limits, stats)) state_.commit();
    if (verify && !(state_.recomputeParts() == state_.parts())) stats.costMismatch = true;
    return;
  }
  // For example, 2,000,000 iterations give a history of 400. Fewer than 500,000 iterations give
  // the minimum of 100.
  const std::int64_t length = std::clamp<std::int64_t>(iterations / 5000, 100, kMaxHistory);
  std::int64_t current = state_.cost();
  std::fill(history_.begin(), history_.begin() + length, current);
  std::int64_t bestCost = current;
  state_.save(best_);
  std::int64_t lastImprovement = 0;
  // For example, 2,000,000 iterations with length 400 give max(20,000, 100,000) = 100,000
  // iterations without a new best.
  const std::int64_t stagnation = std::max<std::int64_t>(length * 50, iterations / 20);
  std::int64_t pendingBackoff = 1;
  std::int64_t pendingWait = 0;
  // The commit makes the current state the point that rollback(0) returns to after a refused move.
  state_.commit();
  for (std::int64_t i = 0; i < iterations; ++i) {
    // Progress is published and the stop is checked every 256 iterations.
    if ((i & 255) == 0) {
      if (limits.progress != nullptr) {
        limits.progress->iterations.store(i, std::memory_order_relaxed);
        limits.progress->classGapCells.store(state_.parts().classGapCells,
                                             std::memory_order_relaxed);
        limits.progress->teacherGapCells.store(state_.parts().teacherGapCells,
                                               std::memory_order_relaxed);
        limits.progress->pendingHalfUnits.store(state_.parts().unplacedHalfUnits,
                                                std::memory_order_relaxed);
      }
      if (stopRequested(limits, stats)) break;
    }
    // A cost of zero cannot be improved.
    if (current == 0) break;
    ++stats.attempted;
    const int unplacedBefore = state_.parts().unplacedHalfUnits;
    const int r = random_.below(100);
    bool applied;
    // Chains for pending units are costly; where they keep failing (a school that cannot be
    // completed) they are tried ever more rarely, so that the gaps still get their moves.
    if (only != SearchMove::Mixed) {
      applied = apply(only);
    } else if (unplacedBefore > 0 && r < 5 && pendingWait-- <= 0) {
      applied = placePending();
      pendingBackoff = applied ? 1 : std::min<std::int64_t>(2 * pendingBackoff, 4096);
      pendingWait = applied ? 0 : pendingBackoff;
    } else if (state_.parts().movedPlacements > 0 && r < 25)
      applied = returnHome();
    else if (r < 50)
      applied = targetedMove();
    else if (r < 72)
      applied = relocateOrSwap();
    else if (r < 85)
      applied = kempeChain();
    else if (r < 93)
      applied = ejectionMove();
    else
      applied = changeRoom();
    if (!applied) {
      // A failed move may leave partial changes, so everything since the last commit is undone.
      state_.rollback(0);
      continue;
    }
    ++stats.evaluated;
    const std::int64_t cost = state_.cost();
    const std::int64_t& late = history_[static_cast<std::size_t>(i % length)];
    // A move is kept only if it leaves no more unplaced half units and keeps the repair cap. Its
    // cost must also not exceed either the current cost or the cost recorded length iterations
    // ago.
    if (state_.parts().unplacedHalfUnits <= unplacedBefore && repairCapKept() &&
        (cost <= current || cost <= late)) {
      state_.commit();
      ++stats.accepted;
      current = cost;
      if (verify && !(state_.recomputeParts() == state_.parts())) stats.costMismatch = true;
      if (cost < bestCost) {
        bestCost = cost;
        state_.save(best_);
        lastImprovement = i;
      }
    } else {
      state_.rollback(0);
    }
    // The slot gets the current cost whether or not the move was kept.
    history_[static_cast<std::size_t>(i % length)] = current;
    if (i - lastImprovement > stagnation) {
      // Stuck: go back to the best and start the history again from there.
      state_.restore(best_);
      current = bestCost;
      // The penalty search is run only where every class cell is taken and the option allows it.
      // Its iterations count against the budget through i += spent.
      if (penalty_.classFull() && state_.problem().options().clashPenalty) {
        // Where every class cell is taken, swaps that pass through clashes reach timetables
        // that clash-free swaps cannot.
        const std::int64_t spent = std::min(stagnation, iterations - i);
        if (penalty_.run(spent, limits, stats)) {
          state_.commit();
          current = state_.cost();
          if (verify && !(state_.recomputeParts() == state_.parts())) stats.costMismatch = true;
          if (current < bestCost) {
            bestCost = current;
            state_.save(best_);
          }
        }
        i += spent;
      }
      // The history restarts from the restored or improved cost, so old costs no longer let worse
      // moves through.
      std::fill(history_.begin(), history_.begin() + length, current);
      lastImprovement = i;
    }
  }
  // The final state is never worse than the best one seen.
  if (state_.cost() > bestCost) state_.restore(best_);
  state_.commit();
}

}  // namespace jadvalon
