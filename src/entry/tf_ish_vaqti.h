// TFish_vaqti — the availability dialog: one record's grid in an AvailabilityGrid, with OK and
// Cancel. It edits a copy; the caller stores the grid after OK. Offered, four buttons copy the
// grid as it stands to classes, subjects, rooms or teachers ticked in the selection dialog: a
// copy is made at once and stays when the dialog is cancelled.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <array>

#include "entry/availability_grid.h"
#include "model/table_access.h"

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

class TFish_vaqti : public QDialog {
  Q_OBJECT

 public:
  // `title` names the record after the dialog's own title line; `dayNames` are the short names
  // of days 1..7.
  TFish_vaqti(const UiTexts& texts, const QString& title, const Grid& grid, int workingDays,
              const QStringList& dayNames, QWidget* parent = nullptr);

  AvailabilityGrid* grid() const { return grid_; }
  // Shows the four copy buttons, which write into `project`.
  void offerCopies(Project& project, const IconSet& icons);
  // What copy button `table` does: the grid to the records ticked, after the question.
  void copyTo(Table table);
  QPushButton* copyButton(Table table) const;

 private:
  const UiTexts& texts_;
  Project* project_ = nullptr;
  const IconSet* icons_ = nullptr;
  AvailabilityGrid* grid_ = nullptr;
  QWidget* copies_ = nullptr;
  // Copy to classes, subjects, rooms, teachers.
  std::array<QPushButton*, 4> copyButtons_{};
};

}  // namespace jadvalon
