// The grid of the distribution window: texts in rows that grow one by one, the first rows and
// columns fixed while the rest scroll under them, every text centred. The wheel moves four rows
// at a time.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <vector>

namespace jadvalon {

class DistributionGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int kWheelRows = 4;

  explicit DistributionGrid(QWidget* parent = nullptr);

  // Empties the grid to `fixedRows` empty rows with these columns.
  void reset(std::vector<int> columnWidths, int fixedRows, int fixedColumns);
  // Appends an empty row and gives its number (0-based).
  int appendRow();
  void setText(int row, int column, const QString& text);
  QString text(int row, int column) const;

  int rowCount() const { return static_cast<int>(texts_.size()); }
  int columnCount() const { return static_cast<int>(widths_.size()); }
  const std::vector<int>& columnWidths() const { return widths_; }
  int fixedRows() const { return fixedRows_; }
  int fixedColumns() const { return fixedColumns_; }
  // The first scrolled row shown under the fixed ones.
  int firstScrolledRow() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void updateScrollBars();
  int fixedWidth() const;
  int rowHeight() const;

  std::vector<int> widths_;
  std::vector<std::vector<QString>> texts_;
  int fixedRows_ = 0;
  int fixedColumns_ = 0;
};

}  // namespace jadvalon
