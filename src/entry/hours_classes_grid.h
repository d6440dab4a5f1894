// The grid of the bulk lesson entry: one row per weekly-hour choice (0,5 .. 10 hours) with the
// classes chosen for it. The row under the mouse is the current row and is drawn highlighted; a
// click on a row asks for its classes.
#pragma once

#include <QStringList>
#include <functional>

#include "board/grid_view.h"

namespace jadvalon {

class UiTexts;

class HoursClassesGrid : public GridView {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 16;

  // `hours(r)` is the text of row r's hours, `classes(r)` the names of its classes (r = 1..15).
  HoursClassesGrid(const UiTexts& texts, std::function<QString(int)> hours,
                   std::function<QStringList(int)> classes, QWidget* parent = nullptr);

  int currentRow() const { return current_; }
  void setCurrentRow(int row);

 signals:
  void rowClicked(int row);

 protected:
  void paintCell(QPainter& painter, int row, int column, const QRect& rect) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const UiTexts& texts_;
  std::function<QString(int)> hours_;
  std::function<QStringList(int)> classes_;
  int current_ = 0;
};

}  // namespace jadvalon
