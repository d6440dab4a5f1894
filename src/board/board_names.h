// The names and colours the board paints, read once from the tables instead of at every tile:
// short and full names of classes, subjects, teachers and rooms by table slot, and the teacher
// colours. Refreshed whenever the tables change.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "model/image.h"

namespace jadvalon {

class Project;

class BoardNames {
 public:
  void refresh(const Project& project);

  // By table slot; an empty name for a slot out of range.
  const QString& classShort(int slot) const { return at(classShort_, slot); }
  const QString& classFull(int slot) const { return at(classFull_, slot); }
  const QString& subjectShort(int slot) const { return at(subjectShort_, slot); }
  const QString& subjectFull(int slot) const { return at(subjectFull_, slot); }
  const QString& teacherShort(int slot) const { return at(teacherShort_, slot); }
  const QString& teacherFull(int slot) const { return at(teacherFull_, slot); }
  const QString& roomShort(int slot) const { return at(roomShort_, slot); }
  const QString& roomFull(int slot) const { return at(roomFull_, slot); }
  QColor teacherColour(int slot) const;
  // Short name of day 1..7 as the project header keeps it (row labels).
  const QString& dayShort(int day) const { return at(dayShort_, day); }

 private:
  static const QString& at(const std::vector<QString>& names, int slot);

  std::vector<QString> classShort_, classFull_, subjectShort_, subjectFull_, teacherShort_,
      teacherFull_, roomShort_, roomFull_, dayShort_;
  std::vector<QColor> teacherColours_;
};

}  // namespace jadvalon
