// The download's progress window.
#include "app/update_progress_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "i18n/lines.h"

namespace jadvalon {

UpdateProgressWindow::UpdateProgressWindow(const UiTexts& texts, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("updateProgress"));
  setWindowModality(Qt::WindowModal);
  setWindowTitle(texts.title(lines::kMenuCheckForUpdates));
  label_ = new QLabel(texts.text(lines::kUpdateDownloading), this);
  gauge_ = new QProgressBar(this);
  gauge_->setObjectName(QStringLiteral("gauge"));
  gauge_->setMinimumWidth(360);
  cancel_ = new QPushButton(texts.text(lines::kCancel), this);
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  connect(cancel_, &QPushButton::clicked, this, &UpdateProgressWindow::cancelled);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addWidget(gauge_);
  layout->addLayout(buttons);
}

void UpdateProgressWindow::follow(qint64 received, qint64 total) {
  if (total <= 100) return;
  // The gauge counts in kilobytes: a program file is larger than an int's range of bytes allows
  // on some platforms' progress bars.
  gauge_->setMaximum(static_cast<int>(total / 1024 + 1));
  gauge_->setValue(static_cast<int>(received / 1024));
  if (!isVisible()) show();
}

}  // namespace jadvalon
