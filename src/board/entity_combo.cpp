// The owner-drawn entity combo.
#include "board/entity_combo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "model/project.h"

namespace jadvalon {
namespace {

// Draws the entries of the drop-down list as the closed box shows the chosen one.
class EntryDelegate : public QStyledItemDelegate {
 public:
  // The delegate keeps a reference to the combo; the constructor makes the combo its parent too.
  EntryDelegate(const EntityCombo& combo, QObject* parent)
      : QStyledItemDelegate(parent), combo_(combo) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect,
                      option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // List row r is table slot r + 1; the background and pen are set here, and paintEntry draws
    // the name and hours over them.
    combo_.paintEntry(*painter, option.rect, index.row() + 1);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // At least kHoursLeft + 40 = 130 pixels wide, so the hours column fits after the name.
    size.setWidth(std::max(size.width(), EntityCombo::kHoursLeft + 40));
    return size;
  }

 private:
  const EntityCombo& combo_;
};

}  // namespace

// Project, state and names are held by reference and must outlive the combo.
EntityCombo::EntityCombo(const Project& project, const BoardState& state, const BoardNames& names,
                         QWidget* parent)
    : QComboBox(parent), project_(project), state_(state), names_(names) {
  setObjectName(QStringLiteral("ce"));
  setItemDelegate(new EntryDelegate(*this, this));
  setMaxVisibleItems(24);
  // activated fires only on a user choice, not on setCurrentIndex; index 0 is reported as slot 1.
  connect(this, &QComboBox::activated, this, [this](int index) { emit entityChosen(index + 1); });
}

void EntityCombo::refill(int count) {
  // The blocker keeps clear and addItems from emitting index changes while the list is rebuilt.
  const QSignalBlocker block(this);
  clear();
  QStringList items;
  items.reserve(count);
  // Slots 1 to count become items 0 to count - 1. Any kind other than class or teacher takes room
  // names.
  for (int slot = 1; slot <= count; ++slot)
    items << (state_.kind == ResourceKind::Class     ? names_.classShort(slot)
              : state_.kind == ResourceKind::Teacher ? names_.teacherShort(slot)
                                                     : names_.roomShort(slot));
  addItems(items);
}

void EntityCombo::showSlot(int slot) {
  // Slot 0 sets index -1, so no entry is shown; signals are blocked as in refill.
  const QSignalBlocker block(this);
  setCurrentIndex(slot - 1);
}

QString EntityCombo::pendingText(int slot) const {
  const OccupancyIndex& index = project_.occupancy();
  int pending = 0;
  // Rooms and any other kind keep pending at 0, which yields an empty text.
  if (state_.kind == ResourceKind::Class) pending = index.classPending(slot);
  if (state_.kind == ResourceKind::Teacher) pending = index.teacherPending(slot);
  return pending != 0 ? QString::fromStdString(project_.hours(pending)) : QString();
}

void EntityCombo::paintEntry(QPainter& painter, const QRect& rect, int slot) const {
  const QString name = itemText(slot - 1);
  // The name takes the strip from 10 to 86 pixels, 76 wide, and the hours start at 90 and run to
  // the right edge.
  const QRect nameRect(rect.left() + kNameLeft, rect.top(), kHoursLeft - kNameLeft - 4,
                       rect.height());
  painter.drawText(nameRect, Qt::AlignVCenter | Qt::AlignLeft,
                   painter.fontMetrics().elidedText(name, Qt::ElideRight, nameRect.width()));
  const QString hours = pendingText(slot);
  if (!hours.isEmpty())
    painter.drawText(QRect(rect.left() + kHoursLeft, rect.top(),
                           std::max(0, rect.width() - kHoursLeft), rect.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, hours);
}

void EntityCombo::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The style's own text and icon are cleared so it draws only the box frame and arrow. The entry
  // is then painted into the edit field, widened by 4 pixels to the left.
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  painter.setPen(palette().color(QPalette::ButtonText));
  // Nothing is drawn over the frame when no entry is current (index -1).
  if (currentIndex() >= 0)
    paintEntry(painter, QRect(field.left() - 4, field.top(), field.width() + 4, field.height()),
               currentIndex() + 1);
}

}  // namespace jadvalon
