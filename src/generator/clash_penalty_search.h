// Improving a school whose classes use every period they have. There every class cell is taken,
// so a lesson can only trade places with another lesson of its class, and most such trades
// put a teacher or a room in two places at once. This search allows that for a while, at a
// price per doubly used half-cell, so that it can pass through such states to better ones; it
// works on its own copy of the timetable and hands back only a timetable without any clash.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/search_control.h"
#include "generator/search_random.h"
#include "generator/search_state.h"

namespace jadvalon {

class ClashPenaltySearch {
 public:
  ClashPenaltySearch(SearchState& state, SearchRandom& random);

  // Whether every class with lessons needs every cell open to it: the only case where this
  // search is worth its iterations.
  bool classFull() const { return classFull_; }

  // Runs `iterations` same-class swaps from the state as it is (complete, without a clash). When
  // it found a timetable without a clash that costs less, the state is moved there (the changes
  // stay in its log for the caller to commit) and true is returned.
  bool run(std::int64_t iterations, const SearchLimits& limits, SearchStats& stats);

  // The cost of one half-cell used twice, in the units of the state's cost.
  std::int64_t clashWeight() const { return clashWeight_; }
  // Half-cells used more than once beyond those the fixed placements already overlap in.
  int clashes() const { return clashes_ - fixedClashes_; }
  // The cost terms this search can change: clashes, teacher gaps and spread.
  std::int64_t cost() const;

 private:
  struct Entry {
    int unit;
    SearchPosition position;
    std::int16_t rooms[2];
  };

  void load();
  // Adds (sign 1) or takes away (sign -1) unit u where it stands.
  void touch(int u, int sign);
  void moveUnit(int u, SearchPosition to, std::int16_t room1, std::int16_t room2);
  void undo(std::size_t mark);
  // The rooms unit u takes at `to`: its own where open, else an open one of its list, a free one
  // first. False when a list has no room open there.
  bool roomsAt(int u, SearchPosition to, std::int16_t rooms[2]) const;
  bool swapMove();
  bool writeBack();

  SearchState& state_;
  const SearchProblem& problem_;
  SearchRandom& random_;
  bool classFull_ = false;
  std::int64_t clashWeight_ = 0;
  std::vector<int> movable_;
  std::vector<SearchPosition> position_;
  std::vector<std::int16_t> rooms_;
  std::vector<std::uint8_t> count_;    // units in each half-cell of each teacher and room
  std::vector<std::int32_t> classAt_;  // the unit in each half-cell of each class
  std::vector<std::uint16_t> busy_;    // teachers' and rooms' busy periods by day and half
  std::vector<std::uint8_t> gap_;      // teachers' gaps by day and half
  std::vector<std::int16_t> day_;      // teachers' half-units by day
  std::vector<std::int16_t> lessonDay_;
  int clashes_ = 0;
  int fixedClashes_ = 0;
  int teacherGaps_ = 0;
  int spread_ = 0;
  std::vector<Entry> log_;
  std::size_t logSize_ = 0;
  std::vector<std::int64_t> history_;
  std::vector<SearchPosition> bestPosition_;
  std::vector<std::int16_t> bestRooms_;
};

}  // namespace jadvalon
