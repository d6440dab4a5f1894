// Looking up names by id.
#include "model/record_names.h"

#include "model/placement_kinds.h"
#include "model/text_codec.h"

namespace jadvalon {

namespace {

// Picks the short or full name field of any record type and decodes it with loadText.
template <class Record>
std::string nameOf(const Record& record, bool shortName) {
  return shortName ? loadText(record.shortName) : loadText(record.name);
}

}  // namespace

std::string RecordNames::className(int id, bool shortName) const {
  // The bounds check covers every slot the id map returns, so an id it does not map, or one left
  // stale by a shorter table, gives the missing text instead of reading past the records.
  const int s = ids_.classSlot(id);
  return s >= 1 && s <= image_.classCount ? nameOf(image_.classes[s], shortName) : missing_;
}

std::string RecordNames::subjectName(int id, bool shortName) const {
  const int s = ids_.subjectSlot(id);
  return s >= 1 && s <= image_.subjectCount ? nameOf(image_.subjects[s], shortName) : missing_;
}

std::string RecordNames::teacherName(int id, bool shortName) const {
  const int s = ids_.teacherSlot(id);
  return s >= 1 && s <= image_.teacherCount ? nameOf(image_.teachers[s], shortName) : missing_;
}

std::string RecordNames::roomName(int id, bool shortName) const {
  // Room id 0 means no room, so it names nothing rather than showing the missing text.
  if (id == 0) return {};
  const int s = ids_.roomSlot(id);
  return s >= 1 && s <= image_.roomCount ? nameOf(image_.rooms[s], shortName) : missing_;
}

std::string RecordNames::lessonSubjects(const TDars& lesson) const {
  std::string text = subjectName(lesson.subject1);
  // A second subject is added only for a split lesson whose groups have different subjects; unlike
  // the teachers below, an equal one is named once.
  if (isSplit(lesson) && lesson.subject2 != lesson.subject1)
    text += " / " + subjectName(lesson.subject2);
  return text;
}

std::string RecordNames::lessonTeachers(const TDars& lesson) const {
  std::string text = teacherName(lesson.teacher1);
  if (isSplit(lesson)) text += " / " + teacherName(lesson.teacher2);
  return text;
}

std::string RecordNames::lessonText(int lessonId) const {
  const int l = ids_.lessonSlot(lessonId);
  // An unmapped lesson id gives the missing text for the whole line, not three missing parts.
  if (l < 1 || l > image_.lessonCount) return missing_;
  const TDars& lesson = image_.lessons[l];
  return className(lesson.classId) + ", " + lessonSubjects(lesson) + ", " + lessonTeachers(lesson);
}

}  // namespace jadvalon
