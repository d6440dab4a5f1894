// The search's options dialog: the boxes, the effort track bar, and start and cancel.
#include "board/search_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "model/image.h"

namespace jadvalon {

namespace {

// A line with "%1" where a box stands: the text before it and the text after it.
std::pair<QString, QString> around(const QString& line) {
  // Splits at the first "%1": "Stop after %1 seconds" gives "Stop after" and "seconds"; mid(at +
  // 2) skips the two characters of the marker. Without a marker the whole line goes before and the
  // part after is empty.
  const int at = line.indexOf(QStringLiteral("%1"));
  if (at < 0) return {line, QString()};
  return {line.left(at).trimmed(), line.mid(at + 2).trimmed()};
}

}  // namespace

SearchDialog::SearchDialog(const UiTexts& texts, Mode mode, QWidget* parent)
    : QDialog(parent), texts_(texts), mode_(mode) {
  // The object name differs by mode, so each mode's dialog can be told apart by name.
  setObjectName(mode == Mode::Repair ? QStringLiteral("SearchRepairDialog")
                                     : QStringLiteral("SearchCompleteDialog"));
  setModal(true);

  seconds_ = new QSpinBox(this);
  seconds_->setObjectName(QStringLiteral("timeLimit"));
  // Whole seconds from 1 to 3600, 10 by default; setOptions rounds the stored seconds to fit this
  // box.
  seconds_->setRange(1, 3600);
  seconds_->setValue(10);
  secondsBefore_ = new QLabel(this);
  secondsAfter_ = new QLabel(this);
  auto* time = new QHBoxLayout;
  time->addWidget(secondsBefore_);
  time->addWidget(seconds_);
  time->addWidget(secondsAfter_);
  time->addStretch(1);

  // Effort: the iteration budget, so that the same effort gives the same timetable anywhere.
  effortGroup_ = new QGroupBox(this);
  effort_ = new QSlider(Qt::Horizontal, effortGroup_);
  effort_->setObjectName(QStringLiteral("effort"));
  // Three effort levels with a tick at each; the default 2 is the middle one.
  effort_->setRange(1, 3);
  effort_->setPageStep(1);
  effort_->setTickInterval(1);
  effort_->setTickPosition(QSlider::TicksAbove);
  effort_->setValue(2);
  effort_->setMinimumWidth(260);
  auto* level = new QGridLayout(effortGroup_);
  // The slider spans all three columns of row 0, and row 1 holds one label per level, aligned
  // left, centre and right so that each sits under its end or the middle of the track.
  level->addWidget(effort_, 0, 0, 1, 3);
  const Qt::Alignment alignments[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  for (int i = 0; i < 3; ++i) {
    effortLabels_[i] = new QLabel(effortGroup_);
    level->addWidget(effortLabels_[i], 1, i, alignments[i]);
  }

  weightLabel_ = new QLabel(this);
  weight_ = new QSpinBox(this);
  weight_->setObjectName(QStringLiteral("teacherGapWeight"));
  // A class gap weighs 10000: teachers' gaps stay below it at any weight the box allows.
  weight_->setRange(0, 9999);
  weight_->setValue(100);
  weightLabel_->setBuddy(weight_);
  auto* weight = new QHBoxLayout;
  weight->addWidget(weightLabel_);
  weight->addWidget(weight_);
  weight->addStretch(1);

  // The box is the inverse of considering rooms: setOptions ticks it when rooms are not
  // considered, and considerRooms() returns its negation.
  ignoreRooms_ = new QCheckBox(this);
  ignoreRooms_->setObjectName(QStringLiteral("ignoreRooms"));
  breakDoubles_ = new QCheckBox(this);
  breakDoubles_->setObjectName(QStringLiteral("breakDoubles"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(time);
  layout->addWidget(effortGroup_);
  layout->addLayout(weight);
  layout->addWidget(ignoreRooms_);
  layout->addWidget(breakDoubles_);

  // Only the repair mode builds the cap's controls; otherwise capMoves_, maxMoves_ and
  // maxMovesAfter_ stay null, and retranslate, setOptions and options test capMoves_ for that.
  if (mode == Mode::Repair) {
    capMoves_ = new QCheckBox(this);
    capMoves_->setObjectName(QStringLiteral("capMoves"));
    maxMoves_ = new QSpinBox(this);
    maxMoves_->setObjectName(QStringLiteral("maxMoves"));
    // A cap of 0 is allowed. The box starts disabled and is then enabled or disabled along with
    // the check box through the toggled connection.
    maxMoves_->setRange(0, kMaxPlacements);
    maxMoves_->setValue(10);
    maxMoves_->setEnabled(false);
    maxMovesAfter_ = new QLabel(this);
    connect(capMoves_, &QCheckBox::toggled, maxMoves_, &QSpinBox::setEnabled);
    auto* cap = new QHBoxLayout;
    cap->addWidget(capMoves_);
    cap->addWidget(maxMoves_);
    cap->addWidget(maxMovesAfter_);
    cap->addStretch(1);
    layout->addLayout(cap);
  }

  start_ = new QPushButton(this);
  start_->setObjectName(QStringLiteral("start"));
  // As the default button, Start takes Enter; accept and reject decide the exec result that
  // runCommand checks.
  start_->setDefault(true);
  connect(start_, &QPushButton::clicked, this, &QDialog::accept);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName(QStringLiteral("cancel"));
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(start_);
  buttons->addWidget(cancel_);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  // The dialog keeps its layout's size hint and cannot be resized by hand, so it refits when
  // retranslate changes the texts.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Runs again on each language change, and once now to fill the labels and buttons created
  // without text above.
  connect(&texts_, &UiTexts::changed, this, &SearchDialog::retranslate);
  retranslate();
}

void SearchDialog::retranslate() {
  setWindowTitle(texts_.title(mode_ == Mode::Repair ? lines::kSearchRepairTitle
                                                    : lines::kSearchCompleteTitle));
  // The time limit's sentence holds the box in its middle; its two halves become the labels on
  // either side of seconds_.
  const auto [beforeSeconds, afterSeconds] = around(texts_.text(lines::kSearchTimeLimit));
  secondsBefore_->setText(beforeSeconds);
  secondsAfter_->setText(afterSeconds);
  effortGroup_->setTitle(texts_.text(lines::kGeneratorLevelGroup));
  effortLabels_[0]->setText(texts_.text(lines::kGeneratorLevelNormal));
  effortLabels_[1]->setText(texts_.text(lines::kGeneratorLevelHigh));
  effortLabels_[2]->setText(texts_.text(lines::kGeneratorLevelComplex));
  // How much a teacher's gap weighs is how hard the search makes teachers' days compact.
  weightLabel_->setText(texts_.text(lines::kGeneratorTeacherGaps));
  ignoreRooms_->setText(texts_.text(lines::kGeneratorIgnoreRooms));
  breakDoubles_->setText(texts_.text(lines::kSearchBreakDoubles));
  if (capMoves_ != nullptr) {
    const auto [beforeCap, afterCap] = around(texts_.text(lines::kSearchMaxMoves));
    capMoves_->setText(beforeCap);
    maxMovesAfter_->setText(afterCap);
  }
  start_->setText(texts_.text(lines::kGeneratorStart));
  cancel_->setText(texts_.text(lines::kCancel));
}

void SearchDialog::setOptions(const SearchOptions& options, bool considerRooms) {
  // Adding 0.5 before truncating rounds to the nearest second: 7.6 gives 8, 7.4 gives 7.
  seconds_->setValue(static_cast<int>(options.seconds + 0.5));
  effort_->setValue(options.effort);
  weight_->setValue(options.teacherGapWeight);
  ignoreRooms_->setChecked(!considerRooms);
  breakDoubles_->setChecked(options.breakDoubles);
  if (capMoves_ != nullptr) {
    // A negative maxMoves means no cap: the tick is cleared and the box keeps the value it had.
    capMoves_->setChecked(options.maxMoves >= 0);
    if (options.maxMoves >= 0) maxMoves_->setValue(options.maxMoves);
  }
}

SearchOptions SearchDialog::options() const {
  SearchOptions options;
  options.enabled = true;
  options.seconds = seconds_->value();
  options.effort = effort_->value();
  options.teacherGapWeight = weight_->value();
  options.breakDoubles = breakDoubles_->isChecked();
  options.repair = mode_ == Mode::Repair;
  // -1 outside the repair mode or when the cap is unticked; setOptions reads this same value back
  // as an unticked cap.
  options.maxMoves = capMoves_ != nullptr && capMoves_->isChecked() ? maxMoves_->value() : -1;
  return options;
}

}  // namespace jadvalon
