// The journal's list and the way its rows are painted.
#include "substitution/journal_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "board/colour_helpers.h"

namespace jadvalon {

namespace {

constexpr int kBandLines = 9;

// Centred black text on the row's fill; a selected row fades into lighter lines at its top
// and bottom edges.
class JournalRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QColor fill = JournalGrid::rowFill(selected);
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, fill);
    if (selected) {
      for (int i = 1; i <= kBandLines; ++i) {
        painter->setPen(lighten(fill, 9 * i));
        const int top = r.top() + kBandLines - i;
        const int bottom = r.bottom() + 1 + i - 10;
        painter->drawLine(r.left(), top, r.right(), top);
        painter->drawLine(r.left(), bottom, r.right(), bottom);
      }
    }
    painter->setPen(Qt::black);
    painter->drawText(
        r.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, r.width() - 6));
    painter->restore();
  }
};

}  // namespace

JournalGrid::JournalGrid(QWidget* parent) : QTableWidget(parent) {
  setObjectName(QStringLiteral("Sta"));
  setColumnCount(kColumns);
  setItemDelegate(new JournalRowDelegate(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(true);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(24);
  horizontalHeader()->setHighlightSections(false);
  for (int c = 0; c < kColumns; ++c) setColumnWidth(c, kColumnWidths[c]);
  // The two columns of names share what the window has beyond their own width, so that long
  // names are read whole on a wide screen.
  horizontalHeader()->setMinimumSectionSize(30);
  horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);
  horizontalHeader()->setSectionResizeMode(7, QHeaderView::Stretch);
}

void JournalGrid::setHeaders(const QStringList& headers) {
  setHorizontalHeaderLabels(headers);
  for (int c = 0; c < kColumns; ++c) setColumnWidth(c, kColumnWidths[c]);
}

void JournalGrid::setRows(const std::vector<QStringList>& rows) {
  clearContents();
  setRowCount(static_cast<int>(rows.size()));
  int dateWidth = kColumnWidths[1];
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const QStringList& texts = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < kColumns && c < texts.size(); ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      // A name cut short at the cell's edge is read whole in its tip.
      if (c >= 5) item->setToolTip(texts[c]);
      setItem(r, c, item);
    }
    if (texts.size() > 1)
      dateWidth = std::max(dateWidth, fontMetrics().horizontalAdvance(texts[1]) + 12);
  }
  // A date is never cut: the column grows to the longest the desktop's format writes.
  setColumnWidth(1, dateWidth);
}

QColor JournalGrid::rowFill(bool selected) {
  return selected ? QColor(204, 204, 255) : QColor(Qt::white);
}

}  // namespace jadvalon
