// The lesson editor.
#include "entry/tf_dars.h"

#include <QAbstractItemView>

#include "app/ui_texts.h"
#include "model/lesson_hours.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {

// The rows are built first: groups, class, hours and the double-period box. The lesson is loaded
// into them after all the rows exist.
TFdars::TFdars(const Project& project, const UiTexts& texts, const IconSet& icons,
               const TDars& lesson, QWidget* parent)
    : RecordDialog(texts, "TFdars", lines::kLessonDialogTitle, parent), record_(lesson) {
  groups_ = new LessonGroupsForm(project, texts, icons, this);
  addRow(groups_);

  sinf = new QComboBox(this);
  sinf->setObjectName(QStringLiteral("sinf"));
  sinf->setMaxVisibleItems(12);
  QFont bold = sinf->font();
  bold.setBold(true);
  sinf->setFont(bold);
  const TLoyiha& image = project.image();
  // Each class item carries the class id as its data, so the lesson's `classId` can be found by
  // `findData` and read back by `currentData`.
  for (int slot = 1; slot <= project.count(Table::Classes); ++slot)
    sinf->addItem(QString::fromStdString(loadText(image.classes[slot].name)),
                  static_cast<int>(image.classes[slot].id));
  // The closed box is bold; the open list plain.
  if (sinf->view() != nullptr) sinf->view()->setFont(font());
  addRow(lines::kLessonClassLabel, sinf);

  soat = new QComboBox(this);
  soat->setObjectName(QStringLiteral("soat"));
  // Every hour choice is shown in the open list without scrolling.
  soat->setMaxVisibleItems(kHourChoices);
  for (int choice = 0; choice < kHourChoices; ++choice)
    soat->addItem(QString::fromStdString(project.hours(halfUnitsOfChoice(choice))));
  addRow(lines::kLessonHoursLabel, soat);

  Chjuft = new QCheckBox(texts.text(lines::kLessonPairBox), this);
  Chjuft->setObjectName(QStringLiteral("Chjuft"));
  addRow(Chjuft);

  groups_->load(lesson);
  // Class id 0 leaves no class chosen (-1). An id that no item holds also gives -1 through
  // `findData`, and `validate` then refuses it.
  sinf->setCurrentIndex(lesson.classId == 0 ? -1
                                            : sinf->findData(static_cast<int>(lesson.classId)));
  soat->setCurrentIndex(choiceOfHalfUnits(lesson.weeklyLoad));
  Chjuft->setChecked(lesson.pairFlag != 0);
  // This runs once before the signal is connected, so the double-period box starts visible or
  // hidden to match the loaded load.
  hoursChosen();
  connect(soat, &QComboBox::currentIndexChanged, this, &TFdars::hoursChosen);
  // The first teacher field of the groups form takes the focus when the dialog opens.
  groups_->teacher(0)->setFocus();
}

void TFdars::hoursChosen() {
  // Double periods need an even number of whole hours.
  const bool allowed = pairAllowed(halfUnitsOfChoice(soat->currentIndex()));
  // The box is unchecked before it is hidden, so it never stays checked out of sight.
  if (!allowed) Chjuft->setChecked(false);
  Chjuft->setVisible(allowed);
}

bool TFdars::validate() {
  // Work is done on a copy. `record_` changes only when every check passes, so a refusal leaves it
  // as it was.
  TDars lesson = record_;
  groups_->store(lesson);
  lesson.classId =
      static_cast<std::uint16_t>(sinf->currentIndex() < 0 ? 0 : sinf->currentData().toInt());
  // A load no choice holds (read from a file) stays as it was unless another one is chosen.
  if (soat->currentIndex() >= 0)
    lesson.weeklyLoad = static_cast<std::uint8_t>(halfUnitsOfChoice(soat->currentIndex()));
  // The pair flag is recomputed from the final load. A load kept from the file that does not allow
  // double periods therefore clears the flag.
  lesson.pairFlag = pairAllowed(lesson.weeklyLoad) && Chjuft->isChecked() ? 1 : 0;
  // The checks run in a fixed order: a room in both groups, group one missing, no class, then
  // group two missing. The first that fails refuses with its control and line.
  if (const auto refusal = groups_->roomInBothGroups())
    return refuse(refusal->control, refusal->line);
  if (const auto refusal = groups_->groupOneMissing())
    return refuse(refusal->control, refusal->line);
  if (lesson.classId == 0) return refuse(sinf, lines::kLessonNoClass);
  if (const auto refusal = groups_->groupTwoMissing())
    return refuse(refusal->control, refusal->line);
  record_ = lesson;
  return true;
}

}  // namespace jadvalon
