// `status` — the panel at the bottom of the main window while the board is shown: the track bars
// of the row height (`tbuyi`) and the column width (`teni`) of `dr`, each with the step's text
// (`Lbuyi`, `leni`).
#pragma once

#include <QLabel>
#include <QSlider>
#include <QWidget>

namespace jadvalon {

class StatusPanel : public QWidget {
  Q_OBJECT

 public:
  explicit StatusPanel(QWidget* parent = nullptr);

  QSlider* rowHeight() const { return tbuyi; }
  QSlider* columnWidth() const { return teni; }
  // Shows the texts of the two steps.
  void showSteps(int rowStep, int columnStep);

 private:
  QSlider* tbuyi = nullptr;  // tbuyi — row height of `dr` (zoom step)
  QSlider* teni = nullptr;   // teni — column width of `dr` (zoom step)
  QLabel* Lbuyi = nullptr;   // Lbuyi — the row height's step
  QLabel* leni = nullptr;    // leni — the column width's step
};

}  // namespace jadvalon
