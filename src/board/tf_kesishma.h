// Tfkesishma — the intersection window of one lesson: the week grid `zc` shows where all of the
// lesson's constraints let it stand, and for the slot chosen there six grids show which of them
// forbids it. A click on a constraint opens or closes the slot for that record (a method day:
// the whole day). The changes are collected while the window is open: OK stores them as one
// change of the project, Cancel leaves the project as it was.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "board/flag_grid.h"
#include "model/lesson_intersection.h"

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

class Tfkesishma : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kConstraintGrids = 6;

  Tfkesishma(Project& project, const UiTexts& texts, const IconSet& icons, int lessonSlot,
             QWidget* parent = nullptr);

  // Chooses the slot whose constraints the six grids show (days 1..6).
  void selectSlot(int day, int period);
  int selectedDay() const { return day_; }
  int selectedPeriod() const { return period_; }
  const LessonIntersection& intersection() const { return intersection_; }

  FlagGrid* weekGrid() const { return zc; }
  // g1..g6, k = 1..6.
  FlagGrid* constraintGrid(int k) const;

  void accept() override;

 private:
  struct GridRole;
  static const GridRole& roleOf(int k);

  void build();
  // The week cells as the constraints now stand.
  void fillWeek();
  // The six grids at the chosen slot, and the labels.
  void fillConstraints();
  void constraintPressed(int k, int row, int column);
  QString roomName(int slot) const;

  Project& project_;
  const UiTexts& texts_;
  const IconSet& icons_;
  LessonIntersection intersection_;
  int day_ = 1;
  int period_ = 1;
  FlagGrid* zc = nullptr;                            // zc — the week: where the lesson can stand
  std::array<FlagGrid*, kConstraintGrids> grids_{};  // g1..g6 — one per constraint
  QLabel* lvaqt = nullptr;                           // lvaqt — the slot chosen
  QLabel* LJAMI = nullptr;                           // LJAMI — how many slots the lesson can have
  QPushButton* Btok = nullptr;
  QPushButton* btno = nullptr;
};

}  // namespace jadvalon
