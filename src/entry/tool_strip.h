// The lists tab's tool strip: the command buttons in a column over a background picture that
// says, by its tint, which of the seven layouts is shown (which buttons the list offers now).
#pragma once

#include <QPixmap>
#include <QWidget>

#include "entry/list_layout.h"

namespace jadvalon {

// The seven layouts. The add and automatic-fill buttons are always there; the others follow
// the list and how many records it holds, or the lesson panel and whether it shows lessons.
enum class ToolStripLayout {
  EmptyList,   // paste
  OneRecord,   // classes, subjects or rooms: paste, edit, delete, availability
  Records,     // ... and move up, move down
  OneTeacher,  // paste, edit, delete, availability, recolour
  Teachers,    // ... and move up, move down
  NoLessons,   // lesson panel open, none shown: nothing more
  Lessons,     // lesson panel open: edit, delete, availability
};

// The layout for a list of `kind` holding `rows` records, or for the lesson panel when it is
// open (`lessonsShown` lessons in its grid).
ToolStripLayout toolStripLayout(ListKind kind, int rows, bool panelOpen, int lessonsShown);

// Path of the layout's background picture inside the icon set.
QString toolStripPicture(ToolStripLayout layout);

class ToolStrip : public QWidget {
 public:
  explicit ToolStrip(QWidget* parent = nullptr);

  void setPicture(const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace jadvalon
