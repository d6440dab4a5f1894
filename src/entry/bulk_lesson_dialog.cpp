// The bulk lesson entry.
#include "entry/bulk_lesson_dialog.h"

#include <QLabel>

#include "app/ui_texts.h"
#include "entry/tf_tanlov.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {

BulkLessonDialog::BulkLessonDialog(const Project& project, const UiTexts& texts,
                                   const IconSet& icons, const TDars& lesson, QWidget* parent)
    : RecordDialog(texts, "BulkLessonDialog", lines::kBulkLessonTitle, parent),
      project_(project),
      icons_(icons),
      lesson_(lesson) {
  groups_ = new LessonGroupsForm(project, texts, icons, this);
  addRow(groups_);
  Chjuft = new QCheckBox(texts.text(lines::kLessonPairBox), this);
  Chjuft->setObjectName(QStringLiteral("Chjuft"));
  addRow(Chjuft);
  // Each of the rows gets one zero flag per class in the table at construction time.
  for (auto& row : chosen_) row.assign(static_cast<std::size_t>(project.count(Table::Classes)), 0);
  grid_ = new HoursClassesGrid(
      texts,
      [&project](int row) {
        // Row r shows the hours of choice r − 1, so row 1 is the first choice.
        return QString::fromStdString(project.hours(halfUnitsOfChoice(row - 1)));
      },
      [this](int row) {
        QStringList names;
        for (const int id : rowClasses(row))
          names << QString::fromStdString(
              loadText(project_.image().classes[project_.ids().classSlot(id)].name));
        return names;
      },
      this);
  addRow(lines::kBulkLessonClassesLabel, grid_);
  // A click on a row opens the class chooser for that row.
  connect(grid_, &HoursClassesGrid::rowClicked, this, &BulkLessonDialog::chooseClasses);
  // Both teachers empty: one group, nothing chosen yet.
  TDars blank = lesson;
  blank.teacher1 = blank.teacher2 = 0;
  blank.roomCount1 = blank.roomCount2 = 0;
  groups_->load(blank);
  groups_->teacher(0)->setFocus();
}

std::vector<int> BulkLessonDialog::rowClasses(int row) const {
  std::vector<int> ids;
  // Rows outside 1..kHourChoices yield an empty list.
  if (row < 1 || row > kHourChoices) return ids;
  const std::vector<char>& flags = chosen_[static_cast<std::size_t>(row - 1)];
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i] != 0) ids.push_back(project_.image().classes[i + 1].id);
  return ids;
}

void BulkLessonDialog::setRowClasses(int row, const std::vector<int>& classIds) {
  if (row < 1 || row > kHourChoices) return;
  std::vector<char>& flags = chosen_[static_cast<std::size_t>(row - 1)];
  std::fill(flags.begin(), flags.end(), 0);
  // Only this row's flags are cleared, so a class may be ticked in several rows and then gets one
  // lesson per row. Ids whose slot falls outside the flags are dropped.
  for (const int id : classIds)
    if (const int slot = project_.ids().classSlot(id);
        slot >= 1 && slot <= static_cast<int>(flags.size()))
      flags[static_cast<std::size_t>(slot - 1)] = 1;
  grid_->updateRow(row);
}

void BulkLessonDialog::chooseClasses(int row) {
  SelectionList list = selectionOf(project_, texts(), Table::Classes);
  const std::vector<char>& flags = chosen_[static_cast<std::size_t>(row - 1)];
  // The list is pre-ticked by position, taking entry i to be table slot i + 1.
  for (int i = 0; i < list.count() && i < static_cast<int>(flags.size()); ++i)
    list.setTicked(i, flags[static_cast<std::size_t>(i)] != 0);
  // Cancel leaves the row as it was.
  if (TFtanlov::choose(texts(), icons_, list, this)) setRowClasses(row, list.tickedIds());
}

bool BulkLessonDialog::validate() {
  TDars lesson = lesson_;
  groups_->store(lesson);
  // The checks run in this order: a room in both groups, then group one missing, then no class,
  // then group two missing. The first one to fail refuses with its own control and message.
  if (const auto refusal = groups_->roomInBothGroups())
    return refuse(refusal->control, refusal->line);
  if (const auto refusal = groups_->groupOneMissing())
    return refuse(refusal->control, refusal->line);
  bool anyClass = false;
  // The loop stops at the first row that has a class.
  for (int row = 1; row <= kHourChoices && !anyClass; ++row) anyClass = !rowClasses(row).empty();
  if (!anyClass) return refuse(grid_, lines::kLessonNoClass);
  if (const auto refusal = groups_->groupTwoMissing())
    return refuse(refusal->control, refusal->line);
  // The list is rebuilt from scratch each time validation passes, in row order and then table
  // order.
  lessons_.clear();
  for (int row = 1; row <= kHourChoices; ++row) {
    for (const int classId : rowClasses(row)) {
      TDars made = lesson;
      made.classId = static_cast<std::uint16_t>(classId);
      made.weeklyLoad = static_cast<std::uint8_t>(halfUnitsOfChoice(row - 1));
      // The double-period flag is set only when the box is ticked and that row's weekly load
      // allows pairs.
      made.pairFlag = pairAllowed(made.weeklyLoad) && Chjuft->isChecked() ? 1 : 0;
      lessons_.push_back(made);
    }
  }
  return true;
}

}  // namespace jadvalon
