// The texts of one timetable cell: what a class, teacher or room has at a day and period, with
// short or full names as the options ask.
#pragma once

#include <string>
#include <vector>

#include "model/id_maps.h"
#include "model/image.h"
#include "model/occupancy_index.h"
#include "model/record_names.h"
#include "reports/report_options.h"

namespace jadvalon {

// The three pieces of information of a class or teacher cell.
struct SlotTexts {
  std::string first;   // classes: subject; teachers: class
  std::string second;  // classes: teacher; teachers: subject
  std::string third;   // room
};

// A cell's texts twice: as the HTML page has always spelled them, and marked for the printed
// forms, where each group of a split lesson says which it is ("(1)", "(2)"), a fortnightly
// lesson its week ("(I)", "(II)"), and a teacher or room that both halves share stands once.
struct SlotContent {
  SlotTexts page;
  SlotTexts marked;
};
struct RoomContent {
  std::vector<std::string> page;
  std::vector<std::string> marked;
};

class CellTexts {
 public:
  CellTexts(const TLoyiha& image, const IdMaps& ids, const OccupancyIndex& index,
            const ReportOptions& options);

  SlotContent forClass(int classSlot, int day, int period) const;
  SlotContent forTeacher(int teacherSlot, int day, int period) const;
  // One text per lesson in the room at that time (more than one only in a clash or when two
  // fortnightly lessons share the slot).
  RoomContent forRoom(int roomSlot, int day, int period) const;
  // Whether the entity has at (day, period) the very lesson of the period before, every week
  // and in the same rooms: the second period of a double.
  bool continuesDouble(ResourceKind kind, int slot, int day, int period) const;

 private:
  // A lesson at the slot and the weeks it is held there: 1 week I, 2 week II, 3 both.
  struct LessonAt {
    const TJoy* placement;
    const TDars* lesson;
    int weeks;
  };
  // The lessons at the slot, each once: a lesson held in both halves by two fortnightly
  // placements is one lesson, held every week.
  std::vector<LessonAt> lessonsAt(ResourceKind kind, int slot, int day, int period) const;
  const TDars* lessonOf(const TJoy& placement) const;

  const TLoyiha& image_;
  const IdMaps& ids_;
  const OccupancyIndex& index_;
  const ReportOptions& options_;
  RecordNames names_;
};

}  // namespace jadvalon
