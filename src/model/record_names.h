// Names of the records that lessons and placements refer to by id, and the one-line text of a
// lesson ("5-A, Algebra, Karimov"), as every view and report writes them.
#pragma once

#include <string>

#include "model/id_maps.h"
#include "model/image.h"

namespace jadvalon {

class RecordNames {
 public:
  // `missing` stands for a record that does not exist (a damaged file, a deleted room).
  RecordNames(const TLoyiha& image, const IdMaps& ids, std::string missing = {})
      : image_(image), ids_(ids), missing_(std::move(missing)) {}

  // Full names, or short names when asked. Room id 0 (none) has the empty name.
  std::string className(int id, bool shortName = false) const;
  std::string subjectName(int id, bool shortName = false) const;
  std::string teacherName(int id, bool shortName = false) const;
  std::string roomName(int id, bool shortName = false) const;

  // The subjects and teachers of a lesson: one each, or both groups' joined by " / " (a subject
  // shared by both groups is named once).
  std::string lessonSubjects(const TDars& lesson) const;
  std::string lessonTeachers(const TDars& lesson) const;
  // "class, subject(s), teacher(s)"; the missing text for a lesson id without a lesson.
  std::string lessonText(int lessonId) const;

 private:
  const TLoyiha& image_;
  const IdMaps& ids_;
  std::string missing_;
};

}  // namespace jadvalon
