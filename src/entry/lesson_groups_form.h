// The two group columns of the lesson dialogs: teacher, subject and rooms of group 1 and of
// group 2, kept coupled while the lesson has one group (group 2 follows group 1) and split as
// soon as the second teacher differs from the first. The lesson editor and the bulk lesson entry
// both put it at their top.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <vector>

#include "entry/teacher_combo.h"
#include "model/image.h"

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

// A check that refused OK: its language line and the control that gets the focus.
struct LessonRefusal {
  QWidget* control;
  int line;
};

class LessonGroupsForm : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxRooms = 10;  // rooms a group keeps

  LessonGroupsForm(const Project& project, const UiTexts& texts, const IconSet& icons,
                   QWidget* parent = nullptr);

  // Shows the teachers, subjects and rooms of `lesson`.
  void load(const TDars& lesson);
  // Puts the teachers, subjects, the split flag and the rooms (at most ten a group, in table
  // order) into `lesson`. A one-group lesson takes group 1's subject and rooms for group 2.
  void store(TDars& lesson) const;

  // The lesson has two groups: the teachers differ.
  bool split() const { return teacher(0)->teacherId() != teacher(1)->teacherId(); }
  // A room in both groups of a split lesson (the lesson must be stored first to know).
  std::optional<LessonRefusal> roomInBothGroups() const;
  // Group 1 without teacher or subject; for a split lesson, the same of group 2.
  std::optional<LessonRefusal> groupOneMissing() const;
  std::optional<LessonRefusal> groupTwoMissing() const;

  TeacherCombo* teacher(int group) const { return teachers_[group]; }
  QComboBox* subject(int group) const { return subjects_[group]; }
  QPushButton* rooms(int group) const { return roomButtons_[group]; }
  // The ticked rooms of a group (room ids in table order, all of them).
  std::vector<int> roomIds(int group) const;
  // What the room chooser's OK does: the group's rooms become `roomIds`.
  void setRooms(int group, const std::vector<int>& roomIds);

 private:
  void teacherChosen(int group);
  void subjectOneChosen();
  void showGroupTwo(bool enabled);
  void chooseRooms(int group);
  void showRoomCaption(int group);
  static int subjectId(const QComboBox* box);
  static void chooseSubject(QComboBox* box, int id);

  const Project& project_;
  const UiTexts& texts_;
  const IconSet& icons_;
  TeacherCombo* teachers_[2] = {};
  QComboBox* subjects_[2] = {};
  QPushButton* roomButtons_[2] = {};
  // One flag per room position (table order) of each group.
  std::vector<char> ticked_[2];
  bool loading_ = false;
};

}  // namespace jadvalon
