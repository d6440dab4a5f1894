// TFDars_jadvali_tuzish — "build the timetable": the generator's options dialog. It only collects
// the options; the runner starts the run when the dialog is accepted. Created once, so the options
// chosen last are found again until the program ends.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "generator/generator_options.h"

namespace jadvalon {

class UiTexts;

class TFDars_jadvali_tuzish : public QDialog {
  Q_OBJECT

 public:
  TFDars_jadvali_tuzish(const UiTexts& texts, QWidget* parent = nullptr);

  // The options as the controls show them now (random tie-breaks, as the program always uses).
  GeneratorOptions options() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void retranslate();

  const UiTexts& texts_;
  QPushButton* Btboshlash = nullptr;  // Btboshlash — "start": begins the run
  // Chxonalarni_hisobga_olish — "take the rooms into account"; ticked, the run ignores rooms
  QCheckBox* Chxonalarni_hisobga_olish = nullptr;
  // Chuqituvchilar_darchalarini_hisobga_olish — "teachers' gaps": ticked, teachers' days are kept
  // compact
  QCheckBox* Chuqituvchilar_darchalarini_hisobga_olish = nullptr;
  QGroupBox* Grp = nullptr;         // Grp — the frame of the iteration level
  QSlider* Triteratsiya = nullptr;  // Triteratsiya — the iteration level track bar, 1..3
  QLabel* l1 = nullptr;             // l1 — "normal" under level 1; a click chooses it
  QLabel* l2 = nullptr;             // l2 — "high" under level 2
  QLabel* l3 = nullptr;             // l3 — "complex" under level 3
  QPushButton* Btno = nullptr;      // Btno — "cancel": closes without starting
};

}  // namespace jadvalon
