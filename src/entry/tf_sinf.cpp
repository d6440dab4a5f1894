// The class editor.
#include "entry/tf_sinf.h"

#include <cstring>

#include "app/ui_texts.h"
#include "entry/name_typing.h"
#include "i18n/lines.h"
#include "model/text_codec.h"

namespace jadvalon {

// `shifts_` binds to the caller's array, which must outlive the dialog, because validate reads it
// only at OK time.
TFsinf::TFsinf(const UiTexts& texts, const TSinf& record, const TSmena (&shifts)[3],
               QWidget* parent)
    : RecordDialog(texts, "TFsinf", lines::kClassDialogTitle, parent),
      record_(record),
      shifts_(shifts) {
  Enomi = addNameEdit("Enomi", lines::kClassNameLabel, 50);
  Eqisqa = addNameEdit("Eqisqa", lines::kClassShortNameLabel, 10);
  Usinf = new UpDownEdit(QStringLiteral("Usinf"), QStringLiteral("Esinf"), 0, 100, this);
  addRow(lines::kClassGradeLabel, Usinf);
  Usmena = new UpDownEdit(QStringLiteral("Usmena"), QStringLiteral("Esmena"), 1, 3, this);
  addRow(lines::kClassShiftLabel, Usmena);
  cfilial = new QComboBox(this);
  cfilial->setObjectName(QStringLiteral("cfilial"));
  // Each branch name becomes one option, so the combo index is the branch number.
  for (int b = 0; b < lines::kBranchNameCount; ++b)
    cfilial->addItem(texts.text(lines::kBranchNameFirst + b));
  addRow(lines::kClassBranchLabel, cfilial);

  Enomi->setText(QString::fromStdString(loadText(record.name)));
  Eqisqa->setText(QString::fromStdString(loadText(record.shortName)));
  Usinf->setValueQuietly(record.grade);
  // Clamping keeps a stored value outside the boxes' ranges from breaking the display: shift 0
  // shows as 1, and branch 9 shows as the last branch.
  Usmena->setValueQuietly(std::clamp<int>(record.shift, 1, 3));
  cfilial->setCurrentIndex(std::clamp<int>(record.branch, 0, lines::kBranchNameCount - 1));
  connect(Enomi, &QLineEdit::textEdited, this, &TFsinf::nameTyped);
  Enomi->setFocus();
}

// Each keystroke in the full name replaces the short name with the first four characters. It also
// passes the current grade to gradeFromClassName along with the name.
void TFsinf::nameTyped() {
  // The box's text, not the signal's: the box may have taken control characters out.
  const QString name = Enomi->text();
  Eqisqa->setText(leadingCharacters(name, 4));
  Usinf->setValueQuietly(gradeFromClassName(name, Usinf->value()));
}

bool TFsinf::validate() {
  if (!takeNames(record_, Enomi, lines::kClassNameEmpty, Eqisqa, lines::kClassShortNameEmpty))
    return false;
  // These narrowing casts are lossless because the boxes allow only 0..100, 1..3 and one index per
  // branch name.
  record_.grade = static_cast<std::uint8_t>(Usinf->value());
  record_.branch = static_cast<std::uint8_t>(cfilial->currentIndex());
  // Since the shift box allows only 1..3, `shift - 1` lies in 0..2, which indexes `shifts_`.
  record_.shift = static_cast<std::uint8_t>(Usmena->value());
  // Saving a class from its editor gives it its shift's grid as the school tab now has it.
  std::memcpy(record_.grid, shifts_[record_.shift - 1].grid, sizeof(Grid));
  // The count is recomputed from the grid just copied, so the two stay in step.
  record_.availableCount = countAvailable(record_.grid);
  return true;
}

}  // namespace jadvalon
