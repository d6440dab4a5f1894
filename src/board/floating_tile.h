// `fdarscha` — the floating tile: the lesson in hand, following the mouse a little below and to
// the right of the cursor, in the size of the cell under it and in the week half the next drop
// takes. It lives inside the main window as an overlay (not a window of its own) and lets the
// mouse through to the grids beneath. A refused drop makes it blink red and yellow.
#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <array>

#include "board/board_state.h"
#include "board/text_fitter.h"
#include "board/tile_painter.h"

namespace jadvalon {

class FloatingTile : public QWidget {
  Q_OBJECT

 public:
  static constexpr QPoint kOffset{8, 18};
  static constexpr int kBlinkFrames = 6;
  static constexpr int kBlinkInterval = 250;
  static constexpr int kGlideInterval = 20;

  // `window` is the main window the tile floats over.
  FloatingTile(const BoardState& state, QWidget* window);

  // What the tile shows: the tiles of the lesson and the kind of the next drop.
  void setLook(const std::array<TileText, 2>& tiles, int count, int kind);
  // The size of the cell under the mouse: at least 20 pixels high over the grids, whose small
  // zoom steps would make it unreadable; over the palette 40 x 18 as it is.
  void setCellSize(const QSize& size, bool atLeastTwenty = true);
  // The cursor moved (global coordinates): the tile heads for 8 pixels right of and 18 below it,
  // jumping there at once with `spcursor` pressed, else gliding a tenth of the way every 20 ms.
  void follow(const QPoint& globalCursor);
  // Shows the tile at the cursor at once.
  void appear(const QPoint& globalCursor);
  void disappear();
  // Frames the tile six times in red and yellow, 250 ms each.
  void blink();
  bool blinking() const { return blinkFrame_ >= 0; }
  QPoint target() const { return target_; }
  int kind() const { return kind_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void glideStep();
  void blinkStep();

  const BoardState& state_;
  std::array<TileText, 2> tiles_;
  int count_ = 0;
  int kind_ = 3;
  QSize cell_{40, 20};
  QPoint target_;
  QTimer glide_;
  QTimer blinkTimer_;
  int blinkFrame_ = -1;
  TextFitter fitter_;
};

}  // namespace jadvalon
