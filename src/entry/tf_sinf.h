// TFsinf — the class editor: full and short name, grade, shift and branch of one class. The
// short name and the grade follow the full name while it is typed; on OK the class takes the
// availability grid of the shift chosen.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "app/up_down_edit.h"
#include "entry/record_dialog.h"
#include "model/image.h"

namespace jadvalon {

class TFsinf : public RecordDialog {
  Q_OBJECT

 public:
  // `shiftGrids` are the school's three shift templates.
  TFsinf(const UiTexts& texts, const TSinf& record, const TSmena (&shifts)[3],
         QWidget* parent = nullptr);

  // The record as confirmed (meaningful after OK).
  const TSinf& record() const { return record_; }

  QLineEdit* nameEdit() const { return Enomi; }
  QLineEdit* shortNameEdit() const { return Eqisqa; }
  UpDownEdit* gradeBox() const { return Usinf; }
  UpDownEdit* shiftBox() const { return Usmena; }
  QComboBox* branchBox() const { return cfilial; }

 protected:
  bool validate() override;

 private:
  void nameTyped();

  TSinf record_;
  const TSmena (&shifts_)[3];
  QLineEdit* Enomi = nullptr;    // Enomi — full name
  QLineEdit* Eqisqa = nullptr;   // Eqisqa — short name
  UpDownEdit* Usinf = nullptr;   // Usinf — grade
  UpDownEdit* Usmena = nullptr;  // Usmena — shift
  QComboBox* cfilial = nullptr;  // cfilial — branch
};

}  // namespace jadvalon
