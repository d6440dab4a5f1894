// The eight weights of a subject and how they hold together.
#include "entry/difficulty_weights.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui_texts.h"
#include "i18n/lines.h"

namespace jadvalon {

// Builds the difficulty box and one box per band, each ranging 0..kWeightMaximum (14). Stored
// values above 14 are cut to 14 on load. Band b's boxes are named u(b+4) and E(b+4), giving
// u4..u10.
DifficultyWeights::DifficultyWeights(const UiTexts& texts, const TFan& subject, QWidget* parent)
    : QWidget(parent) {
  Uogir = new UpDownEdit(QStringLiteral("Uogir"), QStringLiteral("Eogir"), 0, kWeightMaximum, this);
  auto* label = new QLabel(texts.text(lines::kSubjectDifficultyLabel), this);
  label->setObjectName(QStringLiteral("L3"));
  label->setBuddy(Uogir);
  auto* top = new QHBoxLayout;
  top->addWidget(label);
  top->addWidget(Uogir);
  top->addStretch(1);

  auto* group = new QGroupBox(texts.text(lines::kDifficultyBandsGroup), this);
  group->setObjectName(QStringLiteral("g1"));
  auto* grid = new QGridLayout(group);
  for (int b = 0; b < kBands; ++b) {
    auto* box = new UpDownEdit(QStringLiteral("u%1").arg(4 + b), QStringLiteral("E%1").arg(4 + b),
                               0, kWeightMaximum, group);
    auto* bandLabel = new QLabel(texts.text(lines::kDifficultyBandLabelFirst + b), group);
    bandLabel->setBuddy(box);
    grid->addWidget(bandLabel, b, 0);
    grid->addWidget(box, b, 1);
    // Bands are loaded quietly before their signal is connected, so filling them does not run
    // bandChanged and move the difficulty.
    box->setValueQuietly(std::min<int>(subject.difficultyBand[b], kWeightMaximum));
    connect(box, &UpDownEdit::changedByUser, this, &DifficultyWeights::bandChanged);
    bands_[static_cast<std::size_t>(b)] = box;
  }
  // The difficulty is set only after all seven band boxes exist, so difficultyChanged, connected
  // next, always finds bands_ filled.
  Uogir->setValueQuietly(std::min<int>(subject.difficulty, kWeightMaximum));
  connect(Uogir, &UpDownEdit::changedByUser, this, &DifficultyWeights::difficultyChanged);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(group);
}

// Reads the seven boxes in band order into a plain array.
std::array<int, DifficultyWeights::kBands> DifficultyWeights::bands() const {
  std::array<int, kBands> values{};
  for (int b = 0; b < kBands; ++b)
    values[static_cast<std::size_t>(b)] = bands_[static_cast<std::size_t>(b)]->value();
  return values;
}

void DifficultyWeights::store(TFan& subject) const {
  // The boxes never go above 14, so each value fits the uint8_t fields.
  subject.difficulty = static_cast<std::uint8_t>(difficulty());
  const auto values = bands();
  for (int b = 0; b < kBands; ++b)
    subject.difficultyBand[b] = static_cast<std::uint8_t>(values[static_cast<std::size_t>(b)]);
}

void DifficultyWeights::difficultyChanged() {
  // Every band takes the difficulty: difficulty 9 sets all seven to 9. The values are set quietly,
  // not as user changes, so bandChanged does not answer.
  for (UpDownEdit* box : bands_) box->setValueQuietly(Uogir->value());
}

void DifficultyWeights::bandChanged() {
  // Finds the boxes with the smallest and largest values; bands_ always holds seven boxes, so both
  // point at real boxes.
  const auto [low, high] = std::minmax_element(
      bands_.begin(), bands_.end(),
      [](const UpDownEdit* a, const UpDownEdit* b) { return a->value() < b->value(); });
  // Clamps the difficulty into [smallest, largest]. With bands 3..8, a difficulty of 10 becomes 8
  // while a difficulty of 5 stays 5. It is set quietly so the bands are not reset to it.
  Uogir->setValueQuietly(std::clamp(Uogir->value(), (*low)->value(), (*high)->value()));
}

}  // namespace jadvalon
