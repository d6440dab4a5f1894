// rruyxat — the entities a selection dialog offers (full and short names, in table order) and
// which of them the user ticked. A caller fills it, clears the ticks, shows TFtanlov and, after
// OK, reads the ticks.
#pragma once

#include <QString>
#include <vector>

#include "model/table_access.h"

namespace jadvalon {

class Project;
class UiTexts;

struct SelectionList {
  struct Entry {
    QString name;       // s1 — the full name
    QString shortName;  // s2 — the short name
    int id = 0;         // the record's id: stays valid while other records come and go
    int slot = 0;       // its place in the table when the list was filled
  };

  Table table = Table::Classes;
  QString title;            // suz — shown above the list
  QString nameHeader;       // s1[0] — header of the name column
  QString shortNameHeader;  // s2[0] — header of the short-name column
  std::vector<Entry> entries;
  // One per entry (0-based, as `entries`).
  std::vector<char> ticks;

  int count() const { return static_cast<int>(entries.size()); }
  void clearTicks() { ticks.assign(entries.size(), 0); }
  void tickAll() { ticks.assign(entries.size(), 1); }
  bool ticked(int index) const;
  void setTicked(int index, bool ticked);
  int tickedCount() const;
  // The ids of the ticked entries, in list order.
  std::vector<int> tickedIds() const;
};

// Every record of a class, subject, room or teacher table, none ticked.
SelectionList selectionOf(const Project& project, const UiTexts& texts, Table table);
// The classes of branch `branch` (0..3), none ticked.
SelectionList selectionOfBranch(const Project& project, const UiTexts& texts, int branch);

}  // namespace jadvalon
