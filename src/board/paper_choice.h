// The paper a report is printed on: A4 or A3, and automatic, portrait or landscape; the print
// dialogs show it beside their other controls.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "pages/page_setup.h"

namespace jadvalon {

class UiTexts;

class PaperChoice : public QWidget {
  Q_OBJECT

 public:
  explicit PaperChoice(QWidget* parent = nullptr);

  PageSetup pageSetup() const;
  void retranslate(const UiTexts& texts);

  QComboBox* paperBox() const { return cpaper; }
  QComboBox* orientationBox() const { return corientation; }

 signals:
  void changed();

 private:
  QLabel* lpaper = nullptr;
  QComboBox* cpaper = nullptr;  // cpaper — A4 or A3
  QLabel* lorientation = nullptr;
  QComboBox* corientation = nullptr;  // corientation — automatic, portrait, landscape
};

}  // namespace jadvalon
