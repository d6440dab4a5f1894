// Asking the selection list which entities a report prints.
#include "app/report_entity_chooser.h"

#include <algorithm>

#include "app/app_context.h"
#include "entry/selection_list.h"
#include "entry/tf_tanlov.h"

namespace jadvalon {

// The list of entries depends on `kind`, and the user's answer is read back from its ticks after
// the dialog.
std::optional<std::vector<int>> chooseReportEntities(AppContext& app, QWidget* parent,
                                                     ReportKind kind, int branch,
                                                     const std::vector<int>& ticked) {
  // A branch above 0 is passed on as branch minus 1, so branches 1 to 4 become 0 to 3. Any kind
  // other than classes or teachers lists rooms.
  SelectionList list =
      kind == ReportKind::Classes
          ? (branch > 0 ? selectionOfBranch(app.project, app.texts, branch - 1)
                        : selectionOf(app.project, app.texts, Table::Classes))
          : selectionOf(app.project, app.texts,
                        kind == ReportKind::Teachers ? Table::Teachers : Table::Rooms);
  // Ticks are cleared first, so only slots in `ticked` end up ticked; slots missing from the list
  // are ignored.
  list.clearTicks();
  for (int i = 0; i < list.count(); ++i)
    if (std::find(ticked.begin(), ticked.end(), list.entries[i].slot) != ticked.end())
      list.setTicked(i, true);
  // Cancel gives nullopt, while OK with nothing ticked gives an empty vector.
  if (!TFtanlov::choose(app.texts, app.icons, list, parent)) return std::nullopt;
  std::vector<int> chosen;
  for (int i = 0; i < list.count(); ++i)
    if (list.ticked(i)) chosen.push_back(list.entries[i].slot);
  return chosen;
}

}  // namespace jadvalon
