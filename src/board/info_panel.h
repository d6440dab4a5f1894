// `shfon` — the information panel under the palette: the tile of the lesson under the mouse in
// the one-cell grid `cd`, and the full names of its class (`LSINF`), subjects (`LFAN`),
// teachers (`Luqituvchi`) and rooms (`lxona`).
#pragma once

#include <QFrame>
#include <QLabel>
#include <array>

#include "board/board_state.h"
#include "board/text_fitter.h"
#include "board/tile_painter.h"

namespace jadvalon {

class InfoPanel : public QFrame {
  Q_OBJECT

 public:
  struct Lesson {
    int lessonSlot = 0;
    std::array<TileText, 2> tiles;
    int tileCount = 0;
    QString className;
    QString subjects;
    QString teachers;
    QString rooms;
  };

  InfoPanel(const BoardState& state, QWidget* parent = nullptr);

  // Shows a lesson; the same lesson again changes nothing.
  void showLesson(const Lesson& lesson);
  void clear();
  int shownLesson() const { return shown_.lessonSlot; }

  QLabel* classLabel() const { return LSINF; }
  QLabel* subjectLabel() const { return LFAN; }
  QLabel* teacherLabel() const { return Luqituvchi; }
  QLabel* roomLabel() const { return lxona; }

  // Paints the sample tile of `cd`.
  void paintSample(QPainter& painter, const QRect& rect);

 private:
  const BoardState& state_;
  Lesson shown_;
  TextFitter fitter_;
  QWidget* cd = nullptr;         // cd — the one-cell grid with the lesson's tile
  QLabel* LSINF = nullptr;       // LSINF — the class's full name
  QLabel* LFAN = nullptr;        // LFAN — the subject's full name (both groups')
  QLabel* Luqituvchi = nullptr;  // Luqituvchi — the teacher's full name (both groups')
  QLabel* lxona = nullptr;       // lxona — the rooms
};

}  // namespace jadvalon
