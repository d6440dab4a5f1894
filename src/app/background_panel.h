// The main window's background shape behind the welcome panel, painted in the style's
// highlight colour. It paints itself instead of setting a palette, so that the panel on it
// keeps the ordinary window colour.
#pragma once

#include <QColor>
#include <QWidget>

namespace jadvalon {

class StyleManager;

class BackgroundPanel : public QWidget {
  Q_OBJECT

 public:
  // Takes the highlight colour of every style the manager applies.
  explicit BackgroundPanel(const StyleManager& styles, QWidget* parent = nullptr);
  void setColour(const QColor& colour);
  QColor colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const StyleManager& styles_;
  QColor colour_{Qt::white};
};

}  // namespace jadvalon
