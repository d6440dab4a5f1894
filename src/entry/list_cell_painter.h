// Draws the data cells of the four lists: texts, loads in hours, availability thumbnails, the
// subject weight bars, teacher colour squares, method-day squares, check boxes and drop-down
// arrows. It reads the image as it is at the moment of painting.
#pragma once

#include <QRect>
#include <QString>

#include "entry/list_layout.h"
#include "model/image.h"

class QPainter;

namespace jadvalon {

class Project;
class UiTexts;

class ListCellPainter {
 public:
  ListCellPainter(const Project& project, const UiTexts& texts)
      : project_(project), texts_(texts) {}

  // The text of a cell (without its drawings): what is drawn, and what tests read.
  QString text(ListKind kind, int slot, int column) const;
  // The whole cell on the row background already painted.
  void paint(QPainter& painter, ListKind kind, int slot, int column, const QRect& cell) const;

  // The phone as people write it, "+998 (90) 123-45-67", from the nine stored characters.
  static QString phoneText(const QString& stored);
  // A 6 x 14 grid in small at the right end of the cell, green where usable (the lesson list
  // draws its own grids with it too).
  static void paintThumbnail(QPainter& painter, const Grid& grid, const QRect& cell);
  // A check box centred in the cell, ticked or not, in the pen's colour.
  static void paintCheck(QPainter& painter, bool checked, const QRect& cell);

 private:
  template <class Record>
  QString recordText(const Record& record, int column) const;
  QString classText(const TSinf& record, int column) const;
  QString subjectText(const TFan& record, int column) const;
  QString teacherText(const TUqituvchi& record, int column) const;
  QString hours(int halfUnits) const;
  // The short names of the teacher's method days, joined by ", ".
  QString methodDayNames(const TUqituvchi& record) const;

  void paintNameCell(QPainter& painter, int slot, const QString& name, const QRect& cell,
                     const std::uint32_t* colour) const;
  static void paintWeightBars(QPainter& painter, const TFan& subject, const QRect& cell);
  static void paintMethodDaySquares(QPainter& painter, const TUqituvchi& teacher,
                                    const QRect& cell);
  static void paintDropDownArrow(QPainter& painter, const QRect& cell);
  static void paintText(QPainter& painter, const QRect& rect, const QString& text);

  const Project& project_;
  const UiTexts& texts_;
};

}  // namespace jadvalon
