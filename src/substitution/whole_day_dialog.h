// A teacher absent for a whole day, recorded in one go: every lesson the teacher has on the
// chosen date (in the chosen week of the cycle), each with the substitute chosen for it or left
// uncovered. OK writes all of them or, when one fails a check or the journal has no room for
// them all, none.
#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "model/image.h"
#include "model/substitute_search.h"

namespace jadvalon {

class Project;
class UiTexts;

class WholeDayDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kSubstituteColumn = 3;

  WholeDayDialog(Project& project, const UiTexts& texts, int teacherSlot, const QDate& date,
                 QWidget* parent = nullptr);

  QComboBox* teacherBox() const { return teacher_; }
  QDateEdit* dateEdit() const { return date_; }
  QComboBox* weekBox() const { return week_; }
  QTableWidget* lessonGrid() const { return lessons_; }
  QLabel* yearNoteLabel() const { return yearNote_; }
  // The substitute box of lesson row r: item 0 leaves the lesson uncovered.
  QComboBox* substituteBox(int row) const;
  // The records OK wrote.
  const std::vector<TAlmashtirish>& records() const { return written_; }

 private:
  void retranslate();
  // The teacher's lessons of the day, each with the teachers free to take it.
  void listLessons();
  void confirm();

  Project& project_;
  const UiTexts& texts_;
  std::vector<LessonAtSlot> found_;
  std::vector<int> periods_;
  std::vector<TAlmashtirish> written_;

  QLabel* teacherLabel_ = nullptr;
  QComboBox* teacher_ = nullptr;
  QLabel* dateLabel_ = nullptr;
  QDateEdit* date_ = nullptr;
  QLabel* weekLabel_ = nullptr;
  QComboBox* week_ = nullptr;
  QLabel* yearNote_ = nullptr;
  QLabel* noLessons_ = nullptr;
  QTableWidget* lessons_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace jadvalon
