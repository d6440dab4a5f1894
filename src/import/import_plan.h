// What an import will do, worked out before anything changes: per sheet row, whether it adds a
// record, matches one the project has (to be updated or left alone), or is refused and why;
// and the records that lesson rows create because no sheet lists them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "import/sheet_columns.h"
#include "model/table_access.h"

namespace jadvalon {

enum class ImportAction {
  Add,               // a new record from a sheet row
  CreateForLessons,  // a record a lesson row names and no sheet lists
  Match,             // the project has this record: updated or left alone, by the user's choice
  Refuse,            // not taken; `messages` say why
};

// The values of a class, subject, room or teacher row. Optional values are those the sheet
// may leave out; an update changes only what the sheet gives.
struct RecordValues {
  std::string name;
  std::optional<std::string> shortName;
  std::optional<int> grade, shift, branch, dailyMaximum;
  std::optional<std::string> phone;
  std::optional<std::array<bool, 6>> methodDays;
};

// The values of a lesson row; names as written, resolved when the import is applied.
struct LessonValues {
  std::string className, subject, teacher;
  std::string subject2, teacher2;  // the same as subject and teacher for a one-group lesson
  int halfUnits = 0;
  std::vector<std::string> rooms1, rooms2;
  bool pair = false;
  bool roomsGiven = false;  // the sheet has the rooms columns: an update replaces the rooms
  bool pairGiven = false;   // the sheet has the double-periods column
};

struct ImportEntry {
  Table table = Table::Classes;
  std::string sheet;  // the sheet's name; empty for records created for lessons
  int row = 0;        // the spreadsheet's row number (1-based); 0 for created records
  std::string text;   // the record as people read it: a name, or "class, subject, teacher"
  ImportAction action = ImportAction::Add;
  std::vector<std::string> messages;  // why it is refused, or what to know about it
  int existingId = 0;                 // the matching record, for Match
  RecordValues record;
  LessonValues lesson;
};

struct ImportPlan {
  std::vector<ImportEntry> entries;
  // Said about the files and sheets as a whole: a sheet skipped, a sheet read only in part.
  std::vector<std::string> notices;

  int count(ImportAction action) const;
  bool changesNothing(bool updateMatches) const;
};

}  // namespace jadvalon
