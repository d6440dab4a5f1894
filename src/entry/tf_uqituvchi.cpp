// The teacher editor.
#include "entry/tf_uqituvchi.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "app/ui_texts.h"
#include "board/colour_helpers.h"
#include "entry/name_typing.h"
#include "i18n/lines.h"
#include "i18n/qt/style_catalogue.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// What the box holds is what is stored: the name field keeps 47 characters.
constexpr int kNameCapacity = 47;
constexpr int kPhoneDigits = 9;

}  // namespace

TFuqituvchi::TFuqituvchi(const UiTexts& texts, const TUqituvchi& record, QWidget* parent)
    : RecordDialog(texts, "TFuqituvchi", lines::kTeacherDialogTitle, parent),
      record_(record),
      colour_(fromWindowsColour(record.colour)),
      chooser_([](QWidget* owner, const QColor& current) {
        return QColorDialog::getColor(current, owner);
      }) {
  Enomi = addNameEdit("Enomi", lines::kTeacherNameLabel, kNameCapacity);
  Eqisqa = addNameEdit("Eqisqa", lines::kTeacherShortNameLabel, 10);

  Shrang = new QToolButton(this);
  Shrang->setObjectName(QStringLiteral("Shrang"));
  Shrang->setIconSize(QSize(40, 18));
  Shrang->setAutoRaise(true);
  connect(Shrang, &QToolButton::clicked, this, &TFuqituvchi::chooseColour);
  addRow(lines::kTeacherColourLabel, Shrang);

  // The phone box holds the national number; the country code stands before it, fixed.
  auto* phone = new QWidget(this);
  auto* phoneRow = new QHBoxLayout(phone);
  phoneRow->setContentsMargins(0, 0, 0, 0);
  phoneRow->addWidget(new QLabel(QStringLiteral("+998"), phone));
  Etelefon = new QLineEdit(phone);
  Etelefon->setObjectName(QStringLiteral("Etelefon"));
  // Room for a pasted number with its punctuation: the box keeps its digits.
  Etelefon->setMaxLength(32);
  Etelefon->setPlaceholderText(QStringLiteral("901234567"));
  phoneRow->addWidget(Etelefon, 1);
  connect(Etelefon, &QLineEdit::textEdited, this, &TFuqituvchi::phoneTyped);
  addRow(lines::kTeacherPhoneLabel, phone);

  days_ = new MethodDayBoxes(texts, texts.text(lines::kTeacherMethodDaysLabel), record.methodDays,
                             this);
  days_->setObjectName(QStringLiteral("GroupBox1"));
  addRow(days_);

  Upmax = new UpDownEdit(QStringLiteral("Upmax"), QStringLiteral("Epmax"), 1, 10, this);
  addRow(lines::kTeacherDailyMaximumLabel, Upmax);
  chdarcha = new QCheckBox(texts.text(lines::kTeacherNoGapsBox), this);
  chdarcha->setObjectName(QStringLiteral("chdarcha"));
  addRow(chdarcha);
  ChParallel = new QCheckBox(texts.text(lines::kTeacherParallelBox), this);
  ChParallel->setObjectName(QStringLiteral("ChParallel"));
  addRow(ChParallel);

  Enomi->setText(QString::fromStdString(loadText(record.name)));
  Eqisqa->setText(QString::fromStdString(loadText(record.shortName)));
  Etelefon->setText(QString::fromStdString(loadText(record.phone)));
  // A teacher made in bulk has no daily maximum (0); the box shows the lowest it allows.
  Upmax->setValueQuietly(std::clamp<int>(record.dailyMaximum, 1, 10));
  connect(Upmax, &UpDownEdit::changedByUser, this, [this] { maximumChanged_ = true; });
  chdarcha->setChecked(record.gapsFlag != 0);
  ChParallel->setChecked(record.parallelFlag != 0);
  connect(Enomi, &QLineEdit::textEdited, this,
          [this] { Eqisqa->setText(teacherInitials(Enomi->text()).left(10)); });
  showColour();
  Enomi->setFocus();
}

void TFuqituvchi::showColour() {
  QPixmap square(Shrang->iconSize());
  square.fill(Qt::transparent);
  QPainter painter(&square);
  paintColourSquare(painter, QRectF(square.rect()).adjusted(0.5, 0.5, -0.5, -0.5), colour_);
  painter.end();
  Shrang->setIcon(QIcon(square));
}

void TFuqituvchi::chooseColour() {
  const QColor chosen = chooser_(this, colour_);
  if (!chosen.isValid()) return;
  colour_ = chosen;
  showColour();
}

void TFuqituvchi::phoneTyped() {
  const QString digits = phoneDigits(Etelefon->text());
  if (digits != Etelefon->text()) Etelefon->setText(digits);
}

bool TFuqituvchi::validate() {
  if (!takeNames(record_, Enomi, lines::kTeacherNameEmpty, Eqisqa, lines::kTeacherShortNameEmpty))
    return false;
  record_.colour = toWindowsColour(colour_);
  // Digits only: a number that came in with letters keeps what can be dialled.
  storeText(record_.phone, phoneDigits(Etelefon->text()).left(kPhoneDigits).toStdString());
  days_->store(record_.methodDays);
  // A teacher made in bulk has no daily cap (0); the box cannot show that, so the cap stays off
  // until the user sets one.
  if (record_.dailyMaximum != 0 || maximumChanged_)
    record_.dailyMaximum = static_cast<std::uint8_t>(Upmax->value());
  record_.gapsFlag = chdarcha->isChecked() ? 1 : 0;
  record_.parallelFlag = ChParallel->isChecked() ? 1 : 0;
  return true;
}

}  // namespace jadvalon
