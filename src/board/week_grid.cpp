// Painting the week grid.
#include "board/week_grid.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "app/ui_texts.h"
#include "board/grid_chrome.h"
#include "i18n/lines.h"
#include "model/project.h"

namespace jadvalon {

WeekGrid::WeekGrid(const Project& project, const BoardState& state, const BoardNames& names,
                   const UiTexts& texts, QWidget* parent)
    : GridView(parent),
      project_(project),
      state_(state),
      names_(names),
      texts_(texts),
      reader_(project, names) {
  setObjectName(QStringLiteral("dre"));
  // The days share the width: there is never anything to scroll sideways.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

std::vector<int> WeekGrid::columnWidths() const {
  // The six days share the width less 45 pixels, the first ones a pixel wider when it does not
  // divide evenly.
  const int shared = std::max(6 * 8, viewport()->width() - 45);
  std::vector<int> widths(kDays + 1, shared / kDays);
  widths[0] = kLabelWidth;
  for (int d = 1; d <= shared % kDays; ++d) ++widths[static_cast<std::size_t>(d)];
  return widths;
}

// Heights come from the week zoom step and the row count from the highest period in use. The loads
// are recounted so the day headers match the chosen entity, and updateGeometry makes the layout
// ask sizeHint again, because the height follows the content.
void WeekGrid::rebuild() {
  const ZoomStep& step = zoomStep(state_.weekStep);
  setGridGeometry(columnWidths(), step.headerHeight, step.rowHeight, state_.rows.highestPeriod());
  recomputeLoads();
  updateGeometry();
}

// The width of 270 is only a hint; the real day widths follow the viewport through resizeEvent.
// The height is the content plus the frame on both sides, so the whole week fits without a
// vertical scroll bar when there is room.
QSize WeekGrid::sizeHint() const {
  const QSize content = contentSize();
  return QSize(270, content.height() + 2 * frameWidth());
}

void WeekGrid::resizeEvent(QResizeEvent* event) {
  GridView::resizeEvent(event);
  // Only a change of width matters here: the column widths depend on the width alone, while the
  // row heights come from the zoom step.
  if (event->oldSize().width() != event->size().width()) {
    const ZoomStep& step = zoomStep(state_.weekStep);
    setGridGeometry(columnWidths(), step.headerHeight, step.rowHeight, state_.rows.highestPeriod());
  }
}

void WeekGrid::recomputeLoads() {
  // Zeroing first means that any early return below leaves every day at 0 rather than at the
  // previous class's numbers.
  for (auto& day : loads_) day = {0, 0};
  if (state_.kind != ResourceKind::Class) return;
  const TLoyiha& image = project_.image();
  const int c = state_.selected();
  // A selection outside 1..classCount, such as none, leaves every load at zero.
  if (c < 1 || c > image.classCount) return;
  const OccupancyIndex& index = project_.occupancy();
  const int grade = image.classes[c].grade;
  for (int day = 1; day <= kDays; ++day) {
    for (int period = 1; period <= kPeriods; ++period) {
      // Half 1 adds to index 0 (week 1) and half 2 adds to index 1 (week 2). Only the lesson's
      // first subject counts, weighted by the class's grade. Cells whose subject id has no table
      // slot add nothing.
      for (int half = 1; half <= 2; ++half) {
        const int lesson = reader_.lessonOf(index.classAt(c, day, period, half));
        if (lesson == 0) continue;
        const int subject = project_.ids().subjectSlot(image.lessons[lesson].subject1);
        if (subject < 1 || subject > image.subjectCount) continue;
        loads_[static_cast<std::size_t>(day)][static_cast<std::size_t>(half - 1)] +=
            subjectDifficulty(image.subjects[subject], grade);
      }
    }
  }
}

QString WeekGrid::loadText(int day) const {
  if (state_.kind != ResourceKind::Class || day < 1 || day > kDays) return {};
  const auto& load = loads_[static_cast<std::size_t>(day)];
  // Equal halves print as one number: loads of 12 and 12 give "12", while 12 and 9 give "12/9".
  if (load[0] == load[1]) return QString::number(load[0]);
  return QString::number(load[0]) + QLatin1Char('/') + QString::number(load[1]);
}

void WeekGrid::beforePaint() {
  // The tile style is copied again before every paint, so a change in the board's tile settings
  // shows on the next repaint. Only the point size comes from the week zoom.
  style_ = state_.tiles;
  style_.font = font();
  style_.font.setPointSize(zoomStep(state_.weekStep).fontSize);
  smallFont_ = style_.font;
  // The load text uses a face two points smaller and never under 1 point: 8 points gives 6, and
  // the smallest step's 4 points gives 2.
  smallFont_.setPointSize(std::max(1, style_.font.pointSize() - 2));
  smallFont_.setBold(false);
}

void WeekGrid::paintCell(QPainter& painter, int row, int column, const QRect& rect) {
  const BoardColourSet& colours = state_.colours;
  const bool inHand = !state_.hand.empty();
  const QColor fixed = palette().color(QPalette::Button);
  painter.setPen(palette().color(QPalette::ButtonText));
  if (row == 0 || column == 0) {
    painter.fillRect(rect, fixed);
    // A column header lights up when it matches the hovered week column, and a row label when it
    // matches the hovered week row; the corner cell (0, 0) never does.
    const bool hovered = row == 0 ? column >= 1 && column == state_.hover.weekColumn
                                  : row >= 1 && row == state_.hover.weekRow;
    if (hovered) {
      const QColor fill = paintHoverFrame(painter, rect, colours.highlight, fixed, true);
      if (row == 0)
        paintTopBand(painter, rect, fill);
      else
        paintLeftBand(painter, rect, fill);
      // The pen is set again because the hover frame may have changed it, and the header text
      // below must use the button text colour.
      painter.setPen(palette().color(QPalette::ButtonText));
    }
    if (row == 0 && column >= 1) {
      fitter_.draw(painter, rect, 1, texts_.text(lines::kShortDayNameFirst + column - 1),
                   style_.font, TextFitter::Placement::Header);
      const QString load = loadText(column);
      if (!load.isEmpty()) {
        const TextFitter::Fitted& f = fitter_.fit(load, smallFont_, rect.width(), rect.height());
        QFont font = smallFont_;
        font.setPointSize(f.pointSize);
        const QFont previous = painter.font();
        painter.setFont(font);
        // The load is anchored to the header's bottom-right corner, 2 pixels in from the right
        // edge, at the size the fitter chose for the cell.
        painter.drawText(
            QPoint(rect.right() + 1 - 2 - f.width, rect.bottom() + 1 - f.height + 1 + f.ascent),
            f.text);
        // The previous font comes back so later drawing in this paint pass does not inherit the
        // small face.
        painter.setFont(previous);
      }
    } else if (column == 0 && row >= 1) {
      fitter_.draw(painter, rect, 2, QString::number(row), style_.font);
    }
    paintCellLines(painter, rect, colours.gridLine, row == 0 || row == rowCount() - 1 ? 2 : 0);
    return;
  }

  // In this grid the column is the day and the row is the period, the reverse of how updateSlot
  // passes them to updateCell.
  const Slot slot{column, row};
  const CellContent content = reader_.read(state_.kind, state_.selected(), slot.day, slot.period,
                                           state_.statusView(), !inHand);
  painter.fillRect(rect, content.methodDay ? QColor(255, 232, 217) : colours.panel);
  // The content stops one pixel short of the right edge; the cell lines are drawn afterwards over
  // the full rect.
  const QRect area = rect.adjusted(0, 0, -1, 0);
  int indent = 0;
  const Hand& hand = state_.hand;
  // While a lesson is in hand, views other than rooms show the hand's status bars in every data
  // cell. The room view marks only the slot of the current row of the whole-school grid: green
  // when the room's grid is non-zero there, and red otherwise or when the room slot is out of
  // range. In both cases the content is indented 6 pixels past the bar.
  if (inHand && !state_.roomView()) {
    paintHandStatusBars(painter, area, project_, state_, slot);
    indent = 6;
  } else if (inHand && state_.roomView() && state_.rows.slotOf(state_.currentRow) == slot) {
    const TLoyiha& image = project_.image();
    const int room = state_.selected();
    const bool open = room >= 1 && room <= image.roomCount &&
                      image.rooms[room].grid[slot.day - 1][slot.period - 1] != 0;
    TilePainter::paintBar(painter, TilePainter::markerBar(area),
                          open ? QColor(0, 240, 0) : QColor(255, 50, 50));
    indent = 6;
  }
  const TilePainter tiles(style_, fitter_);
  paintCellContent(painter, area, content, tiles, hand.lessonSlot, indent);
  paintCellLines(painter, rect, colours.gridLine, row == rowCount() - 1 ? 2 : 0);
}

}  // namespace jadvalon
