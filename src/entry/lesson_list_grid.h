// `sdars` — the lesson grid of the lists tab's lesson panel: one row per lesson of the entity
// chosen there, with its hours and subject tiles, class, the teachers and rooms of both groups,
// the double-period box, its availability and where it can go at all. Rows are selected like
// the entity list's; the tab decides what a click on a hot spot or a double click does.
#pragma once

#include <functional>
#include <vector>

#include "board/text_fitter.h"
#include "board/tile_style.h"
#include "entry/row_list_grid.h"
#include "model/image.h"

namespace jadvalon {

class Project;
class UiTexts;

enum class LessonHotSpot { None, PairFlag, Availability, Intersection };

class LessonListGrid : public RowListGrid {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 26;
  static constexpr int kHeaderHeight = 18;
  static constexpr int kHoursWidth = 49;  // the hours' box before the subject tiles
  enum Column { kSubject, kClass, kGroupOne, kGroupTwo, kPair, kAvailability, kOpenSlots };

  LessonListGrid(const Project& project, const UiTexts& texts, QWidget* parent = nullptr);

  // Shows the lessons in these table slots, one per row.
  void showLessons(std::vector<int> lessonSlots);
  // Table slot of the lesson in row 1..; 0 outside.
  int lessonSlot(int row) const;
  const std::vector<int>& lessonSlots() const { return slots_; }

  // What a cell says (tests read it): hours and subjects, class, teacher and rooms, counts.
  QString text(int row, int column) const;
  // The grid of (day, period) cells where the lesson can be placed as far as its own grids,
  // its class's, subjects', teachers' and rooms' and the method days allow.
  void openSlots(int lessonSlot, Grid& open) const;
  // How many cells that grid opens.
  int openSlotCount(int lessonSlot) const;

  void setHotSpotFilter(std::function<bool(LessonHotSpot)> active) { active_ = std::move(active); }
  LessonHotSpot hotSpotAt(const QPoint& point) const;

 signals:
  void hotSpotClicked(int row, LessonHotSpot spot);

 protected:
  void paintCell(QPainter& painter, int row, int column, const QRect& rect) override;
  int hotSpotCode(const QPoint& point) const override { return static_cast<int>(hotSpotAt(point)); }
  void hotSpotPressed(int row, int spot) override {
    emit hotSpotClicked(row, static_cast<LessonHotSpot>(spot));
  }

 private:
  void paintSubjects(QPainter& painter, const TDars& lesson, const QRect& rect);
  void paintGroup(QPainter& painter, const TDars& lesson, int group, const QRect& rect) const;
  QString teacherName(int id) const;
  QString roomNames(const TDars& lesson, int group) const;

  const Project& project_;
  const UiTexts& texts_;
  std::vector<int> slots_;
  TileStyle tileStyle_;
  TextFitter fitter_;
  std::function<bool(LessonHotSpot)> active_;
};

}  // namespace jadvalon
