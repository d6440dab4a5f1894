// The availability dialog.
#include "entry/tf_ish_vaqti.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "entry/bulk_selection.h"
#include "entry/bulk_settings.h"
#include "entry/record_dialog.h"
#include "i18n/lines.h"

namespace jadvalon {
namespace {

// The tables the copy buttons serve, in the buttons' order.
constexpr Table kCopyTables[4] = {Table::Classes, Table::Subjects, Table::Rooms, Table::Teachers};
// These are the copy buttons' object names, index for index with kCopyTables.
const char* const kCopyButtonNames[4] = {"copyToClasses", "copyToSubjects", "copyToRooms",
                                         "copyToTeachers"};

}  // namespace

TFish_vaqti::TFish_vaqti(const UiTexts& texts, const QString& title, const Grid& grid,
                         int workingDays, const QStringList& dayNames, QWidget* parent)
    : QDialog(parent), texts_(texts) {
  setObjectName(QStringLiteral("TFish_vaqti"));
  setWindowTitle(title);
  auto* label = new QLabel(texts.text(lines::kAvailabilityTitle) + QLatin1Char(':'), this);
  grid_ = new AvailabilityGrid(this);
  grid_->setGrid(grid, workingDays);
  grid_->setDayNames(dayNames);
  copies_ = new QWidget(this);
  auto* buttons = new QGridLayout(copies_);
  buttons->setContentsMargins(0, 0, 0, 0);
  // Button k takes text kApplyToClasses + k, so the four texts must be consecutive in kCopyTables'
  // order. k / 2 and k % 2 lay the buttons out two by two; for example k = 3 (teachers) lands in
  // row 1, column 1.
  for (int k = 0; k < 4; ++k) {
    auto* button = new QPushButton(texts.text(lines::kApplyToClasses + k), copies_);
    button->setObjectName(QString::fromLatin1(kCopyButtonNames[k]));
    button->setAutoDefault(false);
    // `k` is captured by value, so each button keeps its own table.
    connect(button, &QPushButton::clicked, this, [this, k] { copyTo(kCopyTables[k]); });
    buttons->addWidget(button, k / 2, k % 2);
    copyButtons_[static_cast<std::size_t>(k)] = button;
  }
  // The buttons stay hidden until offerCopies; until then `project_` is null and copyTo returns at
  // once.
  copies_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(grid_, 0, Qt::AlignHCenter);
  layout->addWidget(copies_);
  layout->addLayout(okCancelRow(*this, texts));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The project and icons are held by pointer, so they must outlive the dialog.
void TFish_vaqti::offerCopies(Project& project, const IconSet& icons) {
  project_ = &project;
  icons_ = &icons;
  copies_->show();
}

// This returns null for a table without a button, such as Table::Lessons.
QPushButton* TFish_vaqti::copyButton(Table table) const {
  for (int k = 0; k < 4; ++k)
    if (kCopyTables[k] == table) return copyButtons_[static_cast<std::size_t>(k)];
  return nullptr;
}

void TFish_vaqti::copyTo(Table table) {
  if (project_ == nullptr || table == Table::Lessons) return;
  // The question is found by offsetting the classes question by the table's enum value, so the
  // question lines must follow Table's order.
  const int question = lines::kCopyAvailabilityToClassesQuestion + static_cast<int>(table);
  // The grid copied is the one as edited now, not the grid the dialog opened with.
  applyAvailability(*project_, table,
                    chooseRecordsFor(*project_, texts_, *icons_, table, question, this),
                    grid_->grid());
}

}  // namespace jadvalon
