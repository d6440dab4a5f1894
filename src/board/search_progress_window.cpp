// Following a running search from the UI thread.
#include "board/search_progress_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "board/search_session.h"
#include "i18n/lines.h"

namespace jadvalon {

namespace {

// Half-cells as periods, as a person reads gaps: "3" or "3.5".
QString periods(int halfCells) {
  // An even count is whole periods (6 gives "3"); an odd one gets one decimal (7 gives "3.5").
  return halfCells % 2 == 0 ? QString::number(halfCells / 2)
                            : QString::number(halfCells / 2.0, 'f', 1);
}

// Minutes and seconds, each padded to two digits, with the fraction dropped: 125.9 gives "02:05".
// Minutes go past 59, so 3700 gives "61:40".
QString clock(double seconds) {
  const int whole = static_cast<int>(seconds);
  return QStringLiteral("%1:%2")
      .arg(whole / 60, 2, 10, QLatin1Char('0'))
      .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

SearchProgressWindow::SearchProgressWindow(const UiTexts& texts, SearchSession& session,
                                           QWidget* parent)
    : QDialog(parent), texts_(texts), session_(session) {
  setObjectName(QStringLiteral("SearchProgressWindow"));
  setModal(true);
  // The repair title is chosen only when the session already has a problem with repair options;
  // before a start the title is the complete one.
  setWindowTitle(texts.title(session.problem() != nullptr && session.problem()->options().repair
                                 ? lines::kSearchRepairTitle
                                 : lines::kSearchCompleteTitle));
  numbers_ = new QLabel(this);
  numbers_->setObjectName(QStringLiteral("numbers"));
  numbers_->setMinimumWidth(360);
  stop_ = new QPushButton(texts.text(lines::kGeneratorStop), this);
  stop_->setObjectName(QStringLiteral("stop"));
  // The search is asked to stop and the button is disabled, so the request is made only once; the
  // window stays open until the session finishes.
  connect(stop_, &QPushButton::clicked, this, [this] {
    session_.requestStop();
    stop_->setEnabled(false);
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(stop_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(numbers_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Every 100 ms the label is refreshed from the counters the worker updates.
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &SearchProgressWindow::refresh);
  timer_.start();
  // On finishing, the timer stops, one last refresh shows the final numbers, and accept ends the
  // exec in runCommand.
  connect(&session, &SearchSession::finished, this, [this] {
    timer_.stop();
    refresh();
    accept();
  });
  // The first refresh fills the label before the timer's first tick.
  refresh();
}

void SearchProgressWindow::refresh() {
  const SearchProgress& p = session_.progress();
  QString text = texts_.text(lines::kSearchProgress);
  text.replace(QStringLiteral("%1"), QString::number(p.pendingHalfUnits.load()));
  text.replace(QStringLiteral("%2"), periods(p.classGapCells.load()));
  text.replace(QStringLiteral("%3"), periods(p.teacherGapCells.load()));
  text.replace(QStringLiteral("%4"), clock(session_.elapsedSeconds()));
  numbers_->setText(text);
}

// While the search runs, Esc only asks it to stop; the window then closes through the finished
// signal.
void SearchProgressWindow::reject() {
  if (!session_.running()) {
    QDialog::reject();
    return;
  }
  session_.requestStop();
  stop_->setEnabled(false);
}

void SearchProgressWindow::closeEvent(QCloseEvent* event) {
  if (session_.running()) {
    session_.requestStop();
    stop_->setEnabled(false);
    // Ignoring the event keeps the window open until the session finishes.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace jadvalon
