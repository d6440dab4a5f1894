// Appending, replacing, deleting (with cascades), moving and renumbering the records of the
// project's tables.
#include <algorithm>
#include <cstring>

#include "i18n/lines.h"
#include "model/project.h"
#include "model/record_ids.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Removes slot s of a packed table: the slots above move down, the old last one becomes blank.
template <class Record>
void removeSlot(Record* slots, int count, int s) {
  for (int i = s; i < count; ++i) slots[i] = slots[i + 1];
  slots[count] = slots[0];
}

// Removes every occurrence of an id from a lesson's room list.
void removeRoomFromList(std::uint16_t* rooms, std::uint8_t& roomCount, int roomId) {
  int count = std::min<int>(roomCount, 10);
  for (int i = 0; i < count;) {
    if (rooms[i] != roomId) {
      ++i;
      continue;
    }
    for (int j = i; j < 9; ++j) rooms[j] = rooms[j + 1];
    rooms[9] = 0;
    --count;
  }
  roomCount = static_cast<std::uint8_t>(count);
}

}  // namespace

int Project::count(Table table) const {
  return visitTable(*image_, table, [](auto t) { return static_cast<int>(t.count); });
}

int Project::idAt(Table table, int slot) const {
  return visitTable(*image_, table, [slot](auto t) {
    return slot >= 1 && slot <= t.count ? static_cast<int>(t.records[slot].id) : 0;
  });
}

// --- Append ---

bool Project::append(Table table) {
  bool renumbered = false;
  const bool appended =
      table == Table::Lessons ? appendLesson(renumbered) : appendEntity(table, renumbered);
  if (!appended) return false;
  // Lessons bring pending half-units; any table may have been renumbered.
  invalidateOccupancy();
  const int slot = count(table);
  finish(change::RecordAdded{table, idAt(table, slot), slot, renumbered});
  return true;
}

bool Project::appendEntity(Table table, bool& renumbered) {
  const auto [limit, fullMessage] = visitTable(*image_, table, [](auto t) {
    return std::pair{t.limit, t.fullMessage};
  });
  if (count(table) >= limit) {
    prompter_.message(texts_.line(fullMessage), Severity::Warning);
    return false;
  }
  renumbered = renumberIfNeeded(table);
  visitTable(*image_, table, [](auto t) {
    ++t.nextId;
    ++t.count;
    t.records[t.count] = t.buffer;
    t.records[t.count].id = t.nextId;
  });
  rebuildIdMap(table);
  return true;
}

bool Project::appendLesson(bool& renumbered) {
  TLoyiha& img = *image_;
  if (img.lessonCount >= kMaxLessons) {
    prompter_.message(texts_.line(lines::kLessonsTableFull), Severity::Warning);
    return false;
  }
  const TDars& buffer = img.lessonBuffer;
  for (int i = 1; i <= img.lessonCount; ++i) {
    const TDars& existing = img.lessons[i];
    if (existing.classId != buffer.classId || existing.subject1 != buffer.subject1) continue;
    const int classSlot = ids_.classSlot(buffer.classId);
    const int subjectSlot = ids_.subjectSlot(buffer.subject1);
    const std::string question =
        "\"" + loadText(img.classes[classSlot].name) + "\"" +
        texts_.line(lines::kDuplicateLessonPart1) + hours(existing.weeklyLoad) +
        texts_.line(lines::kDuplicateLessonPart2) + "\"" +
        loadText(img.subjects[subjectSlot].name) + "\"" +
        texts_.line(lines::kDuplicateLessonPart3) + hours(buffer.weeklyLoad) +
        texts_.line(lines::kDuplicateLessonPart4);
    if (!prompter_.confirm(question)) return false;
    break;
  }
  renumbered = renumberIfNeeded(Table::Lessons);
  ++img.lessonNextId;
  ++img.lessonCount;
  img.lessons[img.lessonCount] = img.lessonBuffer;
  img.lessons[img.lessonCount].id = img.lessonNextId;
  ids_.rebuildLessons(img);
  return true;
}

// --- Replace ---

void Project::replace(Table table, int slot) {
  if (slot < 1 || slot > count(table)) return;
  // The record keeps the id of its slot: an id that changed under an edit would leave every
  // reference to the record pointing elsewhere.
  const int id = visitTable(*image_, table, [slot](auto t) {
    const auto keptId = t.records[slot].id;
    t.records[slot] = t.buffer;
    t.records[slot].id = keptId;
    return static_cast<int>(keptId);
  });
  // A lesson that changed its class, teachers or load changes what is pending.
  invalidateOccupancy();
  finish(change::RecordReplaced{table, id, slot});
}

// --- Delete ---

void Project::remove(Table table, int id) { removeAll(table, {id}); }

void Project::removeAll(Table table, const std::vector<int>& ids) {
  change::RecordsRemoved removed{table, {}, {}, {}, 0};
  for (const int id : ids)
    if (removeQuietly(table, id, removed)) removed.ids.push_back(id);
  if (removed.ids.empty()) return;
  invalidateOccupancy();
  finish(removed);
}

bool Project::removeQuietly(Table table, int id, change::RecordsRemoved& removed) {
  switch (table) {
    case Table::Classes:
      if (ids_.classSlot(id) == 0) return false;
      deleteClass(id, removed);
      break;
    case Table::Subjects:
      if (ids_.subjectSlot(id) == 0) return false;
      deleteSubject(id, removed);
      break;
    case Table::Rooms:
      if (ids_.roomSlot(id) == 0) return false;
      deleteRoom(id);
      break;
    case Table::Teachers:
      if (ids_.teacherSlot(id) == 0) return false;
      deleteTeacher(id, removed);
      break;
    case Table::Lessons:
      if (ids_.lessonSlot(id) == 0) return false;
      deleteLesson(id, removed);
      if (!removed.lessonIds.empty() && removed.lessonIds.back() == id)
        removed.lessonIds.pop_back();  // the lesson asked for is named in `ids`
      break;
  }
  return true;
}

void Project::deleteLesson(int id, change::RecordsRemoved& removed) {
  const int s = ids_.lessonSlot(id);
  if (s == 0) return;
  TLoyiha& img = *image_;
  // One placement at a time, the first that names the lesson: each deletion moves the last
  // placement into the freed number.
  for (bool found = true; found;) {
    found = false;
    for (int n = 1; n <= img.placementCount; ++n) {
      if (ids_.lessonSlot(img.placements[n].lessonId) == s) {
        removed.placements.push_back(removePlacement(n));
        found = true;
        break;
      }
    }
  }
  removeSlot(img.lessons, img.lessonCount, s);
  --img.lessonCount;
  ids_.rebuildLessons(img);
  removed.lessonIds.push_back(id);
}

int Project::deleteSubstitutionsWhere(const std::function<bool(const TAlmashtirish&)>& matches) {
  TLoyiha& img = *image_;
  int deleted = 0;
  for (int n = 1; n <= img.substitutionCount;) {
    if (matches(img.substitutions[n])) {
      removeSubstitution(n);
      ++deleted;
    } else {
      ++n;
    }
  }
  return deleted;
}

void Project::deleteLessonsWhere(const std::function<bool(const TDars&)>& matches,
                                 change::RecordsRemoved& removed) {
  // One at a time and in slot order: each delete moves the slots above it.
  for (bool found = true; found;) {
    found = false;
    const TLoyiha& img = *image_;
    for (int i = 1; i <= img.lessonCount; ++i) {
      if (matches(img.lessons[i])) {
        deleteLesson(img.lessons[i].id, removed);
        found = true;
        break;
      }
    }
  }
}

void Project::deleteClass(int id, change::RecordsRemoved& removed) {
  deleteLessonsWhere([id](const TDars& l) { return l.classId == id; }, removed);
  removed.substitutionsRemoved +=
      deleteSubstitutionsWhere([id](const TAlmashtirish& s) { return s.classId == id; });
  TLoyiha& img = *image_;
  removeSlot(img.classes, img.classCount, ids_.classSlot(id));
  --img.classCount;
  ids_.rebuildClasses(img);
}

void Project::deleteSubject(int id, change::RecordsRemoved& removed) {
  deleteLessonsWhere([id](const TDars& l) { return l.subject1 == id || l.subject2 == id; },
                     removed);
  removed.substitutionsRemoved += deleteSubstitutionsWhere(
      [id](const TAlmashtirish& s) { return s.subject == id || s.substituteSubject == id; });
  TLoyiha& img = *image_;
  removeSlot(img.subjects, img.subjectCount, ids_.subjectSlot(id));
  --img.subjectCount;
  ids_.rebuildSubjects(img);
}

void Project::deleteTeacher(int id, change::RecordsRemoved& removed) {
  deleteLessonsWhere([id](const TDars& l) { return l.teacher1 == id || l.teacher2 == id; },
                     removed);
  removed.substitutionsRemoved += deleteSubstitutionsWhere(
      [id](const TAlmashtirish& s) { return s.absentTeacher == id || s.substituteTeacher == id; });
  TLoyiha& img = *image_;
  removeSlot(img.teachers, img.teacherCount, ids_.teacherSlot(id));
  --img.teacherCount;
  ids_.rebuildTeachers(img);
}

void Project::deleteRoom(int id) {
  TLoyiha& img = *image_;
  for (int i = 1; i <= img.lessonCount; ++i) {
    removeRoomFromList(img.lessons[i].rooms1, img.lessons[i].roomCount1, id);
    removeRoomFromList(img.lessons[i].rooms2, img.lessons[i].roomCount2, id);
  }
  for (int n = 1; n <= img.placementCount; ++n) {
    if (img.placements[n].room1 == id) img.placements[n].room1 = 0;
    if (img.placements[n].room2 == id) img.placements[n].room2 = 0;
  }
  for (int n = 1; n <= img.substitutionCount; ++n) {
    if (img.substitutions[n].room == id) img.substitutions[n].room = 0;
    if (img.substitutions[n].substituteRoom == id) img.substitutions[n].substituteRoom = 0;
  }
  removeSlot(img.rooms, img.roomCount, ids_.roomSlot(id));
  --img.roomCount;
  ids_.rebuildRooms(img);
}

// --- Move ---

void Project::moveUp(Table table, int first, int last) {
  if (first < 2 || last < first || last > count(table)) return;
  move(table, first, last, -1);
}

void Project::moveDown(Table table, int first, int last) {
  if (first < 1 || last < first || last >= count(table)) return;
  move(table, first, last, +1);
}

void Project::move(Table table, int first, int last, int offset) {
  visitTable(*image_, table, [first, last, offset](auto t) {
    if (offset < 0) {
      const auto saved = t.records[first - 1];
      for (int i = first; i <= last; ++i) t.records[i - 1] = t.records[i];
      t.records[last] = saved;
    } else {
      const auto saved = t.records[last + 1];
      for (int i = last; i >= first; --i) t.records[i + 1] = t.records[i];
      t.records[first] = saved;
    }
  });
  rebuildIdMap(table);
  // Lessons are read by slot in the occupancy index; the other tables' slots are too.
  invalidateOccupancy();
  finish(change::RecordsMoved{table, first, last, offset});
}

// --- Renumbering: ids only grow, so a long-lived project can reach the bound of its id map ---

bool Project::renumberIfNeeded(Table table) {
  const bool atBound =
      visitTable(*image_, table, [](auto t) { return static_cast<int>(t.nextId) + 1 > t.idBound; });
  if (atBound) renumber(table);
  return atBound;
}

void Project::renumber(Table table) {
  // A rewrite of every reference to the table: the one place besides reading a file where the
  // image is rewritten in bulk.
  renumberTable(*image_, table);
  rebuildIdMap(table);
  invalidateOccupancy();
}

}  // namespace jadvalon
