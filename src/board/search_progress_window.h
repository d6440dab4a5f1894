// The window shown while a search runs: half-units still to place, class and teacher gaps (in
// periods), the time since the start, and a button that stops the search and keeps the best
// timetable it has found. Closing the window does the same.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace jadvalon {

class SearchSession;
class UiTexts;

class SearchProgressWindow : public QDialog {
  Q_OBJECT

 public:
  // Follows `session` until it finishes, then closes (accepted).
  SearchProgressWindow(const UiTexts& texts, SearchSession& session, QWidget* parent = nullptr);

  // Reads the session's numbers into the label (the window's timer does it ten times a second).
  void refresh();

  QLabel* numbersLabel() const { return numbers_; }
  QPushButton* stopButton() const { return stop_; }

 protected:
  // Esc and the window's close button stop the search; the window closes when it has finished.
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  const UiTexts& texts_;
  SearchSession& session_;
  QLabel* numbers_ = nullptr;
  QPushButton* stop_ = nullptr;
  QTimer timer_;
};

}  // namespace jadvalon
