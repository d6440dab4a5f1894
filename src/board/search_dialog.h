// The options of a search started from the board: "Complete and improve" (time limit, effort,
// weight of teachers' gaps, rooms, breaking double periods) and "Repair after a change" (the
// same, and the cap on the lessons it may move). It only collects the options; the command
// runs the search when the dialog is accepted.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "generator/search_options.h"

namespace jadvalon {

class UiTexts;

class SearchDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Mode { Complete, Repair };

  SearchDialog(const UiTexts& texts, Mode mode, QWidget* parent = nullptr);

  // Shows these options in the controls (the ones chosen last time).
  void setOptions(const SearchOptions& options, bool considerRooms);
  // The options as the controls show them; `repair` is set in the repair mode.
  SearchOptions options() const;
  bool considerRooms() const { return !ignoreRooms_->isChecked(); }
  Mode mode() const { return mode_; }

  QSpinBox* timeLimitBox() const { return seconds_; }
  QSlider* effortSlider() const { return effort_; }
  QSpinBox* teacherGapWeightBox() const { return weight_; }
  QCheckBox* ignoreRoomsBox() const { return ignoreRooms_; }
  QCheckBox* breakDoublesBox() const { return breakDoubles_; }
  QCheckBox* capMovesBox() const { return capMoves_; }  // null outside the repair mode
  QSpinBox* maxMovesBox() const { return maxMoves_; }   // null outside the repair mode
  QPushButton* startButton() const { return start_; }

 private:
  void retranslate();

  const UiTexts& texts_;
  Mode mode_;
  QLabel* secondsBefore_ = nullptr;  // the time limit's line, before and after its box
  QLabel* secondsAfter_ = nullptr;
  QSpinBox* seconds_ = nullptr;
  QGroupBox* effortGroup_ = nullptr;
  QSlider* effort_ = nullptr;
  QLabel* effortLabels_[3] = {};
  QLabel* weightLabel_ = nullptr;
  QSpinBox* weight_ = nullptr;
  QCheckBox* ignoreRooms_ = nullptr;
  QCheckBox* breakDoubles_ = nullptr;
  QCheckBox* capMoves_ = nullptr;  // the cap's line, before its box: ticked, the cap holds
  QSpinBox* maxMoves_ = nullptr;
  QLabel* maxMovesAfter_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace jadvalon
