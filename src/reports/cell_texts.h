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

class CellTexts {
 public:
  CellTexts(const TLoyiha& image, const IdMaps& ids, const OccupancyIndex& index,
            const ReportOptions& options);

  SlotTexts forClass(int classSlot, int day, int period) const;
  SlotTexts forTeacher(int teacherSlot, int day, int period) const;
  // One text per lesson in the room at that time (more than one only in a clash).
  std::vector<std::string> forRoom(int roomSlot, int day, int period) const;

 private:
  // The placements at the slot, one per lesson: a lesson held in both halves by two
  // fortnightly placements is one lesson.
  std::vector<const TJoy*> distinctLessons(ResourceKind kind, int slot, int day, int period) const;
  const TDars* lessonOf(const TJoy& placement) const;

  const TLoyiha& image_;
  const IdMaps& ids_;
  const OccupancyIndex& index_;
  const ReportOptions& options_;
  RecordNames names_;
};

}  // namespace jadvalon
