// The day-by-period availability grid of a class, subject, room, teacher or lesson: row 0 holds
// the short day names, column 0 the period numbers, each cell green with a tick where lessons
// may be held and red with a cross where not. Editable with the mouse: a press toggles a cell
// and a drag goes on toggling every cell it enters; the period numbers, the day names and the
// corner toggle a whole period, day or week. Days beyond the working week stay blocked and are
// drawn so.
#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include "model/image.h"

namespace jadvalon {

class AvailabilityGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kColumns = 8;  // period numbers, then days 1..7
  static constexpr int kRows = 15;    // day names, then periods 1..14
  static constexpr int kCellWidth = 20;
  static constexpr int kCellHeight = 15;

  explicit AvailabilityGrid(QWidget* parent = nullptr);

  void setGrid(const Grid& grid, int workingDays);
  const Grid& grid() const { return grid_; }
  int workingDays() const { return workingDays_; }
  // Whether the cell of day 1..7 and period 1..14 is drawn usable: never beyond the working week.
  bool isAvailable(int day, int period) const;
  // Usable cells of the working days.
  int availableCount() const;
  void setDayNames(const QStringList& shortNames);
  void setPictures(const QPixmap& usable, const QPixmap& blocked);
  // A read-only grid only shows (the shift grids of the school tab).
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

  // The rectangle of a cell: column 0..7, row 0..14.
  QRect cellRect(int column, int row) const;
  QSize sizeHint() const override;

 signals:
  void changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The cell under a point as (column, row); (-1, -1) outside.
  QPoint cellAt(const QPoint& point) const;
  // A press or a drag reached day d (1..6), period p (1..14).
  void changeCell(int day, int period);
  void toggle(int day, int period);

  Grid grid_{};
  int workingDays_ = 6;
  bool readOnly_ = false;
  bool dragging_ = false;
  QPoint lastCell_{-1, -1};
  QStringList dayNames_;
  QPixmap yes_;
  QPixmap no_;
};

}  // namespace jadvalon
