// The lesson grid of the lesson panel.
#include "entry/lesson_list_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/ui_texts.h"
#include "board/tile_painter.h"
#include "model/lesson_hours.h"
#include "entry/list_cell_painter.h"
#include "i18n/lines.h"
#include "i18n/qt/style_catalogue.h"
#include "model/lesson_status.h"
#include "model/placement_kinds.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Turns a stored UTF-8 string into a QString for display.
QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

// The teacher's line stands at the top of a group's cell; the rooms this much lower.
constexpr int kRoomsBelow = 15;

}  // namespace

LessonListGrid::LessonListGrid(const Project& project, const UiTexts& texts, QWidget* parent)
    : RowListGrid(parent), project_(project), texts_(texts) {
  setObjectName(QStringLiteral("sdars"));  // sdars — the lessons
  // Move events reach the viewport even with no button held, so the pointer's position over cells
  // is reported while it merely hovers.
  viewport()->setMouseTracking(true);
  tileStyle_.shape = TileShape::Rounded;
  // Starting with an empty list sets the column widths and header before any lessons are given, so
  // the grid draws its header from the start.
  showLessons({});
}

void LessonListGrid::showLessons(std::vector<int> lessonSlots) {
  slots_ = std::move(lessonSlots);
  // The seven widths follow the Column order, from kSubject to kOpenSlots; the row count is the
  // number of slots given.
  setGridGeometry({74, 65, 184, 180, 66, 87, 110}, kHeaderHeight, kRowHeight,
                  static_cast<int>(slots_.size()));
  // Runs after the row count changes, so the selection is checked against the new rows.
  keepSelectionInRows();
}

int LessonListGrid::lessonSlot(int row) const {
  // Row 0 is the header and lesson rows count from 1, so row r reads slots_[r - 1]. With three
  // slots, row 3 reads index 2 and row 4 gives 0.
  if (row < 1 || row > static_cast<int>(slots_.size())) return 0;
  const int slot = slots_[static_cast<std::size_t>(row - 1)];
  // A slot past the image's lesson count gives 0, like an empty row. slots_ only changes in
  // showLessons, so it can hold such a slot until the next call.
  return slot <= project_.image().lessonCount ? slot : 0;
}

void LessonListGrid::openSlots(int lessonSlot, Grid& open) const {
  // Each of the kDays × kPeriods cells is 1 when standingStatus finds the lesson Fine there and 0
  // otherwise; every cell is written, so the caller's grid needs no clearing.
  for (int d = 1; d <= kDays; ++d)
    for (int p = 1; p <= kPeriods; ++p)
      open[d - 1][p - 1] = standingStatus(project_.image(), project_.ids(), lessonSlot, d, p,
                                          true) == LessonStatus::Fine
                               ? 1
                               : 0;
}

int LessonListGrid::openSlotCount(int lessonSlot) const {
  // The grid is built afresh on each call, so the count walks every day and period again whenever
  // a cell asks for it.
  Grid open{};
  openSlots(lessonSlot, open);
  return countAvailable(open);
}

QString LessonListGrid::teacherName(int id) const {
  // An id without a slot, such as 0 for no teacher, gives an empty name rather than reading slot
  // 0.
  const int slot = project_.ids().teacherSlot(id);
  return slot == 0 ? QString() : qs(loadText(project_.image().teachers[slot].name));
}

QString LessonListGrid::roomNames(const TDars& lesson, int group) const {
  const std::uint16_t* rooms = group == 0 ? lesson.rooms1 : lesson.rooms2;
  // At most ten rooms are read, however large the stored count.
  const int count = std::min<int>(group == 0 ? lesson.roomCount1 : lesson.roomCount2, 10);
  QStringList names;
  // Rooms whose id has no slot are skipped, so the joined list names only known rooms.
  for (int i = 0; i < count; ++i)
    if (const int slot = project_.ids().roomSlot(rooms[i]); slot != 0)
      names << qs(loadText(project_.image().rooms[slot].shortName));
  return names.join(QStringLiteral(", "));
}

QString LessonListGrid::text(int row, int column) const {
  const int slot = lessonSlot(row);
  // Empty rows and rows whose slot has gone give empty text in every column.
  if (slot == 0) return {};
  const TLoyiha& image = project_.image();
  const TDars& lesson = image.lessons[slot];
  const IdMaps& ids = project_.ids();
  auto subjectName = [&](int id) {
    const int s = ids.subjectSlot(id);
    return s == 0 ? QString() : qs(loadText(image.subjects[s].shortName));
  };
  switch (column) {
    case kSubject: {
      // The hours text, a space and subject 1's short name; a split lesson adds " / " and subject
      // 2's short name.
      QString text =
          qs(project_.hours(lesson.weeklyLoad)) + QLatin1Char(' ') + subjectName(lesson.subject1);
      if (isSplit(lesson)) text += QStringLiteral(" / ") + subjectName(lesson.subject2);
      return text;
    }
    case kClass: {
      const int c = ids.classSlot(lesson.classId);
      return c == 0 ? QString() : qs(loadText(image.classes[c].shortName));
    }
    case kGroupOne:
    case kGroupTwo: {
      const int group = column == kGroupOne ? 0 : 1;
      // Group 2 is blank for a one-group lesson, since its values only follow group 1.
      if (group == 1 && !isSplit(lesson)) return {};
      const QString rooms = roomNames(lesson, group);
      const QString teacher = teacherName(group == 0 ? lesson.teacher1 : lesson.teacher2);
      // Gives the teacher alone when no named room is found, otherwise "teacher (room, room)".
      return rooms.isEmpty() ? teacher : teacher + QStringLiteral(" (") + rooms + QLatin1Char(')');
    }
    case kPair:
      return lesson.pairFlag != 0 ? QStringLiteral("x") : QString();
    case kAvailability:
      return QString::number(lesson.availableCount);
    case kOpenSlots:
      return QString::number(openSlotCount(slot));
    default:
      return {};
  }
}

void LessonListGrid::paintCell(QPainter& painter, int row, int column, const QRect& rect) {
  if (row == 0) {
    // Indexed by column, so the titles must stay in the order of the Column enum.
    const int headers[] = {lines::kSubjectListHeaderName,    lines::kClassListHeaderName,
                           lines::kLessonGroupOne,           lines::kLessonGroupTwo,
                           lines::kLessonListPairHeader,     lines::kAvailabilityTitle,
                           lines::kLessonListOpenSlotsHeader};
    paintHeaderCell(painter, rect, texts_.text(headers[column]));
    return;
  }
  // The background is painted before the slot check, so empty rows still get their row colour.
  paintRowBackground(painter, row, rect);
  const int slot = lessonSlot(row);
  if (slot == 0) return;
  const TDars& lesson = project_.image().lessons[slot];
  // Thumbnails stand in the middle of the row's height.
  const QRect thumbnailCell = rect.adjusted(0, (rect.height() - 18) / 2, 0, 0);
  auto centred = [&](const QRect& area, const QString& text) {
    // Elides to four pixels less than the area, so text keeps off the cell's edges.
    painter.drawText(area, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width() - 4));
  };
  switch (column) {
    case kSubject:
      paintSubjects(painter, lesson, rect);
      break;
    case kClass:
      centred(rect, text(row, column));
      break;
    case kGroupOne:
    case kGroupTwo:
      // Group 2 is drawn only for a split lesson, matching text().
      if (column == kGroupOne || isSplit(lesson))
        paintGroup(painter, lesson, column == kGroupOne ? 0 : 1, rect);
      break;
    case kPair:
      // A box only where double periods are possible; ticked when the lesson has them.
      if (lesson.pairFlag != 0 || pairAllowed(lesson.weeklyLoad))
        ListCellPainter::paintCheck(painter, lesson.pairFlag != 0, rect);
      break;
    case kAvailability:
      ListCellPainter::paintThumbnail(painter, lesson.grid, thumbnailCell);
      // The count is centred in the cell minus its right 24 pixels, which the thumbnail takes.
      centred(rect.adjusted(0, 0, -24, 0), text(row, column));
      break;
    case kOpenSlots: {
      // Builds the same grid as openSlotCount but keeps it, so one walk serves both the thumbnail
      // and the number.
      Grid open{};
      openSlots(slot, open);
      ListCellPainter::paintThumbnail(painter, open, thumbnailCell);
      centred(rect.adjusted(0, 0, -24, 0), QString::number(countAvailable(open)));
      break;
    }
    default:
      break;
  }
}

void LessonListGrid::paintSubjects(QPainter& painter, const TDars& lesson, const QRect& rect) {
  // The hours take a fixed kHoursWidth box at the left; the tiles get the rest of the cell.
  const QRect hours(rect.left(), rect.top(), kHoursWidth, rect.height());
  painter.drawText(hours, Qt::AlignCenter, qs(project_.hours(lesson.weeklyLoad)));
  const TLoyiha& image = project_.image();
  const IdMaps& ids = project_.ids();
  // A tile takes its colour from the teacher and falls back to white when the teacher id has no
  // slot.
  auto tileOf = [&](int subjectId, int teacherId) {
    const int s = ids.subjectSlot(subjectId);
    const int t = ids.teacherSlot(teacherId);
    return TileText{s == 0 ? QString() : qs(loadText(image.subjects[s].shortName)),
                    t == 0 ? QColor(Qt::white) : fromWindowsColour(image.teachers[t].colour)};
  };
  // Both tiles are always built, but paintTiles is told to use only the first for a one-group
  // lesson.
  const TileText tiles[2] = {tileOf(lesson.subject1, lesson.teacher1),
                             tileOf(lesson.subject2, lesson.teacher2)};
  tileStyle_.font = font();
  // The tile font is one point under the grid's, but never below 7: 9 gives 8, and 7 stays 7. It
  // is taken again on each paint, so font changes follow.
  tileStyle_.font.setPointSize(std::max(7, font().pointSize() - 1));
  const TilePainter tilePainter(tileStyle_, fitter_);
  // The tile area starts just right of the hours box and is inset three pixels at top and bottom.
  const QRect area(hours.right() + 1, rect.top() + 3, rect.right() - hours.right() - 2,
                   rect.height() - 6);
  // Saving and restoring keeps paintTiles' pen and font changes out of the cells painted after it.
  painter.save();
  tilePainter.paintTiles(painter, area, tiles, isSplit(lesson) ? 2 : 1, false);
  painter.restore();
}

void LessonListGrid::paintGroup(QPainter& painter, const TDars& lesson, int group,
                                const QRect& rect) const {
  const QString teacher = teacherName(group == 0 ? lesson.teacher1 : lesson.teacher2);
  // The teacher's line is kRoomsBelow (15) pixels high at the top of the cell, inset four pixels
  // at each side.
  const QRect top(rect.left() + 4, rect.top() + 1, rect.width() - 8, kRoomsBelow);
  painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(teacher, Qt::ElideRight, top.width()));
  const QString rooms = roomNames(lesson, group);
  // With no named room, only the teacher's line is drawn.
  if (rooms.isEmpty()) return;
  painter.save();
  QFont small = painter.font();
  // The rooms use a font two points smaller, never below 6.
  small.setPointSize(std::max(6, small.pointSize() - 2));
  painter.setFont(small);
  // The rooms' line starts 11 pixels below the teacher's line and overlaps it by four pixels. With
  // a cell top of 0 and bottom of 25, it runs from y 12 with height 13.
  const QRect below(top.left(), top.top() + kRoomsBelow - 4, top.width(),
                    rect.bottom() - top.top() - kRoomsBelow + 4);
  painter.drawText(below, Qt::AlignLeft | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(rooms, Qt::ElideRight, below.width()));
  painter.restore();
}

LessonHotSpot LessonListGrid::hotSpotAt(const QPoint& point) const {
  const Cell cell = cellAt(point);
  const int slot = lessonSlot(cell.row);
  // The header, empty rows and points outside every column have no hot spot.
  if (slot == 0 || cell.column < 0) return LessonHotSpot::None;
  const QRect rect = cellRect(cell.row, cell.column);
  // Measured from the first pixel past the right and bottom edges, so a point on the last column
  // of pixels is 1 from the right, not 0.
  const int fromRight = rect.left() + rect.width() - point.x();
  const int fromBottom = rect.top() + rect.height() - point.y();
  LessonHotSpot spot = LessonHotSpot::None;
  // The thumbnail's hot spot lies 5 to 25 pixels from the right and 5 to 22 from the bottom. The
  // pair box answers within 8 pixels of the centre, and only where the load allows double periods.
  if ((cell.column == kAvailability || cell.column == kOpenSlots) && fromRight >= 5 &&
      fromRight <= 25 && fromBottom >= 5 && fromBottom <= 22)
    spot = cell.column == kAvailability ? LessonHotSpot::Availability : LessonHotSpot::Intersection;
  else if (cell.column == kPair && pairAllowed(project_.image().lessons[slot].weeklyLoad) &&
           std::abs(point.x() - rect.center().x()) <= 8 &&
           std::abs(point.y() - rect.center().y()) <= 8)
    spot = LessonHotSpot::PairFlag;
  // Without a filter, or when the filter refuses the spot, nothing is a hot spot.
  return spot != LessonHotSpot::None && active_ && active_(spot) ? spot : LessonHotSpot::None;
}

}  // namespace jadvalon
