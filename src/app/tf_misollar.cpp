// The examples dialog.
#include "app/tf_misollar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "app/tf_xabar.h"
#include "app/ui_texts.h"
#include "i18n/lines.h"

namespace jadvalon {

// Each example becomes one item: its trimmed school name is shown, or the file name when the name
// is empty or only blanks. The file name is stored in Qt::UserRole, and confirm() returns that, so
// the shown text is never parsed back.
TFmisollar::TFmisollar(QWidget* parent, const UiTexts& texts,
                       const std::vector<ExampleSchool>& examples)
    : QDialog(parent), texts_(texts) {
  setObjectName(QStringLiteral("TFmisollar"));
  setWindowTitle(texts.text(lines::kStartExamples));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("exampleList"));
  for (const ExampleSchool& example : examples) {
    const QString fileName = QString::fromStdString(example.fileName);
    const QString school = QString::fromStdString(example.schoolName).trimmed();
    auto* item = new QListWidgetItem(school.isEmpty() ? fileName : school, list_);
    item->setToolTip(fileName);
    item->setData(Qt::UserRole, fileName);
  }
  // School names are long ("... ixtisoslashtirilgan 5-maktab"): the list is as wide as they
  // need, within reason, and a longer one wraps instead of hiding behind a scroll bar.
  list_->setWordWrap(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The width is the widest item's hint plus 32 pixels, kept between 360 and 640. For example, a
  // hint of 500 gives 532, and a hint of 700 is held at 640 with the rest wrapped.
  list_->setMinimumSize(std::clamp(list_->sizeHintForColumn(0) + 32, 360, 640), 220);
  connect(list_, &QListWidget::itemDoubleClicked, this, &TFmisollar::confirm);

  Btochish = new QPushButton(texts.text(lines::kOk), this);
  Btochish->setObjectName(QStringLiteral("Btochish"));
  Btochish->setDefault(true);
  connect(Btochish, &QPushButton::clicked, this, &TFmisollar::confirm);
  auto* cancel = new QPushButton(texts.text(lines::kCancel), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Btochish);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
}

void TFmisollar::confirm() {
  const QListWidgetItem* item = list_->currentItem();
  // A list can have a current item that is not selected, so both are checked. If either is
  // missing, the message is shown and the dialog stays open.
  if (item == nullptr || !item->isSelected()) {
    TFxabar::showMessage(this, texts_, texts_.text(lines::kNoExampleChosen));
    return;
  }
  // chosen_ is set only on this path, so chosen() stays empty after Cancel.
  chosen_ = item->data(Qt::UserRole).toString();
  accept();
}

}  // namespace jadvalon
