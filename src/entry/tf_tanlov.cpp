// The selection dialog.
#include "entry/tf_tanlov.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <numeric>

#include "app/ui_texts.h"
#include "entry/record_dialog.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"

namespace jadvalon {

// `working_` is a copy of `list`; `list_` is written back only in accept, so Cancel leaves the
// caller's list as it was.
TFtanlov::TFtanlov(const UiTexts& texts, const IconSet& icons, SelectionList& list, QWidget* parent)
    : QDialog(parent), texts_(texts), list_(list), working_(list) {
  setObjectName(QStringLiteral("TFtanlov"));
  setWindowTitle(texts.title(lines::kSelectionDialogTitle));
  // When the ticks and entries differ in size, the ticks are cleared, so every entry index also
  // indexes a tick.
  if (working_.ticks.size() != working_.entries.size()) working_.clearTicks();

  lcaption = new QLabel(working_.title, this);
  lcaption->setObjectName(QStringLiteral("lcaption"));
  QFont bold = lcaption->font();
  bold.setBold(true);
  lcaption->setFont(bold);
  Ltanlov = new QLabel(texts.text(lines::kSelectionPrompt), this);
  Ltanlov->setObjectName(QStringLiteral("Ltanlov"));

  // Both grids draw the same `working_` with the same tick picture, so they always agree.
  const QPixmap tick = icons.picture(QStringLiteral("16x16/check.bmp"));
  zc = new SelectionGrid(working_, tick, this);
  zc->setObjectName(QStringLiteral("zc"));
  zt = new SelectionGrid(working_, tick, this);
  zt->setObjectName(QStringLiteral("zt"));
  for (SelectionGrid* grid : {zc, zt}) grid->setMinimumSize(300, 360);
  // Only `zc` is connected, so a click on `zt` changes nothing.
  connect(zc, &SelectionGrid::entryClicked, this, &TFtanlov::toggle);

  sp_hungga = new QToolButton(this);
  sp_hungga->setObjectName(QStringLiteral("sp_hungga"));
  sp_hungga->setArrowType(Qt::RightArrow);
  sp_hungga->setToolTip(QStringLiteral(">>"));
  connect(sp_hungga, &QToolButton::clicked, this, &TFtanlov::tickAll);
  sp_hchapga = new QToolButton(this);
  sp_hchapga->setObjectName(QStringLiteral("sp_hchapga"));
  sp_hchapga->setArrowType(Qt::LeftArrow);
  sp_hchapga->setToolTip(QStringLiteral("<<"));
  connect(sp_hchapga, &QToolButton::clicked, this, &TFtanlov::clearAll);
  auto* arrows = new QVBoxLayout;
  arrows->addStretch(1);
  arrows->addWidget(sp_hungga);
  arrows->addWidget(sp_hchapga);
  arrows->addStretch(1);

  auto* grids = new QHBoxLayout;
  grids->addWidget(zc, 1);
  grids->addLayout(arrows);
  grids->addWidget(zt, 1);

  ljami = new QLabel(this);
  ljami->setObjectName(QStringLiteral("ljami"));
  QHBoxLayout* buttons = okCancelRow(*this, texts);
  // The total is put at the left of the OK/Cancel row.
  buttons->insertWidget(0, ljami);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lcaption);
  layout->addWidget(Ltanlov);
  layout->addLayout(grids, 1);
  layout->addLayout(buttons);

  // `zc` shows every index in order; for example, three entries give {0, 1, 2}.
  std::vector<int> all(static_cast<std::size_t>(working_.count()));
  std::iota(all.begin(), all.end(), 0);
  zc->showEntries(std::move(all));
  // This first call fills `zt` and the total from the ticks the list came with.
  ticksChanged();
  zc->setFocus();
}

bool TFtanlov::choose(const UiTexts& texts, const IconSet& icons, SelectionList& list,
                      QWidget* parent) {
  TFtanlov dialog(texts, icons, list, parent);
  return dialog.exec() == QDialog::Accepted;
}

void TFtanlov::accept() {
  // Only the ticks go back; the entries and title of `list_` are left as they were.
  list_.ticks = working_.ticks;
  QDialog::accept();
}

void TFtanlov::toggle(int index) {
  // An index outside 0..count-1 is ignored.
  if (index < 0 || index >= working_.count()) return;
  working_.setTicked(index, !working_.ticked(index));
  ticksChanged();
}

void TFtanlov::tickAll() {
  working_.tickAll();
  ticksChanged();
}

void TFtanlov::clearAll() {
  working_.clearTicks();
  ticksChanged();
}

void TFtanlov::ticksChanged() {
  std::vector<int> ticked;
  for (int i = 0; i < working_.count(); ++i)
    if (working_.ticked(i)) ticked.push_back(i);
  // `zt` is rebuilt from scratch in entry order, so ticking 4 and then 1 shows {1, 4}. `zc` is
  // repainted so that its tick marks follow.
  zt->showEntries(std::move(ticked));
  zc->viewport()->update();
  // The count follows every change at once (no timer is needed for it).
  ljami->setText(texts_.text(lines::kTotalLabel) + QLatin1Char(' ') +
                 QString::number(working_.tickedCount()) + QLatin1Char(' ') +
                 texts_.text(lines::kTotalItemsUnit));
}

}  // namespace jadvalon
