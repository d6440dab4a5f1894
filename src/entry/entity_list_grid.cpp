// The list grid: geometry from the list's layout, selection of whole rows, hot spots.
#include "entry/entity_list_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/ui_texts.h"

namespace jadvalon {

EntityListGrid::EntityListGrid(const Project& project, const UiTexts& texts, QWidget* parent)
    : GridView(parent), painter_(project, texts), texts_(texts) {
  setObjectName(QStringLiteral("rruyxat"));  // rruyxat — the list grid
}

std::vector<int> EntityListGrid::columnWidths(ListKind kind, int rows) const {
  // The widths of the list, widened where a header or a text would not fit: nothing is cut
  // that the user has to read (a very long name is, past kWidestName).
  constexpr int kWidestName = 420;
  const ListLayout& layout = listLayout(kind);
  std::vector<int> widths = layout.widths;
  const QFontMetrics metrics(font());
  for (std::size_t c = 0; c < widths.size(); ++c)
    widths[c] = std::max(
        widths[c],
        metrics.horizontalAdvance(texts_.text(layout.headerFirst + static_cast<int>(c))) + 12);
  // Room beside the texts for the row number and colour square, or the method-day squares.
  const int nameExtra = kind == ListKind::Teachers ? 25 + 27 + 6 : 25 + 6;
  std::vector<std::pair<int, int>> measured = {{column::kName, nameExtra},
                                               {column::kShortName, 10}};
  if (kind == ListKind::Teachers)
    measured.insert(measured.end(), {{column::kMethodDays, 34}, {column::kPhone, 10}});
  for (int row = 1; row <= rows; ++row)
    for (const auto& [c, extra] : measured) {
      int& width = widths[static_cast<std::size_t>(c)];
      const int wanted = metrics.horizontalAdvance(painter_.text(kind, row, c)) + extra;
      width = std::max(width, c == column::kName ? std::min(wanted, kWidestName) : wanted);
    }
  return widths;
}

void EntityListGrid::showList(ListKind kind, int rows) {
  kind_ = kind;
  setGridGeometry(columnWidths(kind, rows), kRowHeight, kRowHeight, rows);
  const int current = std::clamp(current_, rows > 0 ? 1 : 0, rows);
  const int anchor = std::clamp(anchor_, rows > 0 ? 1 : 0, rows);
  current_ = current;
  anchor_ = anchor;
  viewport()->update();
}

void EntityListGrid::selectRow(int row) { selectRange(row, row); }

void EntityListGrid::selectRange(int first, int last) {
  const int rows = dataRowCount();
  const int low = rows > 0 ? 1 : 0;
  const int before = current_;
  anchor_ = std::clamp(first, low, rows);
  current_ = std::clamp(last, low, rows);
  viewport()->update();
  if (current_ > 0) scrollToCell(current_, 0);
  if (current_ != before) emit currentRowChanged(current_);
}

void EntityListGrid::setCurrent(int row, bool extend) {
  const int rows = dataRowCount();
  if (rows == 0) return;
  row = std::clamp(row, 1, rows);
  selectRange(extend ? anchor_ : row, row);
}

ListHotSpot EntityListGrid::hotSpotAt(const QPoint& point) const {
  const Cell cell = cellAt(point);
  if (cell.row < 1 || cell.column < 0) return ListHotSpot::None;
  const ListHotSpot spot =
      listHotSpotAt(kind_, cell.column, cellRect(cell.row, cell.column), point);
  return spot != ListHotSpot::None && active_ && active_(spot) ? spot : ListHotSpot::None;
}

void EntityListGrid::paintCell(QPainter& painter, int row, int column, const QRect& rect) {
  const QPalette& colours = palette();
  if (row == 0) {
    painter.fillRect(rect, colours.color(QPalette::Button));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.setPen(colours.color(QPalette::ButtonText));
    const QRect text = rect.adjusted(3, 0, -3, 0);
    painter.drawText(
        text, Qt::AlignCenter,
        painter.fontMetrics().elidedText(texts_.text(listLayout(kind_).headerFirst + column),
                                         Qt::ElideRight, text.width()));
    return;
  }
  const bool selected = row >= selectionTop() && row <= selectionBottom() && current_ > 0;
  painter.fillRect(rect, colours.color(selected ? QPalette::Highlight : QPalette::Base));
  painter.setPen(colours.color(QPalette::Midlight));
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter_.paint(painter, kind_, row, column, rect);
}

void EntityListGrid::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const Cell cell = cellAt(event->position().toPoint());
  if (cell.row < 1) return;
  if (event->button() == Qt::RightButton) {
    // The context menu acts on the selection; a click outside it selects that row first.
    if (cell.row < selectionTop() || cell.row > selectionBottom()) setCurrent(cell.row, false);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  setCurrent(cell.row, (event->modifiers() & Qt::ShiftModifier) != 0);
  dragging_ = true;
  const ListHotSpot spot = hotSpotAt(event->position().toPoint());
  if (spot != ListHotSpot::None) {
    dragging_ = false;
    emit hotSpotClicked(cell.row, spot);
    updateCell(cell.row, cell.column);
  }
}

void EntityListGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  viewport()->setCursor(hotSpotAt(at) != ListHotSpot::None ? Qt::PointingHandCursor
                                                           : Qt::ArrowCursor);
  if (!dragging_ || (event->buttons() & Qt::LeftButton) == 0) return;
  // Dragging over the rows selects the range, scrolling at the edges.
  const int y = std::clamp(at.y(), headerHeight(), viewport()->height() - 1);
  const Cell cell = cellAt(QPoint(0, y));
  if (cell.row >= 1) setCurrent(cell.row, true);
}

void EntityListGrid::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void EntityListGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const Cell cell = cellAt(at);
  if (cell.row < 1 || event->button() != Qt::LeftButton) return;
  // A double click on a hot spot is two clicks on it (two toggles of a flag).
  if (hotSpotAt(at) != ListHotSpot::None) {
    mousePressEvent(event);
    return;
  }
  emit rowActivated(cell.row);
}

void EntityListGrid::keyPressEvent(QKeyEvent* event) {
  const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
  const int page = std::max(1, (viewport()->height() - headerHeight()) / kRowHeight);
  switch (event->key()) {
    case Qt::Key_Up:
      setCurrent(current_ - 1, extend);
      break;
    case Qt::Key_Down:
      setCurrent(current_ + 1, extend);
      break;
    case Qt::Key_PageUp:
      setCurrent(current_ - page, extend);
      break;
    case Qt::Key_PageDown:
      setCurrent(current_ + page, extend);
      break;
    case Qt::Key_Home:
      setCurrent(1, extend);
      break;
    case Qt::Key_End:
      setCurrent(dataRowCount(), extend);
      break;
    default:
      GridView::keyPressEvent(event);
      return;
  }
  event->accept();
}

}  // namespace jadvalon
