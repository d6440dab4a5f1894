// The room editor.
#include "entry/tf_xona.h"

#include "app/ui_texts.h"
#include "entry/name_typing.h"
#include "i18n/lines.h"
#include "model/text_codec.h"

namespace jadvalon {

// The record is copied into record_, so the caller's record stays as it was until validate()
// succeeds and the caller reads record().
TFxona::TFxona(const UiTexts& texts, const TXona& record, QWidget* parent)
    : RecordDialog(texts, "TFxona", lines::kRoomDialogTitle, parent), record_(record) {
  Enomi = addNameEdit("Enomi", lines::kRoomNameLabel, 50);
  Eqisqa = addNameEdit("Eqisqa", lines::kRoomShortNameLabel, 10);
  Enomi->setText(QString::fromStdString(loadText(record.name)));
  Eqisqa->setText(QString::fromStdString(loadText(record.shortName)));
  // textEdited fires only on the user's typing, not on setText, so loading the stored names above
  // keeps a saved short name; each keystroke in the full name then rebuilds the short name with
  // leadingCharacters and a count of 3.
  connect(Enomi, &QLineEdit::textEdited, this,
          [this] { Eqisqa->setText(leadingCharacters(Enomi->text(), 3)); });
  Enomi->setFocus();
}

bool TFxona::validate() {
  // Success hangs on takeNames: each edit is paired with the message line for its empty case, and
  // the names go into record_.
  return takeNames(record_, Enomi, lines::kRoomNameEmpty, Eqisqa, lines::kRoomShortNameEmpty);
}

}  // namespace jadvalon
