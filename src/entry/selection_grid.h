// One of the two grids of the selection dialog: the whole list (`zc`), where a click ticks or
// unticks an entry, or the ticked entries only (`zt`). Each row shows the tick, the full name
// and the short name; the current row and the row under the mouse are coloured.
#pragma once

#include <QPixmap>
#include <vector>

#include "board/grid_view.h"
#include "entry/selection_list.h"

namespace jadvalon {

class SelectionGrid : public GridView {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 18;
  // A turn of the wheel moves this many rows.
  static constexpr int kWheelRows = 4;

  SelectionGrid(const SelectionList& list, const QPixmap& tick, QWidget* parent = nullptr);

  // Shows the entries `shown` (indices into the list), in that order.
  void showEntries(std::vector<int> shown);
  const std::vector<int>& shownEntries() const { return shown_; }
  // The list entry on data row `row` (1-based), or -1.
  int entryAt(int row) const;
  int currentRow() const { return current_; }

 signals:
  // A data row was clicked: the index of its entry in the list.
  void entryClicked(int entry);

 protected:
  void paintCell(QPainter& painter, int row, int column, const QRect& rect) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitColumns();
  void setHover(int row);

  const SelectionList& list_;
  QPixmap tick_;
  std::vector<int> shown_;
  int current_ = 0;
  int hover_ = 0;
};

}  // namespace jadvalon
