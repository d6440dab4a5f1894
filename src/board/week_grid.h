// `dre` — the week grid of the entity chosen in `ce`: a column per day, a row per period, the
// same cells as the whole-school grid; in the class view the day headers carry the day's
// difficulty load.
#pragma once

#include <array>

#include "board/board_names.h"
#include "board/board_state.h"
#include "board/cell_content.h"
#include "board/grid_view.h"
#include "board/text_fitter.h"

namespace jadvalon {

class Project;
class UiTexts;

class WeekGrid : public GridView {
  Q_OBJECT

 public:
  static constexpr int kLabelWidth = 40;

  WeekGrid(const Project& project, const BoardState& state, const BoardNames& names,
           const UiTexts& texts, QWidget* parent = nullptr);

  // Rows from the highest periods per day, sizes from the zoom and the width.
  void rebuild();
  // The difficulty loads of the chosen class, per day and week half.
  void recomputeLoads();
  // The slot of a data cell (column = day, row = period); invalid elsewhere.
  static Slot slotOf(const Cell& cell) {
    return cell.isData() ? Slot{cell.column, cell.row} : Slot{};
  }
  void updateSlot(const Slot& slot) { updateCell(slot.period, slot.day); }
  // The text of a day's load, "" outside the class view.
  QString loadText(int day) const;
  TextFitter& fitter() { return fitter_; }

  QSize sizeHint() const override;

 protected:
  void paintCell(QPainter& painter, int row, int column, const QRect& rect) override;
  void beforePaint() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<int> columnWidths() const;

  const Project& project_;
  const BoardState& state_;
  const BoardNames& names_;
  const UiTexts& texts_;
  CellReader reader_;
  TextFitter fitter_;
  TileStyle style_;
  QFont smallFont_;
  std::array<std::array<int, 2>, kDays + 1> loads_{};  // by day: week 1, week 2
};

}  // namespace jadvalon
