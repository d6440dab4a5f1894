// The difficulty dialog of a subject.
#include "entry/tf_fan_ogirlik.h"

#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "entry/bulk_selection.h"
#include "entry/bulk_settings.h"
#include "entry/record_dialog.h"
#include "i18n/lines.h"
#include "model/project.h"

namespace jadvalon {

// The dialog keeps no copy of `subject`: DifficultyWeights is filled from it once, and the caller
// reads the values back through `weights()` after OK. Only `b2` passes `project_` on.
TFfan_ogirlik::TFfan_ogirlik(Project& project, const UiTexts& texts, const IconSet& icons,
                             const QString& title, const TFan& subject, QWidget* parent)
    : QDialog(parent), project_(project), texts_(texts), icons_(icons) {
  setObjectName(QStringLiteral("TFfan_ogirlik"));
  setWindowTitle(title);
  weights_ = new DifficultyWeights(texts, subject, this);
  b2 = new QPushButton(texts.text(lines::kApplyToSubjects), this);
  b2->setObjectName(QStringLiteral("b2"));
  // With autoDefault off, focusing `b2` does not make it the default button, so Return does not
  // start a copy.
  b2->setAutoDefault(false);
  connect(b2, &QPushButton::clicked, this, &TFfan_ogirlik::copyToSubjects);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(weights_);
  layout->addWidget(b2, 0, Qt::AlignLeft);
  layout->addSpacing(6);
  layout->addLayout(okCancelRow(*this, texts));
  // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  weights_->difficultyBox()->focusAndSelect();
}

// The eight values are read from the boxes as they stand now, so edits not yet confirmed are
// copied too. The copy runs whether the dialog ends in OK or Cancel.
void TFfan_ogirlik::copyToSubjects() {
  applyDifficulty(project_,
                  chooseRecordsFor(project_, texts_, icons_, Table::Subjects,
                                   lines::kCopyDifficultyQuestion, this),
                  weights_->difficulty(), weights_->bands());
}

}  // namespace jadvalon
