// A small owner-drawn grid of flags that fits its window without scrolling, as the intersection
// window shows them: a header row (and optionally a label column) in button colours, and cells
// with a fill, a picture and a text. Cells marked clickable show a hand and report a press; with
// dragging on, holding the button down and moving reports every clickable cell passed over.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <vector>

namespace jadvalon {

class FlagGrid : public QWidget {
  Q_OBJECT

 public:
  struct Cell {
    QString text;
    QPixmap picture;
    QColor fill;  // invalid: the base colour
    bool clickable = false;
  };

  explicit FlagGrid(QWidget* parent = nullptr);

  // Row 0 is the header; `labelColumns` columns at the left are labels as well. Every cell is
  // emptied.
  void setShape(std::vector<int> columnWidths, int headerHeight, int rowHeight, int rows,
                int labelColumns = 0);
  // Pictures stand centred in the cell (a picture-only grid) or 2 pixels in, before the text
  // at 25 pixels.
  void setPicturesCentred(bool centred) { picturesCentred_ = centred; }
  void setDragging(bool on) { dragging_ = on; }

  int rowCount() const { return static_cast<int>(cells_.size()); }
  int columnCount() const { return static_cast<int>(widths_.size()); }
  void setText(int row, int column, const QString& text);
  void setCell(int row, int column, Cell cell);
  const Cell& cell(int row, int column) const;
  // The cell drawn with the selection frame; (-1, -1) for none.
  void setSelected(int row, int column);

  QRect cellRect(int row, int column) const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  void cellPressed(int row, int column);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // The clickable cell under a point; false when there is none.
  bool clickableAt(const QPoint& point, int& row, int& column) const;
  bool isLabel(int row, int column) const { return row == 0 || column < labelColumns_; }

  std::vector<int> widths_;
  int headerHeight_ = 20;
  int rowHeight_ = 20;
  int labelColumns_ = 0;
  std::vector<std::vector<Cell>> cells_;
  int selectedRow_ = -1;
  int selectedColumn_ = -1;
  bool picturesCentred_ = false;
  bool dragging_ = false;
};

}  // namespace jadvalon
