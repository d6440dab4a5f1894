// A drop-down of teachers for the lesson dialogs: an empty first item, then every teacher, each
// drawn with a small rounded square in the teacher's colour before the name, in the list and
// in the closed box alike.
#pragma once

#include <QComboBox>

namespace jadvalon {

class Project;

class TeacherCombo : public QComboBox {
  Q_OBJECT

 public:
  // The name stands this far from the left: in the closed box and in the open list.
  static constexpr int kClosedNameLeft = 19;
  static constexpr int kListNameLeft = 21;

  explicit TeacherCombo(const Project& project, QWidget* parent = nullptr);

  // The empty item and every teacher of the project, in table order.
  void fill();
  // The chosen teacher's id; 0 for the empty item.
  int teacherId() const;
  // Chooses the teacher with that id (the empty item for 0 or an unknown id).
  void chooseTeacher(int id);
  // The square of one teacher's colour, at the left of `rect`.
  static void paintSquare(QPainter& painter, const QRect& rect, const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Project& project_;
};

}  // namespace jadvalon
