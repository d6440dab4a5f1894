// The timetable as the search sees it: classes, teachers and rooms in one index space, the
// lessons it may place with the cells open to them, and the units that move (a single period, a
// double period or a fortnightly half), built from the project's lessons and placements.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/search_options.h"
#include "model/id_maps.h"
#include "model/image.h"

namespace jadvalon {

enum class Shape : std::uint8_t { Single, Double, Half };

inline int shapeHalfUnits(Shape shape) {
  return shape == Shape::Double ? 4 : shape == Shape::Single ? 2 : 1;
}
inline int shapePeriods(Shape shape) { return shape == Shape::Double ? 2 : 1; }

// Where a unit stands: day 0..5, first period 0..13, half 0 (both weeks), 1 or 2. Day -1 is
// "not placed".
struct SearchPosition {
  std::int8_t day = -1;
  std::int8_t period = 0;
  std::int8_t half = 0;
  bool placed() const { return day >= 0; }
  bool operator==(const SearchPosition&) const = default;
};

struct SearchLesson {
  int slot = 0;  // lesson table slot
  int id = 0;
  std::int16_t classRes = -1;
  std::int16_t teacherRes[2] = {-1, -1};  // the second only for a lesson in two groups
  std::int16_t subjectSlot[2] = {0, 0};
  bool pair = false;
  int load = 0;
  std::uint8_t roomCount[2] = {0, 0};  // 0 when rooms are not considered
  std::int16_t rooms[2][10] = {};      // room resources of each group's list
  std::uint16_t cellMask[kDays] = {};  // periods open to the lesson: bit p for period p + 1
  int spreadTarget = 2;                // half-units per day above which the lesson crowds a day
  int positionsFirst[3] = {};          // admissible starts by shape, in SearchProblem::positions
  int positionsCount[3] = {};
};

struct SearchUnit {
  int lesson = -1;  // -1: a placement the search keeps as it is and only steps around
  Shape shape = Shape::Single;
  bool locked = false;
  bool active = true;                     // false for the spare single of a double not broken (yet)
  std::int16_t people[3] = {-1, -1, -1};  // class, teacher 1, teacher 2
  SearchPosition start;                   // before the search; not placed for pending units
  std::int16_t startRooms[2] = {-1, -1};  // room resources of the stored placement
  std::uint8_t startRoomBytes[2] = {0, 0};
  int placement = 0;  // first placement number it came from; 0 for pending units
  int twin = -1;      // a double's spare single, which takes its second period when broken
};

class SearchProblem {
 public:
  // The residual problem of the project as it is: locked placements stay where they are.
  // Everything it needs is copied: a search may run on another thread while the project is used.
  SearchProblem(const TLoyiha& image, const IdMaps& ids, const SearchOptions& options,
                bool considerRooms);

  const SearchOptions& options() const { return options_; }
  bool considerRooms() const { return considerRooms_; }

  int resourceCount() const { return classCount_ + teacherCount_ + roomCount_; }
  int classCount() const { return classCount_; }
  int teacherCount() const { return teacherCount_; }
  int roomCount() const { return roomCount_; }
  bool isClass(int res) const { return res < classCount_; }
  bool isTeacher(int res) const { return res >= classCount_ && res < classCount_ + teacherCount_; }
  bool isRoom(int res) const { return res >= classCount_ + teacherCount_; }
  int classRes(int slot) const { return slot - 1; }
  int teacherRes(int slot) const { return classCount_ + slot - 1; }
  int roomRes(int slot) const { return classCount_ + teacherCount_ + slot - 1; }
  // Table slot of a resource of its kind.
  int slotOf(int res) const;
  // The id of a room resource, as a placement stores it (low 8 bits).
  int roomId(int res) const { return roomIds_[res - classCount_ - teacherCount_]; }

  // Periods of the resource's own grid on day d (0-based).
  std::uint16_t gridMask(int res, int d) const { return grid_[res * kDays + d]; }
  // Periods where a class gap counts: its grid, and only where one of its lessons may stand.
  std::uint16_t gapMask(int res, int d) const { return gapMask_[res * kDays + d]; }
  // Twice the daily maximum of a teacher, in half-units; a large number for no cap.
  int dayCapacity(int res) const { return dayCapacity_[res]; }

  const std::vector<SearchLesson>& lessons() const { return lessons_; }
  const std::vector<SearchUnit>& units() const { return units_; }
  std::vector<SearchUnit>& units() { return units_; }
  const std::vector<SearchPosition>& positions() const { return positions_; }

  // Admissible starts of a lesson for a shape.
  const SearchPosition* positionsOf(int lesson, Shape shape, int& count) const {
    const SearchLesson& l = lessons_[lesson];
    count = l.positionsCount[static_cast<int>(shape)];
    return positions_.data() + l.positionsFirst[static_cast<int>(shape)];
  }

  // Unlocked placements that name no lesson or a lesson that cannot be placed: written back
  // unchanged.
  const std::vector<TJoy>& untouchedPlacements() const { return untouched_; }
  // Unlocked placements beyond their lesson's load (placement numbers): the search leaves them
  // out.
  const std::vector<int>& surplusPlacements() const { return surplus_; }
  const std::vector<TJoy>& surplusContents() const { return surplusContents_; }

 private:
  void addResources(const TLoyiha& image);
  void addLessons(const TLoyiha& image, const IdMaps& ids);
  void addPositions(SearchLesson& lesson);
  void addUnits(const TLoyiha& image, const IdMaps& ids);
  void addGapMasks();

  SearchOptions options_;
  bool considerRooms_ = true;
  int classCount_ = 0;
  int teacherCount_ = 0;
  int roomCount_ = 0;
  std::vector<std::uint16_t> grid_;
  std::vector<std::uint16_t> gapMask_;
  std::vector<int> dayCapacity_;
  std::vector<int> roomIds_;
  std::vector<int> lessonOfSlot_;  // lesson table slot -> lesson index, -1 when not placeable
  std::vector<SearchLesson> lessons_;
  std::vector<SearchUnit> units_;
  std::vector<SearchPosition> positions_;
  std::vector<TJoy> untouched_;
  std::vector<int> surplus_;
  std::vector<TJoy> surplusContents_;
};

}  // namespace jadvalon
