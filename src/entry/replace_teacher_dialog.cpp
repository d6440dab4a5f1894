// The replace-teacher dialog.
#include "entry/replace_teacher_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "entry/record_dialog.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {

// Builds a label naming the departing teacher and a combo box of the others, then the OK/Cancel
// row. OK closes the dialog with no checks of its own, because a plain QDialog's accept() is used.
ReplaceTeacherDialog::ReplaceTeacherDialog(const Project& project, const UiTexts& texts, int fromId,
                                           QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ReplaceTeacherDialog"));
  setWindowTitle(texts.title(lines::kListReplaceTeacher));
  const TLoyiha& image = project.image();
  const int fromSlot = project.ids().teacherSlot(fromId);
  // If `fromId` is not in the table, the label gets an empty name instead of indexing slot 0.
  const QString fromName =
      fromSlot > 0 ? QString::fromStdString(loadText(image.teachers[fromSlot].name)) : QString();
  auto* label = new QLabel(texts.text(lines::kReplaceTeacherTarget).arg(fromName), this);
  label->setWordWrap(true);
  teachers_ = new QComboBox(this);
  teachers_->setObjectName(QStringLiteral("teachers"));
  teachers_->setMaxVisibleItems(20);
  // Walks the table in slot order and skips the departing teacher. Each item stores the teacher's
  // id as its data, and chosenId() reads it back.
  for (int slot = 1; slot <= image.teacherCount; ++slot) {
    const TUqituvchi& teacher = image.teachers[slot];
    if (teacher.id == fromId) continue;
    teachers_->addItem(QString::fromStdString(loadText(teacher.name)) + QStringLiteral(" (") +
                           QString::fromStdString(loadText(teacher.shortName)) + QLatin1Char(')'),
                       teacher.id);
  }
  // The buddy lets the label's mnemonic move focus to the combo box.
  label->setBuddy(teachers_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(teachers_);
  layout->addSpacing(6);
  layout->addLayout(okCancelRow(*this, texts));
  setMinimumWidth(380);
  // Starts focused on the list, so the arrow keys choose a teacher at once.
  teachers_->setFocus();
}

}  // namespace jadvalon
