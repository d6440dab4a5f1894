// Works out the import plan of a set of sheets against the open project: reads every row of
// every recognised sheet, checks its values, finds what already exists, and counts against the
// table limits. Nothing in the project changes.
#pragma once

#include <vector>

#include "import/import_plan.h"
#include "import/sheet_columns.h"
#include "import/workbook.h"

namespace jadvalon {

class Project;

class ImportPlanner {
 public:
  ImportPlanner(const Project& project, const HeaderVocabulary& vocabulary)
      : project_(project), vocabulary_(vocabulary) {}

  // The sheets of one or more files (one CSV file is one sheet). The classes, subjects, rooms
  // and teachers sheets are read before the lessons, so that a lesson may name a record a
  // later sheet lists.
  ImportPlan plan(const std::vector<WorkbookSheet>& sheets) const;

 private:
  const Project& project_;
  const HeaderVocabulary& vocabulary_;
};

}  // namespace jadvalon
