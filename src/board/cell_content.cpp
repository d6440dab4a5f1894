// Reading and painting the content of a board cell.
#include "board/cell_content.h"

#include <QPainter>

#include "model/placement_kinds.h"
#include "model/project.h"

namespace jadvalon {

// Placements are numbered from 1. Numbers outside 1..placementCount, and lesson ids whose slot
// lies past lessonCount, both yield 0, meaning no lesson.
int CellReader::lessonOf(int placement) const {
  const TLoyiha& image = project_.image();
  if (placement < 1 || placement > image.placementCount) return 0;
  const int slot = project_.ids().lessonSlot(image.placements[placement].lessonId);
  return slot <= image.lessonCount ? slot : 0;
}

// The first tile pairs subject 1 with teacher 1's colour. A split lesson adds a second tile for
// subject 2 with teacher 2's colour. The return value is the tile count, 0 for a slot out of
// range.
int CellReader::subjectTiles(int lessonSlot, std::array<TileText, 2>& tiles) const {
  const TLoyiha& image = project_.image();
  if (lessonSlot < 1 || lessonSlot > image.lessonCount) return 0;
  const TDars& lesson = image.lessons[lessonSlot];
  const IdMaps& ids = project_.ids();
  tiles[0] = {names_.subjectShort(ids.subjectSlot(lesson.subject1)),
              names_.teacherColour(ids.teacherSlot(lesson.teacher1))};
  if (!isSplit(lesson)) return 1;
  tiles[1] = {names_.subjectShort(ids.subjectSlot(lesson.subject2)),
              names_.teacherColour(ids.teacherSlot(lesson.teacher2))};
  return 2;
}

TileText CellReader::classTile(int lessonSlot, int group) const {
  const TLoyiha& image = project_.image();
  if (lessonSlot < 1 || lessonSlot > image.lessonCount) return {};
  const TDars& lesson = image.lessons[lessonSlot];
  const IdMaps& ids = project_.ids();
  // Only group 2 takes the second teacher's colour; any other group value uses teacher 1.
  const int teacher = group == 2 ? lesson.teacher2 : lesson.teacher1;
  return {names_.classShort(ids.classSlot(lesson.classId)),
          names_.teacherColour(ids.teacherSlot(teacher))};
}

int CellReader::tilesFor(ResourceKind kind, int lessonSlot, int group,
                         std::array<TileText, 2>& tiles) const {
  if (kind == ResourceKind::Class) return subjectTiles(lessonSlot, tiles);
  // Checked here because classTile would return an empty tile while the count still said 1.
  if (lessonSlot < 1 || lessonSlot > project_.image().lessonCount) return 0;
  tiles[0] = classTile(lessonSlot, group);
  return 1;
}

int CellReader::groupOfTeacher(int lessonSlot, int teacherSlot) const {
  const TLoyiha& image = project_.image();
  if (lessonSlot < 1 || lessonSlot > image.lessonCount) return 1;
  const TDars& lesson = image.lessons[lessonSlot];
  const int id =
      teacherSlot >= 1 && teacherSlot <= image.teacherCount ? image.teachers[teacherSlot].id : 0;
  // Any teacher whose id is not teacher 1's is treated as group 2.
  return lesson.teacher1 == id ? 1 : 2;
}

int CellReader::groupOfRoom(int placement, int roomSlot) const {
  const TLoyiha& image = project_.image();
  if (placement < 1 || placement > image.placementCount) return 1;
  const int id = roomSlot >= 1 && roomSlot <= image.roomCount ? image.rooms[roomSlot].id : 0;
  // As with teachers, any room other than room 1 counts as the second group.
  return image.placements[placement].room1 == id ? 1 : 2;
}

CellContent CellReader::read(ResourceKind kind, int entity, int day, int period,
                             const StatusView& status, bool markers) const {
  CellContent content;
  const TLoyiha& image = project_.image();
  const OccupancyIndex& index = project_.occupancy();
  // The occupancy index gives the placement in week half 1 and half 2 separately; 0 means the half
  // is empty.
  const int placements[2] = {index.at(kind, entity, day, period, 1),
                             index.at(kind, entity, day, period, 2)};
  const int lessons[2] = {lessonOf(placements[0]), lessonOf(placements[1])};
  if (kind == ResourceKind::Teacher && entity >= 1 && entity <= image.teacherCount)
    content.methodDay = image.teachers[entity].methodDays[day - 1] != 0;

  auto fillPart = [&](CellPart& part, int half) {
    const int n = placements[half - 1];
    part.placement = n;
    part.lessonSlot = lessons[half - 1];
    if (part.lessonSlot == 0) return;
    part.locked = image.placements[n].locked != 0;
    const int group = kind == ResourceKind::Teacher ? groupOfTeacher(part.lessonSlot, entity)
                      : kind == ResourceKind::Room  ? groupOfRoom(n, entity)
                                                    : 1;
    part.tileCount = tilesFor(kind, part.lessonSlot, group, part.tiles);
    // The room view never shows markers, whatever `markers` says.
    if (markers && kind != ResourceKind::Room) {
      const LessonStatus s =
          lessonStatus(image, project_.ids(), index, part.lessonSlot, day, period, half, status);
      part.marker = TilePainter::isProblem(s);
      if (part.marker) part.markerColour = TilePainter::statusColour(s);
    }
  };

  // Equal lessons in both halves, including two empty halves, give one part over the whole cell.
  // For example, lesson 4 in both halves gives a single part. Lesson 4 above and nothing below
  // gives halves with an empty lower part.
  if (lessons[0] == lessons[1]) {
    fillPart(content.parts[0], 1);
  } else {
    content.halves = true;
    fillPart(content.parts[0], 1);
    fillPart(content.parts[1], 2);
  }
  // Availability is looked up only for an empty cell. A 0 in the entity's grid at (day-1,
  // period-1) marks it unavailable.
  if (content.empty()) {
    const Grid* grid = nullptr;
    if (kind == ResourceKind::Class && entity >= 1 && entity <= image.classCount)
      grid = &image.classes[entity].grid;
    else if (kind == ResourceKind::Teacher && entity >= 1 && entity <= image.teacherCount)
      grid = &image.teachers[entity].grid;
    else if (kind == ResourceKind::Room && entity >= 1 && entity <= image.roomCount)
      grid = &image.rooms[entity].grid;
    content.unavailable = grid != nullptr && (*grid)[day - 1][period - 1] == 0;
  }
  return content;
}

void paintCellContent(QPainter& painter, const QRect& cell, const CellContent& content,
                      const TilePainter& tiles, int handLesson, int indent) {
  if (content.empty()) {
    if (content.unavailable) TilePainter::paintUnavailableMark(painter, cell);
    return;
  }
  auto paintPart = [&](const CellPart& part, const QRect& area) {
    if (part.lessonSlot == 0 || area.height() <= 0) return;
    // A marked part gets a bar at its left edge, and the tiles move 6 pixels right to make room
    // for it.
    QRect tileArea = area.adjusted(indent, 0, 0, 0);
    if (part.marker) {
      TilePainter::paintBar(painter, TilePainter::markerBar(tileArea), part.markerColour);
      tileArea.setLeft(tileArea.left() + 6);
    }
    if (tileArea.width() <= 0) return;
    tiles.paintTiles(painter, tileArea, part.tiles.data(), part.tileCount,
                     handLesson != 0 && part.lessonSlot == handLesson);
    if (part.locked) TilePainter::paintLockMark(painter, tileArea);
  };
  if (!content.halves) {
    paintPart(content.parts[0], cell);
    return;
  }
  // The upper half gets the smaller share of an odd height. A 21-pixel cell splits into 10 above
  // and 11 below.
  const int upper = cell.height() / 2;
  paintPart(content.parts[0], QRect(cell.left(), cell.top(), cell.width(), upper));
  paintPart(content.parts[1],
            QRect(cell.left(), cell.top() + upper, cell.width(), cell.height() - upper));
}

}  // namespace jadvalon
