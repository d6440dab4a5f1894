// The project's occupancy index, kept in step placement by placement, against a recount from
// the placement list alone, after long random sequences of board operations on generated
// schools: placements put down anywhere (clashes included, and placements that name no lesson
// or no valid slot), moved, locked, deleted, cleared, restored, and lessons and rooms changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "model/placement_kinds.h"
#include "school_builder.h"

namespace jadvalon {
namespace {

using Half = std::tuple<int, int, int, int, int>;  // kind, slot, day, period, half

// Per-resource holdings and counts taken only from the placement list. The key kind is 0 for a
// class, 1 for a teacher and 2 for a room, and each list of occupants is kept in placement order.
// The pending and total vectors are indexed by slot, so index 0 is never a real resource.
struct Recount {
  std::map<Half, std::vector<int>> occupants;
  std::vector<int> lessonPending, classPending, teacherPending, classTotal, teacherTotal;
};

// Straight from the image: which halves each placement holds and what is left to place.
Recount recount(const TLoyiha& image, const IdMaps& ids) {
  Recount r;
  // One entry more than the count, so that lessons can be indexed from 1 like the image's tables.
  r.lessonPending.assign(image.lessonCount + 1u, 0);
  std::vector<int> classLoad(image.classCount + 1u), teacherLoad(image.teacherCount + 1u);
  std::vector<int> lessonPlaced(image.lessonCount + 1u), classPlaced(image.classCount + 1u),
      teacherPlaced(image.teacherCount + 1u);
  // An id whose slot falls outside the table maps to 0, and every later step treats slot 0 as "no
  // resource".
  auto known = [](int slot, int count) { return slot >= 1 && slot <= count ? slot : 0; };
  for (int l = 1; l <= image.lessonCount; ++l) {
    const TDars& lesson = image.lessons[l];
    if (int c = known(ids.classSlot(lesson.classId), image.classCount))
      classLoad[c] += lesson.weeklyLoad;
    if (int t = known(ids.teacherSlot(lesson.teacher1), image.teacherCount))
      teacherLoad[t] += lesson.weeklyLoad;
    // A lesson whose two teachers are the same counts its load once, not twice.
    if (lesson.teacher1 != lesson.teacher2)
      if (int t = known(ids.teacherSlot(lesson.teacher2), image.teacherCount))
        teacherLoad[t] += lesson.weeklyLoad;
  }
  for (int n = 1; n <= image.placementCount; ++n) {
    const TJoy& p = image.placements[n];
    const int l = known(ids.lessonSlot(p.lessonId), image.lessonCount);
    // A placement naming no known lesson, or lying outside the week or the kinds 1 to 3, holds
    // nothing and places nothing.
    if (l == 0 || p.day < 1 || p.day > kDays || p.period < 1 || p.period > kPeriods || p.kind < 1 ||
        p.kind > 3)
      continue;
    const TDars& lesson = image.lessons[l];
    // Kind 1 holds the first half and kind 2 the second, one half-unit each. Kind 3 holds both
    // halves and counts 2 half-units.
    const int units = p.kind == 3 ? 2 : 1;
    std::vector<int> halves;
    if (p.kind != 2) halves.push_back(1);
    if (p.kind != 1) halves.push_back(2);
    auto hold = [&](int kind, int slot) {
      // Slot 0 means an unknown or absent resource, which occupies no cell.
      if (slot == 0) return;
      for (const int h : halves) r.occupants[{kind, slot, p.day, p.period, h}].push_back(n);
    };
    const int c = known(ids.classSlot(lesson.classId), image.classCount);
    const int t1 = known(ids.teacherSlot(lesson.teacher1), image.teacherCount);
    const int t2 = lesson.teacher1 != lesson.teacher2
                       ? known(ids.teacherSlot(lesson.teacher2), image.teacherCount)
                       : 0;
    hold(0, c);
    hold(1, t1);
    hold(1, t2);
    // Room id 0 means no room; an id that names no room also ends at slot 0 through `known`.
    if (p.room1) hold(2, known(ids.roomSlot(p.room1), image.roomCount));
    if (p.room2) hold(2, known(ids.roomSlot(p.room2), image.roomCount));
    lessonPlaced[l] += units;
    if (c) classPlaced[c] += units;
    if (t1) teacherPlaced[t1] += units;
    if (t2) teacherPlaced[t2] += units;
  }
  // Pending never goes below 0 or above 255. For example, a load of 4 with 6 half-units placed
  // gives 0.
  auto pending = [](int total, int placed) { return std::clamp(total - placed, 0, 255); };
  for (int l = 1; l <= image.lessonCount; ++l)
    r.lessonPending[l] = pending(image.lessons[l].weeklyLoad, lessonPlaced[l]);
  // Starts at 0 with push_back so that each vector's index equals the slot.
  for (int c = 0; c <= image.classCount; ++c) {
    r.classTotal.push_back(std::min(255, classLoad[c]));
    r.classPending.push_back(pending(r.classTotal.back(), classPlaced[c]));
  }
  for (int t = 0; t <= image.teacherCount; ++t) {
    r.teacherTotal.push_back(std::min(255, teacherLoad[t]));
    r.teacherPending.push_back(pending(r.teacherTotal.back(), teacherPlaced[t]));
  }
  return r;
}

void expectAgrees(const Project& project, const std::string& where) {
  const TLoyiha& image = project.image();
  const OccupancyIndex& index = project.occupancy();
  const Recount r = recount(image, project.ids());
  // Kept in the same order as the recount's kind numbers 0, 1 and 2.
  const int counts[] = {image.classCount, image.teacherCount, image.roomCount};
  const ResourceKind kinds[] = {ResourceKind::Class, ResourceKind::Teacher, ResourceKind::Room};
  std::vector<Clash> clashes;
  for (int k = 0; k < 3; ++k)
    for (int slot = 1; slot <= counts[k]; ++slot)
      for (int d = 1; d <= kDays; ++d)
        for (int p = 1; p <= kPeriods; ++p)
          for (int h = 1; h <= 2; ++h) {
            const auto found = r.occupants.find({k, slot, d, p, h});
            std::vector<int> expected =
                found == r.occupants.end() ? std::vector<int>{} : found->second;
            // The recount lists are in ascending placement order already. Sorting fixes the form
            // the index's own list must match.
            std::sort(expected.begin(), expected.end());
            const std::vector<int> occupants = index.occupants(kinds[k], slot, d, p, h);
            ASSERT_EQ(occupants, expected) << where << " kind " << k << " slot " << slot << " day "
                                           << d << " period " << p << " half " << h;
            // The view holds the last placement of the list in each half.
            ASSERT_EQ(index.at(kinds[k], slot, d, p, h), expected.empty() ? 0 : expected.back())
                << where;
            // Collected in kind, slot, day, period, half order, so the index must report its
            // clashes in that same order.
            if (expected.size() > 1) clashes.push_back({kinds[k], slot, d, p, h, expected});
          }
  const std::vector<Clash> indexed = index.clashes();
  ASSERT_EQ(indexed.size(), clashes.size()) << where;
  for (std::size_t i = 0; i < clashes.size(); ++i) {
    EXPECT_EQ(indexed[i].resource, clashes[i].resource) << where;
    EXPECT_EQ(indexed[i].placements, clashes[i].placements) << where;
  }
  for (int l = 1; l <= image.lessonCount; ++l)
    ASSERT_EQ(index.lessonPending(l), r.lessonPending[l]) << where << " lesson " << l;
  for (int c = 1; c <= image.classCount; ++c) {
    ASSERT_EQ(index.classPending(c), r.classPending[c]) << where << " class " << c;
    ASSERT_EQ(index.classTotal(c), r.classTotal[c]) << where;
  }
  for (int t = 1; t <= image.teacherCount; ++t) {
    ASSERT_EQ(index.teacherPending(t), r.teacherPending[t]) << where << " teacher " << t;
    ASSERT_EQ(index.teacherTotal(t), r.teacherTotal[t]) << where;
  }
}

// Runs 8 generated schools with 150 random operations each and checks the whole index after every
// operation.
TEST(OccupancyIndexProperty, AgreesWithARecountAfterRandomOperations) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    testing::TestProject t;
    testing::buildRandomSchool(t, seed);
    Project& project = t.project;
    // Derived from the seed so that a failing step can be replayed.
    std::mt19937 rng(seed * 7919);
    auto pick = [&rng](int low, int high) { return std::uniform_int_distribution(low, high)(rng); };
    const TLoyiha& image = project.image();
    auto anyLessonId = [&] {
      // Now and then a lesson that does not exist.
      return pick(1, 20) == 1 ? 999 : image.lessons[pick(1, image.lessonCount)].id;
    };
    // A quarter of the time there is no room.
    auto anyRoom = [&] { return pick(0, 3) == 0 ? 0 : image.rooms[pick(1, image.roomCount)].id; };
    for (int step = 0; step < 150; ++step) {
      const int count = image.placementCount;
      // With an empty list, only an append can be chosen.
      const int what = count == 0 ? 0 : pick(0, 99);
      // Out of 100 picks, 40 append, 25 change, 25 delete, 3 clear, 2 replace the list, 2 change a
      // lesson, and the rest remove a room or a lesson.
      if (what < 40) {
        // Anywhere, also outside the week or with a kind that does not exist.
        const int day = pick(1, 30) == 1 ? 7 : pick(1, kDays);
        // About one time in 40 the kind is 4, which the recount ignores.
        const int kind = pick(1, 40) == 1 ? 4 : pick(1, 3);
        const int room = anyRoom();
        // A third of the time the second room is the first room again.
        project.appendPlacement(day, pick(1, 7), kind, anyLessonId(), room,
                                pick(0, 2) == 0 ? room : anyRoom());
      } else if (what < 65) {
        const int n = pick(1, count);
        // Starts from a copy of an existing placement. Day, period, kind, first room and lock are
        // all redrawn, and the whole copy goes back through changePlacement.
        TJoy moved = image.placements[n];
        moved.day = static_cast<std::uint8_t>(pick(1, kDays));
        moved.period = static_cast<std::uint8_t>(pick(1, 7));
        moved.kind = static_cast<std::uint8_t>(pick(1, 3));
        moved.room1 = static_cast<std::uint8_t>(anyRoom());
        moved.locked = static_cast<std::uint8_t>(pick(0, 1));
        project.changePlacement(n, moved);
      } else if (what < 90) {
        project.deletePlacement(pick(1, count));
      } else if (what < 93) {
        project.clearUnlockedPlacements();
      } else if (what < 95) {
        // A shuffled subset, possibly empty, replaces the list, so the index must follow arbitrary
        // new orders.
        std::vector<TJoy> list(image.placements + 1, image.placements + 1 + count);
        std::shuffle(list.begin(), list.end(), rng);
        list.resize(static_cast<std::size_t>(pick(0, count)));
        project.replacePlacements(list);
      } else if (what < 97) {
        TDars lesson = image.lessons[pick(1, image.lessonCount)];
        lesson.weeklyLoad = static_cast<std::uint8_t>(pick(1, 6));
        // A new weekly load of 1 to 6 changes totals and pending counts without touching any
        // placement.
        project.replace(project.ids().lessonSlot(lesson.id), lesson);
      } else if (what < 98 && image.roomCount > 1) {
        project.remove(Table::Rooms, image.rooms[pick(1, image.roomCount)].id);
      } else if (image.lessonCount > 5) {
        project.remove(Table::Lessons, image.lessons[pick(1, image.lessonCount)].id);
      }
      expectAgrees(project, "seed " + std::to_string(seed) + " step " + std::to_string(step));
      // A failed ASSERT only leaves expectAgrees. This stops the test at the first disagreement
      // instead of piling up failures.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace jadvalon
