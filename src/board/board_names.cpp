// Reading the names the board paints.
#include "board/board_names.h"

#include "i18n/qt/style_catalogue.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

template <std::size_t N>
QString qtext(const FixedString<N>& text) {
  return QString::fromStdString(loadText(text));
}

template <class Record>
void fill(const Record* records, int count, std::vector<QString>& shortNames,
          std::vector<QString>& fullNames) {
  // The tables are 1-based: index 0 stays empty, so size is count+1 and slot s reads records[s].
  shortNames.assign(static_cast<std::size_t>(count) + 1, QString());
  fullNames.assign(static_cast<std::size_t>(count) + 1, QString());
  for (int s = 1; s <= count; ++s) {
    shortNames[static_cast<std::size_t>(s)] = qtext(records[s].shortName);
    fullNames[static_cast<std::size_t>(s)] = qtext(records[s].name);
  }
}

}  // namespace

void BoardNames::refresh(const Project& project) {
  const TLoyiha& image = project.image();
  // Each count is clamped to its table maximum, so a larger count in the image reads no further
  // than that maximum.
  fill(image.classes, std::min<int>(image.classCount, kMaxClasses), classShort_, classFull_);
  fill(image.subjects, std::min<int>(image.subjectCount, kMaxSubjects), subjectShort_,
       subjectFull_);
  const int teachers = std::min<int>(image.teacherCount, kMaxTeacherSlots);
  fill(image.teachers, teachers, teacherShort_, teacherFull_);
  fill(image.rooms, std::min<int>(image.roomCount, kMaxRooms), roomShort_, roomFull_);
  // Colours start white, index 0 included, before each teacher's stored colour is converted.
  teacherColours_.assign(static_cast<std::size_t>(teachers) + 1, QColor(Qt::white));
  for (int s = 1; s <= teachers; ++s)
    teacherColours_[static_cast<std::size_t>(s)] = fromWindowsColour(image.teachers[s].colour);
  // Eight entries let days 1..7 index directly, while dayNames is read 0-based.
  dayShort_.assign(8, QString());
  for (int d = 1; d <= 7; ++d)
    dayShort_[static_cast<std::size_t>(d)] = qtext(image.header.dayNames[d - 1].shortName);
}

QColor BoardNames::teacherColour(int slot) const {
  // Slot 0, negatives and slots past the table all give white.
  if (slot < 1 || slot >= static_cast<int>(teacherColours_.size())) return QColor(Qt::white);
  return teacherColours_[static_cast<std::size_t>(slot)];
}

const QString& BoardNames::at(const std::vector<QString>& names, int slot) {
  // A static empty string lets a missing slot still return a reference that outlives the call.
  static const QString none;
  if (slot < 1 || slot >= static_cast<int>(names.size())) return none;
  return names[static_cast<std::size_t>(slot)];
}

}  // namespace jadvalon
