// The progress window of a generator run.
#include "board/tf_generator.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <algorithm>

#include "app/ui_texts.h"
#include "i18n/lines.h"

namespace jadvalon {

namespace {

constexpr int kBarWidth = 150;
constexpr int kBarHeight = 12;
constexpr int kMargin = 6;

}  // namespace

TFgenerator::TFgenerator(const UiTexts& texts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), texts_(texts) {
  setObjectName(QStringLiteral("TFgenerator"));
  // The board keeps the keyboard while the window shows the run beside it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);

  lnavbatda = new QLabel(this);
  lnavbatda->setObjectName(QStringLiteral("lnavbatda"));
  lnavbatda->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Lvaqt = new QLabel(this);
  Lvaqt->setObjectName(QStringLiteral("Lvaqt"));
  Lvaqt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Gauge1 = new QProgressBar(this);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->setTextVisible(false);
  Gauge1->setRange(0, 1);
  Gauge1->setValue(0);
  // Sky blue on white without a border, whatever the style draws for bars of its own.
  Gauge1->setStyleSheet(
      QStringLiteral("QProgressBar { background: white; border: none; }"
                     "QProgressBar::chunk { background: #87CEEB; border: none; }"));
  Bttuxtatish = new QPushButton(this);
  Bttuxtatish->setObjectName(QStringLiteral("Bttuxtatish"));
  Bttuxtatish->setFocusPolicy(Qt::NoFocus);
  connect(Bttuxtatish, &QPushButton::clicked, this, &TFgenerator::stopRequested);

  connect(&texts_, &UiTexts::changed, this, &TFgenerator::retranslate);
  retranslate();
}

void TFgenerator::retranslate() {
  Bttuxtatish->setText(texts_.text(lines::kGeneratorStop));
  // The window keeps its 174 x 48 above the button and grows only as far as the button needs.
  const QSize button = Bttuxtatish->sizeHint();
  const int width = std::max(kClientWidth, button.width() + 2 * kMargin);
  const int left = (width - kClientWidth) / 2;
  lnavbatda->setGeometry(left + 12, 6, 72, 18);
  Lvaqt->setGeometry(left + kClientWidth - 12 - 72, 6, 72, 18);
  Gauge1->setGeometry(left + (kClientWidth - kBarWidth) / 2, 28, kBarWidth, kBarHeight);
  Bttuxtatish->setGeometry((width - button.width()) / 2, kClientHeight, button.width(),
                           button.height());
  setFixedSize(width, kClientHeight + button.height() + kMargin);
}

void TFgenerator::begin(int maximum) {
  // A bar without a range would show Qt's busy animation instead of an empty bar.
  Gauge1->setRange(0, std::max(1, maximum));
  Gauge1->setValue(0);
  Lvaqt->setText(QStringLiteral("00:00"));
}

void TFgenerator::follow(int remainingHalfUnits, int position, double elapsedSeconds) {
  lnavbatda->setText(QString::number(remainingHalfUnits));
  Gauge1->setValue(std::min(position, Gauge1->maximum()));
  const QTime elapsed = QTime(0, 0).addMSecs(static_cast<int>(elapsedSeconds * 1000.0));
  Lvaqt->setText(elapsed.toString(QStringLiteral("hh:mm:ss")));
}

void TFgenerator::showCentred(QWidget* over) {
  const QScreen* screen = over != nullptr ? over->screen() : QWidget::screen();
  if (screen != nullptr) move(screen->availableGeometry().center() - rect().center());
  show();
  raise();
}

void TFgenerator::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Without a border of its own the window needs an outline to stand apart from the board.
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const int left = (width() - kClientWidth) / 2;
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRoundedRect(QRectF(left + 3.5, 3.5, kClientWidth - 7, kClientHeight - 7), 6, 6);
}

void TFgenerator::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closed();
}

}  // namespace jadvalon
