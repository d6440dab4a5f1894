// TFxona — the room editor: full and short name; the short name follows the full name while it
// is typed.
#pragma once

#include <QLineEdit>

#include "entry/record_dialog.h"
#include "model/image.h"

namespace jadvalon {

class TFxona : public RecordDialog {
  Q_OBJECT

 public:
  TFxona(const UiTexts& texts, const TXona& record, QWidget* parent = nullptr);

  const TXona& record() const { return record_; }
  QLineEdit* nameEdit() const { return Enomi; }
  QLineEdit* shortNameEdit() const { return Eqisqa; }

 protected:
  bool validate() override;

 private:
  TXona record_;
  QLineEdit* Enomi = nullptr;   // Enomi — full name
  QLineEdit* Eqisqa = nullptr;  // Eqisqa — short name
};

}  // namespace jadvalon
