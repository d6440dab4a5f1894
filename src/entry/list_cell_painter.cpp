// The list cells, drawn as the lists have always looked: texts centred, the drawings at the
// right end of their cells.
#include "entry/list_cell_painter.h"

#include <QPainter>
#include <QPainterPath>

#include "app/ui_texts.h"
#include "board/colour_helpers.h"
#include "i18n/lines.h"
#include "i18n/qt/style_catalogue.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Turns stored UTF-8 into a QString.
QString fromStored(const std::string& utf8) { return QString::fromStdString(utf8); }

template <std::size_t N>
QString textOf(const FixedString<N>& field) {
  return fromStored(loadText(field));
}

// The colours of the lists, as 0x00BBGGRR values.
constexpr WindowsColour kThumbnailFrame = 6579300;
// kUsable and kBlocked colour the period lines of thumbnails; the other colours draw frames,
// weight bars and method-day squares.
constexpr WindowsColour kUsable = 4980555;
constexpr WindowsColour kBlocked = 4934655;
constexpr WindowsColour kWeightFrame = 14474460;
constexpr WindowsColour kWeightBar = 16407090;
constexpr WindowsColour kMethodDay = 1143295;
constexpr WindowsColour kMethodDayFrame = 13158600;

// The name of column 0 starts this far from the cell's left edge, after the row number.
constexpr int kNameIndent = 25;
// A teacher's name stands this far right of the colour square.
constexpr int kNameAfterSquare = 27;
// Side of the teacher's colour square in pixels.
constexpr int kSquareSize = 12;

}  // namespace

QString ListCellPainter::hours(int halfUnits) const {
  // Half units become text through the project's own hours format.
  return fromStored(project_.hours(halfUnits));
}

QString ListCellPainter::phoneText(const QString& stored) {
  // Empty gives empty text, and any length other than nine gets only the prefix and a space.
  if (stored.isEmpty()) return {};
  if (stored.size() != 9) return QStringLiteral("+998 ") + stored;
  // Nine characters split 2-3-2-2: "901234567" becomes the prefix, then "(90) 123-45-67".
  return QStringLiteral("+998 (%1) %2-%3-%4")
      .arg(stored.mid(0, 2), stored.mid(2, 3), stored.mid(5, 2), stored.mid(7, 2));
}

QString ListCellPainter::methodDayNames(const TUqituvchi& record) const {
  QStringList names;
  const TLoyiha& image = project_.image();
  for (int d = 0; d < kDays; ++d)
    if (record.methodDays[d] != 0) names << textOf(image.header.dayNames[d].shortName);
  return names.join(QStringLiteral(", "));
}

QString ListCellPainter::classText(const TSinf& record, int column) const {
  switch (column) {
    case column::kShift:
      return QString::number(record.shift);
    case column::kGrade:
      return QString::number(record.grade);
    case column::kBranch:
      // A branch above zero shows its number and a suffix; zero or less shows the main-branch
      // text.
      return record.branch > 0
                 ? QString::number(record.branch) + texts_.text(lines::kBranchNumberSuffix)
                 : texts_.text(lines::kMainBranchText);
    default:
      return {};
  }
}

QString ListCellPainter::subjectText(const TFan& record, int column) const {
  // Subjects add only the difficulty column to the shared ones.
  return column == column::kDifficulty ? QString::number(record.difficulty) : QString();
}

QString ListCellPainter::teacherText(const TUqituvchi& record, int column) const {
  switch (column) {
    case column::kMethodDays:
      return methodDayNames(record);
    case column::kDailyMaximum:
      return QString::number(record.dailyMaximum);
    case column::kPhone:
      return phoneText(textOf(record.phone));
    default:
      return {};
  }
}

QString ListCellPainter::text(ListKind kind, int slot, int column) const {
  const Table table = listLayout(kind).table;
  // Slots outside 1..count of the kind's table give empty text.
  if (slot < 1 || slot > project_.count(table)) return {};
  return visitTable(project_.image(), table, [&](auto t) -> QString {
    const auto& record = t.records[slot];
    using Record = std::decay_t<decltype(record)>;
    // Chosen at compile time, so recordText is never instantiated for lesson records.
    if constexpr (std::is_same_v<Record, TDars>) {
      return QString();  // lessons have no list of their own here
    } else {
      return recordText(record, column);
    }
  });
}

template <class Record>
QString ListCellPainter::recordText(const Record& record, int column) const {
  // Name, short name, load and availability are shared by every record type, so they are answered
  // first.
  switch (column) {
    case column::kName:
      return textOf(record.name);
    case column::kShortName:
      return textOf(record.shortName);
    case column::kLoad:
      return hours(record.weeklyLoad);
    case column::kAvailability:
      return QString::number(record.availableCount);
    default:
      break;
  }
  // Other columns go to the type's own helper; types with no helper, such as rooms, give empty
  // text.
  if constexpr (std::is_same_v<Record, TSinf>)
    return classText(record, column);
  else if constexpr (std::is_same_v<Record, TFan>)
    return subjectText(record, column);
  else if constexpr (std::is_same_v<Record, TUqituvchi>)
    return teacherText(record, column);
  else
    return QString();
}

void ListCellPainter::paint(QPainter& painter, ListKind kind, int slot, int column,
                            const QRect& cell) const {
  const Table table = listLayout(kind).table;
  if (slot < 1 || slot > project_.count(table)) return;
  const TLoyiha& image = project_.image();
  const QString content = text(kind, slot, column);
  // The name cell shows the row number and, for teachers only, a colour square.
  if (column == column::kName) {
    const std::uint32_t* colour =
        kind == ListKind::Teachers ? &image.teachers[slot].colour : nullptr;
    paintNameCell(painter, slot, content, cell, colour);
    return;
  }
  // The drawings take the right end of their cells; the text is centred in what is left.
  QRect textRect = cell;
  if (column == column::kAvailability) {
    // The thumbnail takes the cell's right end, and the text is centred in what is left of the
    // cell minus 24 pixels.
    visitTable(image, table, [&](auto t) { paintThumbnail(painter, t.records[slot].grid, cell); });
    textRect.setRight(cell.right() - 24);
  }
  switch (kind) {
    case ListKind::Classes:
      // Columns with a drop-down arrow lose 14 pixels at the right for it.
      if (column == column::kShift || column == column::kBranch) {
        paintDropDownArrow(painter, cell);
        textRect.setRight(cell.right() - 14);
      }
      break;
    case ListKind::Subjects:
      if (column == column::kDifficulty) {
        paintWeightBars(painter, image.subjects[slot], cell);
        // The seven weight bars take 26 pixels at the right.
        textRect.setRight(cell.right() - 26);
      }
      break;
    case ListKind::Rooms:
      break;
    case ListKind::Teachers:
      if (column == column::kMethodDays) {
        // The method-day squares take 27 pixels at the right.
        paintMethodDaySquares(painter, image.teachers[slot], cell);
        textRect.setRight(cell.right() - 27);
      } else if (column == column::kDailyMaximum) {
        paintDropDownArrow(painter, cell);
        textRect.setRight(cell.right() - 14);
      } else if (column == column::kGaps || column == column::kParallel) {
        const TUqituvchi& teacher = image.teachers[slot];
        // Gaps and parallel show only a check box and no text, so painting stops here.
        paintCheck(painter,
                   (column == column::kGaps ? teacher.gapsFlag : teacher.parallelFlag) != 0, cell);
        return;
      }
      break;
  }
  paintText(painter, textRect, content);
}

void ListCellPainter::paintText(QPainter& painter, const QRect& rect, const QString& text) {
  // Skips empty text and areas of two pixels or less, then keeps two pixels clear at each side.
  if (text.isEmpty() || rect.width() <= 2) return;
  const QRect inner = rect.adjusted(2, 0, -2, 0);
  painter.drawText(inner, Qt::AlignCenter,
                   painter.fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
}

void ListCellPainter::paintNameCell(QPainter& painter, int slot, const QString& name,
                                    const QRect& cell, const std::uint32_t* colour) const {
  // The number, such as "3.", is right-aligned in the kNameIndent - 4 pixels after a two-pixel
  // margin.
  const QRect number(cell.left() + 2, cell.top(), kNameIndent - 4, cell.height());
  painter.drawText(number, Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(slot) + QLatin1Char('.'));
  int nameLeft = cell.left() + kNameIndent;
  if (colour != nullptr) {
    const QColor fill = fromWindowsColour(*colour);
    // The square is centred vertically, and its rectangle is shrunk by half a pixel on each side.
    const QRect square(nameLeft, cell.top() + (cell.height() - kSquareSize) / 2, kSquareSize,
                       kSquareSize);
    paintColourSquare(painter, QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5), fill);
    // The name starts kNameAfterSquare pixels from the square's left, which is 15 pixels past its
    // right side.
    nameLeft = square.left() + kNameAfterSquare;
  }
  const QRect text(nameLeft, cell.top(), cell.right() - nameLeft - 2, cell.height());
  // Nothing is drawn when the cell is too narrow to leave the name any width.
  if (text.width() > 0)
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(name, Qt::ElideRight, text.width()));
}

void ListCellPainter::paintThumbnail(QPainter& painter, const Grid& grid, const QRect& cell) {
  // Day d's box spans right + 3d - 23 .. right + 3d - 19 (neighbours share an outline), its
  // period p a one-pixel line at top + p + 1.
  const int right = cell.x() + cell.width();
  const int top = cell.y();
  painter.save();
  for (int d = 1; d <= kDays; ++d) {
    // With right at 100, day 1's box starts at x 80 and day 2's at 83; the period-1 line of day 1
    // runs from x 81 to 83 at y top + 2.
    const int left = right + 3 * d - 23;
    painter.setPen(fromWindowsColour(kThumbnailFrame));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(left, top + 1, 4, 16);
    for (int p = 1; p <= kPeriods; ++p) {
      painter.setPen(fromWindowsColour(grid[d - 1][p - 1] != 0 ? kUsable : kBlocked));
      painter.drawLine(left + 1, top + p + 1, left + 3, top + p + 1);
    }
  }
  painter.restore();
}

void ListCellPainter::paintWeightBars(QPainter& painter, const TFan& subject, const QRect& cell) {
  const int right = cell.x() + cell.width();
  // Each of the seven 3-by-15 bar frames sits in a 16-pixel band centred in the cell, starting at
  // right + 3k - 25.
  const int top = cell.y() + (cell.height() - 16) / 2;
  painter.save();
  for (int k = 1; k <= 7; ++k) {
    const int left = right + 3 * k - 25;
    painter.setPen(fromWindowsColour(kWeightFrame));
    painter.setBrush(Qt::white);
    painter.drawRect(left, top, 3, 15);
    // Band values are capped at 14, the bar's inner height. A weight of 5 fills y top + 10 to top
    // + 14 across two pixel columns.
    const int weight = std::min<int>(subject.difficultyBand[k - 1], 14);
    if (weight > 0) {
      painter.setPen(fromWindowsColour(kWeightBar));
      painter.drawLine(left + 1, top + 15 - weight, left + 1, top + 14);
      painter.drawLine(left + 2, top + 15 - weight, left + 2, top + 14);
    }
  }
  painter.restore();
}

void ListCellPainter::paintMethodDaySquares(QPainter& painter, const TUqituvchi& teacher,
                                            const QRect& cell) {
  const int right = cell.x() + cell.width();
  // Six squares side by side within the 24 pixels of the hot spot, neighbours sharing a side.
  const int top = cell.y() + (cell.height() - 5) / 2;
  painter.save();
  painter.setPen(fromWindowsColour(kMethodDayFrame));
  for (int d = 1; d <= kDays; ++d) {
    painter.setBrush(teacher.methodDays[d - 1] != 0 ? QColor(fromWindowsColour(kMethodDay))
                                                    : QColor(Qt::white));
    painter.drawRect(right + 4 * d - 27, top, 4, 4);
  }
  painter.restore();
}

void ListCellPainter::paintDropDownArrow(QPainter& painter, const QRect& cell) {
  const int right = cell.x() + cell.width();
  const int middle = cell.center().y();
  QPainterPath arrow;
  // A downward triangle 8 pixels wide and 4 high, ending 4 pixels before the right edge and filled
  // in the pen's colour.
  arrow.moveTo(right - 12, middle - 2);
  arrow.lineTo(right - 4, middle - 2);
  arrow.lineTo(right - 8, middle + 2);
  arrow.closeSubpath();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(arrow, painter.pen().color());
  painter.restore();
}

void ListCellPainter::paintCheck(QPainter& painter, bool checked, const QRect& cell) {
  // A box in the ink of the row (the grid sets the pen for plain and selected rows), so that
  // it shows in light and dark styles alike; a tick when the flag is set.
  const QColor ink = painter.pen().color();
  // A 12-pixel box around the cell's centre.
  const QRect box(cell.center().x() - 6, cell.center().y() - 6, 12, 12);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QColor frame = ink;
  // The frame is a partly transparent copy of the ink, so it reads lighter than the tick.
  frame.setAlpha(170);
  painter.setPen(QPen(frame, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
  if (checked) {
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Three points, from the left to the bottom to the upper right, make the tick inside the box.
    const QPointF tick[] = {{box.left() + 2.5, box.top() + 6.0},
                            {box.left() + 5.0, box.top() + 9.0},
                            {box.left() + 9.5, box.top() + 3.0}};
    painter.drawPolyline(tick, 3);
  }
  painter.restore();
}

}  // namespace jadvalon
