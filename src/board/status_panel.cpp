// The board's status panel.
#include "board/status_panel.h"

#include <QHBoxLayout>

#include "board/zoom_steps.h"

namespace jadvalon {
namespace {

// The slider covers the zoom steps from first to last, moves one step per page, and starts at the
// default step; its fixed width keeps the panel's layout steady.
QSlider* slider(const char* name, QWidget* parent) {
  auto* result = new QSlider(Qt::Horizontal, parent);
  result->setObjectName(QString::fromLatin1(name));
  result->setRange(kFirstZoomStep, kLastZoomStep);
  result->setPageStep(1);
  result->setValue(kDefaultZoomStep);
  result->setFixedWidth(130);
  result->setTickPosition(QSlider::TicksBelow);
  return result;
}

QLabel* stepLabel(const char* name, QWidget* parent) {
  auto* result = new QLabel(parent);
  result->setObjectName(QString::fromLatin1(name));
  // The label is wide enough for "400 %" plus 6 pixels, so step texts up to that width do not
  // shift the widgets after it.
  result->setMinimumWidth(QFontMetrics(result->font()).horizontalAdvance(QStringLiteral("400 %")) +
                          6);
  return result;
}

// A glyph of what the track bar sizes: rows (═) or columns (║).
QLabel* glyph(const QString& text, QWidget* parent) {
  auto* result = new QLabel(text, parent);
  result->setAlignment(Qt::AlignCenter);
  return result;
}

}  // namespace

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("status"));
  // tbuyi pairs with Lbuyi after the first glyph, and teni with leni after the second.
  tbuyi = slider("tbuyi", this);
  teni = slider("teni", this);
  Lbuyi = stepLabel("Lbuyi", this);
  leni = stepLabel("leni", this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 0, 6, 0);
  layout->addWidget(glyph(QStringLiteral("\u2195"), this));
  layout->addWidget(tbuyi);
  layout->addWidget(Lbuyi);
  layout->addSpacing(16);
  layout->addWidget(glyph(QStringLiteral("\u2194"), this));
  layout->addWidget(teni);
  layout->addWidget(leni);
  layout->addStretch(1);
  // The labels start with the default step's text, matching the sliders' starting value.
  showSteps(kDefaultZoomStep, kDefaultZoomStep);
}

// Only the labels change here; the row step's text goes to Lbuyi and the column step's to leni,
// while the sliders' values are left as they are.
void StatusPanel::showSteps(int rowStep, int columnStep) {
  Lbuyi->setText(QString::fromLatin1(zoomStep(rowStep).text));
  leni->setText(QString::fromLatin1(zoomStep(columnStep).text));
}

}  // namespace jadvalon
