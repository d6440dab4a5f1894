// The owner-drawn grid of the lists tab: a fixed header row, one row per record of the list
// shown, whole rows selected as a range (click, Shift+click, arrows), and the hot spots of the
// cells. It paints and reports; the tab decides what a click or a double click does.
#pragma once

#include <functional>
#include <vector>

#include "board/grid_view.h"
#include "entry/list_cell_painter.h"
#include "entry/list_hot_spots.h"

namespace jadvalon {

class EntityListGrid : public GridView {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 18;

  EntityListGrid(const Project& project, const UiTexts& texts, QWidget* parent = nullptr);

  // Shows `rows` records of `kind`; the current row and the selection stay where they can.
  void showList(ListKind kind, int rows);
  ListKind kind() const { return kind_; }
  int dataRowCount() const { return rowCount() - 1; }

  // The current row (1..rows; 0 when the list is empty) and the selected range around it.
  int currentRow() const { return current_; }
  int selectionTop() const { return std::min(anchor_, current_); }
  int selectionBottom() const { return std::max(anchor_, current_); }
  // Makes `row` current and the only row selected (clamped into the list).
  void selectRow(int row);
  // Selects first..last with `last` current.
  void selectRange(int first, int last);

  // Which hot spots do something now (the tab offers what it has built).
  void setHotSpotFilter(std::function<bool(ListHotSpot)> active) { active_ = std::move(active); }
  ListHotSpot hotSpotAt(const QPoint& point) const;
  const ListCellPainter& cellPainter() const { return painter_; }

 signals:
  void currentRowChanged(int row);
  // A double click on a row, away from its hot spots.
  void rowActivated(int row);
  void hotSpotClicked(int row, ListHotSpot spot);

 protected:
  void paintCell(QPainter& painter, int row, int column, const QRect& rect) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<int> columnWidths(ListKind kind, int rows) const;
  void setCurrent(int row, bool extend);

  ListCellPainter painter_;
  const UiTexts& texts_;
  ListKind kind_ = ListKind::Classes;
  int current_ = 0;
  int anchor_ = 0;
  bool dragging_ = false;
  std::function<bool(ListHotSpot)> active_;
};

}  // namespace jadvalon
