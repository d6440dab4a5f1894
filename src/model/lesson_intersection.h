// Where one lesson may stand in the week as far as its own availability, its class's, its
// subjects', its teachers' and its rooms' grids and the teachers' method days allow, with the
// changes a user makes to those grids while looking at them. The changes are held on a copy and
// reach the project only when applied, as one change of the document.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "model/id_maps.h"
#include "model/image.h"

namespace jadvalon {

class Project;

// The six things that can keep a lesson from a slot.
enum class Constraint {
  Lesson,     // the lesson's own availability
  Class,      // its class's availability
  Subject,    // a group's subject's availability
  Teacher,    // a group's teacher's availability
  MethodDay,  // a group's teacher's method day
  Room,       // one of a group's candidate rooms' availability
};

class LessonIntersection {
 public:
  // Rooms count as the lesson list counts them: a group with candidate rooms needs one of them
  // open. A slot outside the lesson table gives an intersection that allows nothing.
  LessonIntersection(const TLoyiha& image, const IdMaps& ids, int lessonSlot);
  ~LessonIntersection();
  LessonIntersection(const LessonIntersection&) = delete;
  LessonIntersection& operator=(const LessonIntersection&) = delete;

  bool valid() const { return lesson_ != 0; }
  int lessonSlot() const { return lesson_; }
  // The project's records as they stand with the flips made so far.
  const TLoyiha& image() const { return *image_; }
  // 2 for a lesson split into two groups, else 1.
  int groups() const { return groups_; }
  // The table slot a constraint names for group 0 or 1 (for Room, candidate room `index`):
  // the lesson, its class, the group's subject, teacher or room; 0 when it names nothing.
  int slotOf(Constraint constraint, int group, int index = 0) const;
  // The group's candidate rooms that exist, as table slots in the lesson's order.
  const std::vector<int>& rooms(int group) const;

  // Whether the constraint lets the lesson have (day, period), days 1..6; a constraint that
  // names nothing allows everything.
  bool allows(Constraint constraint, int group, int index, int day, int period) const;
  // Flips the flag the constraint shows at (day, period): the availability cell, or for
  // MethodDay the teacher's method day of the whole day. False when it names nothing.
  bool flip(Constraint constraint, int group, int index, int day, int period);

  // Every constraint allows the slot. Day 7 never holds lessons.
  bool acceptable(int day, int period) const;
  // Acceptable slots among the 6 x 14 of the week.
  int acceptableCount() const;

  // Whether the flips left any record different from the project's.
  bool changes(const TLoyiha& project) const;
  // Writes the flipped records into the project: one event per table whose records changed,
  // their available counts recounted, the project modified. Nothing happens when nothing
  // changed (flipped twice).
  void apply(Project& project) const;

 private:
  template <class Record>
  struct Tag {
    using type = Record;
  };
  // Calls f(Tag<Record>, slots) for each table with the slots of the lesson's records there
  // whose flags differ from `project`'s.
  template <class F>
  void forEachTable(const TLoyiha& project, F&& f) const;

  std::unique_ptr<TLoyiha> image_;
  const IdMaps& ids_;
  int lesson_ = 0;
  int groups_ = 1;
  int class_ = 0;
  std::array<int, 2> subjects_{};
  std::array<int, 2> teachers_{};
  std::array<std::vector<int>, 2> rooms_;
};

}  // namespace jadvalon
