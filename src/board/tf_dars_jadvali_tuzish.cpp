// The generator's options dialog: two boxes, the iteration level and the start and cancel buttons.
#include "board/tf_dars_jadvali_tuzish.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "i18n/lines.h"

namespace jadvalon {

TFDars_jadvali_tuzish::TFDars_jadvali_tuzish(const UiTexts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts) {
  setObjectName(QStringLiteral("TFDars_jadvali_tuzish"));
  setModal(true);

  // All controls are created here without text; retranslate() at the end sets every caption.
  Chxonalarni_hisobga_olish = new QCheckBox(this);
  Chxonalarni_hisobga_olish->setObjectName(QStringLiteral("Chxonalarni_hisobga_olish"));
  Chuqituvchilar_darchalarini_hisobga_olish = new QCheckBox(this);
  Chuqituvchilar_darchalarini_hisobga_olish->setObjectName(
      QStringLiteral("Chuqituvchilar_darchalarini_hisobga_olish"));

  Grp = new QGroupBox(this);
  Grp->setObjectName(QStringLiteral("Grp"));
  Triteratsiya = new QSlider(Qt::Horizontal, Grp);
  Triteratsiya->setObjectName(QStringLiteral("Triteratsiya"));
  // Single and page steps of 1 make a key press or a click on the track move exactly one level.
  Triteratsiya->setRange(1, 3);
  Triteratsiya->setSingleStep(1);
  Triteratsiya->setPageStep(1);
  Triteratsiya->setTickInterval(1);
  Triteratsiya->setTickPosition(QSlider::TicksAbove);
  Triteratsiya->setValue(1);
  Triteratsiya->setMinimumWidth(260);
  l1 = new QLabel(Grp);
  l1->setObjectName(QStringLiteral("l1"));
  l2 = new QLabel(Grp);
  l2->setObjectName(QStringLiteral("l2"));
  l3 = new QLabel(Grp);
  l3->setObjectName(QStringLiteral("l3"));
  auto* level = new QGridLayout(Grp);
  // The slider spans the three label columns, so the labels sit at its left end, middle and right
  // end.
  level->addWidget(Triteratsiya, 0, 0, 1, 3);
  // Each label stands under the tick of its level.
  level->addWidget(l1, 1, 0, Qt::AlignLeft);
  level->addWidget(l2, 1, 1, Qt::AlignHCenter);
  level->addWidget(l3, 1, 2, Qt::AlignRight);
  // The filter lets a click on a label pick its level; see eventFilter().
  for (QLabel* label : {l1, l2, l3}) {
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
  }

  Btboshlash = new QPushButton(this);
  Btboshlash->setObjectName(QStringLiteral("Btboshlash"));
  Btboshlash->setDefault(true);
  // The dialog only closes with a result; the caller reads options() afterwards.
  connect(Btboshlash, &QPushButton::clicked, this, &QDialog::accept);
  Btno = new QPushButton(this);
  Btno->setObjectName(QStringLiteral("Btno"));
  connect(Btno, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Btboshlash);
  buttons->addWidget(Btno);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Chxonalarni_hisobga_olish);
  layout->addWidget(Chuqituvchilar_darchalarini_hisobga_olish);
  layout->addWidget(Grp);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  // A fixed border: the dialog is as large as its contents, in every language.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The texts are redone whenever the language changes, so texts_ must outlive the dialog. The
  // direct call fills them the first time.
  connect(&texts_, &UiTexts::changed, this, &TFDars_jadvali_tuzish::retranslate);
  retranslate();
}

void TFDars_jadvali_tuzish::retranslate() {
  setWindowTitle(texts_.title(lines::kGeneratorDialogTitle));
  Btboshlash->setText(texts_.text(lines::kGeneratorStart));
  Chxonalarni_hisobga_olish->setText(texts_.text(lines::kGeneratorIgnoreRooms));
  Chuqituvchilar_darchalarini_hisobga_olish->setText(texts_.text(lines::kGeneratorTeacherGaps));
  Grp->setTitle(texts_.text(lines::kGeneratorLevelGroup));
  l1->setText(texts_.text(lines::kGeneratorLevelNormal));
  l2->setText(texts_.text(lines::kGeneratorLevelHigh));
  l3->setText(texts_.text(lines::kGeneratorLevelComplex));
  Btno->setText(texts_.text(lines::kCancel));
}

GeneratorOptions TFDars_jadvali_tuzish::options() const {
  GeneratorOptions options;
  // The box's text says "ignore the rooms": ticked, rooms take no part in the run.
  options.considerRooms = !Chxonalarni_hisobga_olish->isChecked();
  options.teacherGaps = Chuqituvchilar_darchalarini_hisobga_olish->isChecked();
  options.level = Triteratsiya->value();
  // The tie-break is not a control; it is always Random.
  options.tieBreak = TieBreak::Random;
  return options;
}

// A left-button release on one of the three labels moves the slider to that label's level.
bool TFDars_jadvali_tuzish::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == l1) Triteratsiya->setValue(1);
    if (watched == l2) Triteratsiya->setValue(2);
    if (watched == l3) Triteratsiya->setValue(3);
  }
  // The event is still passed on rather than consumed, so the labels get their normal handling.
  return QDialog::eventFilter(watched, event);
}

void TFDars_jadvali_tuzish::showEvent(QShowEvent* event) {
  // The base class runs first so the dialog's size is known before it is centred.
  QDialog::showEvent(event);
  // Centred on the screen the program is on, not on whichever window opened it.
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QDialog::screen();
  // Example: if the available area's centre is (960, 520) and the dialog is 300 x 200, its rect
  // centre is (149, 99) and it moves to (811, 421).
  if (screen != nullptr) move(screen->availableGeometry().center() - rect().center());
}

}  // namespace jadvalon
