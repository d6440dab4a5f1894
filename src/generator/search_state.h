// A timetable being searched: where each unit stands, who occupies each half-cell of every
// class, teacher and room, and the cost, kept up to date with every change; changes are logged
// so that a rejected move is undone exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/search_problem.h"

namespace jadvalon {

// The weights of the objective. Unplaced half-units weigh most, then class gaps; a placement
// moved away from where it stood (repair) weighs more than a teacher gap and less than a class gap.
inline constexpr std::int64_t kUnplacedWeight = 10'000'000;
inline constexpr std::int64_t kClassGapWeight = 10'000;
inline constexpr std::int64_t kMovedWeight = 5'000;
inline constexpr std::int64_t kBrokenDoubleWeight = 300;
inline constexpr std::int64_t kSpreadWeight = 30;

struct CostParts {
  int unplacedHalfUnits = 0;
  int classGapCells = 0;    // free half-cells before a class's last lesson of a day-half
  int teacherGapCells = 0;  // free half-cells between a teacher's first and last lesson
  int spreadExcess = 0;     // half-units of a lesson beyond its share of a day
  int brokenDoubles = 0;
  int movedPlacements = 0;  // repair: placements away from where they stood
  bool operator==(const CostParts&) const = default;
};

// Why a placement was taken off before the search.
enum class DropReason { Clash, Unavailable, DailyMaximum, NoRoom, OverLoad };

struct DroppedUnit {
  int unit;
  DropReason reason;
};

class SearchState {
 public:
  explicit SearchState(const SearchProblem& problem);

  // Puts every unit where it stood; an unlocked unit that breaks a hard rule there (clash,
  // availability, daily maximum, no free room) is left unplaced and reported.
  void enterStarts(std::vector<DroppedUnit>& dropped);

  const SearchProblem& problem() const { return problem_; }
  int unitCount() const { return static_cast<int>(position_.size()); }
  const SearchPosition& position(int u) const { return position_[u]; }
  std::int16_t room(int u, int group) const { return rooms_[2 * u + group]; }
  bool active(int u) const { return active_[u] != 0; }
  bool movable(int u) const { return active_[u] != 0 && !problem_.units()[u].locked; }
  int occupant(int res, int d, int p, int h) const { return occupancy_[key(res, d, p, h)]; }
  std::uint16_t busy(int res, int d, int h) const { return busy_[(res * kDays + d) * 2 + h]; }
  int teacherDay(int res, int d) const { return day_[res * kDays + d]; }
  int lessonDay(int lesson, int d) const { return lessonDay_[lesson * kDays + d]; }

  // Free half-cells between the first and the last busy period of a teacher's day-half.
  static int teacherGap(std::uint32_t mask);
  // Free half-cells counted as gaps of a class or teacher on day d, half h (0 or 1).
  int gapCells(int res, int d, int h) const { return gap_[(res * kDays + d) * 2 + h]; }

  const CostParts& parts() const { return parts_; }
  std::int64_t cost() const { return costOf(parts_); }
  std::int64_t costOf(const CostParts& parts) const;
  // The cost parts computed from the positions alone, for checking the incremental ones.
  CostParts recomputeParts() const;
  // Whether a unit counts as moved in repair mode (stood somewhere, broke no rule, is elsewhere).
  bool countsAsMoved(int u) const;

  // --- Changes, logged ---

  // Moves unit u to `to` (or takes it off when `to` is not placed) with the given rooms.
  void move(int u, SearchPosition to, std::int16_t room1, std::int16_t room2);
  void lift(int u) { move(u, SearchPosition{}, -1, -1); }
  std::size_t mark() const { return logSize_; }
  void rollback(std::size_t mark);
  void commit() { logSize_ = 0; }
  // Room for `entries` more changes in the log.
  bool logRoom(int entries) const { return logSize_ + entries <= log_.size(); }

  // Whether unit u (taken off) may stand at `pos`: cells open to its lesson, its class and
  // teachers free, their daily maxima kept, and rooms found. `rooms` holds the rooms to prefer
  // and receives the rooms chosen.
  bool fits(int u, SearchPosition pos, std::int16_t rooms[2]) const;
  // A room of the list that is open and free at the unit's cells, other than `other`; the
  // preferred room first when it qualifies; -1 when none.
  int freeRoom(int u, int group, SearchPosition pos, int preferred, int other) const;
  bool roomFree(int res, int u, SearchPosition pos) const;

  // The cost change of putting unit u (taken off) at `pos`, where nothing stands in its way,
  // computed without changing anything: the chains rank every free start of a unit by it.
  std::int64_t placeChange(int u, SearchPosition pos) const;

  // A double that cannot be placed becomes two singles (not logged; between phases).
  void breakDouble(int u);

  // --- Whole states ---

  struct Snapshot {
    std::vector<SearchPosition> positions;
    std::vector<std::int16_t> rooms;
    std::vector<std::uint8_t> active;
    std::vector<Shape> shapes;
  };
  void save(Snapshot& snapshot) const;
  void restore(const Snapshot& snapshot);
  Shape shape(int u) const { return shape_[u]; }

  // Unit u leaves the count of moved placements: it broke a rule where it stood.
  void exempt(int u);

 private:
  static int key(int res, int d, int p, int h) {
    return ((res * kDays + d) * kPeriods + p) * 2 + h;
  }
  void attach(int u, SearchPosition pos, std::int16_t room1, std::int16_t room2);
  void detach(int u);
  void touch(int u, int sign);
  void refreshGap(int res, int d, int h, bool isClass);
  int gapOf(int res, int d, int h, std::uint16_t mask) const;
  int classGap(int res, int d, std::uint32_t mask) const;
  int placementsOf(int u) const { return shape_[u] == Shape::Double ? 2 : 1; }

  struct LogEntry {
    int unit;
    SearchPosition position;
    std::int16_t rooms[2];
  };

  const SearchProblem& problem_;
  std::int64_t teacherGapWeight_;
  std::vector<SearchPosition> position_;
  std::vector<std::int16_t> rooms_;
  std::vector<std::uint8_t> active_;
  std::vector<std::uint8_t> exempt_;
  std::vector<Shape> shape_;
  std::vector<std::int32_t> occupancy_;
  std::vector<std::uint16_t> busy_;
  std::vector<std::uint8_t> gap_;
  std::vector<std::int16_t> day_;
  std::vector<std::int16_t> lessonDay_;
  CostParts parts_;
  std::vector<LogEntry> log_;
  std::size_t logSize_ = 0;
};

}  // namespace jadvalon
