// TFtaqsimot — the distribution window: the curriculum plan (subjects by classes) or the teacher
// load sheet (teachers and their subjects by classes), for every entity or the one chosen in
// `combo`, with the totals. It stays open beside the program and fills itself one entity per
// timer tick, so it shows at once even for a large school; a change of the project starts it
// again. `spprint` writes the sheet as an Excel workbook and opens it.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "board/distribution_grid.h"
#include "board/print_dialog.h"
#include "model/change_notifier.h"
#include "reports/distribution_sheet.h"

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

class TFtaqsimot : public QWidget {
  Q_OBJECT

 public:
  // `desk` gives the folder the workbook goes to and the way it is opened.
  TFtaqsimot(Project& project, const UiTexts& texts, const IconSet& icons, PrintDesk desk,
             QWidget* parent = nullptr);
  ~TFtaqsimot() override;

  // Shows the layout for every entity (the links of the lists tab) and starts filling it.
  void showLayout(DistributionLayout layout);
  DistributionLayout layout() const { return layout_; }
  bool running() const { return run_ != nullptr && !run_->finished(); }
  // Fills the rest of the sheet at once, as the timer would.
  void finishRun();

  DistributionGrid* grid() const { return grid_; }
  QComboBox* filterBox() const { return combo; }
  // Writes the sheet into the program's temp folder as the next numbered workbook and opens
  // it; false, after saying why, when it could not be written.
  bool exportSheet();

 private:
  // Texts of the interface language, and the sheet again with its headers.
  void retranslate();
  // Empties the grid to the layout's headers and starts with the filter of `combo`.
  void restart();
  void fillFilter();
  void step();
  void appendRow(const DistributionRow& row);
  void showTotals();
  QString hours(int quarters) const;

  Project& project_;
  const UiTexts& texts_;
  PrintDesk desk_;
  Subscription subscription_;
  DistributionLayout layout_ = DistributionLayout::CurriculumPlan;
  std::unique_ptr<DistributionRun> run_;
  int rowsShown_ = 0;
  int classColumn_ = 2;  // the first class column of the layout
  QTimer timer_;
  QLabel* L1 = nullptr;            // L1 — what the filter chooses
  QComboBox* combo = nullptr;      // combo — all entities, or one
  QToolButton* spprint = nullptr;  // spprint — the sheet to Excel
  DistributionGrid* grid_ = nullptr;
};

}  // namespace jadvalon
