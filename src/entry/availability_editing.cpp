/*
 * Opens the availability dialog on a copy of one record and, on OK, writes the accepted grid and
 * its usable count back with a single project.replace. editAvailability maps the list kind to its
 * record type through withRecordOf, and editLessonAvailability goes straight to lessons. Both
 * share one template, which re-reads the record after the dialog closes.
 */
#include "entry/availability_editing.h"

#include <algorithm>

#include "entry/record_dialogs.h"
#include "model/project.h"

namespace jadvalon {

namespace {

template <class Record>
bool editAvailabilityOf(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
                        QWidget* parent) {
  const auto access = tableAccess<Record>(project.image());
  // Slots are 1-based up to the table's count. Any other slot returns false without opening a
  // dialog.
  if (slot < 1 || slot > access.count) return false;
  const Record record = access.records[slot];
  const auto dialog = makeAvailabilityDialog(project, texts, icons, record, parent);
  dialog->offerCopies(project, icons);
  if (dialog->exec() != QDialog::Accepted) return false;
  // The record as the project holds it now: a copy button may have written into it.
  Record stored = tableAccess<Record>(project.image()).records[slot];
  const Grid& grid = dialog->grid()->grid();
  // Only the grid and its count are laid over the re-read record. Any other field a copy button
  // wrote while the dialog was open is kept.
  std::copy(&grid[0][0], &grid[0][0] + kGridCells, &stored.grid[0][0]);
  stored.availableCount = static_cast<std::uint8_t>(dialog->grid()->availableCount());
  project.replace(slot, stored);
  return true;
}

}  // namespace

bool editAvailability(Project& project, const UiTexts& texts, const IconSet& icons, ListKind kind,
                      int slot, QWidget* parent) {
  bool changed = false;
  withRecordOf(kind, [&](auto type) {
    changed =
        editAvailabilityOf<typename decltype(type)::type>(project, texts, icons, slot, parent);
  });
  return changed;
}

bool editLessonAvailability(Project& project, const UiTexts& texts, const IconSet& icons, int slot,
                            QWidget* parent) {
  return editAvailabilityOf<TDars>(project, texts, icons, slot, parent);
}

}  // namespace jadvalon
