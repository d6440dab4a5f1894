// `fd` — the lesson palette: the lessons of the chosen class or teacher with their pending
// hours (in the room view, the placements of the chosen row that still need a room), in columns
// of 71 pixels, row by row. A lesson is taken into the hand from here.
#pragma once

#include <QAbstractScrollArea>

#include "board/board_names.h"
#include "board/board_state.h"
#include "board/cell_content.h"
#include "board/text_fitter.h"

namespace jadvalon {

class BoardMouseHandler;
class Project;

class LessonPalette : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int kColumnWidth = 71;
  static constexpr int kRowHeight = 26;
  static constexpr int kCountWidth = 30;  // the pending hours left of the tile
  static constexpr int kTileTop = 5;
  static constexpr int kTileHeight = 20;

  LessonPalette(const Project& project, const BoardState& state, const BoardNames& names,
                QWidget* parent = nullptr);

  int columns() const;
  // The item (0-based) at a viewport point; -1 on none.
  int itemAt(const QPoint& point) const;
  QRect itemRect(int index) const;
  // The palette list of the state changed.
  void itemsChanged();
  void updateItem(int index);

  void setMouseHandler(BoardMouseHandler* handler) { handler_ = handler; }
  TextFitter& fitter() { return fitter_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void paintItem(QPainter& painter, int index, const QRect& rect);
  void updateScrollBar();

  const Project& project_;
  const BoardState& state_;
  const BoardNames& names_;
  CellReader reader_;
  TextFitter fitter_;
  TileStyle style_;
  BoardMouseHandler* handler_ = nullptr;
};

}  // namespace jadvalon
