// A row of the conflict dialog.
#include "board/conflict_row.h"

#include <QMouseEvent>
#include <QPainter>

namespace jadvalon {

const QColor ConflictRow::kHoverColour{200, 200, 200};

namespace {

// The one-cell grid (40 x 20) that shows a displaced lesson's tile on the row's colour.
class TileCell : public QWidget {
 public:
  // Mouse events pass through to the row, so presses and hover are handled there. Painting is
  // delegated to the row, which holds the tiles and the background.
  TileCell(ConflictRow& row, const QString& name) : QWidget(&row), row_(row) {
    setObjectName(name);
    setFixedSize(40, 20);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    row_.paintTile(painter, rect());
  }

 private:
  ConflictRow& row_;
};

}  // namespace

ConflictRow::ConflictRow(const QString& objectName, const QString& labelName, const QColor& normal,
                         const TileStyle& style, QWidget* parent)
    : QWidget(parent), style_(style), normal_(normal), background_(normal) {
  setObjectName(objectName);
  setFixedSize(kWidth, kHeight);
  setMouseTracking(true);
  label_ = new QLabel(this);
  label_->setObjectName(labelName);
  label_->setTextFormat(Qt::PlainText);
  // The label starts at kLabelLeft and keeps a 4-pixel right margin: 340 - 54 - 4 = 282 pixels
  // wide.
  label_->setGeometry(kLabelLeft, 0, kWidth - kLabelLeft - 4, kHeight);
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The rows keep their light greys in every style: their text stays dark on them.
  QPalette dark = label_->palette();
  dark.setColor(QPalette::WindowText, Qt::black);
  label_->setPalette(dark);
}

void ConflictRow::setText(const QString& text) { label_->setText(text); }

// The tile cell is created on the first call and reused afterwards, so `name` only takes effect
// the first time. It sits 8 pixels in from the left and is centred vertically: (28 - 20) / 2 = 4.
void ConflictRow::setTile(const std::array<TileText, 2>& tiles, int count, int kind,
                          const QString& name) {
  tiles_ = tiles;
  count_ = count;
  kind_ = kind;
  if (tileCell_ == nullptr) {
    tileCell_ = new TileCell(*this, name);
    tileCell_->move(8, (kHeight - 20) / 2);
  }
  tileCell_->update();
}

void ConflictRow::setPicture(const QPixmap& picture, const QString& name) {
  // Created once like the tile cell; later calls only replace the pixmap.
  if (picture_ == nullptr) {
    picture_ = new QLabel(this);
    picture_->setObjectName(name);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture_->setGeometry(8, 2, kLabelLeft - 12, kHeight - 4);
    picture_->setAlignment(Qt::AlignCenter);
  }
  picture_->setPixmap(picture);
}

void ConflictRow::paintTile(QPainter& painter, const QRect& rect) {
  painter.fillRect(rect, background_);
  if (count_ == 0) return;
  // Works on a copy of the shared style so the row's font at 8 points applies only to this tile.
  // Kind 1 takes the upper 10 of the 20 pixels, kind 2 the lower 10, and any other kind the whole
  // cell.
  TileStyle style = style_;
  style.font = font();
  style.font.setPointSize(8);
  const TilePainter tiles(style, fitter_);
  QRect area = rect;
  const int upper = rect.height() / 2;
  if (kind_ == 1) area.setHeight(upper);
  if (kind_ == 2) area.setTop(rect.top() + upper);
  tiles.paintTiles(painter, area, tiles_.data(), count_, false);
}

void ConflictRow::setBackground(const QColor& colour) {
  // Skips the repaint when the colour is unchanged. Otherwise the tile cell is repainted too,
  // because it fills itself with the row's background.
  if (background_ == colour) return;
  background_ = colour;
  update();
  if (tileCell_ != nullptr) tileCell_->update();
}

void ConflictRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(150, 150, 150));
  painter.setBrush(background_);
  // Insetting by half a pixel puts the antialiased one-pixel outline on pixel centres, so it is
  // not clipped at the widget edge.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

void ConflictRow::enterEvent(QEnterEvent*) { setBackground(kHoverColour); }

void ConflictRow::leaveEvent(QEvent*) {
  setBackground(normal_);
  // Clearing the press means a button released after the mouse has left and come back does not
  // count as a click.
  pressed_ = false;
}

void ConflictRow::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void ConflictRow::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs a left press on the row and a left release inside its rectangle.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace jadvalon
