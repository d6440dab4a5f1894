// The difficulty weight of a subject (`Uogir`) and the seven weights of its grade bands
// (`u4`..`u10` in the group `g1`), as the subject editor and the difficulty dialog show them.
// Changing the difficulty sets the seven to it; changing one of the seven keeps the difficulty
// between their smallest and largest.
#pragma once

#include <QWidget>
#include <array>

#include "app/up_down_edit.h"
#include "model/image.h"

namespace jadvalon {

class UiTexts;

class DifficultyWeights : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBands = 7;
  static constexpr int kWeightMaximum = 14;

  DifficultyWeights(const UiTexts& texts, const TFan& subject, QWidget* parent = nullptr);

  int difficulty() const { return Uogir->value(); }
  std::array<int, kBands> bands() const;
  // Writes the eight weights into the subject.
  void store(TFan& subject) const;

  UpDownEdit* difficultyBox() const { return Uogir; }
  UpDownEdit* bandBox(int band) const { return bands_[static_cast<std::size_t>(band)]; }

 private:
  void difficultyChanged();
  void bandChanged();

  UpDownEdit* Uogir = nullptr;               // Uogir — difficulty weight
  std::array<UpDownEdit*, kBands> bands_{};  // u4..u10 — weights of the grade bands
};

}  // namespace jadvalon
