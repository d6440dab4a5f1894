// Preparation, refresh, selection and placement of the generator's candidates.
#include "generator/placement_engine.h"

#include <algorithm>
#include <cstring>

#include "i18n/lines.h"
#include "model/lesson_references.h"

namespace jadvalon {

namespace {

// W is the block index of a whole or double placement in each slot's feasible and score arrays and
// in the room shares; the halves use their own block indices.
constexpr int W = kWholeBlock;

// Saturating add for the byte tallies: the sum is taken in int and clamped, so 250 + 10 gives 255
// instead of wrapping to 4.
std::uint8_t addByte(std::uint8_t value, int amount) {
  return static_cast<std::uint8_t>(std::min(255, value + amount));
}

// Period p of the day has room bits set.
void widenRoomRange(DayBlock& day, int p) {
  // The range is half-open, [roomBegin, roomEnd), and roomEnd == 0 means no period of the day has
  // room bits yet. For example, marking p = 3 and then p = 5 leaves begin 3 and end 6.
  if (day.roomEnd == 0 || p < day.roomBegin) day.roomBegin = static_cast<std::uint8_t>(p);
  if (p + 1 > day.roomEnd) day.roomEnd = static_cast<std::uint8_t>(p + 1);
}

}  // namespace

// The member order matters: records_ is built before feasibility_ and passes_, which keep
// references to index_ and records_. All of them share the project's occupancy index.
PlacementEngine::PlacementEngine(Project& project)
    : project_(project),
      index_(project.occupancy()),
      feasibility_(project.image(), index_),
      passes_(project.image(), index_, records_) {}

// The lesson record is looked up by slot, so this is only valid after prepare() has filled
// records_.lessons.
bool PlacementEngine::feasible(int lessonSlot, int d, int p, int kind) const {
  return feasibility_.feasible(records_.lessons[lessonSlot], lessonSlot, d, p, kind);
}

// --- Preparation ---

void PlacementEngine::prepare(const GeneratorOptions& options) {
  // The options are stored first because markRooms, called from findCandidates below, reads
  // options_.considerRooms.
  options_ = options;
  feasibility_.setConsiderRooms(options.considerRooms);
  const TLoyiha& image = project_.image();
  // The periods per day bound the solid periods; recomputing them here makes a run independent
  // of whether the board was shown first.
  project_.recomputePeriodsPerDay();
  project_.occupancy();  // current after any change of the tables since it was last read

  // Each count is clamped to its fixed maximum. Every record table is 1-based, with entry 0 a
  // blank record, hence the +1 sizes below.
  records_.lessonCount = std::min<int>(image.lessonCount, kMaxLessons);
  records_.classCount = std::min<int>(image.classCount, kMaxClasses);
  records_.teacherCount = std::min<int>(image.teacherCount, kMaxTeacherSlots);
  records_.roomCount = std::min<int>(image.roomCount, kMaxRooms);

  TDarsImkon blankLesson;
  // Zeroed records are the starting state that findCandidates and countExistingPlacements only add
  // to.
  std::memset(&blankLesson, 0, sizeof blankLesson);
  records_.lessons.assign(static_cast<std::size_t>(records_.lessonCount) + 1, blankLesson);
  TSinfTalab blankClass;
  std::memset(&blankClass, 0, sizeof blankClass);
  // The earliest candidate period starts at kPeriods so that the std::min in findCandidates can
  // only lower it.
  blankClass.earliestCandidatePeriod = kPeriods;
  records_.classes.assign(static_cast<std::size_t>(records_.classCount) + 1, blankClass);
  TUqituvchiTalab blankTeacher;
  std::memset(&blankTeacher, 0, sizeof blankTeacher);
  records_.teachers.assign(static_cast<std::size_t>(records_.teacherCount) + 1, blankTeacher);
  TXonaTalab blankRoom;
  std::memset(&blankRoom, 0, sizeof blankRoom);
  records_.rooms.assign(static_cast<std::size_t>(records_.roomCount) + 1, blankRoom);

  // Parallel keys are numbered by grade, subject and teacher; grades above 11 keep keys of
  // their own instead of running past the counters.
  int maxGrade = 1;
  for (int c = 1; c <= records_.classCount; ++c)
    maxGrade = std::max<int>(maxGrade, image.classes[c].grade);
  // The largest key from fillLessonRecord, ((maxGrade-1)*S + S-1)*T + T, equals maxGrade*S*T,
  // where S is the subject count and T the teacher count. Key 0 means the lesson has no parallel
  // key.
  records_.parallel.resize(maxGrade * image.subjectCount * records_.teacherCount);

  // The order is required: room lists must exist before layOut sizes the room shares,
  // findCandidates writes those shares and the class period counts, computeSolidPeriods reads the
  // counts, and countExistingPlacements reads each day's open flag.
  for (int l = 1; l <= records_.lessonCount; ++l) fillLessonRecord(l, maxGrade);
  records_.roomShares.layOut(records_.lessons, records_.lessonCount);
  for (int l = 1; l <= records_.lessonCount; ++l) findCandidates(l);
  computeSolidPeriods();
  countExistingPlacements();

  // The tie list can hold every kind block of every lesson; reserving it now keeps the steps
  // free of allocation.
  ties_.clear();
  // The reserve bound is one whole block plus two halves for each lesson, day and period.
  ties_.reserve(static_cast<std::size_t>(records_.lessonCount) * kDays * kPeriods * 3 + 1);
  passes_.prepare(options);
}

void PlacementEngine::fillLessonRecord(int l, int maxGrade) {
  const TLoyiha& image = project_.image();
  const IdMaps& ids = project_.ids();
  const TDars& source = image.lessons[l];
  TDarsImkon& lesson = records_.lessons[l];

  // An out-of-range or unknown slot maps to 0, the blank record, so a missing class, teacher,
  // subject or room never indexes past the tables.
  auto within = [](int slot, int count) { return slot >= 1 && slot <= count ? slot : 0; };
  lesson.classIndex =
      static_cast<std::uint8_t>(within(ids.classSlot(source.classId), records_.classCount));
  lesson.teacher1 =
      static_cast<std::uint16_t>(within(ids.teacherSlot(source.teacher1), records_.teacherCount));
  lesson.subject1 =
      static_cast<std::uint16_t>(within(ids.subjectSlot(source.subject1), image.subjectCount));
  // A lesson has two groups exactly when its teachers differ.
  lesson.twoGroups = isSplit(source) ? 1 : 0;
  lesson.teacher2 = lesson.twoGroups ? static_cast<std::uint16_t>(within(
                                           ids.teacherSlot(source.teacher2), records_.teacherCount))
                                     : lesson.teacher1;
  lesson.subject2 =
      lesson.twoGroups
          ? static_cast<std::uint16_t>(within(ids.subjectSlot(source.subject2), image.subjectCount))
          : lesson.subject1;
  lesson.pairFlag = source.pairFlag ? 1 : 0;
  lesson.weeklyLoad = source.weeklyLoad;
  // An unplaceable lesson gets pending 0, so it never yields candidates.
  lesson.unplaceable = missingReferences(image, ids, source).unplaceable() ? 1 : 0;
  lesson.pending =
      lesson.unplaceable ? std::uint8_t{0} : static_cast<std::uint8_t>(index_.lessonPending(l));
  // Pending half-units are split into an even part for whole placements and a remainder of 0 or 1
  // for a single half: pending 5 gives 4 and 1.
  lesson.wholeHalfUnits = static_cast<std::uint8_t>(lesson.pending - lesson.pending % 2);
  lesson.oddHalfUnit = static_cast<std::uint8_t>(lesson.pending % 2);

  // Room lists keep the rooms that exist, in list order.
  auto fillRooms = [&](RoomList& list, int count, const std::uint16_t* roomIds) {
    list.count = 0;
    // At most kMaxRoomsPerList entries are read, and rooms that resolve to slot 0 are dropped, so
    // list.count can be smaller than the source count.
    for (int i = 0; i < std::min(count, kMaxRoomsPerList); ++i) {
      const int r = within(ids.roomSlot(roomIds[i]), records_.roomCount);
      if (r != 0) list.rooms[list.count++] = static_cast<std::uint8_t>(r);
    }
  };
  fillRooms(lesson.rooms1, source.roomCount1, source.rooms1);
  if (lesson.twoGroups) fillRooms(lesson.rooms2, source.roomCount2, source.rooms2);

  const int grade = lesson.classIndex ? image.classes[lesson.classIndex].grade : 0;
  auto key = [&](int subject, int teacher) -> std::int32_t {
    // For example, grade 2, subject 3 and teacher 4, with 10 subjects and 20 teachers, gives
    // ((1*10)+2)*20+4 = 244.
    if (grade < 1 || grade > maxGrade || subject == 0 || teacher == 0) return 0;
    return ((grade - 1) * image.subjectCount + subject - 1) * records_.teacherCount + teacher;
  };
  lesson.key1 = key(lesson.subject1, lesson.teacher1);
  lesson.key2 = lesson.twoGroups ? key(lesson.subject2, lesson.teacher2) : 0;
}

void PlacementEngine::findCandidates(int l) {
  TDarsImkon& lesson = records_.lessons[l];
  // A lesson with nothing pending adds neither candidates nor pending half-units to its class.
  if (lesson.pending == 0) return;
  TSinfTalab& schoolClass = records_.classes[lesson.classIndex];
  schoolClass.pending = static_cast<std::uint16_t>(schoolClass.pending + lesson.pending);

  const int wholeKind = lesson.wholeKind();
  for (int d = 1; d <= kDays; ++d) {
    DayBlock& day = lesson.day(d);
    for (int p = 1; p <= kPeriods; ++p) {
      SlotRecord& slot = day.slot(p);
      bool any = false;
      // Whole placements are tried only while at least one pair of half-units remains. Each
      // feasible block starts with score 1.0, and that score is summed into the lesson's and the
      // day's mass.
      if (lesson.wholeHalfUnits > 0 && feasible(l, d, p, wholeKind)) {
        any = true;
        slot.feasible[W] = 1;
        slot.score[W] = 1.0;
        lesson.wholeMass += 1.0;
        day.dayMass += 1.0;
        markRooms(l, d, p, wholeKind, W);
        // A double marks both halves at p and p+1 for the class; any other whole kind marks only
        // p.
        for (int q = p; q <= p + (wholeKind == kKindDouble ? 1 : 0); ++q) {
          markHalf(schoolClass, d, q, 1);
          markHalf(schoolClass, d, q, 2);
        }
      }
      // Each half is tested on its own, and only when an odd half-unit is pending.
      if (lesson.oddHalfUnit == 1) {
        for (int h = 1; h <= 2; ++h) {
          if (!feasible(l, d, p, h)) continue;
          any = true;
          slot.feasible[h] = 1;
          slot.score[h] = 1.0;
          lesson.halfMass += 1.0;
          day.dayMass += 1.0;
          markRooms(l, d, p, h, h);
          markHalf(schoolClass, d, p, h);
        }
      }
      if (any) {
        slot.candidate = 1;
        // The candidate range is half-open, like the room range. lastCandidatePeriod is a per-day
        // maximum taken over all lessons.
        if (day.candidateEnd == 0) day.candidateBegin = static_cast<std::uint8_t>(p);
        day.candidateEnd = static_cast<std::uint8_t>(p + 1);
        std::uint8_t& lastPeriod = records_.lastCandidatePeriod[d - 1];
        lastPeriod = std::max<std::uint8_t>(lastPeriod, static_cast<std::uint8_t>(p));
        schoolClass.earliestCandidatePeriod = std::min<std::uint8_t>(
            schoolClass.earliestCandidatePeriod, static_cast<std::uint8_t>(p));
      }
    }
    // A day is open when any of its periods became a candidate; openDays counts such days.
    if (std::any_of(std::begin(day.periodSlots), std::end(day.periodSlots),
                    [](const SlotRecord& s) { return s.candidate != 0; })) {
      day.open = 1;
      ++lesson.openDays;
    }
  }
}

void PlacementEngine::markRooms(int l, int d, int p, int kind, int block) {
  // Without room consideration no room shares are scored, and chooseRoom is never called.
  if (!options_.considerRooms) return;
  TDarsImkon& lesson = records_.lessons[l];
  const int lists = lesson.twoGroups ? 2 : 1;
  for (int list = 1; list <= lists; ++list) {
    const RoomList& rooms = list == 1 ? lesson.rooms1 : lesson.rooms2;
    RoomShares shares = records_.roomShares.at(l, list, d, p, block);
    for (int i = 0; i < rooms.count; ++i) {
      // Each free room of each list gets share 1.0 and adds to the list's free total. The block
      // bit records that the slot has room scores for that block.
      if (!feasibility_.roomFree(rooms.rooms[i], d, p, kind)) continue;
      shares.score(i) = 1.0;
      shares.freeTotal() += 1.0;
      lesson.slot(d, p).roomScored |= static_cast<std::uint8_t>(1 << block);
      lesson.slot(d, p).roomTotalsSet |= static_cast<std::uint8_t>(1 << block);
      widenRoomRange(lesson.day(d), p);
      // A double period also reserves the room at the next period.
      if (kind == kKindDouble) {
        RoomShares next = records_.roomShares.at(l, list, d, p + 1, W);
        next.score(i) = 1.0;
        next.freeTotal() += 1.0;
        lesson.slot(d, p + 1).roomScored |= 1 << W;
        lesson.slot(d, p + 1).roomTotalsSet |= 1 << W;
        widenRoomRange(lesson.day(d), p + 1);
      }
    }
  }
}

void PlacementEngine::markHalf(TSinfTalab& schoolClass, int d, int p, int half) {
  std::uint8_t& mark = schoolClass.halfMarks[d - 1][p - 1][half - 1];
  // The mark removes duplicates, so periodCounts[p-1] counts distinct (day, half) cells at period
  // p that some lesson of the class could use: at most 2 * kDays.
  if (mark == 0) {
    mark = 1;
    ++schoolClass.periodCounts[p - 1];
  }
}

// Solid periods are the largest j, bounded by index_.periodsPerDay(7), for which the usable cells
// of periods 1..j together stay within the class's pending half-units. With counts 10, 10 and 8
// and 25 pending, the sums run 10 and 20, both within 25, then 28: the result is 2.
void PlacementEngine::computeSolidPeriods() {
  const int longestDay = index_.periodsPerDay(7);
  for (int c = 1; c <= records_.classCount; ++c) {
    TSinfTalab& schoolClass = records_.classes[c];
    auto count = [&](int j) {
      return j >= 1 && j <= kPeriods ? schoolClass.periodCounts[j - 1] : 0;
    };
    int solid = 0;
    int s = count(1);
    int j = 1;
    // If count(1) alone exceeds pending, the loop never runs and solid stays 0.
    while (s <= schoolClass.pending && j <= longestDay) {
      solid = j;
      ++j;
      s += count(j);
    }
    schoolClass.solidPeriods = static_cast<std::uint8_t>(solid);
  }
}

void PlacementEngine::countExistingPlacements() {
  const TLoyiha& image = project_.image();
  const IdMaps& ids = project_.ids();
  const int placementCount = std::min<int>(image.placementCount, kMaxPlacements);
  // Every stored placement is tallied in half-units per teacher and day, per parallel key and day,
  // and per lesson and day. Placements with an unknown lesson, a day out of range or a kind that
  // is not stored are skipped.
  for (int n = 1; n <= placementCount; ++n) {
    const TJoy& placement = image.placements[n];
    const int l = ids.lessonSlot(placement.lessonId);
    if (l < 1 || l > records_.lessonCount) continue;
    const int d = placement.day;
    if (d < 1 || d > kDays || !isStoredKind(placement.kind)) continue;
    const int u = halfUnits(placement.kind);
    TDarsImkon& lesson = records_.lessons[l];
    TeacherDay& teacher1 = records_.teachers[lesson.teacher1].day(d);
    teacher1.placedThatDay = addByte(teacher1.placedThatDay, u);
    records_.parallel.add(d, lesson.key1, u);
    if (lesson.twoGroups) {
      TeacherDay& teacher2 = records_.teachers[lesson.teacher2].day(d);
      teacher2.placedThatDay = addByte(teacher2.placedThatDay, u);
      records_.parallel.add(d, lesson.key2, u);
    }
    DayBlock& day = lesson.day(d);
    day.placedThatDay = addByte(day.placedThatDay, u);
    // Only days that still have candidates count toward placedOnOpenDays.
    if (day.open) lesson.placedOnOpenDays = addByte(lesson.placedOnOpenDays, u);
  }
}

// --- Step ---

bool PlacementEngine::step() {
  // Lessons added or deleted since the preparation make the records stale: end the run.
  if (project_.image().lessonCount != records_.lessonCount) {
    // Once the lesson count differs, every record index may be wrong, so the step places nothing
    // and reports why.
    lastStepPlaced_ = false;
    end_ = RunEnd::LessonsChanged;
    return false;
  }
  project_.occupancy();  // rebuilt if the tables were changed while the run was paused
  // lastStepPlaced_ starts false, so the first step after prepare() uses the records prepare()
  // built. Later, refresh runs only when a placement changed the occupancy.
  if (lastStepPlaced_) refresh();
  const int iterations = options_.iterationsPerStep();
  for (int i = 0; i < iterations; ++i) passes_.iterate();
  Candidate chosen{};
  if (!select(chosen)) {
    lastStepPlaced_ = false;
    end_ = RunEnd::Finished;
    return false;
  }
  // A full placement table ends the run as surely as having no candidate, and is said.
  if (project_.image().placementCount + (chosen.kind == kKindDouble ? 2 : 1) > kMaxPlacements) {
    lastStepPlaced_ = false;
    end_ = RunEnd::PlacementTableFull;
    project_.prompter().message(project_.texts().line(lines::kPlacementTableFull),
                                Severity::Warning);
    return false;
  }
  place(chosen);
  lastStepPlaced_ = true;
  return true;
}

// --- Refresh ---

void PlacementEngine::refresh() {
  // The parallel and teacher tallies are cleared here and rebuilt by countExistingPlacements at
  // the end, so no placement is counted twice.
  records_.parallel.clear();
  for (int t = 0; t <= records_.teacherCount; ++t)
    for (TeacherDay& day : records_.teachers[t].days) day.placedThatDay = 0;

  for (int l = 1; l <= records_.lessonCount; ++l) {
    TDarsImkon& lesson = records_.lessons[l];
    // Pending is re-read from the occupancy index, because placements since the last step lower
    // it.
    lesson.pending =
        lesson.unplaceable ? std::uint8_t{0} : static_cast<std::uint8_t>(index_.lessonPending(l));
    lesson.wholeHalfUnits = static_cast<std::uint8_t>(lesson.pending - lesson.pending % 2);
    lesson.oddHalfUnit = static_cast<std::uint8_t>(lesson.pending % 2);
    lesson.wholeMass = 0.0;
    lesson.halfMass = 0.0;
    lesson.openDays = 0;
    lesson.placedOnOpenDays = 0;
    const int wholeKind = lesson.wholeKind();
    for (int d = 1; d <= kDays; ++d) {
      DayBlock& day = lesson.day(d);
      day.dayMass = 0.0;
      day.placedThatDay = 0;
      day.open = 0;
      day.candidateBegin = 0;
      day.candidateEnd = 0;
      const int last = records_.lastPeriod(d);
      // Only periods up to records_.lastPeriod(d) are scanned. Later periods keep what they held.
      for (int p = 1; p <= last; ++p) {
        SlotRecord& slot = day.slot(p);
        slot.candidate = 0;
        // Unlike findCandidates, a still-feasible block keeps the score the passes gave it, and
        // that score is summed into the masses. An infeasible block's score is zeroed.
        if (lesson.wholeHalfUnits > 0 && feasible(l, d, p, wholeKind)) {
          slot.feasible[W] = 1;
          lesson.wholeMass += slot.score[W];
          day.dayMass += slot.score[W];
          slot.candidate = 1;
        } else {
          slot.feasible[W] = 0;
          slot.score[W] = 0.0;
        }
        for (int h = 1; h <= 2; ++h) {
          if (lesson.oddHalfUnit == 1 && feasible(l, d, p, h)) {
            slot.feasible[h] = 1;
            lesson.halfMass += slot.score[h];
            day.dayMass += slot.score[h];
            slot.candidate = 1;
          } else {
            slot.score[h] = 0.0;
            slot.feasible[h] = 0;
          }
        }
        if (slot.candidate) {
          day.open = 1;
          if (day.candidateEnd == 0) day.candidateBegin = static_cast<std::uint8_t>(p);
          day.candidateEnd = static_cast<std::uint8_t>(p + 1);
        }
      }
      if (day.open) ++lesson.openDays;
    }
  }
  countExistingPlacements();
}

// --- Select ---

bool PlacementEngine::withinTeacherDailyMaximum(const TDarsImkon& lesson, int d,
                                                int halfUnits) const {
  // maximum is in whole periods and placedThatDay in half-units, so the cap is 2 * maximum. With
  // maximum 4, seven half-units placed and a whole adding two gives 9 > 8: the candidate is
  // refused.
  const int teachers[2] = {lesson.teacher1, lesson.teacher2};
  for (int i = 0; i < (lesson.twoGroups ? 2 : 1); ++i) {
    const int maximum = project_.image().teachers[teachers[i]].dailyMaximum;
    if (maximum == 0) continue;  // no daily cap
    if (records_.teachers[teachers[i]].days[d - 1].placedThatDay + halfUnits > 2 * maximum)
      return false;
  }
  return true;
}

bool PlacementEngine::select(Candidate& chosen) {
  ties_.clear();
  double best = 0.0;
  auto consider = [&](int l, int d, int p, int kind, double score) {
    // !(score > 0) rejects zero, negative and NaN scores. Scores equal to the best accumulate as
    // ties, and a higher score restarts the list.
    if (!(score > 0) || score < best) return;
    // The day cap of the teacher pass only scales scores; a candidate that would still take a
    // teacher past the daily maximum is not taken.
    if (!withinTeacherDailyMaximum(records_.lessons[l], d, halfUnits(kind))) return;
    if (score > best) {
      best = score;
      ties_.clear();
    }
    ties_.push_back({static_cast<std::uint16_t>(l), static_cast<std::uint8_t>(d),
                     static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(kind)});
  };
  for (int l = 1; l <= records_.lessonCount; ++l) {
    const TDarsImkon& lesson = records_.lessons[l];
    if (lesson.pending == 0) continue;
    const int wholeKind = lesson.wholeKind();
    for (int d = 1; d <= kDays; ++d) {
      const DayBlock& day = lesson.day(d);
      if (!day.open) continue;
      for (int p = day.candidateBegin; p < day.candidateEnd; ++p) {
        const SlotRecord& slot = day.slot(p);
        if (!slot.candidate) continue;
        // The whole block is offered without a feasibility test, because an infeasible whole block
        // has score 0 (zeroed on refresh or never set) and consider drops it.
        consider(l, d, p, wholeKind, slot.score[W]);
        // A half block that is not feasible may still carry a score from the room pass; taking
        // it would put the half onto an occupied half.
        if (slot.feasible[kHalf1Block]) consider(l, d, p, kKindHalf1, slot.score[kHalf1Block]);
        if (slot.feasible[kHalf2Block]) consider(l, d, p, kKindHalf2, slot.score[kHalf2Block]);
      }
    }
  }
  if (ties_.empty()) return false;
  // TieBreak::First takes the earliest tie in scan order (lesson, day, period, whole before
  // halves); otherwise one tie is drawn uniformly from the project's random source.
  const int pick = options_.tieBreak == TieBreak::First
                       ? 0
                       : project_.random().below(static_cast<int>(ties_.size()));
  chosen = ties_[static_cast<std::size_t>(pick)];
  return true;
}

// --- Place ---

int PlacementEngine::roomIdByte(int roomIndex) const {
  // A placement stores one byte per room, so only the low byte of the room id is kept.
  return project_.image().rooms[roomIndex].id & 0xFF;
}

int PlacementEngine::chooseRoom(int l, int list, int d, int p, int kind, int testPeriod,
                                int testKind, int excludedRoom, double best) {
  const TDarsImkon& lesson = records_.lessons[l];
  const RoomList& rooms = list == 1 ? lesson.rooms1 : lesson.rooms2;
  // Whole and double kinds both read the W block's shares.
  const int block = kind == kKindHalf1 ? kHalf1Block : kind == kKindHalf2 ? kHalf2Block : W;
  RoomShares shares = records_.roomShares.at(l, list, d, p, block);
  int choice = -1;
  for (int i = 0; i < rooms.count; ++i) {
    const int room = rooms.rooms[i];
    // Both groups of a lesson are taught at once: they cannot share one room.
    if (room == excludedRoom) continue;
    if (!feasibility_.roomFree(room, d, testPeriod, testKind)) continue;
    const double s = shares.score(i);
    // Among equal room scores the later position wins.
    if (s >= best) {
      choice = i;
      best = s;
    }
  }
  return choice;
}

void PlacementEngine::place(const Candidate& candidate) {
  const int l = candidate.lesson;
  const int d = candidate.day;
  const int p = candidate.period;
  const int k = candidate.kind;
  const TDarsImkon& lesson = records_.lessons[l];
  const int lessonId = project_.image().lessons[l].id;

  int room1 = 0;
  int room2 = 0;
  int roomIndex1 = 0;
  if (options_.considerRooms) {
    // The first group uses a very low floor, so any free room of its list qualifies. The second
    // group's floor is -1.0, and the room given to the first group is excluded.
    const int i1 = chooseRoom(l, 1, d, p, k, p, k, 0, -100000000.0);
    if (i1 >= 0) {
      roomIndex1 = lesson.rooms1.rooms[i1];
      room1 = roomIdByte(roomIndex1);
    }
    if (lesson.twoGroups) {
      const int i2 = chooseRoom(l, 2, d, p, k, p, k, roomIndex1, -1.0);
      if (i2 >= 0) room2 = roomIdByte(lesson.rooms2.rooms[i2]);
    }
  }
  // A double is stored as two whole placements, at p and p + 1. If the first append fails, nothing
  // is placed and lastPlacedHalfUnits_ keeps its old value.
  if (!project_.appendPlacement(d, p, k == kKindDouble ? kKindWhole : k, lessonId, room1, room2))
    return;
  // The first half of a double counts 2 here; the count is raised to 4 only if the second period
  // is appended too.
  lastPlacedHalfUnits_ = k == kKindDouble ? 2 : halfUnits(k);
  if (k != kKindDouble) return;

  // The second period of a double: a copy of the first at p + 1, its rooms chosen again from
  // the room scores of that period; a list where no room qualifies keeps the copied room.
  if (options_.considerRooms) {
    // The rooms for the second period are read from the W shares at p + 1 and tested as a double
    // there. If none qualifies, the first period's room stays.
    const int i1 = chooseRoom(l, 1, d, p + 1, kKindWhole, p + 1, kKindDouble, 0, -100000000.0);
    if (i1 >= 0) {
      roomIndex1 = lesson.rooms1.rooms[i1];
      room1 = roomIdByte(roomIndex1);
    }
    if (lesson.twoGroups) {
      const int i2 = chooseRoom(l, 2, d, p + 1, kKindWhole, p + 1, kKindDouble, roomIndex1, -1.0);
      // When group 2 finds no room and its copied room equals group 1's new room, it is cleared,
      // so the two groups never share one room.
      if (i2 >= 0)
        room2 = roomIdByte(lesson.rooms2.rooms[i2]);
      else if (room2 != 0 && room2 == room1)
        room2 = 0;
    }
  }
  // If this append fails, only the first period stands and lastPlacedHalfUnits_ stays 2.
  if (project_.appendPlacement(d, p + 1, kKindWhole, lessonId, room1, room2))
    lastPlacedHalfUnits_ = 4;
}

}  // namespace jadvalon
