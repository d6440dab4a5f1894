// TFfan — the subject editor: full and short name, the difficulty weight `Uogir` and the seven
// weights of the grade bands `u4`..`u10`. Changing the difficulty sets the seven to it; changing
// one of the seven keeps the difficulty between their smallest and largest.
#pragma once

#include <QLineEdit>

#include "entry/difficulty_weights.h"
#include "entry/record_dialog.h"
#include "model/image.h"

namespace jadvalon {

class TFfan : public RecordDialog {
  Q_OBJECT

 public:
  TFfan(const UiTexts& texts, const TFan& record, QWidget* parent = nullptr);

  const TFan& record() const { return record_; }

  QLineEdit* nameEdit() const { return Enomi; }
  QLineEdit* shortNameEdit() const { return Eqisqa; }
  UpDownEdit* difficultyBox() const { return weights_->difficultyBox(); }
  UpDownEdit* bandBox(int band) const { return weights_->bandBox(band); }

 protected:
  bool validate() override;

 private:
  TFan record_;
  QLineEdit* Enomi = nullptr;   // Enomi — full name
  QLineEdit* Eqisqa = nullptr;  // Eqisqa — short name
  DifficultyWeights* weights_ = nullptr;
};

}  // namespace jadvalon
