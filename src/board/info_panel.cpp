// The information panel of the board.
#include "board/info_panel.h"

#include <QGridLayout>
#include <QPainter>

namespace jadvalon {
namespace {

// The one-cell grid that shows the hovered lesson's tile on the highlight colour.
class SampleCell : public QWidget {
 public:
  // The panel creates this cell as its own child and holds it, so the reference in `panel_` does
  // not outlive the panel.
  SampleCell(InfoPanel& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
    setObjectName(QStringLiteral("cd"));
    setFixedSize(60, 30);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    panel_.paintSample(painter, rect());
  }

 private:
  InfoPanel& panel_;
};

// Plain text makes names show literally even when they contain markup characters. The Ignored
// horizontal policy with a minimum of 10 lets the layout shrink a label below its text width.
QLabel* label(const char* name, QWidget* parent) {
  auto* result = new QLabel(parent);
  result->setObjectName(QString::fromLatin1(name));
  result->setTextFormat(Qt::PlainText);
  result->setMinimumWidth(10);
  // Long names are cut at the panel's edge rather than widening the board.
  result->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  return result;
}

}  // namespace

InfoPanel::InfoPanel(const BoardState& state, QWidget* parent) : QFrame(parent), state_(state) {
  setObjectName(QStringLiteral("shfon"));
  setFrameShape(QFrame::StyledPanel);
  cd = new SampleCell(*this, this);
  LSINF = label("LSINF", this);
  QFont bold = LSINF->font();
  bold.setBold(true);
  LSINF->setFont(bold);
  LFAN = label("LFAN", this);
  Luqituvchi = label("Luqituvchi", this);
  lxona = label("lxona", this);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setVerticalSpacing(1);
  // The sample cell spans rows 0 and 1 beside the class and subject labels. Teacher and room
  // labels span both columns below it, and column 1 takes any extra width.
  layout->addWidget(cd, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(LSINF, 0, 1);
  layout->addWidget(LFAN, 1, 1);
  layout->addWidget(Luqituvchi, 2, 0, 1, 2);
  layout->addWidget(lxona, 3, 0, 1, 2);
  layout->setColumnStretch(1, 1);
}

void InfoPanel::showLesson(const Lesson& lesson) {
  // Only the slot and the room text are compared, so the same lesson with changed rooms is shown
  // again while other changes with equal rooms are not.
  if (lesson.lessonSlot == shown_.lessonSlot && lesson.rooms == shown_.rooms) return;
  shown_ = lesson;
  LSINF->setText(lesson.className);
  LFAN->setText(lesson.subjects);
  Luqituvchi->setText(lesson.teachers);
  lxona->setText(lesson.rooms);
  cd->update();
}

void InfoPanel::clear() {
  // Showing the empty lesson resets every label and sets tileCount to 0, so the sample paints the
  // highlight alone. Nothing is done when slot 0 is already shown.
  if (shown_.lessonSlot != 0) showLesson({});
}

void InfoPanel::paintSample(QPainter& painter, const QRect& rect) {
  painter.fillRect(rect, state_.colours.highlight);
  // The sample always uses the panel's font at the default zoom step's size, whatever zoom the
  // board grids use. The 2-pixel inset leaves the highlight visible as a border.
  if (shown_.tileCount == 0) return;
  TileStyle style = state_.tiles;
  style.font = font();
  style.font.setPointSize(zoomStep(kDefaultZoomStep).fontSize);
  const TilePainter tiles(style, fitter_);
  tiles.paintTiles(painter, rect.adjusted(2, 2, -2, -2), shown_.tiles.data(), shown_.tileCount,
                   false);
}

}  // namespace jadvalon
