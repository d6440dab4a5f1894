// Rewriting references and mending record ids.
#include "model/record_ids.h"

#include <algorithm>

namespace jadvalon {

void rewriteReferences(TLoyiha& img, Table table, const std::vector<std::uint16_t>& newId) {
  auto map = [&newId](std::uint16_t& id) {
    if (id != 0) id = newId[id];
  };
  auto forEachLesson = [&img](auto f) {
    f(img.lessonBuffer);
    for (int i = 1; i <= img.lessonCount; ++i) f(img.lessons[i]);
  };
  switch (table) {
    case Table::Classes:
      forEachLesson([&](TDars& l) { map(l.classId); });
      for (int n = 1; n <= img.substitutionCount; ++n) map(img.substitutions[n].classId);
      break;
    case Table::Subjects:
      forEachLesson([&](TDars& l) { map(l.subject1), map(l.subject2); });
      for (int n = 1; n <= img.substitutionCount; ++n)
        map(img.substitutions[n].subject), map(img.substitutions[n].substituteSubject);
      break;
    case Table::Teachers:
      forEachLesson([&](TDars& l) { map(l.teacher1), map(l.teacher2); });
      for (int n = 1; n <= img.substitutionCount; ++n)
        map(img.substitutions[n].absentTeacher), map(img.substitutions[n].substituteTeacher);
      break;
    case Table::Rooms:
      forEachLesson([&](TDars& l) {
        for (auto& room : l.rooms1) map(room);
        for (auto& room : l.rooms2) map(room);
      });
      // A placement keeps the low byte of a room id.
      for (int n = 1; n <= img.placementCount; ++n) {
        TJoy& p = img.placements[n];
        if (p.room1 != 0) p.room1 = static_cast<std::uint8_t>(newId[p.room1]);
        if (p.room2 != 0) p.room2 = static_cast<std::uint8_t>(newId[p.room2]);
      }
      for (int n = 1; n <= img.substitutionCount; ++n)
        map(img.substitutions[n].room), map(img.substitutions[n].substituteRoom);
      break;
    case Table::Lessons:
      for (int n = 1; n <= img.placementCount; ++n) map(img.placements[n].lessonId);
      break;
  }
}

void renumberTable(TLoyiha& img, Table table) {
  // New id of every old id: its slot number (the later slot for a shared id, as the id map has
  // it). References to ids without a record become 0.
  std::vector<std::uint16_t> newId(65536, 0);
  visitTable(img, table, [&newId](auto t) {
    for (int slot = 1; slot <= t.count; ++slot) {
      newId[t.records[slot].id] = static_cast<std::uint16_t>(slot);
      t.records[slot].id = static_cast<std::uint16_t>(slot);
    }
    t.nextId = static_cast<std::uint16_t>(t.count);
  });
  newId[0] = 0;
  rewriteReferences(img, table, newId);
}

std::vector<int>& IdMends::of(Table table) {
  switch (table) {
    case Table::Classes:
      return classes;
    case Table::Subjects:
      return subjects;
    case Table::Rooms:
      return rooms;
    case Table::Teachers:
      return teachers;
    case Table::Lessons:
      break;
  }
  return lessons;
}

const std::vector<int>& IdMends::of(Table table) const {
  return const_cast<IdMends*>(this)->of(table);
}

bool IdMends::any() const { return count() > 0; }

int IdMends::count() const {
  return static_cast<int>(classes.size() + subjects.size() + rooms.size() + teachers.size() +
                          lessons.size());
}

namespace {

// The ids the id maps hold for each table.
int mapBound(Table table) {
  switch (table) {
    case Table::Classes:
    case Table::Subjects:
    case Table::Rooms:
      return 2000;
    case Table::Teachers:
      return 5000;
    case Table::Lessons:
      break;
  }
  return 20000;
}

void mendTable(TLoyiha& img, Table table, std::vector<int>& mended) {
  const int bound = mapBound(table);
  const bool fresh = visitTable(img, table, [&](auto t) {
    // The last slot holding each id is the one the id map reaches; the other holders of that
    // id, records with id 0 and records beyond the bound are reached by nothing.
    std::vector<int> lastSlot(65536, 0);
    int highest = 0;
    bool beyondBound = false;
    for (int slot = 1; slot <= t.count; ++slot) {
      const int id = t.records[slot].id;
      lastSlot[static_cast<std::size_t>(id)] = slot;
      highest = std::max(highest, id);
      beyondBound = beyondBound || id > bound;
    }
    for (int slot = 1; slot <= t.count; ++slot) {
      const int id = t.records[slot].id;
      if (id == 0 || id > bound || lastSlot[static_cast<std::size_t>(id)] != slot)
        mended.push_back(slot);
    }
    int next = std::max<int>(std::min(highest, bound), t.nextId);
    // A reference to an id beyond the bound reaches no record today; renumbering the table
    // gives it the record that carries that id. So does a table with no room for new ids.
    if (beyondBound || next + static_cast<int>(mended.size()) > bound) return false;
    for (const int slot : mended) t.records[slot].id = static_cast<std::uint16_t>(++next);
    if (!mended.empty()) t.nextId = static_cast<std::uint16_t>(next);
    return true;
  });
  if (!fresh) renumberTable(img, table);
}

}  // namespace

IdMends mendRecordIds(TLoyiha& img) {
  IdMends mends;
  for (const Table table :
       {Table::Classes, Table::Subjects, Table::Rooms, Table::Teachers, Table::Lessons})
    mendTable(img, table, mends.of(table));
  return mends;
}

}  // namespace jadvalon
