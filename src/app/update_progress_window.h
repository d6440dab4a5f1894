// The small window that follows the download of a new version: a gauge of the announced size
// and a cancel button. It is modal to the main window but no dialog with a result of its own.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include "app/ui_texts.h"

namespace jadvalon {

class UpdateProgressWindow : public QWidget {
  Q_OBJECT

 public:
  UpdateProgressWindow(const UiTexts& texts, QWidget* parent);

  // Shows the window once the size is known and above 100 bytes, and moves the gauge.
  void follow(qint64 received, qint64 total);

 signals:
  void cancelled();

 private:
  QLabel* label_ = nullptr;
  QProgressBar* gauge_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace jadvalon
