// A grid of records, one per row under a fixed header row, selected as whole rows: a click
// selects one, Shift+click and dragging a range, the arrows, Page Up/Down, Home and End move
// the current row. Hot spots of the cells show a hand and act on a click; a double click
// elsewhere activates the row. The lists tab's entity list and lesson list are both such grids.
#pragma once

#include "board/grid_view.h"

class QPalette;

namespace jadvalon {

class RowListGrid : public GridView {
  Q_OBJECT

 public:
  using GridView::GridView;

  int dataRowCount() const { return rowCount() - 1; }
  // The current row (1..rows; 0 when the list is empty) and the selected range around it.
  int currentRow() const { return current_; }
  int selectionTop() const { return std::min(anchor_, current_); }
  int selectionBottom() const { return std::max(anchor_, current_); }
  bool isSelected(int row) const {
    return current_ > 0 && row >= selectionTop() && row <= selectionBottom();
  }
  // Makes `row` current and the only row selected (clamped into the list).
  void selectRow(int row);
  // Selects first..last with `last` current.
  void selectRange(int first, int last);

 signals:
  void currentRowChanged(int row);
  // A double click on a row, away from its hot spots.
  void rowActivated(int row);

 protected:
  // The hot spot under a viewport point, as the subclass numbers its spots (0: none).
  virtual int hotSpotCode(const QPoint&) const { return 0; }
  // A click on a hot spot of `row`.
  virtual void hotSpotPressed(int, int) {}

  // After the rows changed: the current row and the selection stay where they can.
  void keepSelectionInRows();
  // Moves the current row, extending the selection from its anchor or not.
  void setCurrent(int row, bool extend);
  // A data cell's background (selected or not) with its grid lines; leaves the pen on the
  // row's text colour.
  void paintRowBackground(QPainter& painter, int row, const QRect& rect) const;
  // A header cell: button colours, its lines and the text centred.
  void paintHeaderCell(QPainter& painter, const QRect& rect, const QString& text) const;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int current_ = 0;
  int anchor_ = 0;
  bool dragging_ = false;
};

}  // namespace jadvalon
