// Building the search's view of a project: resources, lessons with their open cells and
// admissible starts, and units from the placements and the pending half-units.
#include "generator/search_problem.h"

#include <algorithm>
#include <bit>

#include "model/lesson_references.h"
#include "model/placement_kinds.h"

namespace jadvalon {

namespace {

// The day capacity of every resource without a daily maximum.
constexpr int kNoCap = 1000;

// Bit p is set where grid[d][p] is non-zero; a row with periods 0, 1 and 3 set gives 0b1011.
std::uint16_t rowMask(const Grid& grid, int d) {
  std::uint16_t mask = 0;
  for (int p = 0; p < kPeriods; ++p)
    if (grid[d][p] != 0) mask = static_cast<std::uint16_t>(mask | (1u << p));
  return mask;
}

}  // namespace

// The order matters: lessons intersect the resource grids, units index lessons_ and lessonOfSlot_,
// and gap masks read the lessons and the locked units.
SearchProblem::SearchProblem(const TLoyiha& image, const IdMaps& ids, const SearchOptions& options,
                             bool considerRooms)
    : options_(options), considerRooms_(considerRooms) {
  addResources(image);
  addLessons(image, ids);
  addUnits(image, ids);
  addGapMasks();
}

// Resources are numbered classes first, then teachers, then rooms, so the counts before the kind
// are subtracted; with 3 classes and 5 teachers, res 4 is teacher slot 2 and res 9 is room slot 2.
int SearchProblem::slotOf(int res) const {
  if (isClass(res)) return res + 1;
  if (isTeacher(res)) return res - classCount_ + 1;
  return res - classCount_ - teacherCount_ + 1;
}

// grid_ holds one period mask per resource and day, at res * kDays + d.
void SearchProblem::addResources(const TLoyiha& image) {
  classCount_ = std::min<int>(image.classCount, kMaxClasses);
  teacherCount_ = std::min<int>(image.teacherCount, kMaxTeacherSlots);
  roomCount_ = std::min<int>(image.roomCount, kMaxRooms);
  const int count = resourceCount();
  grid_.assign(static_cast<std::size_t>(count) * kDays, 0);
  dayCapacity_.assign(count, kNoCap);
  for (int c = 1; c <= classCount_; ++c)
    for (int d = 0; d < kDays; ++d)
      grid_[classRes(c) * kDays + d] = rowMask(image.classes[c].grid, d);
  for (int t = 1; t <= teacherCount_; ++t) {
    const TUqituvchi& teacher = image.teachers[t];
    for (int d = 0; d < kDays; ++d)
      grid_[teacherRes(t) * kDays + d] = teacher.methodDays[d] != 0 ? 0 : rowMask(teacher.grid, d);
    // The daily maximum is doubled into half-units, so a maximum of 4 gives a capacity of 8.
    if (teacher.dailyMaximum != 0) dayCapacity_[teacherRes(t)] = 2 * teacher.dailyMaximum;
  }
  for (int r = 1; r <= roomCount_; ++r) {
    for (int d = 0; d < kDays; ++d) grid_[roomRes(r) * kDays + d] = rowMask(image.rooms[r].grid, d);
    roomIds_.push_back(image.rooms[r].id);
  }
}

// lessonOfSlot_ maps a lesson slot to its index in lessons_; skipped lessons keep -1.
void SearchProblem::addLessons(const TLoyiha& image, const IdMaps& ids) {
  const int lessonCount = std::min<int>(image.lessonCount, kMaxLessons);
  lessonOfSlot_.assign(lessonCount + 1, -1);
  for (int l = 1; l <= lessonCount; ++l) {
    const TDars& record = image.lessons[l];
    if (missingReferences(image, ids, record).unplaceable()) continue;
    SearchLesson lesson;
    lesson.slot = l;
    lesson.id = record.id;
    lesson.classRes = static_cast<std::int16_t>(classRes(ids.classSlot(record.classId)));
    // A lesson that is not split leaves its second teacher as it is and repeats its first subject.
    const bool split = isSplit(record);
    lesson.teacherRes[0] = static_cast<std::int16_t>(teacherRes(ids.teacherSlot(record.teacher1)));
    if (split)
      lesson.teacherRes[1] =
          static_cast<std::int16_t>(teacherRes(ids.teacherSlot(record.teacher2)));
    lesson.subjectSlot[0] = static_cast<std::int16_t>(ids.subjectSlot(record.subject1));
    lesson.subjectSlot[1] =
        static_cast<std::int16_t>(ids.subjectSlot(split ? record.subject2 : record.subject1));
    lesson.pair = record.pairFlag != 0;
    lesson.load = record.weeklyLoad;
    if (considerRooms_) {
      const std::uint16_t* lists[2] = {record.rooms1, record.rooms2};
      // At most 10 rooms are read per group, and the second group only for split lessons; rooms
      // that do not resolve within roomCount_ are dropped.
      const int counts[2] = {std::min<int>(record.roomCount1, 10),
                             split ? std::min<int>(record.roomCount2, 10) : 0};
      for (int g = 0; g < 2; ++g)
        for (int i = 0; i < counts[g]; ++i)
          if (const int slot = ids.roomSlot(lists[g][i]); slot != 0 && slot <= roomCount_)
            lesson.rooms[g][lesson.roomCount[g]++] = static_cast<std::int16_t>(roomRes(slot));
    }
    // A cell stays open only where the lesson, its class, its teachers and its subjects are all
    // open, and each group that has rooms has at least one of them open; a group without rooms
    // adds no limit.
    for (int d = 0; d < kDays; ++d) {
      std::uint16_t mask = rowMask(record.grid, d) & gridMask(lesson.classRes, d) &
                           gridMask(lesson.teacherRes[0], d) &
                           rowMask(image.subjects[lesson.subjectSlot[0]].grid, d);
      if (split)
        mask &= gridMask(lesson.teacherRes[1], d) &
                rowMask(image.subjects[lesson.subjectSlot[1]].grid, d);
      for (int g = 0; g < 2; ++g) {
        if (lesson.roomCount[g] == 0) continue;
        std::uint16_t rooms = 0;
        for (int i = 0; i < lesson.roomCount[g]; ++i) rooms |= gridMask(lesson.rooms[g][i], d);
        mask &= rooms;
      }
      lesson.cellMask[d] = mask;
    }
    int openDays = 0;
    for (const std::uint16_t mask : lesson.cellMask) openDays += mask != 0 ? 1 : 0;
    // The target is the larger of the largest unit in half-units and the load spread over open
    // days, rounded up; a load of 7 over 3 open days gives 3, and with no open day the target is
    // the whole load.
    const int largest = lesson.pair ? 4 : lesson.load >= 2 ? 2 : 1;
    lesson.spreadTarget =
        std::max(largest, openDays > 0 ? (lesson.load + openDays - 1) / openDays : lesson.load);
    addPositions(lesson);
    lessonOfSlot_[l] = static_cast<int>(lessons_.size());
    lessons_.push_back(lesson);
  }
}

// positions_ is one flat list shared by all lessons; each lesson keeps a first index and a count
// per shape.
void SearchProblem::addPositions(SearchLesson& lesson) {
  for (int shape = 0; shape < 3; ++shape) {
    lesson.positionsFirst[shape] = static_cast<int>(positions_.size());
    for (int d = 0; d < kDays; ++d) {
      const std::uint16_t cells = lesson.cellMask[d];
      const std::uint16_t starts =
          shape == static_cast<int>(Shape::Double) ? cells & (cells >> 1) : cells;
      for (int p = 0; p < kPeriods; ++p) {
        if ((starts & (1u << p)) == 0) continue;
        const auto day = static_cast<std::int8_t>(d);
        const auto period = static_cast<std::int8_t>(p);
        // Each half cell is listed twice, once with kind 1 and once with kind 2; singles and
        // doubles use kind 0.
        if (shape == static_cast<int>(Shape::Half)) {
          positions_.push_back({day, period, 1});
          positions_.push_back({day, period, 2});
        } else {
          positions_.push_back({day, period, 0});
        }
      }
    }
    lesson.positionsCount[shape] =
        static_cast<int>(positions_.size()) - lesson.positionsFirst[shape];
  }
}

void SearchProblem::addUnits(const TLoyiha& image, const IdMaps& ids) {
  // Gives -1 when rooms are ignored or the byte does not resolve to a counted room.
  auto roomResOf = [&](int byte) {
    const int slot = ids.roomSlot(byte);
    return considerRooms_ && slot != 0 && slot <= roomCount_ ? roomRes(slot) : -1;
  };
  // Day and period turn from 1-based into 0-based; a whole placement becomes kind 0, and halves
  // keep their kind.
  auto positionOf = [](const TJoy& p) {
    return SearchPosition{static_cast<std::int8_t>(p.day - 1),
                          static_cast<std::int8_t>(p.period - 1),
                          static_cast<std::int8_t>(p.kind == kKindWhole ? 0 : p.kind)};
  };
  // Both the resolved room resource and the stored room byte are kept for each group.
  auto withRooms = [&](SearchUnit unit, const TJoy& p) {
    unit.startRooms[0] = static_cast<std::int16_t>(roomResOf(p.room1));
    unit.startRooms[1] = static_cast<std::int16_t>(roomResOf(p.room2));
    unit.startRoomBytes[0] = p.room1;
    unit.startRoomBytes[1] = p.room2;
    return unit;
  };
  auto lessonUnit = [&](int li, Shape shape) {
    SearchUnit unit;
    unit.lesson = li;
    unit.shape = shape;
    unit.people[0] = lessons_[li].classRes;
    unit.people[1] = lessons_[li].teacherRes[0];
    unit.people[2] = lessons_[li].teacherRes[1];
    return unit;
  };

  // Unlocked placements of each lesson, in list order; locked ones and those of lessons the
  // search cannot place become fixed units.
  std::vector<std::vector<int>> unlockedOf(lessons_.size());
  std::vector<int> lockedHalfUnits(lessons_.size(), 0);
  std::vector<SearchUnit> fixed;
  std::vector<std::vector<SearchUnit>> lockedOf(lessons_.size());
  const int count = std::min<int>(image.placementCount, kMaxPlacements);
  const int lessonCount = static_cast<int>(lessonOfSlot_.size()) - 1;
  for (int n = 1; n <= count; ++n) {
    const TJoy& p = image.placements[n];
    const int slot = ids.lessonSlot(p.lessonId);
    const bool valid = slot >= 1 && slot <= lessonCount && p.day >= 1 && p.day <= kDays &&
                       p.period >= 1 && p.period <= kPeriods && isStoredKind(p.kind);
    const int li = valid ? lessonOfSlot_[slot] : -1;
    // Unlocked placements that the search cannot use are kept unchanged in untouched_; valid ones
    // still occupy their class and teachers as fixed locked units, with -1 for any reference that
    // is missing.
    if (li < 0) {
      if (p.locked == 0) untouched_.push_back(p);
      if (!valid) continue;
      // A placement of a lesson that names something missing still holds what does exist.
      const TDars& record = image.lessons[slot];
      SearchUnit unit;
      unit.locked = true;
      unit.shape = p.kind == kKindWhole ? Shape::Single : Shape::Half;
      const int c = ids.classSlot(record.classId);
      const int t1 = ids.teacherSlot(record.teacher1);
      const int t2 = isSplit(record) ? ids.teacherSlot(record.teacher2) : 0;
      unit.people[0] = static_cast<std::int16_t>(c != 0 && c <= classCount_ ? classRes(c) : -1);
      unit.people[1] =
          static_cast<std::int16_t>(t1 != 0 && t1 <= teacherCount_ ? teacherRes(t1) : -1);
      unit.people[2] =
          static_cast<std::int16_t>(t2 != 0 && t2 <= teacherCount_ ? teacherRes(t2) : -1);
      unit.start = positionOf(p);
      unit.placement = n;
      fixed.push_back(withRooms(unit, p));
      continue;
    }
    // Locked placements of a search lesson count toward its load before any unlocked one.
    if (p.locked != 0) {
      SearchUnit unit = lessonUnit(li, p.kind == kKindWhole ? Shape::Single : Shape::Half);
      unit.locked = true;
      unit.start = positionOf(p);
      unit.placement = n;
      lockedOf[li].push_back(withRooms(unit, p));
      lockedHalfUnits[li] += halfUnits(p.kind);
      continue;
    }
    unlockedOf[li].push_back(n);
  }

  for (int li = 0; li < static_cast<int>(lessons_.size()); ++li) {
    const SearchLesson& lesson = lessons_[li];
    for (const SearchUnit& unit : lockedOf[li]) units_.push_back(unit);
    int placed = lockedHalfUnits[li];
    // Two whole periods of a double-period lesson next to each other on one day are one double.
    std::vector<int>& list = unlockedOf[li];
    std::vector<bool> taken(list.size(), false);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (taken[i]) continue;
      const TJoy& p = image.placements[list[i]];
      Shape shape = p.kind == kKindWhole ? Shape::Single : Shape::Half;
      SearchPosition start = positionOf(p);
      // A whole placement joins the first later untaken whole placement on the same day, above or
      // below it; periods 4 and 3 give a double starting at period 2, counted from 0.
      if (lesson.pair && p.kind == kKindWhole) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
          const TJoy& q = image.placements[list[j]];
          if (taken[j] || q.kind != kKindWhole || q.day != p.day ||
              (q.period != p.period + 1 && q.period + 1 != p.period))
            continue;
          taken[j] = true;
          shape = Shape::Double;
          start.period = static_cast<std::int8_t>(std::min(p.period, q.period) - 1);
          break;
        }
      }
      // A placement that would exceed the load goes to surplus_ rather than becoming a unit; a
      // load of 4 with 2 locked half-units makes a following double surplus.
      if (placed + shapeHalfUnits(shape) > lesson.load) {
        surplus_.push_back(list[i]);
        surplusContents_.push_back(p);
        continue;
      }
      placed += shapeHalfUnits(shape);
      SearchUnit unit = withRooms(lessonUnit(li, shape), p);
      unit.start = start;
      unit.placement = list[i];
      units_.push_back(unit);
    }
    // What is still missing becomes pending units: doubles first for pair lessons, then singles,
    // then one half when odd; a pair lesson missing 7 gets one of each.
    int rest = std::max(0, lesson.load - placed);
    auto addPending = [&](Shape shape, int n) {
      for (int k = 0; k < n; ++k) units_.push_back(lessonUnit(li, shape));
    };
    if (lesson.pair) {
      addPending(Shape::Double, rest / 4);
      rest %= 4;
    }
    addPending(Shape::Single, rest / 2);
    addPending(Shape::Half, rest % 2);
  }
  // Fixed units come after every lesson's units.
  for (const SearchUnit& unit : fixed) units_.push_back(unit);

  // Every double gets a spare single for the day it is broken into two.
  const int real = static_cast<int>(units_.size());
  for (int u = 0; u < real; ++u) {
    if (units_[u].shape != Shape::Double) continue;
    SearchUnit spare = lessonUnit(units_[u].lesson, Shape::Single);
    spare.active = false;
    units_[u].twin = static_cast<int>(units_.size());
    units_.push_back(spare);
  }
}

// Builds, for each class and day, the cells any lesson could use plus those held by locked units;
// only class entries can be non-zero.
void SearchProblem::addGapMasks() {
  gapMask_.assign(grid_.size(), 0);
  for (const SearchLesson& lesson : lessons_)
    for (int d = 0; d < kDays; ++d) gapMask_[lesson.classRes * kDays + d] |= lesson.cellMask[d];
  for (const SearchUnit& unit : units_) {
    if (!unit.locked || unit.people[0] < 0 || !unit.start.placed()) continue;
    // A double covers two periods, so its cells are 0b11 moved to its start period.
    const int cells = (1 << shapePeriods(unit.shape)) - 1;
    gapMask_[unit.people[0] * kDays + unit.start.day] |=
        static_cast<std::uint16_t>(cells << unit.start.period);
  }
  // Assumes class resources are 0 to classCount_ - 1, then keeps only cells open in the class
  // grid.
  for (int res = 0; res < classCount_; ++res)
    for (int d = 0; d < kDays; ++d) gapMask_[res * kDays + d] &= grid_[res * kDays + d];
}

}  // namespace jadvalon
