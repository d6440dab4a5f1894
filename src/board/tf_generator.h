// TFgenerator — "generator": the small borderless window that shows a run's progress: the
// half-units still to place, the time since the start, a bar, and a button that stops the run.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

namespace jadvalon {

class UiTexts;

class TFgenerator : public QWidget {
  Q_OBJECT

 public:
  // The client area the window keeps above its stop button.
  static constexpr int kClientWidth = 174;
  static constexpr int kClientHeight = 48;

  TFgenerator(const UiTexts& texts, QWidget* parent = nullptr);

  // A run (re)starts: the bar runs from 0 to `maximum`, the clock from "00:00".
  void begin(int maximum);
  // After a placement: what remains, how far the bar is, and the time since the start.
  void follow(int remainingHalfUnits, int position, double elapsedSeconds);
  // Shows the window centred on the screen of `over` (or its own screen).
  void showCentred(QWidget* over);

  QLabel* remainingLabel() const { return lnavbatda; }
  QLabel* timeLabel() const { return Lvaqt; }
  QProgressBar* bar() const { return Gauge1; }
  QPushButton* stopButton() const { return Bttuxtatish; }

 signals:
  // Stop was clicked.
  void stopRequested();
  // The window was closed, by the program or by the user (Alt+F4).
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void retranslate();

  const UiTexts& texts_;
  QProgressBar* Gauge1 = nullptr;      // Gauge1 — the progress bar
  QLabel* lnavbatda = nullptr;         // lnavbatda — "in the queue": half-units still to place
  QLabel* Lvaqt = nullptr;             // Lvaqt — "time": elapsed since the run started
  QPushButton* Bttuxtatish = nullptr;  // Bttuxtatish — "stop": ends the run, keeps what is placed
};

}  // namespace jadvalon
