// Painting the whole-school grid.
#include "board/school_grid.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "board/colour_helpers.h"
#include "board/grid_chrome.h"
#include "model/project.h"

namespace jadvalon {

// The grid keeps references to the project, the board state and the names, so they must outlive
// the widget. reader_ is built from the same project and names.
SchoolGrid::SchoolGrid(const Project& project, const BoardState& state, const BoardNames& names,
                       QWidget* parent)
    : GridView(parent), project_(project), state_(state), names_(names), reader_(project, names) {
  setObjectName(QStringLiteral("dr"));
}

// The column count for each kind is capped at that kind's maximum. Rooms fall through to the
// return after the switch.
int SchoolGrid::entityCount() const {
  const TLoyiha& image = project_.image();
  switch (state_.kind) {
    case ResourceKind::Class:
      return std::min<int>(image.classCount, kMaxClasses);
    case ResourceKind::Teacher:
      return std::min<int>(image.teacherCount, kMaxTeacherSlots);
    case ResourceKind::Room:
      break;
  }
  return std::min<int>(image.roomCount, kMaxRooms);
}

// Sized to the widest short day name followed by a sample two-digit number, at the row zoom's
// font, plus 10 pixels, then clamped to 40..140.
int SchoolGrid::labelWidth() const {
  QFont font = this->font();
  font.setPointSize(zoomStep(state_.rowStep).fontSize);
  const QFontMetrics metrics(font);
  int widest = 0;
  for (int day = 1; day <= kDays; ++day)
    widest =
        std::max(widest, metrics.horizontalAdvance(names_.dayShort(day) + QStringLiteral(" 14")));
  return std::clamp(widest + 10, 40, 140);
}

// This resets geometry only: the rows come from state_.rows as they stand.
void SchoolGrid::rebuild() { applyZoom(); }

// Column 0 holds the labels and columns 1..count get the column zoom's width. With no entities
// there are no data rows, and only the header is left.
void SchoolGrid::applyZoom() {
  const int count = entityCount();
  std::vector<int> widths(static_cast<std::size_t>(count) + 1,
                          zoomStep(state_.columnStep).columnWidth);
  widths[0] = labelWidth();
  const ZoomStep& rows = zoomStep(state_.rowStep);
  setGridGeometry(std::move(widths), rows.headerHeight, rows.rowHeight,
                  count > 0 ? state_.rows.rowCount() : 0);
}

// Copies the tile style from the state before each paint and sets its font to the row zoom's size.
// The small font, 2 points smaller but never below 1 and not bold, is used for pending hours.
void SchoolGrid::beforePaint() {
  style_ = state_.tiles;
  style_.font = font();
  style_.font.setPointSize(zoomStep(state_.rowStep).fontSize);
  smallFont_ = style_.font;
  smallFont_.setPointSize(std::max(1, style_.font.pointSize() - 2));
  smallFont_.setBold(false);
}

// Rooms have no pending count, so their headers show no hours.
int SchoolGrid::pendingOf(int column) const {
  const OccupancyIndex& index = project_.occupancy();
  if (state_.kind == ResourceKind::Class) return index.classPending(column);
  if (state_.kind == ResourceKind::Teacher) return index.teacherPending(column);
  return 0;
}

// A nonzero entry in the room's grid, indexed from 0 by day and period, means the room is
// available.
bool SchoolGrid::roomAvailable(int roomSlot, const Slot& slot) const {
  const TLoyiha& image = project_.image();
  if (roomSlot < 1 || roomSlot > image.roomCount || !slot.valid()) return false;
  return image.rooms[roomSlot].grid[slot.day - 1][slot.period - 1] != 0;
}

// The top-left corner gets a plain fill; the rest of row 0 holds headers, the rest of column 0
// holds labels, and all other cells are data.
void SchoolGrid::paintCell(QPainter& painter, int row, int column, const QRect& rect) {
  if (row == 0 && column == 0) {
    painter.fillRect(rect, palette().color(QPalette::Button));
    paintCellLines(painter, rect, state_.colours.gridLine, 2);
  } else if (row == 0) {
    paintHeader(painter, column, rect);
  } else if (column == 0) {
    paintLabel(painter, row, rect);
  } else {
    paintData(painter, row, column, rect);
  }
}

// The room view darkens the current header, more when the hand holds something (30 against 20);
// other views use the current-header colour. The hover frame returns the fill that the band is
// then drawn with. A band appears only with an empty hand.
void SchoolGrid::paintHeader(QPainter& painter, int column, const QRect& rect) {
  const bool inHand = !state_.hand.empty();
  const bool current = column == state_.selected();
  QColor fill = palette().color(QPalette::Button);
  if (current)
    fill = state_.roomView() ? darken(fill, inHand ? 30 : 20) : state_.colours.currentHeader;
  painter.fillRect(rect, fill);
  const bool hovered = column == state_.hover.column;
  if (hovered) fill = paintHoverFrame(painter, rect, state_.colours.highlight, fill, !inHand);
  if (!inHand && (hovered || current)) paintTopBand(painter, rect, fill);

  painter.setPen(palette().color(QPalette::ButtonText));
  const QString& name = state_.kind == ResourceKind::Class     ? names_.classShort(column)
                        : state_.kind == ResourceKind::Teacher ? names_.teacherShort(column)
                                                               : names_.roomShort(column);
  // The room view shows only the name. Other views also show the column's pending hours in the
  // small font at the bottom right.
  if (state_.roomView()) {
    fitter_.draw(painter, rect, 2, name, style_.font);
  } else {
    fitter_.draw(painter, rect, 1, name, style_.font, TextFitter::Placement::Header);
    if (const int pending = pendingOf(column); pending != 0) {
      const QString hours = QString::fromStdString(project_.hours(pending));
      const TextFitter::Fitted& f = fitter_.fit(hours, smallFont_, rect.width(), rect.height());
      const QFont previous = painter.font();
      QFont font = smallFont_;
      font.setPointSize(f.pointSize);
      painter.setFont(font);
      // The text is right-aligned 2 pixels inside the edge with its bottom on the cell's bottom.
      // The +1 terms allow for QRect's inclusive right and bottom.
      const int x = rect.right() + 1 - 2 - f.width;
      const int top = rect.bottom() + 1 - f.height + 1;
      painter.drawText(QPoint(x, top + f.ascent), f.text);
      painter.setFont(previous);
    }
  }
  paintCellLines(painter, rect, state_.colours.gridLine, 2);
}

// In the room view the current row's label is darkened, more when the hand is full. A day's last
// row gets the thick line below it.
void SchoolGrid::paintLabel(QPainter& painter, int row, const QRect& rect) {
  const bool inHand = !state_.hand.empty();
  QColor fill = palette().color(QPalette::Button);
  if (state_.roomView() && row == state_.currentRow) fill = darken(fill, inHand ? 30 : 20);
  painter.fillRect(rect, fill);
  const bool hovered = row == state_.hover.row;
  if (hovered) {
    fill = paintHoverFrame(painter, rect, state_.colours.highlight, fill, !inHand);
    if (!inHand) paintLeftBand(painter, rect, fill);
  }
  const Slot slot = state_.rows.slotOf(row);
  painter.setPen(palette().color(QPalette::ButtonText));
  fitter_.draw(painter, rect, 2,
               names_.dayShort(slot.day) + QLatin1Char(' ') + QString::number(slot.period),
               style_.font);
  paintCellLines(painter, rect, state_.colours.gridLine, state_.rows.endsDay(row) ? 2 : 0);
}

void SchoolGrid::paintData(QPainter& painter, int row, int column, const QRect& rect) {
  const Hand& hand = state_.hand;
  const bool inHand = !hand.empty();
  const Slot slot = state_.rows.slotOf(row);
  const bool current = column == state_.selected();
  QColor background = palette().color(QPalette::Base);
  if (state_.roomView()) {
    if (row == state_.currentRow) background = darken(background, 10);
  } else if (current) {
    background = state_.colours.currentColumn;
  }
  const CellContent content =
      reader_.read(state_.kind, column, slot.day, slot.period, state_.statusView(), !inHand);
  // Cells on a method day take a fixed colour in place of any selection background.
  painter.fillRect(rect, content.methodDay ? QColor(255, 232, 217) : background);
  const QRect area = rect.adjusted(0, 0, -1, 0);  // the right edge holds the grid line
  int indent = 0;
  // With a full hand, non-room views draw status bars in the selected column, and the room view
  // draws a green or red bar on the current row by room availability. Either way the content is
  // indented 6 pixels to clear the bar.
  if (inHand && !state_.roomView() && current) {
    paintHandStatusBars(painter, area, project_, state_, slot);
    indent = 6;
  } else if (inHand && state_.roomView() && row == state_.currentRow) {
    TilePainter::paintBar(painter, TilePainter::markerBar(area),
                          roomAvailable(column, slot) ? QColor(0, 240, 0) : QColor(255, 50, 50));
    indent = 6;
  }
  const TilePainter tiles(style_, fitter_);
  paintCellContent(painter, area, content, tiles, hand.lessonSlot, indent);
  paintCellLines(painter, rect, state_.colours.gridLine, state_.rows.endsDay(row) ? 2 : 0);
}

// Only tooltip events are handled here; for them it always returns true and ignores the event when
// no tip is shown. Headers show no tooltip in the room view. Any other kind than Class shows the
// teacher's full name.
bool SchoolGrid::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return GridView::viewportEvent(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const Cell cell = cellAt(help->pos());
  const QRect rect = cellRect(cell.row, cell.column);
  // The full name over a header, not at its edges, where the mouse is on its way to the next.
  if (cell.row == 0 && cell.column >= 1 && !state_.roomView() &&
      help->pos().x() - rect.left() >= 4 && rect.right() - help->pos().x() >= 4) {
    const QString& name = state_.kind == ResourceKind::Class ? names_.classFull(cell.column)
                                                             : names_.teacherFull(cell.column);
    QToolTip::showText(help->globalPos(), name, viewport(), rect);
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

}  // namespace jadvalon
