// TFkonflikt — the conflict dialog: when a drop displaces lessons that the board cannot settle
// by itself, it lists them (`Shkonf1`..`Shkonf6`, one row each) and the user picks the one to
// carry on with, lets them all become unplaced (`Shok`), or cancels the drop (`Shno`).
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <array>
#include <vector>

#include "board/conflict_row.h"
#include "board/tile_style.h"

namespace jadvalon {

class UiTexts;

class TFkonflikt : public QDialog {
  Q_OBJECT

 public:
  // What the user chose: a row (0-based), every displaced lesson unplaced, or nothing.
  static constexpr int kAcceptAll = -1;
  static constexpr int kCancel = -2;
  static constexpr int kTitleHeight = 25;
  static constexpr int kWidth = 360;

  struct Row {
    QString text;
    std::array<TileText, 2> tiles;
    int tileCount = 0;
    int kind = 3;
  };

  TFkonflikt(const UiTexts& texts, const TileStyle& style, QWidget* parent = nullptr);

  void setAcceptPicture(const QPixmap& picture);
  // Fills the rows and shows the dialog modally with its top-left corner at `cursor` (global),
  // kept on the screen. A damaged file may displace more than six placements: the dialog grows.
  int choose(const std::vector<Row>& rows, const QPoint& cursor);
  // Fills the rows without showing the dialog.
  void fill(const std::vector<Row>& rows);
  // Where a dialog of `count` rows opened at `cursor` goes on a screen of `screen`: to the left
  // when it would pass the right edge, up when it would come nearer than 40 pixels to the bottom.
  static QRect placement(int count, const QPoint& cursor, const QRect& screen);

  int outcome() const { return outcome_; }
  int rowCount() const { return shown_; }
  ConflictRow* row(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void retranslate();

 private:
  void finish(int outcome);
  ConflictRow* rowAt(int index);

  const UiTexts& texts_;
  const TileStyle& style_;
  std::vector<ConflictRow*> rows_;
  QWidget* panel_ = nullptr;    // the accept and cancel rows
  ConflictRow* Shok = nullptr;  // Shok — every displaced lesson leaves the timetable
  ConflictRow* Shno = nullptr;  // Shno — the drop is cancelled
  int shown_ = 0;
  int outcome_ = kCancel;
};

}  // namespace jadvalon
