// Painting the lesson palette.
#include "board/lesson_palette.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "board/board_mouse_handler.h"
#include "model/project.h"

namespace jadvalon {

LessonPalette::LessonPalette(const Project& project, const BoardState& state,
                             const BoardNames& names, QWidget* parent)
    : QAbstractScrollArea(parent),
      project_(project),
      state_(state),
      names_(names),
      reader_(project, names) {
  setObjectName(QStringLiteral("fd"));
  viewport()->setMouseTracking(true);
  // The palette never scrolls sideways; items reflow into as many columns as fit the width
  // instead.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalScrollBar()->setSingleStep(kRowHeight);
}

// 20 pixels of the width are not used for columns, and at least one column always exists. If
// kColumnWidth were 100, a width of 420 would give 4 columns and a width of 80 would give 1.
int LessonPalette::columns() const { return std::max(1, (width() - 20) / kColumnWidth); }

QRect LessonPalette::itemRect(int index) const {
  const int c = columns();
  // Items run row by row: with 3 columns, index 7 sits in column 1 of row 2, shifted up by the
  // scroll value.
  return QRect((index % c) * kColumnWidth, (index / c) * kRowHeight - verticalScrollBar()->value(),
               kColumnWidth, kRowHeight);
}

// The inverse of `itemRect`. A point right of the last column, or on an empty place of the last
// row, gives -1.
int LessonPalette::itemAt(const QPoint& point) const {
  if (point.x() < 0 || point.y() < 0) return -1;
  const int c = columns();
  const int column = point.x() / kColumnWidth;
  if (column >= c) return -1;
  const int row = (point.y() + verticalScrollBar()->value()) / kRowHeight;
  const int index = row * c + column;
  return index < static_cast<int>(state_.palette.size()) ? index : -1;
}

void LessonPalette::updateScrollBar() {
  const int count = static_cast<int>(state_.palette.size());
  // Rows are rounded up: 7 items in 3 columns take 3 rows. The range is the total height minus
  // what the viewport shows.
  const int rows = (count + columns() - 1) / columns();
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setRange(0, std::max(0, rows * kRowHeight - viewport()->height()));
}

void LessonPalette::itemsChanged() {
  // The item count changes the number of rows, so the scroll range is set before the repaint.
  updateScrollBar();
  viewport()->update();
}

void LessonPalette::updateItem(int index) {
  if (index >= 0 && index < static_cast<int>(state_.palette.size()))
    viewport()->update(itemRect(index));
}

void LessonPalette::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBar();
}

void LessonPalette::scrollContentsBy(int, int) { viewport()->update(); }

void LessonPalette::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), palette().color(QPalette::Base));
  // The style is refreshed on every paint from the board's tile style, with the default zoom
  // step's font size, so the palette does not follow the board's zoom.
  style_ = state_.tiles;
  style_.font = font();
  style_.font.setPointSize(zoomStep(kDefaultZoomStep).fontSize);
  const int count = static_cast<int>(state_.palette.size());
  for (int i = 0; i < count; ++i) {
    const QRect rect = itemRect(i);
    // Item tops never decrease with the index, so items above the exposed area are skipped and the
    // loop stops at the first one below it.
    if (rect.bottom() < event->rect().top()) continue;
    if (rect.top() > event->rect().bottom()) break;
    if (rect.intersects(event->rect())) paintItem(painter, i, rect);
  }
}

void LessonPalette::paintItem(QPainter& painter, int index, const QRect& rect) {
  const PaletteItem& item = state_.palette[static_cast<std::size_t>(index)];
  painter.fillRect(rect, state_.colours.panel);
  const bool roomView = state_.roomView();
  const bool slotHovered = !roomView && state_.hover.slot.valid();
  // From left to right an item holds its pending-hours count, then 6 pixels of status bars while a
  // board slot is hovered (never in room view), then the tile.
  const int left = kCountWidth + (slotHovered ? 6 : 0);
  const QRect tileRow(rect.left(), rect.top() + kTileTop, rect.width(), kTileHeight);
  if (!roomView) {
    const int pending = project_.occupancy().lessonPending(item.lessonSlot);
    // The count is drawn only when the lesson still has pending hours, formatted by the project's
    // `hours`.
    if (pending != 0) {
      painter.setPen(palette().color(QPalette::Text));
      fitter_.draw(painter, QRect(tileRow.left(), tileRow.top(), kCountWidth, kTileHeight), 3,
                   QString::fromStdString(project_.hours(pending)), style_.font);
    }
    if (slotHovered) {
      const Slot slot = state_.hover.slot;
      const StatusView view = state_.statusView();
      const TLoyiha& image = project_.image();
      const OccupancyIndex& occupancy = project_.occupancy();
      // The same two status bars as on a board cell while a lesson is in hand, here for this
      // item's lesson at the hovered slot, half 1 then half 2.
      TilePainter::paintDropBars(
          painter, QRect(tileRow.left() + kCountWidth, tileRow.top(), 6, kTileHeight),
          TilePainter::statusColour(lessonStatus(image, project_.ids(), occupancy, item.lessonSlot,
                                                 slot.day, slot.period, 1, view)),
          TilePainter::statusColour(lessonStatus(image, project_.ids(), occupancy, item.lessonSlot,
                                                 slot.day, slot.period, 2, view)));
    }
  }
  QRect tile(tileRow.left() + left, tileRow.top(), kColumnWidth - left - 1, kTileHeight);
  std::array<TileText, 2> tiles;
  int count = 0;
  // The class view shows the lesson's subject tiles, up to the two the reader fills. The teacher
  // view shows one class tile for the group the selected teacher is in. Any other view shows the
  // class tile of the item's group, placed in the top half for kind 1 and the bottom half for kind
  // 2.
  if (state_.kind == ResourceKind::Class) {
    count = reader_.subjectTiles(item.lessonSlot, tiles);
  } else if (state_.kind == ResourceKind::Teacher) {
    tiles[0] = reader_.classTile(item.lessonSlot,
                                 reader_.groupOfTeacher(item.lessonSlot, state_.selected()));
    count = 1;
  } else {
    tiles[0] = reader_.classTile(item.lessonSlot, item.group);
    count = 1;
    const int half = tile.height() / 2;
    if (item.kind == 1) tile.setHeight(half);
    if (item.kind == 2) tile.setTop(tile.top() + half);
  }
  const TilePainter painterOfTiles(style_, fitter_);
  // The tile is drawn as held when its lesson is the one in hand. Slot 0 means nothing is in hand,
  // so it never matches.
  painterOfTiles.paintTiles(
      painter, tile, tiles.data(), count,
      state_.hand.lessonSlot != 0 && state_.hand.lessonSlot == item.lessonSlot);
}

void LessonPalette::mousePressEvent(QMouseEvent* event) {
  // Unlike the grids, a press here takes no focus; mouse events are only forwarded, and nothing
  // happens without a handler.
  if (handler_ != nullptr) handler_->mousePressed(*this, *event);
}

void LessonPalette::mouseReleaseEvent(QMouseEvent* event) {
  if (handler_ != nullptr) handler_->mouseReleased(*this, *event);
}

void LessonPalette::mouseMoveEvent(QMouseEvent* event) {
  if (handler_ != nullptr) handler_->mouseMoved(*this, *event);
}

bool LessonPalette::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave && handler_ != nullptr) handler_->mouseLeft(*this);
  return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace jadvalon
