// An owner-drawn grid with a fixed header row and a fixed label column, as the board's grids
// are: it keeps the geometry (column widths, header and row heights), scrolls the data cells
// under the fixed ones, paints only the cells an update exposes, and hands the mouse to the
// board's controller. What a cell shows is the subclass's.
#pragma once

#include <QAbstractScrollArea>
#include <vector>

namespace jadvalon {

class BoardMouseHandler;

class GridView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  struct Cell {
    int row = -1;
    int column = -1;
    bool valid() const { return row >= 0 && column >= 0; }
    bool isData() const { return row >= 1 && column >= 1; }
    bool operator==(const Cell&) const = default;
  };

  explicit GridView(QWidget* parent = nullptr);

  // Column 0 is the label column; rows are the header (row 0) and `dataRows` rows of one height.
  void setGridGeometry(std::vector<int> columnWidths, int headerHeight, int rowHeight,
                       int dataRows);
  int columnCount() const { return static_cast<int>(widths_.size()); }
  int rowCount() const { return dataRows_ + 1; }
  int columnWidth(int column) const;
  int rowHeight(int row) const { return row == 0 ? headerHeight_ : rowHeight_; }
  int headerHeight() const { return headerHeight_; }
  // The whole grid, every cell, as if nothing were scrolled.
  QSize contentSize() const;

  // A cell's rectangle in viewport coordinates (it may lie outside the viewport).
  QRect cellRect(int row, int column) const;
  // The cell at a viewport point; an invalid cell beyond the last row or column.
  Cell cellAt(const QPoint& point) const;

  void updateCell(int row, int column);
  void updateRow(int row);
  void updateColumn(int column);
  // Scrolls so that the cell is wholly in view (as far as it fits).
  void scrollToCell(int row, int column);

  void setMouseHandler(BoardMouseHandler* handler) { handler_ = handler; }

  // Paints the cells that meet `area` of the viewport (the paint event does, and the
  // benchmarks call it on an image).
  void paintArea(QPainter& painter, const QRect& area);

 protected:
  virtual void paintCell(QPainter& painter, int row, int column, const QRect& rect) = 0;
  // Called once before the cells of a paint: a chance to refresh what every cell reads.
  virtual void beforePaint() {}

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool viewportEvent(QEvent* event) override;

  BoardMouseHandler* handler() const { return handler_; }
  void updateScrollBars();

 private:
  // x of data column c (1..) measured from the data origin, before scrolling.
  int dataX(int column) const { return starts_[static_cast<std::size_t>(column)]; }
  int fixedWidth() const { return widths_.empty() ? 0 : widths_[0]; }
  int dataWidth() const { return starts_.empty() ? 0 : starts_.back(); }
  // The first data column whose right edge lies beyond x (data coordinates).
  int dataColumnAt(int x) const;

  std::vector<int> widths_;
  std::vector<int> starts_;  // starts_[c] for c = 1..count; starts_[count + 1] the total
  int headerHeight_ = 0;
  int rowHeight_ = 1;
  int dataRows_ = 0;
  BoardMouseHandler* handler_ = nullptr;
};

}  // namespace jadvalon
