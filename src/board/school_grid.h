// `dr` — the whole-school grid: one column per class, teacher or room of the view kind, one row
// per period of the week (day after day), with the header of names and pending hours and the
// label column of days and periods. It paints what the board state and the project say; the
// controller changes them.
#pragma once

#include "board/board_names.h"
#include "board/board_state.h"
#include "board/cell_content.h"
#include "board/grid_view.h"
#include "board/text_fitter.h"

namespace jadvalon {

class Project;

class SchoolGrid : public GridView {
  Q_OBJECT

 public:
  SchoolGrid(const Project& project, const BoardState& state, const BoardNames& names,
             QWidget* parent = nullptr);

  // Columns from the entities of the view kind, rows from the row map, sizes from the zoom.
  void rebuild();
  // Only the sizes (a zoom step changed).
  void applyZoom();
  int entityCount() const;
  // The column of an entity is its table slot.
  Slot slotOfRow(int row) const { return state_.rows.slotOf(row); }
  int rowOfSlot(const Slot& slot) const { return state_.rows.rowOf(slot); }

  // The cache of fitted texts (the benchmarks clear it between paints).
  TextFitter& fitter() { return fitter_; }

 protected:
  void paintCell(QPainter& painter, int row, int column, const QRect& rect) override;
  void beforePaint() override;
  bool viewportEvent(QEvent* event) override;

 private:
  void paintHeader(QPainter& painter, int column, const QRect& rect);
  void paintLabel(QPainter& painter, int row, const QRect& rect);
  void paintData(QPainter& painter, int row, int column, const QRect& rect);
  void paintLines(QPainter& painter, int row, const QRect& rect);
  int labelWidth() const;
  int pendingOf(int column) const;
  bool roomAvailable(int roomSlot, const Slot& slot) const;

  const Project& project_;
  const BoardState& state_;
  const BoardNames& names_;
  CellReader reader_;
  TextFitter fitter_;
  TileStyle style_;  // the state's look at this grid's font size
  QFont smallFont_;
};

}  // namespace jadvalon
