// Ejection chains over units, with rollback through the state's change log.
#include "generator/ejection_chains.h"

#include <algorithm>
#include <bit>

namespace jadvalon {

namespace {

constexpr int kMaxPositions = kDays * kPeriods * 2;
// Below this depth every start is tried; deeper only the best one.
constexpr int kFullBreadthDepth = 5;

}  // namespace

EjectionChains::EjectionChains(SearchState& state, SearchRandom& random)
    : state_(state), random_(random) {
  const int units = state.unitCount();
  ejections_.assign(units, 0);
  chainMark_.assign(units, 0);
  stamp_.assign(units, 0);
  candidates_.resize(static_cast<std::size_t>(kMaxDepth + 1) * kMaxPositions);
  conflicts_.resize(static_cast<std::size_t>(kMaxDepth + 1) * kMaxConflicts);
}

bool EjectionChains::addConflict(int o, int* out, int& count) {
  if (stamp_[o] == stampValue_) return true;
  if (!state_.movable(o) || chainMark_[o] == chain_ || count >= kMaxConflicts) return false;
  stamp_[o] = stampValue_;
  out[count++] = o;
  return true;
}

int EjectionChains::conflicts(int u, SearchPosition pos, int* out, std::int16_t rooms[2]) {
  const SearchProblem& problem = state_.problem();
  const SearchUnit& unit = problem.units()[u];
  const SearchLesson& lesson = problem.lessons()[unit.lesson];
  const Shape shape = state_.shape(u);
  const int periods = shapePeriods(shape);
  const int d = pos.day;
  const int h0 = pos.half == 2 ? 1 : 0;
  const int h1 = pos.half == 1 ? 0 : 1;
  const std::uint32_t cells = ((1u << periods) - 1) << pos.period;
  ++stampValue_;
  stamp_[u] = stampValue_;
  int count = 0;
  // Only the cells the busy masks mark are looked up, period by period and half by half, so
  // that the units in the way come in the same order as from a scan of every cell.
  auto takeBusy = [&](int res, std::uint32_t mask) {
    for (; mask != 0; mask &= mask - 1) {
      const int p = std::countr_zero(mask);
      for (int h = h0; h <= h1; ++h)
        if (const int o = state_.occupant(res, d, p, h); o >= 0 && !addConflict(o, out, count))
          return false;
    }
    return true;
  };
  auto busyOver = [&](int res) {
    std::uint32_t mask = 0;
    for (int h = h0; h <= h1; ++h) mask |= state_.busy(res, d, h);
    return mask & cells;
  };
  for (int i = 0; i < 3; ++i) {
    const int res = unit.people[i];
    if (res >= 0 && !takeBusy(res, busyOver(res))) return -1;
  }
  // A teacher over the daily maximum gives up the last lessons of that day.
  const int size = shapeHalfUnits(shape);
  for (int i = 1; i < 3; ++i) {
    const int res = unit.people[i];
    if (res < 0) continue;
    int load = state_.teacherDay(res, d) + size;
    if (load <= problem.dayCapacity(res)) continue;
    for (int k = 0; k < count; ++k) {
      const SearchUnit& other = problem.units()[out[k]];
      if (state_.position(out[k]).day == d && (other.people[1] == res || other.people[2] == res))
        load -= shapeHalfUnits(state_.shape(out[k]));
    }
    std::uint32_t day = state_.busy(res, d, 0) | state_.busy(res, d, 1);
    while (day != 0 && load > problem.dayCapacity(res)) {
      const int p = 31 - std::countl_zero(day);
      day &= ~(1u << p);
      for (int h = 0; h < 2 && load > problem.dayCapacity(res); ++h) {
        const int o = state_.occupant(res, d, p, h);
        if (o < 0 || stamp_[o] == stampValue_) continue;
        if (!addConflict(o, out, count)) return -1;
        load -= shapeHalfUnits(state_.shape(o));
      }
    }
    if (load > problem.dayCapacity(res)) return -1;
  }
  rooms[0] = rooms[1] = -1;
  if (!problem.considerRooms()) return count;
  for (int g = 0; g < 2; ++g) {
    if (lesson.roomCount[g] == 0) continue;
    // The room of the list with the fewest units in the way that may all be lifted.
    int best = -1;
    int bestExtra = kMaxConflicts + 1;
    for (int i = 0; i < lesson.roomCount[g] && bestExtra > 0; ++i) {
      const int res = lesson.rooms[g][i];
      if (res == rooms[0] || (problem.gridMask(res, d) & cells) != cells) continue;
      std::uint32_t taken = busyOver(res);
      int extra = 0;
      bool liftable = true;
      int last = -1;
      for (; taken != 0 && liftable; taken &= taken - 1) {
        const int p = std::countr_zero(taken);
        for (int h = h0; h <= h1 && liftable; ++h) {
          const int o = state_.occupant(res, d, p, h);
          if (o < 0 || o == last || stamp_[o] == stampValue_) continue;
          if (!state_.movable(o) || chainMark_[o] == chain_) liftable = false;
          last = o;
          ++extra;
        }
      }
      if (liftable && extra < bestExtra) {
        best = res;
        bestExtra = extra;
      }
    }
    if (best < 0) return -1;
    if (!takeBusy(best, busyOver(best))) return -1;
    rooms[g] = static_cast<std::int16_t>(best);
  }
  return count;
}

int EjectionChains::gather(int u, int depth) {
  Candidate* row = candidates_.data() + static_cast<std::size_t>(depth) * kMaxPositions;
  int* lifted = conflicts_.data() + static_cast<std::size_t>(depth) * kMaxConflicts;
  const SearchUnit& unit = state_.problem().units()[u];
  int positions = 0;
  const SearchPosition* starts =
      state_.problem().positionsOf(unit.lesson, state_.shape(u), positions);
  int count = 0;
  // Short chains of the improvement look at a sample of the starts of a lifted unit, from a
  // random one on: a move is cheap to reject, and scanning every start of every lifted unit
  // would make these moves cost as much as a hundred others.
  const int first = sampled_ && depth > 0 && positions > kSample ? random_.below(positions) : 0;
  const int scanned = sampled_ && depth > 0 ? std::min(positions, kSample) : positions;
  auto add = [&](int i, int weight, std::int64_t change) {
    Candidate& c = row[count++];
    c.pos = starts[i];
    c.weight = weight;
    c.change = change;
    c.noise = random_.below(16);
    c.order = i;
  };
  // Free starts first, by the occupancy masks alone: where one is free the unit goes there, so
  // the units in the way of the other starts are looked up only when no start is free.
  for (int k = 0; k < scanned; ++k) {
    const int i = (first + k) % positions;
    std::int16_t rooms[2] = {-1, -1};
    if (state_.fits(u, starts[i], rooms)) add(i, 0, state_.placeChange(u, starts[i]));
  }
  if (count == 0 && depth < maxDepth_) {
    for (int k = 0; k < scanned; ++k) {
      const int i = (first + k) % positions;
      std::int16_t rooms[2];
      const int n = conflicts(u, starts[i], lifted, rooms);
      if (n <= 0) continue;
      int weight = 0;
      for (int j = 0; j < n; ++j)
        weight += shapeHalfUnits(state_.shape(lifted[j])) * (1 + ejections_[lifted[j]]);
      add(i, weight, 0);
    }
  }
  std::sort(row, row + count, [](const Candidate& a, const Candidate& b) {
    if (a.weight != b.weight) return a.weight < b.weight;
    if (a.change != b.change) return a.change < b.change;
    if (a.noise != b.noise) return a.noise < b.noise;
    return a.order < b.order;
  });
  return count;
}

bool EjectionChains::liftAndPlace(int u, SearchPosition pos, const int* lifted, int count,
                                  std::int16_t rooms[2]) {
  for (int k = 0; k < count; ++k) {
    state_.lift(lifted[k]);
    ++ejections_[lifted[k]];
  }
  if (!state_.fits(u, pos, rooms)) return false;
  state_.move(u, pos, rooms[0], rooms[1]);
  chainMark_[u] = chain_;
  return true;
}

bool EjectionChains::placeAt(int u, int depth) {
  if (++calls_ > maxCalls_ || !state_.logRoom(2 * kMaxConflicts + 8)) return false;
  const int count = gather(u, depth);
  const Candidate* row = candidates_.data() + static_cast<std::size_t>(depth) * kMaxPositions;
  int* lifted = conflicts_.data() + static_cast<std::size_t>(depth) * kMaxConflicts;
  const int tries =
      depth < kFullBreadthDepth || (count > 0 && row[0].weight == 0) ? count : std::min(count, 1);
  for (int i = 0; i < tries; ++i) {
    const std::size_t mark = state_.mark();
    std::int16_t rooms[2] = {-1, -1};
    // A free start needs no look at the units in the way: there are none.
    const int n = row[i].weight == 0 ? 0 : conflicts(u, row[i].pos, lifted, rooms);
    if (n < 0) continue;
    if (n == 0) {
      rooms[0] = rooms[1] = -1;
      if (!state_.fits(u, row[i].pos, rooms)) continue;
      state_.move(u, row[i].pos, rooms[0], rooms[1]);
      chainMark_[u] = chain_;
      return true;
    }
    bool ok = liftAndPlace(u, row[i].pos, lifted, n, rooms);
    for (int k = 0; ok && k < n; ++k) ok = placeAt(lifted[k], depth + 1);
    if (ok) return true;
    state_.rollback(mark);
    if (calls_ > maxCalls_) return false;
  }
  return false;
}

bool EjectionChains::place(int u, int maxDepth, int maxCalls) {
  ++chain_;
  maxDepth_ = std::min(maxDepth, kMaxDepth);
  maxCalls_ = maxCalls;
  calls_ = 0;
  const std::size_t mark = state_.mark();
  if (placeAt(u, 0)) return true;
  state_.rollback(mark);
  return false;
}

bool EjectionChains::placeAtWithEjection(int u, SearchPosition pos, int maxEjected, int maxDepth,
                                         int maxCalls) {
  sampled_ = true;
  const bool placed = ejectAndPlace(u, pos, maxEjected, maxDepth, maxCalls);
  sampled_ = false;
  return placed;
}

bool EjectionChains::ejectAndPlace(int u, SearchPosition pos, int maxEjected, int maxDepth,
                                   int maxCalls) {
  ++chain_;
  maxDepth_ = std::min(maxDepth, kMaxDepth);
  maxCalls_ = maxCalls;
  calls_ = 0;
  chainMark_[u] = chain_;
  int* lifted = conflicts_.data();
  std::int16_t rooms[2];
  const int n = conflicts(u, pos, lifted, rooms);
  if (n < 0 || n > maxEjected) return false;
  if (!liftAndPlace(u, pos, lifted, n, rooms)) return false;
  for (int k = 0; k < n; ++k)
    if (!placeAt(lifted[k], 1)) return false;
  return true;
}

int EjectionChains::force(int u, int* lifted) {
  ++chain_;
  maxDepth_ = 1;
  const int count = gather(u, 0);
  if (count == 0) return -1;
  const Candidate& best = candidates_[0];
  std::int16_t rooms[2];
  const int n = conflicts(u, best.pos, lifted, rooms);
  if (n < 0 || !liftAndPlace(u, best.pos, lifted, n, rooms)) return -1;
  return n;
}

}  // namespace jadvalon
