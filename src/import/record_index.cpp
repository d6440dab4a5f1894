// Name indexes of the four named tables.
#include "import/record_index.h"

#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Records are read from index 1 through `count`, and index 0 is never read. The array must
// therefore hold count + 1 entries.
template <class Record>
void index(const Record* records, int count, std::unordered_map<std::string, int>& full,
           std::unordered_map<std::string, int>& shortNames) {
  // The first record of a name wins, as a person reading the list top down would take it.
  for (int i = 1; i <= count; ++i) {
    // emplace leaves an existing key untouched. A short name equal to another record's full name
    // can therefore point elsewhere, and find settles that by trying full names first.
    full.emplace(storedNameKey(loadText(records[i].name)), records[i].id);
    shortNames.emplace(storedNameKey(loadText(records[i].shortName)), records[i].id);
  }
}

}  // namespace

RecordIndex::RecordIndex(const TLoyiha& image) {
  auto& c = tables_[static_cast<std::size_t>(Table::Classes)];
  // Each stored count is clamped to its table's capacity, so a count larger than the table cannot
  // read past the array.
  index(image.classes, std::min<int>(image.classCount, kMaxClasses), c.full, c.shortNames);
  auto& s = tables_[static_cast<std::size_t>(Table::Subjects)];
  index(image.subjects, std::min<int>(image.subjectCount, kMaxSubjects), s.full, s.shortNames);
  auto& r = tables_[static_cast<std::size_t>(Table::Rooms)];
  index(image.rooms, std::min<int>(image.roomCount, kMaxRooms), r.full, r.shortNames);
  auto& t = tables_[static_cast<std::size_t>(Table::Teachers)];
  index(image.teachers, std::min<int>(image.teacherCount, kMaxTeacherSlots), t.full, t.shortNames);
}

// Lessons have no names, so looking them up always gives 0.
int RecordIndex::find(Table table, std::string_view name) const {
  if (table == Table::Lessons) return 0;
  const Names& names = tables_[static_cast<std::size_t>(table)];
  const std::string key = storedNameKey(name);
  // A name whose key is empty, such as a blank cell, never matches a record.
  if (key.empty()) return 0;
  if (const auto it = names.full.find(key); it != names.full.end()) return it->second;
  if (const auto it = names.shortNames.find(key); it != names.shortNames.end()) return it->second;
  return 0;
}

// Unlike find, a name is looked up only among full names, never among short names.
int RecordIndex::findFullName(Table table, std::string_view name) const {
  if (table == Table::Lessons) return 0;
  const Names& names = tables_[static_cast<std::size_t>(table)];
  const auto it = names.full.find(storedNameKey(name));
  return it == names.full.end() ? 0 : it->second;
}

}  // namespace jadvalon
