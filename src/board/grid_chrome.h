// The parts of the board's grids around the tiles, shared by `dr` and `dre`: the highlight
// frame of a hovered header or label, their gradient bands, the grid lines, and the marker bars
// of a cell while a lesson is in hand.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace jadvalon {

// A 2-pixel frame in the highlight colour; filled too unless a lesson is in hand. Returns the
// cell's fill afterwards.
QColor paintHoverFrame(QPainter& painter, const QRect& cell, const QColor& highlight,
                       const QColor& fill, bool filled);
// Eight lines at the top of a header, line i (1..8) at top + 8 - i in the fill lightened 9 * i.
void paintTopBand(QPainter& painter, const QRect& cell, const QColor& fill);
// The same band as eight columns at the left edge of a row label.
void paintLeftBand(QPainter& painter, const QRect& cell, const QColor& fill);
// A 1-pixel line on the right edge, and a line `bottom` pixels thick (0: none) along the bottom.
void paintCellLines(QPainter& painter, const QRect& cell, const QColor& colour, int bottom);

class Project;
struct BoardState;
struct Slot;

// The two bars at the left of a cell while a lesson is in hand: how the lesson would stand in
// each half of the slot, in the status colours.
void paintHandStatusBars(QPainter& painter, const QRect& area, const Project& project,
                         const BoardState& state, const Slot& slot);

}  // namespace jadvalon
