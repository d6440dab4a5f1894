// The automatic classes dialog.
#include "entry/automatic_classes_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "entry/record_dialog.h"
#include "i18n/lines.h"

namespace jadvalon {

// Creates one box per grade, each ranging from 0 to kMaxParallelClasses and starting at 0. The
// labels are consecutive language lines starting at kAutoClassesGradeLabelFirst.
AutomaticClassesDialog::AutomaticClassesDialog(const UiTexts& texts, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("AutomaticClassesDialog"));
  setWindowTitle(texts.title(lines::kAutoClassesTitle));
  auto* grid = new QGridLayout;
  // Grades 1-6 on the left, 7-11 on the right: the dialog stays short.
  constexpr int kRowsPerColumn = 6;
  for (int grade = 1; grade <= kAutomaticGrades; ++grade) {
    auto* box =
        new UpDownEdit(QStringLiteral("grade%1").arg(grade),
                       QStringLiteral("gradeEdit%1").arg(grade), 0, kMaxParallelClasses, this);
    box->setValueQuietly(0);
    auto* label = new QLabel(texts.text(lines::kAutoClassesGradeLabelFirst + grade - 1), this);
    label->setBuddy(box);
    // For example, grade 8 gives row 1 and column 2: its label goes in grid column 2 and its box
    // in column 3. Grades 1 to 6 use columns 0 and 1.
    const int row = (grade - 1) % kRowsPerColumn;
    const int column = (grade - 1) / kRowsPerColumn * 2;
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    boxes_[static_cast<std::size_t>(grade - 1)] = box;
  }
  // The minimum width of column 2 keeps the right-hand labels apart from the left-hand boxes.
  grid->setColumnMinimumWidth(2, 110);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(6);
  layout->addLayout(okCancelRow(*this, texts));
  // SetFixedSize gives the dialog exactly the size its layout needs, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  boxes_[0]->focusAndSelect();
}

// Index g of the result holds the value of the box for grade g + 1.
std::array<int, kAutomaticGrades> AutomaticClassesDialog::counts() const {
  std::array<int, kAutomaticGrades> counts{};
  for (std::size_t g = 0; g < counts.size(); ++g) counts[g] = boxes_[g]->value();
  return counts;
}

}  // namespace jadvalon
