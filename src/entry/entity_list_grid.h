// The owner-drawn grid of the lists tab: a fixed header row, one row per record of the list
// shown, whole rows selected as a range, and the hot spots of the cells. It paints and reports; the
// tab decides what a click or a double click does.
#pragma once

#include <functional>
#include <vector>

#include "entry/list_cell_painter.h"
#include "entry/list_hot_spots.h"
#include "entry/row_list_grid.h"

namespace jadvalon {

class EntityListGrid : public RowListGrid {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 18;

  EntityListGrid(const Project& project, const UiTexts& texts, QWidget* parent = nullptr);

  // Shows `rows` records of `kind`; the current row and the selection stay where they can.
  void showList(ListKind kind, int rows);
  ListKind kind() const { return kind_; }

  // Which hot spots do something now (the tab offers what it has built).
  void setHotSpotFilter(std::function<bool(ListHotSpot)> active) { active_ = std::move(active); }
  ListHotSpot hotSpotAt(const QPoint& point) const;
  const ListCellPainter& cellPainter() const { return painter_; }

 signals:
  void hotSpotClicked(int row, ListHotSpot spot);

 protected:
  void paintCell(QPainter& painter, int row, int column, const QRect& rect) override;
  int hotSpotCode(const QPoint& point) const override { return static_cast<int>(hotSpotAt(point)); }
  void hotSpotPressed(int row, int spot) override {
    emit hotSpotClicked(row, static_cast<ListHotSpot>(spot));
  }

 private:
  std::vector<int> columnWidths(ListKind kind, int rows) const;

  ListCellPainter painter_;
  const UiTexts& texts_;
  ListKind kind_ = ListKind::Classes;
  std::function<bool(ListHotSpot)> active_;
};

}  // namespace jadvalon
