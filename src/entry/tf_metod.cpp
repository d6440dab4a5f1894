// The method-day dialog of a teacher.
#include "entry/tf_metod.h"

#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "entry/bulk_selection.h"
#include "entry/bulk_settings.h"
#include "entry/record_dialog.h"
#include "i18n/lines.h"
#include "model/project.h"

namespace jadvalon {

// The teacher is not kept: `days_` is filled from `teacher.methodDays`, and the caller reads
// `days()` after OK.
TFmetod::TFmetod(Project& project, const UiTexts& texts, const IconSet& icons, const QString& title,
                 const TUqituvchi& teacher, QWidget* parent)
    : QDialog(parent), project_(project), texts_(texts), icons_(icons) {
  setObjectName(QStringLiteral("TFmetod"));
  setWindowTitle(title);
  l4 = new QLabel(texts.text(lines::kMethodDaysLabel), this);
  l4->setObjectName(QStringLiteral("l4"));
  // The box group gets an empty title because `l4` above it already carries the label.
  days_ = new MethodDayBoxes(texts, QString(), teacher.methodDays, this);
  days_->setObjectName(QStringLiteral("GroupBox1"));
  b1 = new QPushButton(texts.text(lines::kCopyMethodDays), this);
  b1->setObjectName(QStringLiteral("b1"));
  // With autoDefault off, Return is not sent to `b1` when it has focus.
  b1->setAutoDefault(false);
  connect(b1, &QPushButton::clicked, this, &TFmetod::copyToTeachers);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(l4);
  layout->addWidget(days_);
  layout->addWidget(b1, 0, Qt::AlignLeft);
  layout->addSpacing(6);
  layout->addLayout(okCancelRow(*this, texts));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The flags are read from the boxes as ticked now, unconfirmed changes included, and are written
// at once, whatever the dialog's outcome.
void TFmetod::copyToTeachers() {
  applyMethodDays(project_,
                  chooseRecordsFor(project_, texts_, icons_, Table::Teachers,
                                   lines::kCopyMethodDaysQuestion, this),
                  days_->days());
}

}  // namespace jadvalon
