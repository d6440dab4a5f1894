// TFfan_ogirlik — the difficulty weights of one subject, opened from the weight bars of the
// subject list: the difficulty and the seven band weights, OK and Cancel, and `b2`, which
// copies the eight values to subjects ticked in the selection dialog at once.
#pragma once

#include <QDialog>
#include <QPushButton>

#include "entry/difficulty_weights.h"

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

class TFfan_ogirlik : public QDialog {
  Q_OBJECT

 public:
  TFfan_ogirlik(Project& project, const UiTexts& texts, const IconSet& icons, const QString& title,
                const TFan& subject, QWidget* parent = nullptr);

  DifficultyWeights* weights() const { return weights_; }
  // `b2`: the eight values to the subjects ticked, after the question.
  void copyToSubjects();

 private:
  Project& project_;
  const UiTexts& texts_;
  const IconSet& icons_;
  DifficultyWeights* weights_ = nullptr;
  QPushButton* b2 = nullptr;  // b2 — copy to other subjects
};

}  // namespace jadvalon
