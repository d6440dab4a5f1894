// Choosing the records of a bulk change.
#include "entry/bulk_selection.h"

#include "app/ui_texts.h"
#include "entry/tf_tanlov.h"
#include "model/project.h"

namespace jadvalon {

std::vector<int> chooseRecordsFor(Project& project, const UiTexts& texts, const IconSet& icons,
                                  Table table, int questionLine, QWidget* parent) {
  SelectionList list = selectionOf(project, texts, table);
  if (!TFtanlov::choose(texts, icons, list, parent)) return {};
  std::vector<int> ids = list.tickedIds();
  // Nothing ticked: nothing to ask about.
  if (ids.empty()) return {};
  if (!project.prompter().confirm(texts.table().line(questionLine))) return {};
  return ids;
}

}  // namespace jadvalon
