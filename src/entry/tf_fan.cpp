// The subject editor.
#include "entry/tf_fan.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "app/ui_texts.h"
#include "entry/name_typing.h"
#include "i18n/lines.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Typed names stop here; a longer name (pasted into the list) keeps its length when edited, so
// that opening and confirming the editor never cuts it.
constexpr int kTypedNameLength = 20;
constexpr int kWeightMaximum = 14;

}  // namespace

TFfan::TFfan(const UiTexts& texts, const TFan& record, QWidget* parent)
    : RecordDialog(texts, "TFfan", lines::kSubjectDialogTitle, parent), record_(record) {
  const QString name = QString::fromStdString(loadText(record.name));
  Enomi = addNameEdit("Enomi", lines::kSubjectNameLabel,
                      std::max<int>(kTypedNameLength, static_cast<int>(name.size())));
  Eqisqa = addNameEdit("Eqisqa", lines::kSubjectShortNameLabel, 10);
  Uogir = new UpDownEdit(QStringLiteral("Uogir"), QStringLiteral("Eogir"), 0, kWeightMaximum, this);
  addRow(lines::kSubjectDifficultyLabel, Uogir);

  auto* group = new QGroupBox(texts.text(lines::kDifficultyBandsGroup), this);
  group->setObjectName(QStringLiteral("Grp"));
  auto* grid = new QGridLayout(group);
  for (int b = 0; b < 7; ++b) {
    auto* box = new UpDownEdit(QStringLiteral("u%1").arg(4 + b), QStringLiteral("e%1").arg(4 + b),
                               0, kWeightMaximum, group);
    auto* label = new QLabel(texts.text(lines::kDifficultyBandLabelFirst + b), group);
    label->setBuddy(box);
    grid->addWidget(label, b, 0);
    grid->addWidget(box, b, 1);
    box->setValueQuietly(std::min<int>(record.difficultyBand[b], kWeightMaximum));
    connect(box, &UpDownEdit::changedByUser, this, &TFfan::bandChanged);
    bands_[static_cast<std::size_t>(b)] = box;
  }
  addRow(group);

  Enomi->setText(name);
  Eqisqa->setText(QString::fromStdString(loadText(record.shortName)));
  Uogir->setValueQuietly(std::min<int>(record.difficulty, kWeightMaximum));
  connect(Uogir, &UpDownEdit::changedByUser, this, &TFfan::difficultyChanged);
  connect(Enomi, &QLineEdit::textEdited, this,
          [this] { Eqisqa->setText(leadingCharacters(Enomi->text(), 5)); });
  Enomi->setFocus();
}

void TFfan::difficultyChanged() {
  for (UpDownEdit* box : bands_) box->setValueQuietly(Uogir->value());
}

void TFfan::bandChanged() {
  const auto [low, high] = std::minmax_element(
      bands_.begin(), bands_.end(),
      [](const UpDownEdit* a, const UpDownEdit* b) { return a->value() < b->value(); });
  Uogir->setValueQuietly(std::clamp(Uogir->value(), (*low)->value(), (*high)->value()));
}

bool TFfan::validate() {
  if (!takeNames(record_, Enomi, lines::kSubjectNameEmpty, Eqisqa, lines::kSubjectShortNameEmpty))
    return false;
  record_.difficulty = static_cast<std::uint8_t>(Uogir->value());
  for (int b = 0; b < 7; ++b)
    record_.difficultyBand[b] =
        static_cast<std::uint8_t>(bands_[static_cast<std::size_t>(b)]->value());
  return true;
}

}  // namespace jadvalon
