/*
 * Two labelled combo boxes in a grid pick the paper size and the orientation. Any index change of
 * either box emits changed, and pageSetup reads both current indexes into a PageSetup. The
 * orientation items start with empty texts; retranslate fills them while the box's signals are
 * blocked, so relabelling never counts as a change.
 */
#include "board/paper_choice.h"

#include <QGridLayout>

#include "app/ui_texts.h"
#include "i18n/lines.h"

namespace jadvalon {

PaperChoice::PaperChoice(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  lpaper = new QLabel(this);
  cpaper = new QComboBox(this);
  cpaper->setObjectName(QStringLiteral("cpaper"));
  // The paper names are fixed text and are never retranslated.
  cpaper->addItems({QStringLiteral("A4"), QStringLiteral("A3")});
  lorientation = new QLabel(this);
  corientation = new QComboBox(this);
  corientation->setObjectName(QStringLiteral("corientation"));
  // Three empty items are added so indexes 0 to 2 exist before retranslate gives them their texts.
  corientation->addItems({QString(), QString(), QString()});
  grid->addWidget(lpaper, 0, 0);
  grid->addWidget(cpaper, 0, 1);
  grid->addWidget(lorientation, 1, 0);
  grid->addWidget(corientation, 1, 1);
  connect(cpaper, &QComboBox::currentIndexChanged, this, &PaperChoice::changed);
  connect(corientation, &QComboBox::currentIndexChanged, this, &PaperChoice::changed);
}

PageSetup PaperChoice::pageSetup() const {
  PageSetup setup;
  // Index 1 is A3. Every other index, including -1 for no current item, falls back to A4.
  setup.paper = cpaper->currentIndex() == 1 ? PaperSize::A3 : PaperSize::A4;
  // Index 1 means portrait and 2 means landscape. Index 0, or -1, means automatic.
  setup.orientation = corientation->currentIndex() == 1   ? PaperOrientation::Portrait
                      : corientation->currentIndex() == 2 ? PaperOrientation::Landscape
                                                          : PaperOrientation::Automatic;
  return setup;
}

void PaperChoice::retranslate(const UiTexts& texts) {
  lpaper->setText(texts.text(lines::kPrintPaperSize));
  lorientation->setText(texts.text(lines::kPrintOrientation));
  // Setting the texts keeps the chosen item: no change is signalled.
  const QSignalBlocker quiet(corientation);
  corientation->setItemText(0, texts.text(lines::kPrintOrientationAutomatic));
  corientation->setItemText(1, texts.text(lines::kPrintOrientationPortrait));
  corientation->setItemText(2, texts.text(lines::kPrintOrientationLandscape));
}

}  // namespace jadvalon
