// The list grid: geometry from the list's layout, selection of whole rows, hot spots.
#include "entry/entity_list_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/ui_texts.h"

namespace jadvalon {

EntityListGrid::EntityListGrid(const Project& project, const UiTexts& texts, QWidget* parent)
    : RowListGrid(parent), painter_(project, texts), texts_(texts) {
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
  keepSelectionInRows();
}

ListHotSpot EntityListGrid::hotSpotAt(const QPoint& point) const {
  const Cell cell = cellAt(point);
  if (cell.row < 1 || cell.column < 0) return ListHotSpot::None;
  const ListHotSpot spot =
      listHotSpotAt(kind_, cell.column, cellRect(cell.row, cell.column), point);
  return spot != ListHotSpot::None && active_ && active_(spot) ? spot : ListHotSpot::None;
}

void EntityListGrid::paintCell(QPainter& painter, int row, int column, const QRect& rect) {
  if (row == 0) {
    paintHeaderCell(painter, rect, texts_.text(listLayout(kind_).headerFirst + column));
    return;
  }
  paintRowBackground(painter, row, rect);
  painter_.paint(painter, kind_, row, column, rect);
}

}  // namespace jadvalon
