// The board's mouse handling.
#include "board/board_controller.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <utility>

#include "board/entity_combo.h"
#include "board/floating_tile.h"
#include "board/info_panel.h"
#include "board/lesson_palette.h"
#include "board/palette_items.h"
#include "board/room_assignment.h"
#include "board/school_grid.h"
#include "board/tf_konflikt.h"
#include "board/week_grid.h"
#include "i18n/lines.h"
#include "model/displaced_placements.h"
#include "model/placement_kinds.h"
#include "model/project.h"

namespace jadvalon {
namespace {

// Returns the first name alone when the second is empty, else both with a spaced bar: "A", ""
// gives "A"; "A", "B" gives "A  |  B".
QString joinedNames(const QString& first, const QString& second) {
  return second.isEmpty() ? first : first + QStringLiteral("  |  ") + second;
}

}  // namespace

BoardController::BoardController(Project& project, BoardState& state, const BoardNames& names,
                                 Views views, TFkonflikt& conflicts, QObject* parent)
    : QObject(parent),
      project_(project),
      state_(state),
      names_(names),
      views_(views),
      conflicts_(conflicts),
      reader_(project, names),
      beep_([] { QApplication::beep(); }) {}

bool BoardController::handEmpty() const { return state_.hand.empty(); }

int BoardController::pendingOf(int lessonSlot) const {
  return project_.occupancy().lessonPending(lessonSlot);
}

// --- Choosing what is shown ---

void BoardController::chooseEntity(int slot) {
  // With no entities the selection becomes 0; otherwise it is clamped into 1..count, so 9 of 6
  // chooses 6 and 0 of 6 chooses 1.
  const int count = views_.grid->entityCount();
  if (count == 0)
    slot = 0;
  else
    slot = std::clamp(slot, 1, count);
  const int previous = state_.selected();
  state_.select(slot);
  views_.combo->showSlot(slot);
  // Both the old and the new column repaint, so the old column's highlight goes away.
  views_.grid->updateColumn(previous);
  views_.grid->updateColumn(slot);
  if (slot >= 1) views_.grid->scrollToCell(-1, slot);
  // The week grid shows the chosen entity, so its loads are recomputed and it repaints, and the
  // palette is rebuilt for the new entity.
  views_.week->recomputeLoads();
  views_.week->viewport()->update();
  rebuildPalette();
}

void BoardController::entityChosenInCombo(int slot) {
  const Hand& hand = state_.hand;
  // With a lesson in hand outside the room view, the combo may move only to an entity the lesson
  // belongs to: its class in the class view, either of its teachers in the teacher view.
  if (!hand.empty() && !state_.roomView()) {
    const TLoyiha& image = project_.image();
    const TDars& lesson = image.lessons[hand.lessonSlot];
    const IdMaps& ids = project_.ids();
    const bool belongs =
        state_.kind == ResourceKind::Class
            ? ids.classSlot(lesson.classId) == slot
            : ids.teacherSlot(lesson.teacher1) == slot || ids.teacherSlot(lesson.teacher2) == slot;
    if (!belongs) {
      // The combo is set back to the current selection, so it never shows an entity the grids are
      // not showing.
      views_.combo->showSlot(state_.selected());
      refuse();
      return;
    }
  }
  chooseEntity(slot);
}

void BoardController::placementRemoved(int number, int movedFrom) {
  Hand& hand = state_.hand;
  // Keeps the hand in step when a placement is deleted and the last one is moved into its number:
  // a hand holding the deleted one is emptied; one holding movedFrom follows it. Deleting 4 of 10
  // moves 10 to 4, so a hand on 10 then holds 4.
  if (hand.placement == 0) return;
  if (hand.placement == number)
    emptyHand();
  else if (hand.placement == movedFrom)
    hand.placement = number;
}

void BoardController::setCurrentRow(int row) {
  // Rows outside 1..rowCount and the row already current are ignored.
  if (row < 1 || row > state_.rows.rowCount() || row == state_.currentRow) return;
  const int previous = state_.currentRow;
  state_.currentRow = row;
  // Only the room view's palette lists the current row's placements, so only there does a new row
  // repaint the grids and rebuild it.
  if (state_.roomView()) {
    views_.grid->updateRow(previous);
    views_.grid->updateRow(row);
    views_.week->viewport()->update();
    rebuildPalette();
  }
}

void BoardController::rebuildPalette() {
  // The palette is built from the view's kind, the chosen entity and the slot of the current row.
  const PaletteContents contents =
      paletteItems(project_.image(), project_.ids(), state_.kind, state_.selected(),
                   state_.rows.slotOf(state_.currentRow));
  state_.palette = contents.items;
  views_.palette->itemsChanged();
  // Said once for the project: a school that large sees it every time it chooses the teacher.
  if (contents.cut && !paletteCutSaid_) {
    paletteCutSaid_ = true;
    project_.prompter().message(project_.texts().line(lines::kPaletteFull), Severity::Information);
  }
}

// --- The hand ---

void BoardController::takeIntoHand(int lessonSlot, int kind, int placement, int group) {
  const bool wasEmpty = state_.hand.empty();
  // The hand is filled before the zero check: its dragging flag is true, so emptyHand counts it as
  // full and repaints everything.
  state_.hand = {lessonSlot, placement, kind, group, true};
  if (lessonSlot == 0) {
    emptyHand();
    return;
  }
  // The grids show the entity the lesson belongs to, so that it can be put down at once.
  const TLoyiha& image = project_.image();
  const TDars& lesson = image.lessons[lessonSlot];
  const IdMaps& ids = project_.ids();
  if (state_.kind == ResourceKind::Class) {
    const int c = ids.classSlot(lesson.classId);
    // In the teacher view the first teacher is chosen only when neither teacher is the chosen one,
    // so a lesson of the chosen second teacher keeps the view where it is.
    if (c >= 1 && c != state_.selected()) chooseEntity(c);
  } else if (state_.kind == ResourceKind::Teacher) {
    const int t1 = ids.teacherSlot(lesson.teacher1);
    const int t2 = ids.teacherSlot(lesson.teacher2);
    if (state_.selected() != t1 && state_.selected() != t2 && t1 >= 1) chooseEntity(t1);
  }
  refreshTileLook();
  views_.tile->appear(QCursor::pos());
  // Taking into an empty hand changes how every surface draws, so all three repaint; swapping one
  // lesson for another needs only the chosen column, the week grid and the palette.
  if (wasEmpty)
    repaintAll();
  else {
    views_.grid->updateColumn(state_.selected());
    views_.week->viewport()->update();
    views_.palette->viewport()->update();
  }
}

void BoardController::takeLesson(int lessonSlot) {
  // Refused in the room view and for slots outside 1..lessonCount; a lesson taken here is whole,
  // has no placement (0) and is of group 1.
  if (lessonSlot < 1 || lessonSlot > project_.image().lessonCount || state_.roomView()) return;
  takeIntoHand(lessonSlot, kKindWhole, 0, 1);
}

void BoardController::emptyHand() {
  // The dragging flag counts as well, so a hand filled with lesson 0 by takeIntoHand still
  // repaints as it empties.
  const bool wasFull = !state_.hand.empty() || state_.hand.dragging;
  state_.hand = {};
  views_.tile->disappear();
  // Both grids get their normal cursor back and their refusal flags reset.
  setNoDrop(*views_.grid, false);
  setNoDrop(*views_.week, false);
  if (wasFull) repaintAll();
}

void BoardController::repaintAll() {
  views_.grid->viewport()->update();
  views_.week->viewport()->update();
  views_.palette->viewport()->update();
}

void BoardController::refreshTileLook() {
  const Hand& hand = state_.hand;
  std::array<TileText, 2> tiles;
  int count = 0;
  // The class view shows up to two subject tiles; the teacher view shows one class tile for the
  // group the chosen teacher teaches; the room view shows one for the hand's group.
  if (state_.kind == ResourceKind::Class) {
    count = reader_.subjectTiles(hand.lessonSlot, tiles);
  } else if (state_.kind == ResourceKind::Teacher) {
    tiles[0] = reader_.classTile(hand.lessonSlot,
                                 reader_.groupOfTeacher(hand.lessonSlot, state_.selected()));
    count = 1;
  } else {
    tiles[0] = reader_.classTile(hand.lessonSlot, hand.group);
    count = 1;
  }
  views_.tile->setLook(tiles, count, hand.kind);
}

int BoardController::dropKindAt(int y, int height) const {
  // The kind comes from the lesson's pending count q and the mouse's height in the cell: even q is
  // whole; q of 1 splits the cell at half; other odd q give half 1 in the top 30 percent, half 2
  // in the bottom 30 and whole between. With q 3 and height 20: y 5 is half 1, y 10 whole, y 15
  // half 2.
  const int q = pendingOf(state_.hand.lessonSlot);
  if (q % 2 == 0) return kKindWhole;
  const double h = height;
  if (q == 1) return y <= 0.5 * h ? kKindHalf1 : kKindHalf2;
  if (y <= 0.3 * h) return kKindHalf1;
  if (y >= 0.7 * h) return kKindHalf2;
  return kKindWhole;
}

void BoardController::setDropKind(int kind) {
  // An unchanged kind does not redraw the tile.
  if (state_.hand.empty() || state_.roomView() || state_.hand.kind == kind) return;
  state_.hand.kind = kind;
  refreshTileLook();
}

void BoardController::refuse() {
  // With nothing in hand there is nothing to refuse: no beep and no blink.
  if (state_.hand.empty()) return;
  if (beep_) beep_();
  blinkTile();
}

void BoardController::blinkTile() {
  // Only a tile that follows the mouse blinks.
  if (!state_.hand.empty() && state_.hand.dragging) views_.tile->blink();
}

void BoardController::setNoDrop(QWidget& surface, bool noDrop) {
  auto* area = qobject_cast<QAbstractScrollArea*>(&surface);
  // A scroll area's cursor goes on its viewport, where the mouse is; the flags record the state so
  // the move handlers call this only on a change.
  QWidget* target = area != nullptr ? area->viewport() : &surface;
  if (&surface == views_.grid) noDropGrid_ = noDrop;
  if (&surface == views_.week) noDropWeek_ = noDrop;
  if (noDrop)
    target->setCursor(Qt::ForbiddenCursor);
  else
    target->unsetCursor();
}

// --- What is under the mouse ---

namespace {

// The hovered header and label of a grid change: both the old and the new one repaint.
void moveHover(GridView& grid, int& hoverColumn, int& hoverRow, int column, int row) {
  // Row 0 holds the column headers and column 0 the row labels: the old and new header repaint
  // when the column changes, the old and new label when the row does.
  if (hoverColumn != column) {
    grid.updateCell(0, hoverColumn);
    grid.updateCell(0, column);
    hoverColumn = column;
  }
  if (hoverRow != row) {
    grid.updateCell(hoverRow, 0);
    grid.updateCell(row, 0);
    hoverRow = row;
  }
}

}  // namespace

void BoardController::setGridHover(int column, int row) {
  moveHover(*views_.grid, state_.hover.column, state_.hover.row, column, row);
}

void BoardController::setWeekHover(int column, int row) {
  moveHover(*views_.week, state_.hover.weekColumn, state_.hover.weekRow, column, row);
}

void BoardController::setHoverSlot(const Slot& slot) {
  // Moving within one slot returns here, so the palette is not repainted on every mouse move.
  if (state_.hover.slot == slot) return;
  state_.hover.slot = slot;
  // The palette's marker bars rate every lesson at the hovered slot.
  if (!state_.roomView()) views_.palette->viewport()->update();
}

void BoardController::setHovered(int placement, int lessonSlot, int half) {
  state_.hover.placement = placement;
  state_.hover.lessonSlot = lessonSlot;
  state_.hover.half = half;
}

// Clears the placement and lesson but keeps the half last seen.
void BoardController::forgetHover() { setHovered(0, 0, state_.hover.half); }

QString BoardController::roomsOfPlacement(int placement) const {
  const TLoyiha& image = project_.image();
  if (placement < 1 || placement > image.placementCount) return {};
  const TJoy& p = image.placements[placement];
  const IdMaps& ids = project_.ids();
  // A room id of 0 means no room; when only the second is set the text is just that room, without
  // a bar.
  const QString first = p.room1 != 0 ? names_.roomFull(ids.roomSlot(p.room1)) : QString();
  const QString second = p.room2 != 0 ? names_.roomFull(ids.roomSlot(p.room2)) : QString();
  if (first.isEmpty()) return second;
  return joinedNames(first, second);
}

QString BoardController::candidateRooms(int lessonSlot) const {
  const TLoyiha& image = project_.image();
  if (lessonSlot < 1 || lessonSlot > image.lessonCount) return {};
  const TDars& lesson = image.lessons[lessonSlot];
  const IdMaps& ids = project_.ids();
  auto list = [&](const std::uint16_t* rooms, int count) {
    QStringList names;
    // At most ten rooms of each list are named, and ids with no valid room slot are skipped.
    for (int i = 0; i < std::min(count, 10); ++i)
      if (const int r = ids.roomSlot(rooms[i]); r >= 1 && r <= image.roomCount)
        names << names_.roomFull(r);
    return names.join(QStringLiteral(", "));
  };
  const QString first = list(lesson.rooms1, lesson.roomCount1);
  // A split lesson lists its second group's rooms after a bar.
  if (!isSplit(lesson)) return first;
  return first + QStringLiteral("  |  ") + list(lesson.rooms2, lesson.roomCount2);
}

void BoardController::showInfo(int lessonSlot, const QString& rooms) {
  const TLoyiha& image = project_.image();
  // Lesson slot 0, when nothing is under the mouse, or any slot out of range clears the panel.
  if (lessonSlot < 1 || lessonSlot > image.lessonCount) {
    views_.info->clear();
    return;
  }
  const TDars& lesson = image.lessons[lessonSlot];
  const IdMaps& ids = project_.ids();
  InfoPanel::Lesson info;
  info.lessonSlot = lessonSlot;
  const bool split = isSplit(lesson);
  if (state_.kind == ResourceKind::Class) {
    info.tileCount = reader_.subjectTiles(lessonSlot, info.tiles);
  } else {
    // The room view shows the class tile of group 1.
    const int group = state_.kind == ResourceKind::Teacher
                          ? reader_.groupOfTeacher(lessonSlot, state_.selected())
                          : 1;
    info.tiles[0] = reader_.classTile(lessonSlot, group);
    info.tileCount = 1;
  }
  info.className = names_.classFull(ids.classSlot(lesson.classId));
  info.subjects =
      joinedNames(names_.subjectFull(ids.subjectSlot(lesson.subject1)),
                  split ? names_.subjectFull(ids.subjectSlot(lesson.subject2)) : QString());
  info.teachers =
      joinedNames(names_.teacherFull(ids.teacherSlot(lesson.teacher1)),
                  split ? names_.teacherFull(ids.teacherSlot(lesson.teacher2)) : QString());
  info.rooms = rooms;
  views_.info->showLesson(info);
}

void BoardController::mouseMoved(QWidget& surface, QMouseEvent& event) {
  const QPoint pos = event.position().toPoint();
  const QPoint global = event.globalPosition().toPoint();
  if (&surface == views_.grid)
    moveOverGrid(pos, global);
  else if (&surface == views_.week)
    moveOverWeek(pos, global);
  else if (&surface == views_.palette)
    moveOverPalette(pos, global);
}

void BoardController::moveOverGrid(const QPoint& pos, const QPoint& global) {
  SchoolGrid& grid = *views_.grid;
  const GridView::Cell cell = grid.cellAt(pos);
  setGridHover(cell.column, cell.row);
  const Hand& hand = state_.hand;
  int placement = 0;
  int half = 1;
  Slot slot;
  int y = 0;
  int height = 1;
  if (cell.isData()) {
    slot = state_.rows.slotOf(cell.row);
    const QRect rect = grid.cellRect(cell.row, cell.column);
    y = pos.y() - rect.top();
    height = rect.height();
    // The top half of a cell, y up to height / 2, is half 1 and the rest half 2: in a 21-pixel
    // cell, y 10 is half 1 and y 11 half 2.
    half = y <= height / 2 ? 1 : 2;
    placement = project_.occupancy().at(state_.kind, cell.column, slot.day, slot.period, half);
  }
  const int lesson = lessonOf(placement);
  setHovered(placement, lesson, half);
  // The hovered slot is set only over the chosen entity's column, since the palette rates that
  // entity's lessons.
  setHoverSlot(cell.isData() && cell.column == state_.selected() ? slot : Slot{});
  showInfo(lesson, roomsOfPlacement(placement));

  bool noDrop = false;
  if (!hand.empty()) {
    // In the room view only a data cell of the current row takes the hand; otherwise only a valid
    // cell in the chosen entity's column.
    noDrop = state_.roomView() ? !(cell.isData() && cell.row == state_.currentRow)
                               : cell.column != state_.selected() || !cell.valid();
    // Where the hand may not go down, the kind is set to 3 instead of one read from the mouse's
    // height.
    if (!state_.roomView()) setDropKind(cell.isData() && !noDrop ? dropKindAt(y, height) : 3);
    // The tile takes the width of the column under the mouse, column 1 over the labels or outside,
    // and the height of row 1.
    views_.tile->setCellSize(QSize(grid.columnWidth(std::max(1, cell.column)), grid.rowHeight(1)));
    views_.tile->follow(global);
  }
  // The cursor is set only when the refusal state flips.
  if (noDrop != noDropGrid_) setNoDrop(grid, noDrop);
}

void BoardController::moveOverWeek(const QPoint& pos, const QPoint& global) {
  WeekGrid& week = *views_.week;
  const GridView::Cell cell = week.cellAt(pos);
  setWeekHover(cell.column, cell.row);
  const Slot slot = WeekGrid::slotOf(cell);
  int placement = 0;
  int half = 1;
  int y = 0;
  int height = 1;
  if (slot.valid()) {
    const QRect rect = week.cellRect(cell.row, cell.column);
    y = pos.y() - rect.top();
    height = rect.height();
    half = y <= height / 2 ? 1 : 2;
    // The week grid shows one entity, so the occupant is looked up for the chosen entity, not for
    // the column.
    placement =
        project_.occupancy().at(state_.kind, state_.selected(), slot.day, slot.period, half);
  }
  const int lesson = lessonOf(placement);
  setHovered(placement, lesson, half);
  setHoverSlot(slot);
  showInfo(lesson, roomsOfPlacement(placement));

  bool noDrop = false;
  const Hand& hand = state_.hand;
  if (!hand.empty()) {
    // In the room view only the current row's slot takes the hand; in the other views any cell
    // does and only the kind follows the mouse.
    if (state_.roomView())
      noDrop = !(slot.valid() && slot == state_.rows.slotOf(state_.currentRow));
    else
      setDropKind(slot.valid() ? dropKindAt(y, height) : 3);
    views_.tile->setCellSize(QSize(week.columnWidth(std::max(1, cell.column)), week.rowHeight(1)));
    views_.tile->follow(global);
  }
  if (noDrop != noDropWeek_) setNoDrop(week, noDrop);
}

void BoardController::moveOverPalette(const QPoint& pos, const QPoint& global) {
  LessonPalette& palette = *views_.palette;
  const int index = palette.itemAt(pos);
  // itemAt's index, -1 when no item is under the mouse, is kept for the palette to draw its hover.
  state_.hover.paletteItem = index;
  // Over the palette no slot is hovered, so its marker bars stop rating a slot.
  setHoverSlot({});
  if (index >= 0) {
    const PaletteItem& item = state_.palette[static_cast<std::size_t>(index)];
    setHovered(item.placement, item.lessonSlot, 1);
    showInfo(item.lessonSlot, candidateRooms(item.lessonSlot));
  } else {
    setHovered(0, 0, 1);
    views_.info->clear();
  }
  if (!state_.hand.empty()) {
    // A lesson can only be held whole over the palette.
    setDropKind(kKindWhole);
    views_.tile->setCellSize(QSize(40, 18), false);
    views_.tile->follow(global);
  }
}

void BoardController::mouseLeft(QWidget& surface) {
  // Only the surface left loses its hovered header and label, but the slot, hovered lesson and
  // info panel are cleared whichever it was.
  if (&surface == views_.grid) setGridHover(-1, -1);
  if (&surface == views_.week) setWeekHover(-1, -1);
  if (&surface == views_.palette) state_.hover.paletteItem = -1;
  setHoverSlot({});
  setHovered(0, 0, 1);
  views_.info->clear();
}

bool BoardController::wheelTurned(QWidget& surface, QWheelEvent& event) {
  const QPoint delta = event.angleDelta();
  // Alt turns the wheel sideways on some desktops: either direction counts.
  const int steps = delta.y() != 0 ? delta.y() : delta.x();
  // A wheel event with no movement is left unhandled.
  if (steps == 0) return false;
  // Only the sign counts: any amount of turning is one step in that direction.
  const int direction = steps > 0 ? 1 : -1;
  if (&surface == views_.grid) {
    if (event.modifiers() & Qt::ControlModifier) {
      emit rowZoomRequested(direction);
      return true;
    }
    if (event.modifiers() & Qt::AltModifier) {
      emit columnZoomRequested(direction);
      return true;
    }
    // Two rows at a time (in the room view two columns, the rows being the slots chosen).
    SchoolGrid& grid = *views_.grid;
    QScrollBar* bar = state_.roomView() ? grid.horizontalScrollBar() : grid.verticalScrollBar();
    // Scrolls two single steps against the wheel: turning up (positive) moves the bar toward its
    // start.
    bar->setValue(bar->value() - direction * 2 * bar->singleStep());
    return true;
  }
  if (&surface == views_.week && (event.modifiers() & Qt::ControlModifier)) {
    // Wheel down makes the week grid larger.
    emit weekZoomRequested(-direction);
    return true;
  }
  return false;
}

// --- Clicks ---

void BoardController::mousePressed(QWidget& surface, QMouseEvent& event) {
  const QPoint pos = event.position().toPoint();
  const QPoint global = event.globalPosition().toPoint();
  // A press that takes something into the hand may end as a drag: its release puts it down.
  const bool wasEmpty = state_.hand.empty();
  // Any drag start from an earlier press is dropped.
  dragFrom_.reset();
  if (&surface == views_.grid) {
    if (event.button() == Qt::LeftButton)
      pressOnGrid(pos, global);
    else if (event.button() == Qt::RightButton)
      rightPressOnGrid(event.position().toPoint(), event.globalPosition().toPoint());
    else
      blinkTile();
  } else if (&surface == views_.week) {
    if (event.button() == Qt::LeftButton) pressOnWeek(pos, global);
  } else if (&surface == views_.palette) {
    if (event.button() == Qt::LeftButton) pressOnPalette(event);
  }
  // The drag start is kept only when this left press filled an empty hand with a tile that follows
  // the mouse.
  if (event.button() == Qt::LeftButton && wasEmpty && state_.hand.dragging) dragFrom_ = global;
}

void BoardController::mouseReleased(QWidget& surface, QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  // A lesson with nothing pending was only looked at: the hand lets it go again.
  if (&surface == views_.palette && !state_.roomView() && !state_.hand.empty() &&
      !state_.hand.dragging)
    emptyHand();
  // Dragged with the button held from where it was taken: let go over a cell that takes it,
  // it is put down there as a second click would. Elsewhere it stays in the hand.
  const std::optional<QPoint> from = std::exchange(dragFrom_, std::nullopt);
  const QPoint global = event.globalPosition().toPoint();
  // No drag start, an empty hand, or a release closer to the start than the platform's drag
  // distance puts nothing down.
  if (!from || state_.hand.empty() ||
      (global - *from).manhattanLength() < QApplication::startDragDistance())
    return;
  // The widget under the pointer decides the target, because the release arrives at the surface
  // where the press began.
  QWidget* under = QApplication::widgetAt(global);
  if (under == views_.grid->viewport()) {
    const QPoint pos = under->mapFromGlobal(global);
    // The move runs first, so the hover, drop kind and refusal flag are those of the release
    // point; the flag then decides whether the press is made.
    moveOverGrid(pos, global);
    if (!noDropGrid_) pressOnGrid(pos, global);
  } else if (under == views_.week->viewport()) {
    const QPoint pos = under->mapFromGlobal(global);
    moveOverWeek(pos, global);
    if (!noDropWeek_) pressOnWeek(pos, global);
  }
}

bool BoardController::selectColumn(int column) {
  // Column 0 is the label column, and a negative column is outside the grid.
  if (column < 1) return false;
  // With a lesson in hand outside the room view the selection cannot change column.
  if (!state_.hand.empty() && !state_.roomView() && column != state_.selected()) {
    // The lesson in hand belongs to the chosen entity: the tile is shown again where it was.
    views_.tile->show();
    return false;
  }
  if (column != state_.selected()) chooseEntity(column);
  return true;
}

void BoardController::pressOnGrid(const QPoint& pos, const QPoint& global) {
  moveOverGrid(pos, global);
  const GridView::Cell cell = views_.grid->cellAt(pos);
  if (!cell.valid()) {
    refuse();
    return;
  }
  if (state_.roomView()) {
    // In the room view a press on a header or label only chooses, and only with an empty hand.
    if (cell.row == 0 || cell.column == 0) {
      if (state_.hand.empty()) {
        // A header chooses the room, a label the slot whose placements the palette lists.
        if (cell.row == 0) chooseEntity(cell.column);
        if (cell.column == 0) setCurrentRow(cell.row);
      } else {
        refuse();
      }
      return;
    }
    // With something in hand, only cells of the current row take it.
    if (!state_.hand.empty() && cell.row != state_.currentRow) {
      refuse();
      return;
    }
    if (cell.column != state_.selected()) chooseEntity(cell.column);
    setCurrentRow(cell.row);
    // The half is the one moveOverGrid read from the press position at the start of this method.
    roomClick(cell.column, state_.rows.slotOf(cell.row), state_.hover.half, false);
    return;
  }
  // A header press outside the room view may choose the column, and refuse then beeps only when a
  // lesson is in hand.
  if (cell.row == 0 || cell.column == 0) {
    if (cell.row == 0) selectColumn(cell.column);
    refuse();
    return;
  }
  if (!selectColumn(cell.column)) {
    refuse();
    return;
  }
  // Outside the room view the palette does not depend on the current row, so it is set directly
  // without a rebuild.
  state_.currentRow = cell.row;
  dropAt(state_.rows.slotOf(cell.row), false);
}

void BoardController::pressOnWeek(const QPoint& pos, const QPoint& global) {
  moveOverWeek(pos, global);
  const GridView::Cell cell = views_.week->cellAt(pos);
  const Slot slot = WeekGrid::slotOf(cell);
  if (!slot.valid()) {
    refuse();
    return;
  }
  if (state_.roomView()) {
    if (state_.hand.empty()) {
      // The row of `dr` follows the cell first: the palette lists that slot.
      setCurrentRow(state_.rows.rowOf(slot));
    } else if (slot != state_.rows.slotOf(state_.currentRow)) {
      refuse();
      return;
    }
    roomClick(state_.selected(), slot, state_.hover.half, true);
    return;
  }
  // A period with no row cannot take the hand; an empty hand may still press it and take what is
  // there.
  if (state_.rows.rowOf(slot) == 0 && !state_.hand.empty()) {
    // A period no class has on that day has no row in `dr`.
    refuse();
    return;
  }
  dropAt(slot, true);
}

void BoardController::pressOnPalette(QMouseEvent& event) {
  const QPoint pos = event.position().toPoint();
  LessonPalette& palette = *views_.palette;
  const int index = palette.itemAt(pos);
  // A press outside any item, on the count strip at the item's left edge, or while holding
  // something empties the hand, so a second press on the palette puts a held lesson back.
  if (index < 0 || pos.x() - palette.itemRect(index).left() < LessonPalette::kCountWidth ||
      !state_.hand.empty()) {
    emptyHand();
    return;
  }
  // Copied, not referenced: takeIntoHand can choose another entity and rebuild state_.palette,
  // which would leave a reference dangling.
  const PaletteItem item = state_.palette[static_cast<std::size_t>(index)];
  if (state_.roomView()) {
    // The room view takes the item's own placement with its kind and group.
    takeIntoHand(item.lessonSlot, item.kind, item.placement, item.group);
    return;
  }
  if (pendingOf(item.lessonSlot) > 0) {
    // A lesson with nothing pending goes into a hand whose tile does not follow the mouse, and the
    // release lets it go.
    takeIntoHand(item.lessonSlot, kKindWhole, 0, 1);
  } else {
    // Held only until the button is released: nothing of it is left to place.
    state_.hand = {item.lessonSlot, 0, kKindWhole, 1, false};
  }
}

void BoardController::rightPressOnGrid(const QPoint& pos, const QPoint& global) {
  moveOverGrid(pos, global);
  const GridView::Cell cell = views_.grid->cellAt(pos);
  // A refused cell or a press outside the grid opens no menu.
  if (noDropGrid_ || !cell.valid()) {
    blinkTile();
    return;
  }
  PopupTarget target;
  if (cell.row == 0 && cell.column >= 1) {
    if (!selectColumn(cell.column)) return;
    target.header = true;
  } else if (cell.isData()) {
    if (!selectColumn(cell.column)) return;
    state_.currentRow = cell.row;
    if (state_.roomView()) setCurrentRow(cell.row);
    target.placement = state_.hover.placement;
    target.lessonSlot = state_.hover.lessonSlot;
    const TLoyiha& image = project_.image();
    // The placement counts as locked only when its number is in range and its lock flag is set.
    target.locked = target.placement >= 1 && target.placement <= image.placementCount &&
                    image.placements[target.placement].locked != 0;
  } else {
    return;
  }
  emit popupRequested(global, target);
}

// --- Putting down ---

QString BoardController::conflictText(int placement) const {
  // Builds a line such as "AB | CD   (7a)   Mo:3  week one" from the teachers' and class's short
  // names, the day and period, and the half of the week when it is one.
  const TLoyiha& image = project_.image();
  const int l = lessonOf(placement);
  if (l == 0) return {};
  const TDars& lesson = image.lessons[l];
  const TJoy& p = image.placements[placement];
  const IdMaps& ids = project_.ids();
  QString text = names_.teacherShort(ids.teacherSlot(lesson.teacher1));
  if (isSplit(lesson))
    text += QStringLiteral(" | ") + names_.teacherShort(ids.teacherSlot(lesson.teacher2));
  text +=
      QStringLiteral("   (") + names_.classShort(ids.classSlot(lesson.classId)) + QLatin1Char(')');
  text +=
      QStringLiteral("   ") + names_.dayShort(p.day) + QLatin1Char(':') + QString::number(p.period);
  const LanguageTable& texts = project_.texts();
  if (p.kind == kKindHalf1)
    text += QStringLiteral("  ") + QString::fromStdString(texts.line(lines::kWeekOne));
  if (p.kind == kKindHalf2)
    text += QStringLiteral("  ") + QString::fromStdString(texts.line(lines::kWeekTwo));
  return text;
}

BoardController::Decision BoardController::resolve(const std::vector<int>& displaced) {
  // Nothing displaced: the drop goes ahead with nothing taken into the hand.
  if (displaced.empty()) return {Decision::Kind::None, 0};
  forgetHover();
  const TLoyiha& image = project_.image();
  // One displaced lesson of the chosen class or teacher goes into the hand without a question.
  if (displaced.size() == 1) {
    const int x = lessonOf(displaced.front());
    if (x != 0) {
      const TDars& lesson = image.lessons[x];
      const int chosen = state_.selected();
      if (state_.kind == ResourceKind::Class && chosen >= 1 && chosen <= image.classCount &&
          image.classes[chosen].id == lesson.classId)
        return {Decision::Kind::Lesson, x};
      if (state_.kind == ResourceKind::Teacher && chosen >= 1 && chosen <= image.teacherCount &&
          (image.teachers[chosen].id == lesson.teacher1 ||
           image.teachers[chosen].id == lesson.teacher2))
        return {Decision::Kind::Lesson, x};
    }
  }
  std::vector<TFkonflikt::Row> rows;
  for (const int n : displaced) {
    TFkonflikt::Row row;
    row.text = conflictText(n);
    row.tileCount = reader_.subjectTiles(lessonOf(n), row.tiles);
    row.kind = n >= 1 && n <= image.placementCount ? image.placements[n].kind : kKindWhole;
    rows.push_back(row);
  }
  // The tile hides while the conflict window asks, and comes back only if the hand still holds
  // something.
  views_.tile->hide();
  const int outcome = conflicts_.choose(rows, QCursor::pos());
  if (!state_.hand.empty()) views_.tile->show();
  forgetHover();
  // Accept all deletes the displaced and takes nothing; an index takes that row's lesson; any
  // other outcome cancels the drop.
  if (outcome == TFkonflikt::kAcceptAll) return {Decision::Kind::None, 0};
  if (outcome >= 0 && outcome < static_cast<int>(displaced.size()))
    return {Decision::Kind::Lesson, lessonOf(displaced[static_cast<std::size_t>(outcome)])};
  return {Decision::Kind::Cancel, 0};
}

bool BoardController::appendPlacement(const Slot& slot, int lessonSlot, int kind, bool focus) {
  const TLoyiha& image = project_.image();
  if (lessonSlot < 1 || lessonSlot > image.lessonCount || !slot.valid()) return false;
  // Rooms are chosen for the lesson at that day, period and kind using the room score table.
  const ChosenRooms rooms = chooseRooms(image, project_.ids(), project_.occupancy(), lessonSlot,
                                        slot.day, slot.period, kind, roomScore_);
  if (!project_.appendPlacement(slot.day, slot.period, kind, image.lessons[lessonSlot].id,
                                rooms.room1, rooms.room2))
    return false;
  // Only a drop from the week grid moves the school grid's current row and focus to the new
  // placement.
  if (focus) {
    const int row = state_.rows.rowOf(slot);
    if (row >= 1) {
      state_.currentRow = row;
      views_.grid->scrollToCell(row, state_.selected());
    }
    views_.grid->setFocus(Qt::OtherFocusReason);
  }
  return true;
}

void BoardController::dropAt(const Slot& slot, bool fromWeek) {
  if (!slot.valid() || state_.roomView()) return;
  const int handLesson = state_.hand.lessonSlot;
  // A kind that is not stored on placements, such as 3, is put down whole.
  const int kind = isStoredKind(state_.hand.kind) ? state_.hand.kind : kKindWhole;
  const std::vector<int> displaced =
      displacedPlacements(project_.image(), project_.ids(), project_.occupancy(), handLesson,
                          slot.day, slot.period, kind);
  const Decision decision = resolve(displaced);
  if (decision.kind == Decision::Kind::Cancel) {
    blinkTile();
    return;
  }
  bool changed = false;
  // The displaced placements are deleted before the append, so the slot is free for the new one.
  if (!displaced.empty()) {
    project_.deletePlacements(displaced);
    changed = true;
  }
  if (handLesson != 0 && appendPlacement(slot, handLesson, kind, fromWeek)) {
    changed = true;
    // A drop from the school grid scrolls the week grid to the slot instead.
    if (!fromWeek) views_.week->scrollToCell(slot.period, slot.day);
  }
  const int hoveredLesson = state_.hover.lessonSlot;
  const int hoveredPlacement = state_.hover.placement;
  // After the drop the hand takes the lesson that was under the mouse, or the one chosen in the
  // conflict window; with neither, it empties.
  if (hoveredLesson != 0 || decision.kind == Decision::Kind::Lesson) {
    // The hovered placement is deleted only when it is a different lesson from the one put down.
    if (handLesson != hoveredLesson && hoveredPlacement != 0) {
      project_.deletePlacement(hoveredPlacement);
      forgetHover();
      changed = true;
    }
    takeIntoHand(hoveredLesson != 0 ? hoveredLesson : decision.lessonSlot, kKindWhole, 0, 1);
    // A displaced lesson came into the hand in place of the one put down: the tile says so.
    if (decision.kind == Decision::Kind::Lesson) blinkTile();
  } else {
    emptyHand();
  }
  // The whole drop, deletions and append together, is one undo step.
  if (changed) project_.takeSnapshot();
}

void BoardController::roomClick(int roomSlot, const Slot& slot, int half, bool fromWeek) {
  (void)fromWeek;
  const TLoyiha& image = project_.image();
  if (!slot.valid() || roomSlot < 1 || roomSlot > image.roomCount) return;
  const OccupancyIndex& index = project_.occupancy();
  // With an empty hand, a click takes the room's placement at that slot and half: the room is
  // taken off it, and the placement goes into the hand with its kind and group.
  if (state_.hand.empty()) {
    const int p = index.roomAt(roomSlot, slot.day, slot.period, half);
    if (p == 0) return;
    const int group = reader_.groupOfRoom(p, roomSlot);
    const int kind = image.placements[p].kind;
    const RoomChanges changes = takeRoomAway(image, p, group);
    project_.changePlacements(changes.changes);
    takeIntoHand(lessonOf(p), kind, p, group);
    rebuildPalette();
    project_.takeSnapshot();
    return;
  }
  const RoomChanges changes =
      assignRoom(image, index, state_.hand.placement, roomSlot, state_.hand.group);
  project_.changePlacements(changes.changes);
  if (changes.displaced != 0) {
    takeIntoHand(lessonOf(changes.displaced), changes.displacedKind, changes.displaced,
                 changes.displacedGroup);
    blinkTile();
  } else {
    emptyHand();
  }
  // Room changes alter what the current slot's palette lists, so it is rebuilt before the
  // snapshot.
  rebuildPalette();
  project_.takeSnapshot();
}

}  // namespace jadvalon
