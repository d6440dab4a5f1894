// Carries out an import plan on the project as one change: every record goes through the
// document's table operations (limits, ids, renumbering) on a working copy, and the project
// takes the result in one step, so that a failure half way changes nothing.
#pragma once

#include <string>
#include <vector>

#include "import/import_plan.h"

namespace jadvalon {

class Project;

enum class ExistingRecords { Update, Skip };

struct ImportOutcome {
  bool applied = false;
  std::vector<std::string> messages;  // what the table operations refused, when not applied
};

ImportOutcome applyImport(Project& project, const ImportPlan& plan, ExistingRecords existing);

}  // namespace jadvalon
