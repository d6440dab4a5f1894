// What the board's surfaces (`dr`, `dre`, `fd`) tell about the mouse. The views only paint; the
// controller behind this interface decides what a click or a move means.
#pragma once

class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace jadvalon {

class BoardMouseHandler {
 public:
  virtual ~BoardMouseHandler() = default;
  virtual void mousePressed(QWidget& surface, QMouseEvent& event) = 0;
  virtual void mouseReleased(QWidget& surface, QMouseEvent& event) = 0;
  virtual void mouseMoved(QWidget& surface, QMouseEvent& event) = 0;
  virtual void mouseLeft(QWidget& surface) = 0;
  // True when the wheel was used (zoom); false lets the surface scroll as usual.
  virtual bool wheelTurned(QWidget& surface, QWheelEvent& event) = 0;
};

}  // namespace jadvalon
