// The one painter of lesson tiles: the board grids, the palette, the floating tile and the
// conflict dialog (and later the lists and the print preview) all draw a lesson through it, so
// that a lesson looks the same wherever it appears. It keeps no widget state: the look comes
// in as a TileStyle, the texts are fitted by the caller's TextFitter.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include "board/text_fitter.h"
#include "board/tile_style.h"
#include "model/lesson_status.h"

class QPainter;

namespace jadvalon {

// What one tile shows: a short name on the colour of a teacher.
struct TileText {
  QString text;
  QColor colour;
};

class TilePainter {
 public:
  TilePainter(const TileStyle& style, TextFitter& fitter) : style_(style), fitter_(fitter) {}

  const TileStyle& style() const { return style_; }
  TextFitter& fitter() const { return fitter_; }

  // The fill of a tile: the teacher's colour, or the one background colour (20 darker for the
  // lesson in hand, so that it stands out among tiles of the same colour).
  QColor fill(const QColor& teacherColour, bool inHand) const;
  // A whole tile: fill, shape, gradient band and the text.
  void paintTile(QPainter& painter, const QRect& rect, const TileText& tile, bool inHand) const;
  // One tile, or two side by side (the two groups of a split lesson: the left one takes half
  // the width, truncated).
  void paintTiles(QPainter& painter, const QRect& rect, const TileText* tiles, int count,
                  bool inHand) const;

  // The text alone, in a rectangle, as the tiles write it.
  void drawText(QPainter& painter, const QRect& rect, TileAlignment alignment,
                const QString& text) const;

  // A padlock at the top-right corner of a tile.
  static void paintLockMark(QPainter& painter, const QRect& tile);
  // A small cross in the middle of an empty cell whose class, teacher or room is not available.
  static void paintUnavailableMark(QPainter& painter, const QRect& cell);
  // A solid bar: the problem marker of a tile and the marker bars of a drop.
  static void paintBar(QPainter& painter, const QRect& bar, const QColor& colour);
  // The problem marker beside a tile: 4 pixels wide, from left + 1 to left + 5.
  static QRect markerBar(const QRect& part);
  // The outline of the empty half of the floating tile.
  void paintOutline(QPainter& painter, const QRect& rect, const QColor& colour) const;

  // The colour of a status: red, orange, blue, purple, green.
  static QColor statusColour(LessonStatus status);
  // Red, orange and purple are worth a problem marker on a placed lesson.
  static bool isProblem(LessonStatus status);

  // The two hand-drop markers of a cell: the upper half (height halved, rounded) and the rest.
  static void paintDropBars(QPainter& painter, const QRect& cell, const QColor& upper,
                            const QColor& lower);

 private:
  const TileStyle& style_;
  TextFitter& fitter_;
};

}  // namespace jadvalon
