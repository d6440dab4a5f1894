// TFish_vaqti — the availability dialog: one record's grid in an AvailabilityGrid, with OK and
// Cancel. It edits a copy; the caller stores the grid after OK.
#pragma once

#include <QDialog>

#include "entry/availability_grid.h"

namespace jadvalon {

class UiTexts;

class TFish_vaqti : public QDialog {
  Q_OBJECT

 public:
  // `title` names the record after the dialog's own title line; `dayNames` are the short names
  // of days 1..7.
  TFish_vaqti(const UiTexts& texts, const QString& title, const Grid& grid, int workingDays,
              const QStringList& dayNames, QWidget* parent = nullptr);

  AvailabilityGrid* grid() const { return grid_; }

 private:
  AvailabilityGrid* grid_ = nullptr;
};

}  // namespace jadvalon
