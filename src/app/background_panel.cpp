// Painting the background shape.
#include "app/background_panel.h"

#include <QPainter>

#include "app/style_manager.h"

namespace jadvalon {

// The panel takes the manager's highlight colour now and again on every boardColoursChanged, so
// the shape follows a style applied while the window is open.
BackgroundPanel::BackgroundPanel(const StyleManager& styles, QWidget* parent)
    : QWidget(parent), styles_(styles) {
  setObjectName(QStringLiteral("backgroundShape"));
  setColour(styles_.highlightColour());
  connect(&styles_, &StyleManager::boardColoursChanged, this,
          [this] { setColour(styles_.highlightColour()); });
}

void BackgroundPanel::setColour(const QColor& colour) {
  colour_ = colour;
  // update() schedules the repaint that fills the panel with the new colour.
  update();
}

void BackgroundPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
}

}  // namespace jadvalon
