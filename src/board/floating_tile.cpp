// The floating tile of the lesson in hand.
#include "board/floating_tile.h"

#include <QPainter>
#include <cmath>

namespace jadvalon {

FloatingTile::FloatingTile(const BoardState& state, QWidget* window)
    : QWidget(window), state_(state) {
  // The tile stays hidden until appear or blink shows it.
  setObjectName(QStringLiteral("fdarscha"));
  // The clicks are for the grid under the tile.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  resize(cell_);
  glide_.setInterval(kGlideInterval);
  connect(&glide_, &QTimer::timeout, this, &FloatingTile::glideStep);
  blinkTimer_.setInterval(kBlinkInterval);
  connect(&blinkTimer_, &QTimer::timeout, this, &FloatingTile::blinkStep);
}

void FloatingTile::setLook(const std::array<TileText, 2>& tiles, int count, int kind) {
  // Kind 1 draws the tiles in the top half, kind 2 in the bottom half, and any other kind over the
  // whole cell.
  tiles_ = tiles;
  count_ = count;
  kind_ = kind;
  update();
}

void FloatingTile::setCellSize(const QSize& size, bool atLeastTwenty) {
  // The width is at least 8, and the height at least 20 (or 8). A 30 x 12 cell over a grid gives a
  // 30 x 20 tile.
  const QSize cell(std::max(8, size.width()), std::max(atLeastTwenty ? 20 : 8, size.height()));
  // An unchanged size skips the resize.
  if (cell == cell_) return;
  cell_ = cell;
  resize(cell_);
}

void FloatingTile::follow(const QPoint& globalCursor) {
  if (parentWidget() == nullptr) return;
  target_ = parentWidget()->mapFromGlobal(globalCursor) + kOffset;
  // Gliding restarts only if it has stopped; a running glide simply heads for the new target.
  if (state_.jumpToCursor) {
    glide_.stop();
    move(target_);
  } else if (!glide_.isActive()) {
    glide_.start();
  }
}

void FloatingTile::appear(const QPoint& globalCursor) {
  if (parentWidget() == nullptr) return;
  target_ = parentWidget()->mapFromGlobal(globalCursor) + kOffset;
  // No glide here: the tile is placed on the target at once and lifted above its siblings.
  move(target_);
  show();
  raise();
}

void FloatingTile::disappear() {
  glide_.stop();
  blinkTimer_.stop();
  // Resetting the frame makes the next show start without a frame.
  blinkFrame_ = -1;
  hide();
}

void FloatingTile::glideStep() {
  const QPoint remaining = target_ - pos();
  if (remaining.isNull()) {
    glide_.stop();
    return;
  }
  // A tenth of the way, but at least a pixel: the tile always arrives.
  auto step = [](int distance) {
    if (distance == 0) return 0;
    const int tenth = static_cast<int>(std::lround(distance / 10.0));
    // lround rounds halves away from zero. With 45 pixels left the steps are 5, 4, 4, and so on;
    // once the tenth rounds to 0, each step is 1 pixel until the tile lands on the target and the
    // timer stops.
    return tenth != 0 ? tenth : (distance > 0 ? 1 : -1);
  };
  move(pos() + QPoint(step(remaining.x()), step(remaining.y())));
}

void FloatingTile::blink() {
  // A second blink restarts at frame 0. The tile is shown only when it has tiles to draw.
  blinkFrame_ = 0;
  blinkTimer_.start();
  if (!isVisible() && count_ > 0) show();
  raise();
  update();
}

void FloatingTile::blinkStep() {
  // Frames 0 to 5 are drawn; the sixth tick ends the blink, after 6 × 250 ms.
  if (++blinkFrame_ >= kBlinkFrames) {
    blinkFrame_ = -1;
    blinkTimer_.stop();
  }
  update();
}

void FloatingTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect cell(QPoint(0, 0), cell_);
  // A copy of the board's tile style, taking the widget's font at the point size of the current
  // zoom step.
  TileStyle style = state_.tiles;
  style.font = font();
  style.font.setPointSize(zoomStep(state_.rowStep).fontSize);
  const TilePainter tiles(style, fitter_);
  // An odd height gives the extra pixel to the bottom half: 21 becomes 10 and 11.
  const int upper = cell.height() / 2;
  const QRect top(0, 0, cell.width(), upper);
  const QRect bottom(0, upper, cell.width(), cell.height() - upper);
  const QColor outline(150, 150, 150);
  // The lesson in hand: darker on the one background colour, like its tiles in the grids.
  if (kind_ == 1) {
    tiles.paintTiles(painter, top, tiles_.data(), count_, true);
    tiles.paintOutline(painter, bottom, outline);
  } else if (kind_ == 2) {
    tiles.paintOutline(painter, top, outline);
    tiles.paintTiles(painter, bottom, tiles_.data(), count_, true);
  } else {
    tiles.paintTiles(painter, cell, tiles_.data(), count_, true);
  }
  if (blinkFrame_ >= 0) {
    // Even frames are red, odd frames yellow.
    painter.setPen(QPen(blinkFrame_ % 2 == 0 ? QColor(255, 50, 50) : QColor(255, 255, 50), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(cell).adjusted(1, 1, -1, -1));
  }
}

}  // namespace jadvalon
