#include "entry/tool_strip.h"

#include <QPainter>
#include <QTransform>

namespace jadvalon {

ToolStripLayout toolStripLayout(ListKind kind, int rows, bool panelOpen, int lessonsShown) {
  if (panelOpen) return lessonsShown > 0 ? ToolStripLayout::Lessons : ToolStripLayout::NoLessons;
  if (rows <= 0) return ToolStripLayout::EmptyList;
  if (kind == ListKind::Teachers)
    return rows == 1 ? ToolStripLayout::OneTeacher : ToolStripLayout::Teachers;
  return rows == 1 ? ToolStripLayout::OneRecord : ToolStripLayout::Records;
}

QString toolStripPicture(ToolStripLayout layout) {
  // The picture files are numbered as they were first drawn, not in the order of the layouts.
  static constexpr int kPictureNumber[] = {1, 3, 2, 6, 0, 4, 5};
  return QStringLiteral("groups/group%1.bmp").arg(kPictureNumber[static_cast<int>(layout)]);
}

ToolStrip::ToolStrip(QWidget* parent) : QWidget(parent) {}

void ToolStrip::setPicture(const QPixmap& picture) {
  // The pictures are drawn as a bar, light along one long edge; standing beside the list the
  // strip is upright, so the bar is turned to keep its light edge along the strip's side.
  picture_ = picture.isNull() ? picture : picture.transformed(QTransform().rotate(90));
  update();
}

void ToolStrip::paintEvent(QPaintEvent* /*event*/) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(rect(), picture_);
}

}  // namespace jadvalon
