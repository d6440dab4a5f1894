// TFtanlov — the selection dialog: the entities of a SelectionList on the left (`zc`), a click
// ticks or unticks one, the ticked ones on the right (`zt`), buttons to tick all and none, and
// the number ticked (`ljami`). Bulk settings, copies and choosers ask through it which records
// they concern:
//
//   SelectionList list = selectionOf(project, texts, Table::Rooms);   // fill; no ticks
//   if (TFtanlov::choose(texts, icons, list, parent)) ... list.tickedIds() ...
#pragma once

#include <QDialog>
#include <QLabel>
#include <QToolButton>

#include "entry/selection_grid.h"
#include "entry/selection_list.h"

namespace jadvalon {

class IconSet;
class UiTexts;

class TFtanlov : public QDialog {
  Q_OBJECT

 public:
  // Shows `list` with its ticks as they are; the ticks go back into it only on OK.
  TFtanlov(const UiTexts& texts, const IconSet& icons, SelectionList& list,
           QWidget* parent = nullptr);

  // Runs the dialog on `list`; true after OK, with the user's ticks in the list.
  static bool choose(const UiTexts& texts, const IconSet& icons, SelectionList& list,
                     QWidget* parent);

  void accept() override;

  // Flips the tick of entry `index` (what a click on `zc` does).
  void toggle(int index);
  void tickAll();
  void clearAll();
  const SelectionList& shown() const { return working_; }
  SelectionGrid* listGrid() const { return zc; }
  SelectionGrid* tickedGrid() const { return zt; }
  QLabel* totalLabel() const { return ljami; }

 private:
  void ticksChanged();

  const UiTexts& texts_;
  SelectionList& list_;
  // What the dialog shows and changes until OK.
  SelectionList working_;
  QLabel* lcaption = nullptr;         // lcaption — the list's title
  QLabel* Ltanlov = nullptr;          // Ltanlov — the prompt
  SelectionGrid* zc = nullptr;        // zc — every entry
  SelectionGrid* zt = nullptr;        // zt — the ticked entries
  QToolButton* sp_hungga = nullptr;   // sp_hungga — tick every entry
  QToolButton* sp_hchapga = nullptr;  // sp_hchapga — untick every entry
  QLabel* ljami = nullptr;            // ljami — how many are ticked
};

}  // namespace jadvalon
