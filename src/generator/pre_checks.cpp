// The pre-checks, each on the cells that locked placements leave free.
#include "generator/pre_checks.h"

#include <algorithm>
#include <bit>
#include <bitset>

namespace jadvalon {

namespace {

// Pairs of neighbouring cells a mask can hold: the sum over its runs of half their length.
int doublesIn(std::uint16_t mask) {
  int pairs = 0;
  int run = 0;
  for (int p = 0; p <= kPeriods; ++p) {
    if (p < kPeriods && (mask & (1u << p)) != 0) {
      ++run;
      continue;
    }
    pairs += run / 2;
    run = 0;
  }
  return pairs;
}

Finding finding(FindingCode code, FindingSeverity severity, FindingSubject subject, int slot,
                int need = 0, int capacity = 0, int day = 0) {
  Finding f{code, severity, subject, slot, need, capacity, day, {}, {}, {}};
  return f;
}

class PreChecks {
 public:
  explicit PreChecks(const SearchProblem& problem) : problem_(problem) {
    const int resources = problem.resourceCount();
    locked_.assign(static_cast<std::size_t>(resources) * kDays * 2, 0);
    lockedDay_.assign(static_cast<std::size_t>(resources) * kDays, 0);
    for (const SearchUnit& unit : problem.units()) {
      if (!unit.locked || !unit.start.placed()) continue;
      const auto cells =
          static_cast<std::uint16_t>(((1u << shapePeriods(unit.shape)) - 1) << unit.start.period);
      const int members[5] = {unit.people[0], unit.people[1], unit.people[2], unit.startRooms[0],
                              unit.startRooms[1]};
      for (int i = 0; i < 5; ++i) {
        if (members[i] < 0) continue;
        for (int h = unit.start.half == 2 ? 1 : 0; h <= (unit.start.half == 1 ? 0 : 1); ++h)
          locked_[(members[i] * kDays + unit.start.day) * 2 + h] |= cells;
        if (i == 1 || i == 2)
          lockedDay_[members[i] * kDays + unit.start.day] += shapeHalfUnits(unit.shape);
      }
    }
    // The units still to place, by the class or teacher they need and by lesson, so that each
    // check reads only its own.
    unitsOf_.resize(resources);
    unitsOfLesson_.resize(problem.lessons().size());
    for (int u = 0; u < static_cast<int>(problem.units().size()); ++u) {
      const SearchUnit& unit = problem.units()[u];
      if (unit.locked || !unit.active || unit.lesson < 0) continue;
      movable_.push_back(u);
      unitsOfLesson_[unit.lesson].push_back(u);
      for (int i = 0; i < 3; ++i)
        if (unit.people[i] >= 0 && (i < 2 || unit.people[2] != unit.people[1]))
          unitsOf_[unit.people[i]].push_back(u);
    }
  }

  std::vector<Finding> run() {
    teachers();
    classes();
    lessons();
    rooms();
    return std::move(findings_);
  }

 private:
  // Cells of a resource on day d, half h, open and not taken by a locked placement.
  std::uint16_t freeCells(int res, int d, int h) const {
    if (res < 0) return 0x3FFF;
    return static_cast<std::uint16_t>(problem_.gridMask(res, d) &
                                      ~locked_[(res * kDays + d) * 2 + h]);
  }
  void addLesson(std::vector<int>& list, int lesson) const {
    const int slot = problem_.lessons()[lesson].slot;
    if (std::find(list.begin(), list.end(), slot) == list.end()) list.push_back(slot);
  }

  void teachers();
  void classes();
  void lessons();
  void rooms();
  // P4 for all doubles of one class or teacher: each day holds half its free run lengths.
  // P8 for one lesson: its days cannot hold it within its teachers' daily maxima (an error), or
  // only with more than its share on some day (a warning).
  void spreadAgainstDailyMaximum(const SearchLesson& lesson, int need);
  void doublePacking(int res, FindingSubject subject);
  // P6: the units of a class or teacher matched to its free cells, doubles relaxed to two
  // periods; a finding when some cannot be matched.
  void matching(int res, FindingSubject subject);

  const SearchProblem& problem_;
  std::vector<std::uint16_t> locked_;
  std::vector<int> lockedDay_;
  std::vector<int> movable_;
  std::vector<std::vector<int>> unitsOf_;        // by class or teacher resource
  std::vector<std::vector<int>> unitsOfLesson_;  // by lesson
  std::vector<Finding> findings_;
};

void PreChecks::teachers() {
  for (int t = 0; t < problem_.teacherCount(); ++t) {
    const int res = problem_.classCount() + t;
    Finding f = finding(FindingCode::TeacherCapacity, FindingSeverity::Error,
                        FindingSubject::Teacher, t + 1);
    int doubles = 0;
    for (const int u : unitsOf_[res]) {
      const SearchUnit& unit = problem_.units()[u];
      f.need += shapeHalfUnits(unit.shape);
      doubles += unit.shape == Shape::Double ? 1 : 0;
      addLesson(f.lessons, unit.lesson);
    }
    if (f.need == 0) continue;
    // Only cells where one of the teacher's lessons may stand count: a teacher's own grid is
    // open all week, the classes' days are not.
    std::uint16_t usable[kDays] = {};
    for (const int u : unitsOf_[res])
      for (int d = 0; d < kDays; ++d)
        usable[d] |= problem_.lessons()[problem_.units()[u].lesson].cellMask[d];
    for (int d = 0; d < kDays; ++d) {
      const int open = std::popcount(static_cast<unsigned>(freeCells(res, d, 0) & usable[d])) +
                       std::popcount(static_cast<unsigned>(freeCells(res, d, 1) & usable[d]));
      f.capacity +=
          std::max(0, std::min(open, problem_.dayCapacity(res) - lockedDay_[res * kDays + d]));
    }
    if (f.need > f.capacity) {
      findings_.push_back(f);
      continue;
    }
    if (doubles > 0 && problem_.dayCapacity(res) < shapeHalfUnits(Shape::Double)) {
      findings_.push_back({FindingCode::DailyMaximum,
                           FindingSeverity::Error,
                           FindingSubject::Teacher,
                           t + 1,
                           shapeHalfUnits(Shape::Double),
                           problem_.dayCapacity(res),
                           0,
                           f.lessons,
                           {},
                           {}});
      continue;
    }
    doublePacking(res, FindingSubject::Teacher);
    matching(res, FindingSubject::Teacher);
    // Locked lessons on both sides of periods the teacher is not available leave a gap.
    for (int d = 0; d < kDays; ++d) {
      int forced = 0;
      for (int h = 0; h < 2; ++h) {
        const std::uint32_t mask = locked_[(res * kDays + d) * 2 + h];
        if (mask == 0) continue;
        const int hi = 31 - std::countl_zero(mask);
        const int lo = std::countr_zero(mask);
        const std::uint32_t inside = ((2u << hi) - 1) & ~((1u << lo) - 1) & ~mask;
        forced += std::popcount(inside & ~static_cast<std::uint32_t>(problem_.gridMask(res, d)));
      }
      if (forced > 0)
        findings_.push_back({FindingCode::ForcedGap,
                             FindingSeverity::Warning,
                             FindingSubject::Teacher,
                             t + 1,
                             0,
                             forced,
                             d + 1,
                             {},
                             {},
                             {}});
    }
  }
}

void PreChecks::classes() {
  // A lone half-hour lesson is no fault (at the end of a day it leaves no gap): one note for
  // the school names every class that has one.
  Finding oddHalves =
      finding(FindingCode::OddHalves, FindingSeverity::Note, FindingSubject::Class, 0);
  for (int c = 0; c < problem_.classCount(); ++c) {
    Finding f =
        finding(FindingCode::ClassCapacity, FindingSeverity::Error, FindingSubject::Class, c + 1);
    int halves = 0;
    for (const int u : unitsOf_[c]) {
      const SearchUnit& unit = problem_.units()[u];
      f.need += shapeHalfUnits(unit.shape);
      halves += unit.shape == Shape::Half ? 1 : 0;
      addLesson(f.lessons, unit.lesson);
    }
    if (f.need == 0) continue;
    for (int d = 0; d < kDays; ++d)
      for (int h = 0; h < 2; ++h)
        f.capacity +=
            std::popcount(static_cast<unsigned>(freeCells(c, d, h) & problem_.gapMask(c, d)));
    if (f.need > f.capacity) {
      findings_.push_back(f);
      continue;
    }
    if (f.need == f.capacity) {
      f.code = FindingCode::ClassFull;
      f.severity = FindingSeverity::Note;
      findings_.push_back(f);
    }
    if (halves % 2 == 1) oddHalves.classes.push_back(c + 1);
    doublePacking(c, FindingSubject::Class);
    matching(c, FindingSubject::Class);
  }
  if (!oddHalves.classes.empty()) {
    oddHalves.slot = oddHalves.classes.front();
    oddHalves.need = static_cast<int>(oddHalves.classes.size());
    findings_.push_back(oddHalves);
  }
}

void PreChecks::lessons() {
  const auto& all = problem_.lessons();
  for (int l = 0; l < static_cast<int>(all.size()); ++l) {
    const SearchLesson& lesson = all[l];
    const bool split = lesson.teacherRes[1] >= 0;
    Finding f = finding(split ? FindingCode::SplitGroups : FindingCode::LessonStarts,
                        FindingSeverity::Error, FindingSubject::Lesson, lesson.slot);
    int doubles = 0;
    for (const int u : unitsOfLesson_[l]) {
      f.need += shapeHalfUnits(problem_.units()[u].shape);
      doubles += problem_.units()[u].shape == Shape::Double ? 1 : 0;
    }
    if (f.need == 0) continue;
    f.lessons = {lesson.slot};
    int pairs = 0;
    for (int d = 0; d < kDays; ++d) {
      std::uint16_t both = 0x3FFF;
      for (int h = 0; h < 2; ++h) {
        const std::uint16_t open = lesson.cellMask[d] & freeCells(lesson.classRes, d, h) &
                                   freeCells(lesson.teacherRes[0], d, h) &
                                   freeCells(lesson.teacherRes[1], d, h);
        f.capacity += std::popcount(static_cast<unsigned>(open));
        both &= open;
      }
      pairs += doublesIn(both);
    }
    if (f.need > f.capacity) {
      findings_.push_back(f);
      continue;
    }
    spreadAgainstDailyMaximum(lesson, f.need);
    if (doubles > pairs)
      findings_.push_back({FindingCode::DoublePacking,
                           FindingSeverity::Error,
                           FindingSubject::Lesson,
                           lesson.slot,
                           doubles,
                           pairs,
                           0,
                           {lesson.slot},
                           {},
                           {}});
  }
}

void PreChecks::spreadAgainstDailyMaximum(const SearchLesson& lesson, int need) {
  // What each day can hold of the lesson: its free cells, within its teachers' daily maxima
  // (less what locked lessons already take that day), and within its share of a day.
  int capped = 0;
  int spread = 0;
  int cappedSpread = 0;
  for (int d = 0; d < kDays; ++d) {
    int open = 0;
    for (int h = 0; h < 2; ++h)
      open += std::popcount(static_cast<unsigned>(
          lesson.cellMask[d] & freeCells(lesson.classRes, d, h) &
          freeCells(lesson.teacherRes[0], d, h) & freeCells(lesson.teacherRes[1], d, h)));
    int cap = open;
    for (const int res : lesson.teacherRes)
      if (res >= 0)
        cap = std::min(cap, std::max(0, problem_.dayCapacity(res) - lockedDay_[res * kDays + d]));
    capped += cap;
    spread += std::min(open, lesson.spreadTarget);
    cappedSpread += std::min(cap, lesson.spreadTarget);
  }
  Finding f = finding(FindingCode::LessonDailyMaximum, FindingSeverity::Error,
                      FindingSubject::Lesson, lesson.slot);
  f.need = need;
  f.lessons = {lesson.slot};
  if (need > capped) {
    f.capacity = capped;
    findings_.push_back(f);
  } else if (need <= spread && need > cappedSpread) {
    // It fits, but only with more than its share on some day.
    f.code = FindingCode::SpreadDailyMaximum;
    f.severity = FindingSeverity::Warning;
    f.capacity = cappedSpread;
    findings_.push_back(f);
  }
}

void PreChecks::doublePacking(int res, FindingSubject subject) {
  Finding f =
      finding(FindingCode::DoublePacking, FindingSeverity::Error, subject, problem_.slotOf(res));
  for (const int u : unitsOf_[res]) {
    const SearchUnit& unit = problem_.units()[u];
    if (unit.shape != Shape::Double) continue;
    ++f.need;
    addLesson(f.lessons, unit.lesson);
  }
  if (f.need == 0) return;
  for (int d = 0; d < kDays; ++d) {
    std::uint16_t both = freeCells(res, d, 0) & freeCells(res, d, 1);
    if (problem_.isClass(res)) both &= problem_.gapMask(res, d);
    f.capacity += doublesIn(both);
  }
  if (f.need > f.capacity) findings_.push_back(f);
}

void PreChecks::matching(int res, FindingSubject subject) {
  // A flow from the lessons (their half-units still to place) through the cells open to them
  // (at most both halves of a cell for one lesson) to the cells' free halves. Lessons of one
  // resource are few, so a dense table of lesson x cell is small.
  constexpr int kCells = kDays * kPeriods;
  std::vector<int> lessons;
  std::vector<int> supply;
  for (const int u : unitsOf_[res]) {
    const SearchUnit& unit = problem_.units()[u];
    auto at = std::find(lessons.begin(), lessons.end(), unit.lesson);
    if (at == lessons.end()) {
      lessons.push_back(unit.lesson);
      supply.push_back(0);
      at = lessons.end() - 1;
    }
    supply[at - lessons.begin()] += shapeHalfUnits(unit.shape);
  }
  const int count = static_cast<int>(lessons.size());
  if (count == 0) return;
  int room[kCells];
  for (int d = 0; d < kDays; ++d)
    for (int p = 0; p < kPeriods; ++p)
      room[d * kPeriods + p] =
          ((freeCells(res, d, 0) >> p) & 1) + ((freeCells(res, d, 1) >> p) & 1);
  // Residual capacity of lesson -> cell, and the flow on it (the residual of cell -> lesson).
  std::vector<std::int8_t> open(static_cast<std::size_t>(count) * kCells, 0);
  std::vector<std::int8_t> flow(open.size(), 0);
  for (int l = 0; l < count; ++l) {
    const SearchLesson& lesson = problem_.lessons()[lessons[l]];
    for (int cell = 0; cell < kCells; ++cell)
      if (room[cell] > 0 && ((lesson.cellMask[cell / kPeriods] >> (cell % kPeriods)) & 1) != 0)
        open[l * kCells + cell] = 2;
  }
  std::vector<int> left = supply;
  // Breadth-first augmenting paths; nodes 0..count-1 are lessons, count.. are cells.
  std::vector<int> from(count + kCells);
  std::vector<int> queue(count + kCells);
  std::vector<std::uint8_t> reached(count + kCells);
  auto search = [&]() -> int {
    std::fill(reached.begin(), reached.end(), 0);
    int head = 0, tail = 0;
    for (int l = 0; l < count; ++l)
      if (left[l] > 0) {
        reached[l] = 1;
        from[l] = -1;
        queue[tail++] = l;
      }
    while (head < tail) {
      const int node = queue[head++];
      if (node < count) {
        for (int cell = 0; cell < kCells; ++cell) {
          if (reached[count + cell] || open[node * kCells + cell] == 0) continue;
          reached[count + cell] = 1;
          from[count + cell] = node;
          if (room[cell] > 0) return count + cell;
          queue[tail++] = count + cell;
        }
      } else {
        const int cell = node - count;
        for (int l = 0; l < count; ++l) {
          if (reached[l] || flow[l * kCells + cell] == 0) continue;
          reached[l] = 1;
          from[l] = node;
          queue[tail++] = l;
        }
      }
    }
    return -1;
  };
  int placed = 0;
  for (int end = search(); end >= 0; end = search()) {
    // The bottleneck along the path.
    int amount = room[end - count];
    int node = end;
    while (from[node] >= 0) {
      const int prev = from[node];
      amount = node >= count ? std::min<int>(amount, open[prev * kCells + node - count])
                             : std::min<int>(amount, flow[node * kCells + prev - count]);
      node = prev;
    }
    amount = std::min(amount, left[node]);
    left[node] -= amount;
    room[end - count] -= amount;
    placed += amount;
    for (node = end; from[node] >= 0; node = from[node]) {
      const int prev = from[node];
      if (node >= count) {
        open[prev * kCells + node - count] =
            static_cast<std::int8_t>(open[prev * kCells + node - count] - amount);
        flow[prev * kCells + node - count] =
            static_cast<std::int8_t>(flow[prev * kCells + node - count] + amount);
      } else {
        flow[node * kCells + prev - count] =
            static_cast<std::int8_t>(flow[node * kCells + prev - count] - amount);
        open[node * kCells + prev - count] =
            static_cast<std::int8_t>(open[node * kCells + prev - count] + amount);
      }
    }
  }
  int need = 0;
  for (const int s : supply) need += s;
  if (placed == need) return;
  // The lessons the last search still reached compete for too few cells: that is the set to
  // name.
  Finding f = finding(FindingCode::Matching, FindingSeverity::Error, subject, problem_.slotOf(res),
                      need, placed);
  for (int l = 0; l < count; ++l)
    if (reached[l]) addLesson(f.lessons, lessons[l]);
  findings_.push_back(f);
}

void PreChecks::rooms() {
  if (!problem_.considerRooms() || problem_.roomCount() == 0) return;
  using RoomSet = std::bitset<kMaxRooms>;
  const int base = problem_.classCount() + problem_.teacherCount();
  const auto& all = problem_.lessons();
  std::vector<int> need(all.size(), 0);
  for (const int u : movable_)
    need[problem_.units()[u].lesson] += shapeHalfUnits(problem_.units()[u].shape);
  std::vector<RoomSet> lists;
  std::vector<std::pair<RoomSet, int>> groups;  // a lesson group's list and its half-units
  std::vector<int> groupLesson;                 // the lesson of each group
  for (std::size_t l = 0; l < all.size(); ++l)
    for (int g = 0; g < 2; ++g) {
      if (all[l].roomCount[g] == 0 || need[l] == 0) continue;
      RoomSet set;
      for (int i = 0; i < all[l].roomCount[g]; ++i) set.set(all[l].rooms[g][i] - base);
      groups.push_back({set, need[l]});
      groupLesson.push_back(static_cast<int>(l));
      if (std::find(lists.begin(), lists.end(), set) == lists.end()) lists.push_back(set);
    }
  for (const RoomSet& set : lists) {
    Finding f = finding(FindingCode::Rooms, FindingSeverity::Error, FindingSubject::Rooms, 0);
    // Only the periods those lessons may use count: a laboratory open all day serves a
    // morning shift's lessons in the morning only.
    std::uint16_t usable[kDays] = {};
    for (std::size_t k = 0; k < groups.size(); ++k) {
      const auto& [group, halfUnits] = groups[k];
      if ((group & ~set).any()) continue;
      f.need += halfUnits;
      for (int d = 0; d < kDays; ++d) usable[d] |= problem_.lessons()[groupLesson[k]].cellMask[d];
    }
    for (int r = 0; r < problem_.roomCount(); ++r) {
      if (!set.test(r)) continue;
      f.rooms.push_back(r + 1);
      for (int d = 0; d < kDays; ++d)
        for (int h = 0; h < 2; ++h)
          f.capacity += std::popcount(static_cast<unsigned>(freeCells(base + r, d, h) & usable[d]));
    }
    if (f.need > f.capacity) {
      for (std::size_t l = 0; l < all.size(); ++l)
        for (int g = 0; g < 2; ++g) {
          if (all[l].roomCount[g] == 0 || need[l] == 0) continue;
          bool inside = true;
          for (int i = 0; i < all[l].roomCount[g]; ++i)
            inside = inside && set.test(all[l].rooms[g][i] - base);
          if (inside) addLesson(f.lessons, static_cast<int>(l));
        }
      findings_.push_back(f);
    }
  }
}

}  // namespace

const char* findingName(FindingCode code) {
  switch (code) {
    case FindingCode::TeacherCapacity:
      return "teacher_capacity";
    case FindingCode::ClassCapacity:
      return "class_capacity";
    case FindingCode::ClassFull:
      return "class_full";
    case FindingCode::LessonStarts:
      return "lesson_starts";
    case FindingCode::DoublePacking:
      return "double_packing";
    case FindingCode::SplitGroups:
      return "split_groups";
    case FindingCode::Matching:
      return "matching";
    case FindingCode::Rooms:
      return "rooms";
    case FindingCode::DailyMaximum:
      return "daily_maximum";
    case FindingCode::OddHalves:
      return "odd_halves";
    case FindingCode::SpreadDailyMaximum:
      return "spread_daily_maximum";
    case FindingCode::LessonDailyMaximum:
      return "lesson_daily_maximum";
    case FindingCode::ForcedGap:
      return "forced_gap";
  }
  return "unknown";
}

int checkNumber(FindingCode code) {
  switch (code) {
    case FindingCode::TeacherCapacity:
      return 1;
    case FindingCode::ClassCapacity:
    case FindingCode::ClassFull:
      return 2;
    case FindingCode::LessonStarts:
      return 3;
    case FindingCode::DoublePacking:
      return 4;
    case FindingCode::SplitGroups:
      return 5;
    case FindingCode::Matching:
      return 6;
    case FindingCode::Rooms:
      return 7;
    case FindingCode::DailyMaximum:
    case FindingCode::SpreadDailyMaximum:
    case FindingCode::LessonDailyMaximum:
      return 8;
    case FindingCode::OddHalves:
      return 9;
    case FindingCode::ForcedGap:
      return 10;
  }
  return 0;
}

std::vector<Finding> runPreChecks(const SearchProblem& problem) { return PreChecks(problem).run(); }

}  // namespace jadvalon
