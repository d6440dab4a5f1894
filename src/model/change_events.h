// What changed in the project document. Every operation of the document sends exactly one event
// saying what it did (and, beside it, the modified flag or the undo state when those change), so
// that views update from what they are told instead of being refreshed by every caller.
#pragma once

#include <variant>
#include <vector>

#include "model/image.h"
#include "model/table_access.h"

namespace jadvalon::change {

// --- The placement list ---

// Placements first..first + count - 1 were appended.
struct PlacementsAdded {
  int first;
  int count;
};

// One deletion from the packed placement list: `number` was removed and, when `movedFrom` is not
// 0, the entry that was last (number movedFrom) now stands at `number`.
struct PlacementRemoval {
  int number;
  int movedFrom;
  bool operator==(const PlacementRemoval&) const = default;
};

// Placements were deleted, one after another in the order given.
struct PlacementsRemoved {
  std::vector<PlacementRemoval> removals;
};

// Placements keep their numbers but their day, period, kind, rooms or lock changed.
struct PlacementChange {
  int number;
  TJoy before;
};
struct PlacementsChanged {
  std::vector<PlacementChange> changes;
};

// The whole list was put in place at once (undo and redo).
struct PlacementsReplaced {
  int previousCount;
};

// --- The entity tables ---

// One record was appended. `renumbered` says that the table's ids were renumbered first (its
// next-id counter had reached its bound), so every id of the table and every reference to it
// may have changed.
struct RecordAdded {
  Table table;
  int id;
  int slot;
  bool renumbered;
};

struct RecordReplaced {
  Table table;
  int id;
  int slot;
};

// Records were deleted by id, with what went with them: the lessons of a deleted class, subject
// or teacher (and their placements), substitutions that named them, and for a room its
// references in lessons, placements and substitutions.
struct RecordsRemoved {
  Table table;
  std::vector<int> ids;
  std::vector<int> lessonIds;                // lessons deleted with them
  std::vector<PlacementRemoval> placements;  // placements deleted with those lessons, in order
  int substitutionsRemoved = 0;
};

// Slots first..last moved by `offset` (-1 up, +1 down); the record displaced moved the other way.
struct RecordsMoved {
  Table table;
  int first;
  int last;
  int offset;
};

// Fields of existing records were changed in place (bulk settings and the like).
struct RecordsChanged {
  Table table;
  std::vector<int> ids;
};

// --- The school header ---

enum class HeaderField {
  Institution,
  Director,
  Town,
  AcademicYear,
  DeputyDirector,
  Psychologist,
  WorkingDays,
  DayNames,
  Shifts,
  PeriodTimes,
};

struct HeaderChanged {
  HeaderField field;
};

// --- Substitutions ---

// Entries number..number + count - 1 were appended (a whole day's absence comes at once).
struct SubstitutionAdded {
  int number;
  int count = 1;
};

// Entry `number` was deleted; the entries above it moved down by one.
struct SubstitutionRemoved {
  int number;
};

// --- The document ---

// A file, the template or an example was read: everything is new, path and name included.
struct ImageReplaced {};

// The path or the display name changed.
struct NameChanged {};

struct ModifiedChanged {
  bool modified;
};

struct UndoStateChanged {
  bool canUndo;
  bool canRedo;
};

}  // namespace jadvalon::change

namespace jadvalon {

using ChangeEvent =
    std::variant<change::PlacementsAdded, change::PlacementsRemoved, change::PlacementsChanged,
                 change::PlacementsReplaced, change::RecordAdded, change::RecordReplaced,
                 change::RecordsRemoved, change::RecordsMoved, change::RecordsChanged,
                 change::HeaderChanged, change::SubstitutionAdded, change::SubstitutionRemoved,
                 change::ImageReplaced, change::NameChanged, change::ModifiedChanged,
                 change::UndoStateChanged>;

// True when the event changes the placement list (a view of the timetable redraws).
bool touchesPlacements(const ChangeEvent& event);

}  // namespace jadvalon
