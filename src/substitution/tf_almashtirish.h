// TFalmashtirish — the substitution dialog: the absent teacher, the date and its day of the
// week, the week of the two-week cycle and the period; the lesson the teacher has then (class,
// subject, room); the substitute found by one of five search modes, the subject they teach and
// the room. OK checks the choices and writes the record into the journal.
#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "model/image.h"
#include "model/substitute_search.h"

namespace jadvalon {

class Project;
class UiTexts;

class TFalmashtirish : public QDialog {
  Q_OBJECT

 public:
  TFalmashtirish(Project& project, const UiTexts& texts, QWidget* parent = nullptr);

  // Opens on the teacher (table slot; the first one for 0), week 1, period 1, the date
  // `today` and search mode 0, and looks the lesson up.
  void prepare(int teacherSlot, const QDate& today = QDate::currentDate());
  // The same for one lesson of the board: its teacher, day of `today`'s week, period and week.
  void prepareFor(int teacherSlot, int day, int period, int week,
                  const QDate& today = QDate::currentDate());

  // The record written when the dialog was confirmed.
  const TAlmashtirish& record() const { return record_; }
  // What the lookup found for the chosen teacher, date, day, week and period.
  const LessonAtSlot& lesson() const { return lesson_; }
  SubstitutionSlot slot() const;

  QComboBox* absentTeacherBox() const { return Cu1; }
  QDateEdit* dateEdit() const { return dsana; }
  QComboBox* dayBox() const { return Ck; }
  QComboBox* weekBox() const { return Cxafta; }
  QComboBox* periodBox() const { return Csoat; }
  QComboBox* substituteBox() const { return Cu2; }
  QComboBox* subjectBox() const { return Cf; }
  QComboBox* roomBox() const { return Cx; }
  QRadioButton* modeButton(int mode) const { return modes_[static_cast<std::size_t>(mode)]; }
  QLabel* yearNoteLabel() const { return yearNote_; }
  QLineEdit* classField() const { return Es; }
  QLineEdit* lessonSubjectField() const { return Ef; }
  QLineEdit* lessonRoomField() const { return Ex; }

 private:
  void build();
  void retranslate();
  void dateChosen(const QDate& date);
  void dayChosen(int index);
  // The lesson of the chosen teacher at the chosen time, its rooms, then the search.
  void lookUp();
  void search();
  void confirm();
  // Shows the message, focuses the control, keeps the dialog open.
  void refuse(const QString& text, QWidget* focus);
  int chosenMode() const;

  Project& project_;
  const UiTexts& texts_;
  TAlmashtirish record_{};
  LessonAtSlot lesson_;
  int shownDay_ =
      1;  // the day `Ck` shows, so that choosing another moves the date by the difference

  QLabel* Lu1 = nullptr;        // Lu1 — label of the absent teacher
  QComboBox* Cu1 = nullptr;     // Cu1 — the absent teacher
  QLabel* Lsana = nullptr;      // Lsana — label of the date
  QDateEdit* dsana = nullptr;   // dsana — the date
  QLabel* Lkun = nullptr;       // Lkun — label of the day of the week
  QComboBox* Ck = nullptr;      // Ck — the day of the week, Monday..Sunday
  QLabel* Lxafta = nullptr;     // Lxafta — label of the week
  QComboBox* Cxafta = nullptr;  // Cxafta — week 1 or 2 of the two-week cycle
  QLabel* Lsoat = nullptr;      // Lsoat — label of the period
  QComboBox* Csoat = nullptr;   // Csoat — the period, 1..14
  QLabel* yearNote_ = nullptr;  // the date against the school's academic year
  QLabel* Lsinf = nullptr;      // Lsinf — label of the class
  QLineEdit* Es = nullptr;      // Es — the lesson's class (read-only)
  QLabel* Lf = nullptr;         // Lf — label of the subjects
  QLineEdit* Ef = nullptr;      // Ef — the lesson's subject (read-only)
  QComboBox* Cf = nullptr;      // Cf — the subject the substitute teaches
  QLabel* Lx = nullptr;         // Lx — label of the rooms
  QLineEdit* Ex = nullptr;      // Ex — the lesson's room (read-only)
  QComboBox* Cx = nullptr;      // Cx — the room the substitute uses
  QLabel* Lu2 = nullptr;        // Lu2 — label of the teachers
  QLineEdit* Eu = nullptr;      // Eu — the absent teacher's name (read-only)
  QComboBox* Cu2 = nullptr;     // Cu2 — the substitute
  QGroupBox* Rd = nullptr;      // Rd — the search modes
  std::array<QRadioButton*, kSubstituteSearchModes> modes_{};
  QLabel* lessonHeading_ = nullptr;
  QLabel* substituteHeading_ = nullptr;
  QPushButton* Btok = nullptr;  // Btok — confirm
  QPushButton* btno = nullptr;  // btno — cancel
};

}  // namespace jadvalon
