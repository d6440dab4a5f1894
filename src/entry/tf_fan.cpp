// The subject editor.
#include "entry/tf_fan.h"

#include <algorithm>

#include "app/ui_texts.h"
#include "entry/name_typing.h"
#include "i18n/lines.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Typed names stop here; a longer name (pasted into the list) keeps its length when edited, so
// that opening and confirming the editor never cuts it.
constexpr int kTypedNameLength = 20;

}  // namespace

TFfan::TFfan(const UiTexts& texts, const TFan& record, QWidget* parent)
    : RecordDialog(texts, "TFfan", lines::kSubjectDialogTitle, parent), record_(record) {
  const QString name = QString::fromStdString(loadText(record.name));
  Enomi = addNameEdit("Enomi", lines::kSubjectNameLabel,
                      std::max<int>(kTypedNameLength, static_cast<int>(name.size())));
  Eqisqa = addNameEdit("Eqisqa", lines::kSubjectShortNameLabel, 10);
  weights_ = new DifficultyWeights(texts, record, this);
  addRow(weights_);

  Enomi->setText(name);
  Eqisqa->setText(QString::fromStdString(loadText(record.shortName)));
  connect(Enomi, &QLineEdit::textEdited, this,
          [this] { Eqisqa->setText(leadingCharacters(Enomi->text(), 5)); });
  Enomi->setFocus();
}

bool TFfan::validate() {
  if (!takeNames(record_, Enomi, lines::kSubjectNameEmpty, Eqisqa, lines::kSubjectShortNameEmpty))
    return false;
  weights_->store(record_);
  return true;
}

}  // namespace jadvalon
