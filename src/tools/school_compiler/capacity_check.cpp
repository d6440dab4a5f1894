// Capacity checks over the image. Loads are summed here in plain integers: the u8 load fields
// of the records wrap at 256 half-units, which a busy gym passes easily.
#include "tools/school_compiler/capacity_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "model/hours.h"
#include "model/text_codec.h"

namespace jadvalon::school {
namespace {

// Cells of a week as flags, only working days set.
using Cells = std::array<std::array<bool, kPeriods>, kDays>;

// Only the first workingDays days are copied, with a nonzero grid entry read as a free slot; the
// later days stay false and never add capacity.
Cells cellsOf(const Grid& grid, int workingDays) {
  Cells cells{};
  for (int d = 0; d < workingDays; ++d)
    for (int p = 0; p < kPeriods; ++p) cells[d][p] = grid[d][p] != 0;
  return cells;
}

// Each true cell is one period; callers double the count to get half-units, the unit of every load
// here.
int countCells(const Cells& cells) {
  int n = 0;
  for (const auto& day : cells) n += static_cast<int>(std::count(day.begin(), day.end(), true));
  return n;
}

// A cell stays free only where it is free in both.
void intersect(Cells& cells, const Cells& other) {
  for (int d = 0; d < kDays; ++d)
    for (int p = 0; p < kPeriods; ++p) cells[d][p] = cells[d][p] && other[d][p];
}

// A cell is free where it is free in either.
void unite(Cells& cells, const Cells& other) {
  for (int d = 0; d < kDays; ++d)
    for (int p = 0; p < kPeriods; ++p) cells[d][p] = cells[d][p] || other[d][p];
}

// A method day takes out the whole day, whatever the teacher's grid says.
void removeMethodDays(Cells& cells, const TUqituvchi& teacher) {
  for (int d = 0; d < kDays; ++d)
    if (teacher.methodDays[d]) cells[d].fill(false);
}

std::string hours(int halfUnits) { return formatHours(halfUnits, ',') + " h"; }

class CapacityCheck {
 public:
  // workingDays is clamped to 0..kDays, so every loop over days_ stays inside the arrays even when
  // the header holds a value out of range.
  explicit CapacityCheck(const Project& project)
      : project_(project),
        image_(project.image()),
        days_(std::clamp<int>(image_.header.workingDays, 0, kDays)) {}

  // The four checks run in a fixed order and append their messages in that order; an empty result
  // means no demand above capacity was found.
  std::vector<std::string> run() {
    checkClasses();
    checkTeachers();
    checkLessons();
    checkRooms();
    return problems_;
  }

 private:
  // ids() maps an id to a table slot, and the tables are indexed by slot.
  const TSinf& classOf(int id) const { return image_.classes[project_.ids().classSlot(id)]; }
  const TUqituvchi& teacherOf(int id) const {
    return image_.teachers[project_.ids().teacherSlot(id)];
  }
  const TFan& subjectOf(int id) const { return image_.subjects[project_.ids().subjectSlot(id)]; }
  const TXona& roomOf(int id) const { return image_.rooms[project_.ids().roomSlot(id)]; }

  template <class Record>
  static std::string named(const char* table, const Record& record) {
    return std::string(table) + " \"" + loadText(record.shortName) + "\"";
  }

  // Both values are half-units, and only demand above capacity is reported: a class with 30 free
  // cells has capacity 60, so a demand of 62 is reported and a demand of 60 passes.
  void report(const std::string& who, int demand, int capacity, const std::string& why) {
    if (demand <= capacity) return;
    problems_.push_back(who + ": " + hours(demand) + " a week, but only " + hours(capacity) +
                        " fit " + why);
  }

  // Lessons sit in slots 1..lessonCount; slot 0 is not read.
  std::vector<const TDars*> lessons() const {
    std::vector<const TDars*> all;
    for (int i = 1; i <= image_.lessonCount; ++i) all.push_back(&image_.lessons[i]);
    return all;
  }

  void checkClasses() {
    std::map<int, int> demand;
    // The map gives 0 for a class id never seen, so a class without lessons has no demand.
    for (const TDars* lesson : lessons()) demand[lesson->classId] += lesson->weeklyLoad;
    for (int i = 1; i <= image_.classCount; ++i) {
      const TSinf& cls = image_.classes[i];
      report(named("class", cls), demand[cls.id], 2 * countCells(cellsOf(cls.grid, days_)),
             "into its free slots");
    }
  }

  // A teacher can only teach where one of the teacher's classes is at school, on a day that is
  // not a method day, and no more lessons a day than the daily maximum.
  void checkTeachers() {
    for (int i = 1; i <= image_.teacherCount; ++i) {
      const TUqituvchi& teacher = image_.teachers[i];
      int demand = 0;
      Cells classCells{};
      for (const TDars* lesson : lessons()) {
        // The lesson counts as the teacher's through teacher1, or through teacher2 only when it
        // has two groups; the class cells of all those lessons are united.
        if (lesson->teacher1 != teacher.id &&
            !(lesson->twoGroups && lesson->teacher2 == teacher.id))
          continue;
        demand += lesson->weeklyLoad;
        unite(classCells, cellsOf(classOf(lesson->classId).grid, days_));
      }
      // A teacher without lessons is skipped, so an empty grid does not get reported.
      if (demand == 0) continue;
      Cells cells = cellsOf(teacher.grid, days_);
      intersect(cells, classCells);
      removeMethodDays(cells, teacher);
      int capacity = 0;
      for (const auto& day : cells) {
        int free = static_cast<int>(std::count(day.begin(), day.end(), true));
        // dailyMaximum 0 leaves the day uncapped. With 8 free cells and a maximum of 5, the day
        // gives 5 periods, that is 10 half-units.
        if (teacher.dailyMaximum > 0) free = std::min<int>(free, teacher.dailyMaximum);
        capacity += 2 * free;
      }
      report(named("teacher", teacher), demand, capacity,
             "into the slots of the teacher's classes, without method days and within " +
                 std::to_string(teacher.dailyMaximum) + " lessons a day");
    }
  }

  // Cells where some room of the list is free; every cell when the list is empty.
  Cells roomCells(const std::uint16_t* rooms, int count) const {
    Cells cells{};
    if (count == 0) {
      for (int d = 0; d < days_; ++d) cells[d].fill(true);
      return cells;
    }
    for (int r = 0; r < count; ++r) unite(cells, cellsOf(roomOf(rooms[r]).grid, days_));
    return cells;
  }

  void checkLessons() {
    for (const TDars* lesson : lessons()) {
      const TUqituvchi& teacher1 = teacherOf(lesson->teacher1);
      // A lesson can only be placed where its class, the lesson's own grid, its subject, teacher1
      // and at least one of its rooms are all free, so these are intersected and teacher1's method
      // days removed. The room lists are cut at 10 entries.
      Cells cells = cellsOf(classOf(lesson->classId).grid, days_);
      intersect(cells, cellsOf(lesson->grid, days_));
      intersect(cells, cellsOf(subjectOf(lesson->subject1).grid, days_));
      intersect(cells, cellsOf(teacher1.grid, days_));
      removeMethodDays(cells, teacher1);
      intersect(cells, roomCells(lesson->rooms1, std::min<int>(lesson->roomCount1, 10)));
      std::string who = "lesson " + std::to_string(lesson->id) + " (" +
                        loadText(classOf(lesson->classId).shortName) + " " +
                        loadText(subjectOf(lesson->subject1).shortName) + ")";
      // The two groups sit at the same time, so the second group's subject, teacher, method days
      // and rooms narrow the same cells.
      if (lesson->twoGroups) {
        const TUqituvchi& teacher2 = teacherOf(lesson->teacher2);
        intersect(cells, cellsOf(subjectOf(lesson->subject2).grid, days_));
        intersect(cells, cellsOf(teacher2.grid, days_));
        removeMethodDays(cells, teacher2);
        intersect(cells, roomCells(lesson->rooms2, std::min<int>(lesson->roomCount2, 10)));
        checkGroupRooms(*lesson, who);
      }
      report(who, lesson->weeklyLoad, 2 * countCells(cells),
             "where its class, teachers, subject and rooms are all free");
      // The check for double periods uses the cells left after every intersection.
      if (lesson->pairFlag) checkDoubles(*lesson, cells, who);
    }
  }

  // Both groups sit at the same time, so they need two different rooms.
  void checkGroupRooms(const TDars& lesson, const std::string& who) {
    if (lesson.roomCount1 == 0 || lesson.roomCount2 == 0) return;
    std::set<int> all(lesson.rooms1, lesson.rooms1 + std::min<int>(lesson.roomCount1, 10));
    all.insert(lesson.rooms2, lesson.rooms2 + std::min<int>(lesson.roomCount2, 10));
    if (all.size() < 2) problems_.push_back(who + ": both groups have only the same one room");
  }

  // A double period a day at most: more would crowd one subject into one day.
  void checkDoubles(const TDars& lesson, const Cells& cells, const std::string& who) {
    // A day counts once if it has at least one pair of adjacent free periods, however many such
    // pairs it has.
    int days = 0;
    for (const auto& day : cells) {
      bool found = false;
      for (int p = 0; p + 1 < kPeriods; ++p) found = found || (day[p] && day[p + 1]);
      days += found ? 1 : 0;
    }
    // A double period is two periods, four half-units: a load of 8 asks for 2 doubles, and a load
    // of 6 asks for 1, the remainder dropped.
    const int doubles = lesson.weeklyLoad / 4;
    if (doubles > days)
      problems_.push_back(who + ": " + std::to_string(doubles) +
                          " double periods a week, but only " + std::to_string(days) +
                          " days have two free periods in a row");
  }

  // Hall's condition on the room lists that occur: the groups whose candidates all lie within a
  // list must fit into the free slots of that list's rooms.
  void checkRooms() {
    // A room's capacity counts only the cells where some class is at school, since no lesson can
    // use the others.
    Cells schoolCells{};
    for (int i = 1; i <= image_.classCount; ++i)
      unite(schoolCells, cellsOf(image_.classes[i].grid, days_));
    std::vector<std::pair<std::set<int>, int>> groups;  // candidate rooms, load
    for (const TDars* lesson : lessons()) {
      auto add = [&](const std::uint16_t* rooms, int count) {
        // A list without rooms adds no group; each group carries its lesson's full weekly load.
        if (count > 0) groups.emplace_back(std::set<int>(rooms, rooms + count), lesson->weeklyLoad);
      };
      add(lesson->rooms1, std::min<int>(lesson->roomCount1, 10));
      if (lesson->twoGroups) add(lesson->rooms2, std::min<int>(lesson->roomCount2, 10));
    }
    // Each distinct list that occurs is tested once; other unions of rooms are not tested.
    std::set<std::set<int>> lists;
    for (const auto& group : groups) lists.insert(group.first);
    for (const std::set<int>& list : lists) {
      int demand = 0;
      // std::includes needs sorted ranges, which std::set provides. With groups {A} of load 4 and
      // {A,B} of load 6, list {A} has a demand of 4 and list {A,B} has 10.
      for (const auto& [rooms, load] : groups)
        if (std::includes(list.begin(), list.end(), rooms.begin(), rooms.end())) demand += load;
      int capacity = 0;
      std::string names;
      for (int id : list) {
        Cells cells = cellsOf(roomOf(id).grid, days_);
        intersect(cells, schoolCells);
        capacity += 2 * countCells(cells);
        names += (names.empty() ? "" : ", ") + loadText(roomOf(id).shortName);
      }
      report(std::string(list.size() == 1 ? "room " : "rooms ") + names, demand, capacity,
             "into their free slots");
    }
  }

  const Project& project_;
  const TLoyiha& image_;
  int days_;
  std::vector<std::string> problems_;
};

}  // namespace

// A fresh check is made on every call, so no problems carry over between runs.
std::vector<std::string> checkCapacity(const Project& project) {
  return CapacityCheck(project).run();
}

}  // namespace jadvalon::school
