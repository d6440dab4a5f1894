// One row of the conflict dialog: a rounded box with a label, and for a displaced lesson its
// tile in a one-cell grid, or a picture. It turns darker under the mouse and says when it is
// clicked.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <array>

#include "board/text_fitter.h"
#include "board/tile_painter.h"

namespace jadvalon {

class ConflictRow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 340;
  static constexpr int kHeight = 28;
  static constexpr int kLabelLeft = 54;  // 64 from the dialog's left edge
  static const QColor kHoverColour;      // RGB(200, 200, 200)

  // `normal` is the colour when the mouse is elsewhere.
  ConflictRow(const QString& objectName, const QString& labelName, const QColor& normal,
              const TileStyle& style, QWidget* parent);

  void setText(const QString& text);
  QString text() const { return label_->text(); }
  // The displaced lesson's tile: in the upper half for week 1 (kind 1), the lower half for week 2
  // (kind 2), the whole cell for every week.
  void setTile(const std::array<TileText, 2>& tiles, int count, int kind, const QString& name);
  void setPicture(const QPixmap& picture, const QString& name);
  QColor background() const { return background_; }
  QLabel* label() const { return label_; }

  // Paints the one-cell grid of the tile.
  void paintTile(QPainter& painter, const QRect& rect);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void setBackground(const QColor& colour);

  const TileStyle& style_;
  QColor normal_;
  QColor background_;
  QLabel* label_ = nullptr;
  QWidget* tileCell_ = nullptr;
  QLabel* picture_ = nullptr;
  std::array<TileText, 2> tiles_;
  int count_ = 0;
  int kind_ = 3;
  bool pressed_ = false;
  TextFitter fitter_;
};

}  // namespace jadvalon
