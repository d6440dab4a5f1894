// The setting dialogs of the lists' hot spots.
#include "entry/setting_dialogs.h"

#include <algorithm>
#include <cstring>

#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// The line's text followed by " - ". It is used as the head of a record title, so a title line
// "Difficulty" gives "Difficulty - Name (Short)".
QString separated(const UiTexts& texts, int line) {
  return texts.text(line) + QStringLiteral(" - ");
}

// Runs `make`'s dialog on record `slot`; after OK `take` writes the dialog's values into the
// record as the project holds it then (a bulk button may have changed it meanwhile), and the
// record is replaced when that changed a byte.
template <class Record, class Make, class Take>
bool editSetting(Project& project, int slot, Make make, Take take) {
  // A slot outside 1..count returns false before any dialog is built.
  const auto access = tableAccess<Record>(project.image());
  if (slot < 1 || slot > static_cast<int>(access.count)) return false;
  // The id is taken before the dialog runs. It is the only way to tell afterwards whether the slot
  // still holds the same record.
  const int id = access.records[slot].id;
  const auto dialog = make(access.records[slot]);
  // Cancel returns false and leaves the record untouched.
  if (dialog->exec() != QDialog::Accepted) return false;
  // The record is found again by its id: the dialog's bulk button changed the project.
  const auto after = tableAccess<Record>(project.image());
  // The table is read again after the dialog closes. If it has shrunk below `slot`, or the slot
  // now holds a different id, the dialog's values are dropped and false is returned.
  if (slot > static_cast<int>(after.count) || after.records[slot].id != id) return false;
  // The copy starts from the record as it is now. Fields that `take` does not write therefore keep
  // whatever a bulk button set.
  Record record = after.records[slot];
  take(*dialog, record);
  // The whole struct is compared byte by byte. If OK changed nothing, no replace happens and no
  // change event reaches the project.
  if (std::memcmp(&record, &after.records[slot], sizeof(Record)) == 0) return false;
  project.replace(slot, record);
  return true;
}

}  // namespace

// Builds `head` + name + " (" + short name + ")". For example, head "Shift - ", name "7A" and
// short name "7a" give "Shift - 7A (7a)". An empty head gives just the names.
template <class Record>
QString recordTitle(const QString& head, const Record& record) {
  return head + QString::fromStdString(loadText(record.name)) + QStringLiteral(" (") +
         QString::fromStdString(loadText(record.shortName)) + QLatin1Char(')');
}

// The template is defined in this file, so other files can use it only with these four record
// types.
template QString recordTitle(const QString&, const TSinf&);
template QString recordTitle(const QString&, const TFan&);
template QString recordTitle(const QString&, const TXona&);
template QString recordTitle(const QString&, const TUqituvchi&);

// The title is the class's names followed by a tail line. The dialog opens on the class's current
// shift.
std::unique_ptr<TFuchtalik> makeShiftDialog(Project& project, const UiTexts& texts,
                                            const IconSet& icons, const TSinf& schoolClass,
                                            QWidget* parent) {
  return std::make_unique<TFuchtalik>(
      project, texts, icons, TFuchtalik::Mode::Shift,
      recordTitle(QString(), schoolClass) + texts.text(lines::kShiftChooserTitleTail),
      schoolClass.shift, parent);
}

// The branch dialog's title is a fixed line without the class's names. It opens on the class's
// current branch.
std::unique_ptr<TFuchtalik> makeBranchDialog(Project& project, const UiTexts& texts,
                                             const IconSet& icons, const TSinf& schoolClass,
                                             QWidget* parent) {
  return std::make_unique<TFuchtalik>(project, texts, icons, TFuchtalik::Mode::Branch,
                                      texts.text(lines::kBranchChooserTitle), schoolClass.branch,
                                      parent);
}

// The dialog gets the whole subject record, from which it takes its starting weights.
std::unique_ptr<TFfan_ogirlik> makeDifficultyDialog(Project& project, const UiTexts& texts,
                                                    const IconSet& icons, const TFan& subject,
                                                    QWidget* parent) {
  return std::make_unique<TFfan_ogirlik>(
      project, texts, icons, recordTitle(separated(texts, lines::kDifficultyDialogTitle), subject),
      subject, parent);
}

// The dialog gets the whole teacher record, from which it takes its starting method days.
std::unique_ptr<TFmetod> makeMethodDaysDialog(Project& project, const UiTexts& texts,
                                              const IconSet& icons, const TUqituvchi& teacher,
                                              QWidget* parent) {
  return std::make_unique<TFmetod>(
      project, texts, icons, recordTitle(separated(texts, lines::kMethodDaysDialogTitle), teacher),
      teacher, parent);
}

std::unique_ptr<Tfumax> makeDailyMaximumDialog(Project& project, const UiTexts& texts,
                                               const IconSet& icons, const TUqituvchi& teacher,
                                               QWidget* parent) {
  // The title line brings its own separator before the name.
  return std::make_unique<Tfumax>(project, texts, icons,
                                  recordTitle(texts.text(lines::kDailyMaximumDialogTitle), teacher),
                                  teacher.dailyMaximum, parent);
}

bool editShift(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
               QWidget* parent) {
  return editSetting<TSinf>(
      project, slot,
      [&](const TSinf& record) { return makeShiftDialog(project, texts, icons, record, parent); },
      [&](const TFuchtalik& dialog, TSinf& record) {
        // The class takes the shift's template as the school tab now has it, as its editor does.
        const int shift = dialog.chosen();
        // Shifts are 1-based: choosing 2 reads `header.shifts[1]`.
        record.shift = static_cast<std::uint8_t>(shift);
        const auto& grid = project.image().header.shifts[shift - 1].grid;
        // The shift's grid is copied cell by cell over the class's grid. Both two-dimensional
        // arrays are walked as `kGridCells` contiguous cells starting at [0][0].
        std::copy(&grid[0][0], &grid[0][0] + kGridCells, &record.grid[0][0]);
        // The count of available cells is recomputed from the new grid, so it matches the template
        // just copied.
        record.availableCount = static_cast<std::uint8_t>(countAvailable(record.grid));
      });
}

bool editBranch(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
                QWidget* parent) {
  return editSetting<TSinf>(
      project, slot,
      [&](const TSinf& record) { return makeBranchDialog(project, texts, icons, record, parent); },
      [](const TFuchtalik& dialog, TSinf& record) {
        // The branch stays as it was when the dialog's choice is the same, so `editSetting` then
        // returns false.
        record.branch = static_cast<std::uint8_t>(dialog.chosen());
      });
}

bool editDifficulty(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
                    QWidget* parent) {
  return editSetting<TFan>(
      project, slot,
      [&](const TFan& record) {
        // The dialog's weights object writes its values into the copied record. Only a difference
        // in those bytes makes the edit count.
        return makeDifficultyDialog(project, texts, icons, record, parent);
      },
      [](const TFfan_ogirlik& dialog, TFan& record) { dialog.weights()->store(record); });
}

bool editMethodDays(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
                    QWidget* parent) {
  return editSetting<TUqituvchi>(
      project, slot,
      [&](const TUqituvchi& record) {
        // Only `methodDays` of the copied teacher is written. Its other fields keep their current
        // values.
        return makeMethodDaysDialog(project, texts, icons, record, parent);
      },
      [](const TFmetod& dialog, TUqituvchi& record) { dialog.days()->store(record.methodDays); });
}

bool editDailyMaximum(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
                      QWidget* parent) {
  return editSetting<TUqituvchi>(
      project, slot,
      [&](const TUqituvchi& record) {
        // For example, a teacher with a cap of 0 and an untouched box stays at 0. A teacher with a
        // cap of 5 takes the box's value even when the box was not touched.
        return makeDailyMaximumDialog(project, texts, icons, record, parent);
      },
      [](const Tfumax& dialog, TUqituvchi& record) {
        // A teacher made in bulk has no daily cap (0), which the box cannot show: it stays off
        // until the user sets a number.
        if (record.dailyMaximum != 0 || dialog.maximumChanged())
          record.dailyMaximum = static_cast<std::uint8_t>(dialog.maximum());
      });
}

}  // namespace jadvalon
