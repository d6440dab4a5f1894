// The teacher drop-down of the lesson dialogs.
#include "entry/teacher_combo.h"

#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "board/colour_helpers.h"
#include "i18n/qt/style_catalogue.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Per-item data: the teacher's colour in `UserRole` and the teacher's id in `UserRole + 1`. The
// empty item carries id 0.
constexpr int kColourRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;

// The items of the open list: the square, then the name.
class TeacherItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Copying the option and clearing its text lets the style draw only the background and
    // selection. The delegate then draws the square and the name itself.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.text.clear();
    const QWidget* widget = option.widget;
    // With no widget there is no style, and the background is skipped.
    QStyle* style = widget != nullptr ? widget->style() : nullptr;
    if (style != nullptr) style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
    // The empty item shows only its background: no square and no name.
    if (index.data(kIdRole).toInt() == 0) return;  // the empty item draws nothing
    // The painter state is saved and restored so the pen set below does not carry over to the next
    // item.
    painter->save();
    TeacherCombo::paintSquare(*painter, option.rect, index.data(kColourRole).value<QColor>());
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The name starts `kListNameLeft` px in, clear of the square, and keeps a 2 px right margin.
    // Names too long for that width are cut with an ellipsis.
    const QRect text = option.rect.adjusted(TeacherCombo::kListNameLeft, 0, -2, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                    Qt::ElideRight, text.width()));
    painter->restore();
  }
};

}  // namespace

TeacherCombo::TeacherCombo(const Project& project, QWidget* parent)
    : QComboBox(parent), project_(project) {
  // The delegate is parented to the combo, so it is deleted along with it.
  setItemDelegate(new TeacherItemDelegate(this));
  setMinimumWidth(220);
  setMaxVisibleItems(20);
}

void TeacherCombo::fill() {
  clear();
  // The first item has no text and no colour. Its id is set to 0 explicitly so `teacherId` and
  // `chooseTeacher` can rely on 0 meaning "nobody".
  addItem(QString(), QVariant());
  setItemData(0, 0, kIdRole);
  const TLoyiha& image = project_.image();
  // Teachers are read in slots 1..count. Each colour is converted from its Windows form before it
  // is stored on the item.
  for (int slot = 1; slot <= project_.count(Table::Teachers); ++slot) {
    const TUqituvchi& teacher = image.teachers[slot];
    addItem(QString::fromStdString(loadText(teacher.name)));
    setItemData(count() - 1, fromWindowsColour(teacher.colour), kColourRole);
    setItemData(count() - 1, static_cast<int>(teacher.id), kIdRole);
  }
}

int TeacherCombo::teacherId() const {
  // An empty combo (current index -1) also yields 0.
  return currentIndex() < 0 ? 0 : itemData(currentIndex(), kIdRole).toInt();
}

void TeacherCombo::chooseTeacher(int id) {
  // `findData` returns -1 for an id no item holds. That case, like id 0, falls back to the empty
  // item at index 0.
  const int index = id == 0 ? 0 : findData(id, kIdRole);
  setCurrentIndex(index < 0 ? 0 : index);
}

void TeacherCombo::paintSquare(QPainter& painter, const QRect& rect, const QColor& colour) {
  // An 11×12 square 3.5 px from the left edge, centred on a 13 px height; the half pixels line its
  // edge up with pixel centres. For a 20 px row the top is rect.top() + 3 + 0.5, since (20 - 13) /
  // 2 is 3 in integer division.
  paintColourSquare(painter,
                    QRectF(rect.left() + 3.5, rect.top() + (rect.height() - 13) / 2 + 0.5, 11, 12),
                    colour);
}

void TeacherCombo::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The text and icon are cleared so the style draws only the frame, the arrow and an empty label.
  // The square and the name are drawn over it below.
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  // The empty item leaves the closed box blank.
  if (teacherId() == 0) return;
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  paintSquare(painter, field, itemData(currentIndex(), kColourRole).value<QColor>());
  // The name starts `kClosedNameLeft` px into the field and is elided to fit the rest of its
  // width.
  const QRect text = field.adjusted(kClosedNameLeft, 0, 0, 0);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(currentText(), Qt::ElideRight, text.width()));
}

}  // namespace jadvalon
