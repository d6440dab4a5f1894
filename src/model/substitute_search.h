// Finding what an absent teacher teaches at a date's period and who can stand in: the lesson in
// the teacher's occupancy, the rooms free then, and the substitute candidates of the five
// search modes.
#pragma once

#include <vector>

#include "model/id_maps.h"
#include "model/image.h"
#include "model/occupancy_index.h"

namespace jadvalon {

// The day (1..6), period (1..14) and week of the two-week cycle (1 or 2) of a substitution.
struct SubstitutionSlot {
  int day = 1;
  int period = 1;
  int week = 1;
};

// The lesson an absent teacher has at a slot. All ids are 0 when there is none.
struct LessonAtSlot {
  int placement = 0;
  int lessonSlot = 0;
  int group = 1;  // the teacher's group in a lesson taught in two groups
  int classId = 0;
  int subjectId = 0;
  int roomId = 0;  // 0: none
  bool found() const { return placement != 0; }
};

// Search modes of the substitution dialog, in the order of its radio group.
enum class SubstituteSearch {
  Gap = 0,             // free exactly between two lessons of their own
  NextToLesson = 1,    // a lesson of their own just before or just after
  SameSubject = 2,     // they teach the lesson's subject themselves
  WorkingThatDay = 3,  // some lesson of their own that day
  AllFree = 4,         // everyone free then
};
inline constexpr int kSubstituteSearchModes = 5;

// The record of the absent teacher's lesson on a date, without a substitute yet (the unused
// bytes as the blank record 0 has them).
TAlmashtirish lessonRecord(const TLoyiha& image, int serial, const SubstitutionSlot& slot,
                           const LessonAtSlot& lesson, int absentTeacherId);

class SubstituteSearcher {
 public:
  SubstituteSearcher(const TLoyiha& image, const IdMaps& ids, const OccupancyIndex& occupancy)
      : image_(image), ids_(ids), occupancy_(occupancy) {}

  // The placement in the teacher's half `week` at (day, period), with the class, the subject
  // and the room of the teacher's group. Nothing on Sunday or outside the week.
  LessonAtSlot lessonAt(int teacherSlot, const SubstitutionSlot& slot) const;
  // Room slots in table order: the lesson's own room, and every room free in that half and
  // available at that time.
  std::vector<int> candidateRooms(const SubstitutionSlot& slot, int lessonRoomId) const;
  // Teacher slots in table order: the basic candidates (available then, no method day that
  // day, free in that half) that the mode lists. `subjectId` is the lesson's subject (mode 2).
  std::vector<int> candidates(const SubstitutionSlot& slot, SubstituteSearch mode,
                              int subjectId) const;
  bool isBasicCandidate(int teacherSlot, const SubstitutionSlot& slot) const;

 private:
  bool busy(int teacherSlot, int day, int period, int week) const {
    return occupancy_.teacherAt(teacherSlot, day, period, week) != 0;
  }
  bool busySomePeriod(int teacherSlot, int day, int week) const;
  // The teacher gives the subject in some lesson, in either group.
  bool teaches(int teacherId, int subjectId) const;

  const TLoyiha& image_;
  const IdMaps& ids_;
  const OccupancyIndex& occupancy_;
};

}  // namespace jadvalon
