// The shift and branch dialog of a class.
#include "entry/tf_uchtalik.h"

#include "app/ui_texts.h"
#include "entry/bulk_selection.h"
#include "entry/bulk_settings.h"
#include "i18n/lines.h"
#include "model/project.h"

namespace jadvalon {
namespace {

// The options are consecutive text lines starting at `first`; the two modes differ only in that
// start and in the count.
QStringList optionTexts(const UiTexts& texts, TFuchtalik::Mode mode) {
  const bool shifts = mode == TFuchtalik::Mode::Shift;
  const int first = shifts ? lines::kShiftNameFirst : lines::kBranchNameFirst;
  const int count = shifts ? lines::kShiftCount : lines::kBranchNameCount;
  QStringList options;
  for (int i = 0; i < count; ++i) options << texts.text(first + i);
  return options;
}

}  // namespace

// `current` is turned into a 0-based option: shift 2 becomes option 1, while branch 2 stays option
// 2.
TFuchtalik::TFuchtalik(Project& project, const UiTexts& texts, const IconSet& icons, Mode mode,
                       const QString& title, int current, QWidget* parent)
    : ChoiceDialog(
          texts, "TFuchtalik", title,
          texts.text(mode == Mode::Shift ? lines::kShiftGroupTitle : lines::kBranchGroupTitle),
          optionTexts(texts, mode), current - (mode == Mode::Shift ? 1 : 0), parent),
      project_(project),
      texts_(texts),
      icons_(icons),
      mode_(mode) {
  b1 = new QPushButton(texts.text(lines::kApplyToClasses), this);
  b1->setObjectName(QStringLiteral("b1"));
  b1->setAutoDefault(false);
  connect(b1, &QPushButton::clicked, this, &TFuchtalik::applyToClasses);
  addBelowOptions(b1);
}

void TFuchtalik::applyToClasses() {
  const bool shifts = mode_ == Mode::Shift;
  const std::vector<int> ids =
      chooseRecordsFor(project_, texts_, icons_, Table::Classes,
                       shifts ? lines::kBulkShiftQuestion : lines::kBulkBranchQuestion, this);
  // The same chosen ids go to applyShift or applyBranch by mode. The value is the option selected
  // now, mapped back, so option 0 in shift mode gives shift 1.
  if (shifts)
    applyShift(project_, ids, chosen());
  else
    applyBranch(project_, ids, chosen());
}

}  // namespace jadvalon
