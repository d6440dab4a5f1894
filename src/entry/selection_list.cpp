// Filling the selection list from the project.
#include "entry/selection_list.h"

#include <algorithm>

#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

struct ListTexts {
  int title;
  int nameHeader;
  int shortNameHeader;
};

// Maps a table to the three lines of its title and column headers. Any table other than Subjects,
// Rooms or Teachers, Classes included, falls to the default and gets the class lines.
ListTexts listTexts(Table table) {
  switch (table) {
    case Table::Subjects:
      return {lines::kSelectionSubjectsTitle, lines::kSubjectListHeaderName,
              lines::kSubjectListHeaderShortName};
    case Table::Rooms:
      return {lines::kSelectionRoomsTitle, lines::kRoomListHeaderName,
              lines::kRoomListHeaderShortName};
    case Table::Teachers:
      return {lines::kSelectionTeachersTitle, lines::kTeacherListHeaderName,
              lines::kTeacherListHeaderShortName};
    default:
      return {lines::kSelectionClassesTitle, lines::kClassListHeaderName,
              lines::kClassListHeaderShortName};
  }
}

// The list of `table` holding the records `keep` accepts.
template <class Keep>
SelectionList fill(const Project& project, const UiTexts& texts, Table table, Keep keep) {
  // The texts are looked up once, when the list is filled, so a list keeps the wording it was
  // built with.
  SelectionList list;
  list.table = table;
  const ListTexts lineOf = listTexts(table);
  list.title = texts.text(lineOf.title);
  list.nameHeader = texts.text(lineOf.nameHeader);
  list.shortNameHeader = texts.text(lineOf.shortNameHeader);
  // visitTable hands the lambda an access object for the table's record type. For the lesson
  // record type TDars the `if constexpr` branch is discarded, so filling that table leaves
  // `entries` empty.
  visitTable(project.image(), table, [&](auto access) {
    if constexpr (!std::is_same_v<typename decltype(access)::RecordType, const TDars>) {
      // Records are 1-based and run up to `count` inclusive. `slot` is stored with each entry so a
      // caller knows the record's place at fill time.
      for (int slot = 1; slot <= static_cast<int>(access.count); ++slot) {
        const auto& record = access.records[slot];
        if (!keep(record)) continue;
        list.entries.push_back({QString::fromStdString(loadText(record.name)),
                                QString::fromStdString(loadText(record.shortName)), record.id,
                                slot});
      }
    }
  });
  // This sizes `ticks` to match `entries`, all zero. Without it `ticked` would see an empty vector
  // and report false for every entry.
  list.clearTicks();
  return list;
}

}  // namespace

bool SelectionList::ticked(int index) const {
  return index >= 0 && index < static_cast<int>(ticks.size()) &&
         ticks[static_cast<std::size_t>(index)] != 0;
}

void SelectionList::setTicked(int index, bool ticked) {
  // If entries were added after the list was filled, `ticks` grows to match and the new entries
  // start unticked. An index outside 0..count-1 is ignored.
  if (ticks.size() != entries.size()) ticks.resize(entries.size(), 0);
  if (index >= 0 && index < count()) ticks[static_cast<std::size_t>(index)] = ticked ? 1 : 0;
}

int SelectionList::tickedCount() const {
  // Any nonzero byte counts as ticked, in line with `ticked`.
  return static_cast<int>(std::count_if(ticks.begin(), ticks.end(), [](char t) { return t != 0; }));
}

std::vector<int> SelectionList::tickedIds() const {
  std::vector<int> ids;
  for (int i = 0; i < count(); ++i)
    if (ticked(i)) ids.push_back(entries[static_cast<std::size_t>(i)].id);
  return ids;
}

SelectionList selectionOf(const Project& project, const UiTexts& texts, Table table) {
  // The filter accepts every record, so every named record of the table appears, in table order.
  return fill(project, texts, table, [](const auto&) { return true; });
}

SelectionList selectionOfBranch(const Project& project, const UiTexts& texts, int branch) {
  // The branch test applies only when the record type is TSinf. Any other record type is rejected,
  // so only the class table can yield entries here.
  return fill(project, texts, Table::Classes, [branch](const auto& record) {
    if constexpr (std::is_same_v<std::decay_t<decltype(record)>, TSinf>)
      return record.branch == branch;
    else
      return false;
  });
}

}  // namespace jadvalon
