// `ce` — the entity combo of the board: the classes, teachers or rooms of the view kind, each
// with its short name and (classes and teachers) its pending hours, owner-drawn in the list and
// in the closed box alike. Choosing one shows it in `dre` and the palette.
#pragma once

#include <QComboBox>

#include "board/board_names.h"
#include "board/board_state.h"

namespace jadvalon {

class Project;

class EntityCombo : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int kNameLeft = 10;
  static constexpr int kHoursLeft = 90;

  EntityCombo(const Project& project, const BoardState& state, const BoardNames& names,
              QWidget* parent = nullptr);

  // The entities of the view kind, in table order.
  void refill(int count);
  // Table slot of the shown entity; 0 when there is none.
  int currentSlot() const { return currentIndex() + 1; }
  // Shows the entity without telling anyone.
  void showSlot(int slot);
  // The pending hours text of an entity ("" when nothing is pending or in the room view).
  QString pendingText(int slot) const;
  // Paints one entry (the list and the closed box share it).
  void paintEntry(QPainter& painter, const QRect& rect, int slot) const;

 signals:
  void entityChosen(int slot);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Project& project_;
  const BoardState& state_;
  const BoardNames& names_;
};

}  // namespace jadvalon
