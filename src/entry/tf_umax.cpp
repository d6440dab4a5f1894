// The daily-maximum dialog of a teacher.
#include "entry/tf_umax.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui_texts.h"
#include "entry/bulk_selection.h"
#include "entry/bulk_settings.h"
#include "entry/record_dialog.h"
#include "i18n/lines.h"
#include "model/project.h"

namespace jadvalon {

// The stored maximum is clamped into the box's 1..10, so 0 shows as 1 and 15 as 10.
Tfumax::Tfumax(Project& project, const UiTexts& texts, const IconSet& icons, const QString& title,
               int maximum, QWidget* parent)
    : QDialog(parent), project_(project), texts_(texts), icons_(icons) {
  setObjectName(QStringLiteral("Tfumax"));
  setWindowTitle(title);
  lmax = new QLabel(texts.text(lines::kDailyMaximumLabel), this);
  lmax->setObjectName(QStringLiteral("lmax"));
  Upmax = new UpDownEdit(QStringLiteral("Upmax"), QStringLiteral("Epmax"), 1, 10, this);
  Upmax->setValueQuietly(std::clamp(maximum, 1, 10));
  // The buddy sends the label's shortcut focus to the number box.
  lmax->setBuddy(Upmax);
  // The flag is connected after the initial quiet set, and only user changes raise it. That keeps
  // a capless teacher's 0 from being overwritten just by opening the dialog.
  connect(Upmax, &UpDownEdit::changedByUser, this, [this] { changed_ = true; });
  b1 = new QPushButton(texts.text(lines::kApplyToTeachers), this);
  b1->setObjectName(QStringLiteral("b1"));
  b1->setAutoDefault(false);
  connect(b1, &QPushButton::clicked, this, &Tfumax::applyToTeachers);

  auto* row = new QHBoxLayout;
  row->addWidget(lmax);
  row->addWidget(Upmax);
  row->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(b1, 0, Qt::AlignLeft);
  layout->addSpacing(6);
  layout->addLayout(okCancelRow(*this, texts));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The minimum width keeps the dialog at least 300 wide even when its contents are narrower.
  setMinimumWidth(300);
  Upmax->focusAndSelect();
}

// The number as shown goes out even if `changed_` is false, so a dialog opened on a capless
// teacher gives the ticked teachers 1.
void Tfumax::applyToTeachers() {
  applyDailyMaximum(project_,
                    chooseRecordsFor(project_, texts_, icons_, Table::Teachers,
                                     lines::kDailyMaximumBulkQuestion, this),
                    maximum());
}

}  // namespace jadvalon
