// The hours-and-classes grid of the bulk lesson entry.
#include "entry/hours_classes_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/ui_texts.h"
#include "model/lesson_hours.h"
#include "i18n/lines.h"
#include "i18n/qt/style_catalogue.h"

namespace jadvalon {
namespace {

// The current row's background (0x00BBGGRR).
constexpr WindowsColour kCurrentRow = 13038335;

}  // namespace

// Two columns, hours at 52 px and classes at 355 px, with a header row and kHourChoices data rows
// of kRowHeight each. The minimum size fits all of them plus 4 px, and both scroll bars are off,
// so the whole grid shows without scrolling.
HoursClassesGrid::HoursClassesGrid(const UiTexts& texts, std::function<QString(int)> hours,
                                   std::function<QStringList(int)> classes, QWidget* parent)
    : GridView(parent), texts_(texts), hours_(std::move(hours)), classes_(std::move(classes)) {
  setObjectName(QStringLiteral("soatlar"));  // soatlar — hours and their classes
  setGridGeometry({52, 355}, kRowHeight, kRowHeight, kHourChoices);
  // Mouse tracking delivers mouseMoveEvent without a button held, which lets the current row
  // follow the pointer.
  viewport()->setMouseTracking(true);
  setMinimumSize(52 + 355 + 4, (kHourChoices + 1) * kRowHeight + 4);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void HoursClassesGrid::setCurrentRow(int row) {
  // Only the old and the new current rows are repainted. current_ starts at 0, so no data row is
  // highlighted until the mouse reaches one.
  if (row == current_) return;
  updateRow(current_);
  current_ = row;
  updateRow(current_);
}

void HoursClassesGrid::paintCell(QPainter& painter, int row, int column, const QRect& rect) {
  const QPalette& colours = palette();
  QString text;
  // Row 0 is the header row, drawn in button colours with the column's header text.
  if (row == 0) {
    painter.fillRect(rect, colours.color(QPalette::Button));
    painter.setPen(colours.color(QPalette::ButtonText));
    text =
        texts_.text(column == 0 ? lines::kBulkLessonHoursHeader : lines::kBulkLessonClassesHeader);
  } else {
    const bool current = row == current_;
    painter.fillRect(rect,
                     current ? fromWindowsColour(kCurrentRow) : colours.color(QPalette::Base));
    painter.setPen(current ? QColor(Qt::black) : colours.color(QPalette::Text));
    QFont font = painter.font();
    font.setBold(current);
    painter.setFont(font);
    // Data rows are 1-based, as the callbacks expect, and a row's class names are joined with
    // commas, e.g. "5-A, 5-B".
    text = column == 0 ? hours_(row) : classes_(row).join(QStringLiteral(", "));
  }
  const QRect inner = rect.adjusted(3, 0, -3, 0);
  // Text is elided on the right to the cell width less 3 px per side. Hours are centred and
  // classes are left-aligned.
  painter.drawText(inner, (column == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter),
                   painter.fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
  // Each cell draws its own right and bottom edges, which together make the grid lines.
  painter.setPen(colours.color(QPalette::Mid));
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void HoursClassesGrid::mouseMoveEvent(QMouseEvent* event) {
  const Cell cell = cellAt(event->position().toPoint());
  // Over the header, or off the rows, the current row stays as it was.
  if (cell.row >= 1) setCurrentRow(cell.row);
}

void HoursClassesGrid::mousePressEvent(QMouseEvent* event) {
  const Cell cell = cellAt(event->position().toPoint());
  // Only a left click on a data row makes that row current and emits rowClicked.
  if (event->button() != Qt::LeftButton || cell.row < 1) return;
  setCurrentRow(cell.row);
  emit rowClicked(cell.row);
}

// Double clicks are accepted here and never passed to GridView's handler.
void HoursClassesGrid::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace jadvalon
