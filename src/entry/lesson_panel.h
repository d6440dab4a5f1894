// The lesson panel under the lists tab's grid: the kind of entity (`dtip`: class, teacher,
// subject, room), the entity itself (`de`, with arrows to step through them), its weekly load
// (`Lyuklama`) and the grid of its lessons (`sdars`). It shows what the project holds; the tab
// rebuilds it whenever the project changes and tells it which entity each list remembers.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "entry/lesson_filter.h"
#include "entry/lesson_list_grid.h"
#include "model/table_access.h"
#include "reports/distribution_sheet.h"

namespace jadvalon {

class Project;
class UiTexts;

class LessonPanel : public QWidget {
  Q_OBJECT

 public:
  // `remembered(kind)` is the table slot the list of that kind remembers.
  LessonPanel(Project& project, const UiTexts& texts,
              std::function<int(LessonFilterKind)> remembered, QWidget* parent = nullptr);

  LessonFilterKind kind() const { return static_cast<LessonFilterKind>(dtip->currentIndex()); }
  // Table slot of the entity chosen in `de`; 0 when its table is empty.
  int entitySlot() const { return de->currentIndex() + 1; }
  // Its id; 0 when there is none.
  int entityId() const;
  // Shows the entities of `kind`, the one its list remembers chosen.
  void showKind(LessonFilterKind kind);
  // Everything again from the project: the entities of the kind with the one its list
  // remembers chosen, its load, its lessons.
  void rebuild();
  // Steps `de` to the previous or next entity; nothing happens at either end.
  void step(int by);

  LessonListGrid* grid() const { return sdars; }
  QComboBox* kindBox() const { return dtip; }
  QComboBox* entityBox() const { return de; }
  QLabel* loadLabel() const { return Lyuklama; }
  // The links to the curriculum plan and the teacher load sheet.
  QPushButton* distributionLink(DistributionLayout layout) const {
    return layout == DistributionLayout::CurriculumPlan ? lstaqsimot : lutaqsimot;
  }

  void retranslate();

 signals:
  // The user chose another kind or entity (the tab remembers it as its list's row).
  void entityChosen(LessonFilterKind kind, int slot);
  // The lessons shown changed (the tool strip follows how many there are).
  void lessonsShown(int count);
  // A link to the distribution window was clicked.
  void distributionRequested(DistributionLayout layout);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void userChose();
  void colourLinks();

  Project& project_;
  const UiTexts& texts_;
  std::function<int(LessonFilterKind)> remembered_;
  QComboBox* dtip = nullptr;         // dtip — the kind of entity
  QComboBox* de = nullptr;           // de — the entity
  QToolButton* previous_ = nullptr;  // the arrows beside `de`
  QToolButton* next_ = nullptr;
  QLabel* Lyuklama = nullptr;  // Lyuklama — the entity's weekly load
  LessonListGrid* sdars = nullptr;
  QPushButton* lstaqsimot = nullptr;  // lstaqsimot — opens the curriculum plan
  QPushButton* lutaqsimot = nullptr;  // lutaqsimot — opens the teacher load sheet
  bool filling_ = false;
};

// The list whose records a kind of the panel shows, and back.
Table tableOf(LessonFilterKind kind);

}  // namespace jadvalon
