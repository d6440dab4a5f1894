// The availability dialog.
#include "entry/tf_ish_vaqti.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "entry/record_dialog.h"
#include "i18n/lines.h"

namespace jadvalon {

TFish_vaqti::TFish_vaqti(const UiTexts& texts, const QString& title, const Grid& grid,
                         int workingDays, const QStringList& dayNames, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TFish_vaqti"));
  setWindowTitle(title);
  auto* label = new QLabel(texts.text(lines::kAvailabilityTitle) + QLatin1Char(':'), this);
  grid_ = new AvailabilityGrid(this);
  grid_->setGrid(grid, workingDays);
  grid_->setDayNames(dayNames);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(grid_, 0, Qt::AlignHCenter);
  layout->addLayout(okCancelRow(*this, texts));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace jadvalon
