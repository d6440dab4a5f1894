// The five entity tables of the image seen through one small type: their slots, edit buffer,
// count and next-id counter, the limit of the table, the message that refuses an append beyond
// it and the bound of its id map. Operations that work the same on every table are written once
// against it.
#pragma once

#include <cstdint>
#include <type_traits>

#include "i18n/lines.h"
#include "model/id_maps.h"
#include "model/image.h"

namespace jadvalon {

enum class Table { Classes, Subjects, Rooms, Teachers, Lessons };

// Record, Count and Id carry const when the image is read only; they are deduced from the fields.
template <class Record, class Count, class Id>
struct TableAccess {
  Record* records;  // slot 0 is the blank template; 1..count are live
  Record& buffer;   // the edit buffer in front of the table
  Count& count;     // the count field keeps the width it has in the file
  Id& nextId;
  int limit;        // records the program adds at most
  int fullMessage;  // language line that refuses an append at the limit
  int idBound;      // the highest id the id map holds

  using RecordType = Record;
};

// Which table a record type lives in.
template <class Record>
struct TableOf;
template <>
struct TableOf<TSinf> : std::integral_constant<Table, Table::Classes> {};
template <>
struct TableOf<TFan> : std::integral_constant<Table, Table::Subjects> {};
template <>
struct TableOf<TXona> : std::integral_constant<Table, Table::Rooms> {};
template <>
struct TableOf<TUqituvchi> : std::integral_constant<Table, Table::Teachers> {};
template <>
struct TableOf<TDars> : std::integral_constant<Table, Table::Lessons> {};

// The access of one table, chosen by its record type; const throughout when the image is.
template <class Record, class Image>
auto tableAccess(Image& image) {
  if constexpr (std::is_same_v<Record, TSinf>)
    return TableAccess{image.classes, image.classBuffer,        image.classCount, image.classNextId,
                       kMaxClasses,   lines::kClassesTableFull, kMaxClassId};
  else if constexpr (std::is_same_v<Record, TFan>)
    return TableAccess{image.subjects,      image.subjectBuffer, image.subjectCount,
                       image.subjectNextId, kMaxSubjects,        lines::kSubjectsTableFull,
                       kMaxSubjectId};
  else if constexpr (std::is_same_v<Record, TXona>)
    return TableAccess{image.rooms, image.roomBuffer,       image.roomCount, image.roomNextId,
                       kMaxRooms,   lines::kRoomsTableFull, kMaxRoomId};
  else if constexpr (std::is_same_v<Record, TUqituvchi>)
    return TableAccess{image.teachers,      image.teacherBuffer, image.teacherCount,
                       image.teacherNextId, kMaxAddedTeachers,   lines::kTeachersTableFull,
                       kMaxTeacherId};
  else
    return TableAccess{image.lessons,      image.lessonBuffer, image.lessonCount,
                       image.lessonNextId, kMaxLessons,        lines::kLessonsTableFull,
                       kMaxLessonId};
}

// Calls f(access) with the access of the table named at run time.
template <class Image, class F>
decltype(auto) visitTable(Image& image, Table table, F&& f) {
  switch (table) {
    case Table::Classes:
      return f(tableAccess<TSinf>(image));
    case Table::Subjects:
      return f(tableAccess<TFan>(image));
    case Table::Rooms:
      return f(tableAccess<TXona>(image));
    case Table::Teachers:
      return f(tableAccess<TUqituvchi>(image));
    case Table::Lessons:
      break;
  }
  return f(tableAccess<TDars>(image));
}

}  // namespace jadvalon
