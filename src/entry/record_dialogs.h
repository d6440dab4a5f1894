// The editor and the availability dialog of a record, built as the lists tab shows them, and
// the same dialogs shown side by side without being run (the screenshot tour pictures them).
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "entry/list_layout.h"
#include "entry/tf_fan.h"
#include "entry/tf_ish_vaqti.h"
#include "entry/tf_sinf.h"
#include "entry/tf_uqituvchi.h"
#include "entry/tf_xona.h"

namespace jadvalon {

class IconSet;
class Project;
class UiTexts;

std::unique_ptr<TFsinf> makeEditor(const Project& project, const UiTexts& texts,
                                   const TSinf& record, QWidget* parent);
std::unique_ptr<TFfan> makeEditor(const Project& project, const UiTexts& texts, const TFan& record,
                                  QWidget* parent);
std::unique_ptr<TFxona> makeEditor(const Project& project, const UiTexts& texts,
                                   const TXona& record, QWidget* parent);
std::unique_ptr<TFuqituvchi> makeEditor(const Project& project, const UiTexts& texts,
                                        const TUqituvchi& record, QWidget* parent);

// Titled with the record's names (a lesson's class and subjects), on the school's working days;
// for TSinf, TFan, TXona, TUqituvchi and TDars.
template <class Record>
std::unique_ptr<TFish_vaqti> makeAvailabilityDialog(const Project& project, const UiTexts& texts,
                                                    const IconSet& icons, const Record& record,
                                                    QWidget* parent);

// Shows the editor, the availability dialog, the setting dialogs of the list's hot spots and
// the selection dialog of record `slot` of a list, hands each to `shown` with a name
// ("editor-classes", "availability-classes", "shift-classes", ...) and closes it again.
void showRecordDialogs(Project& project, const UiTexts& texts, const IconSet& icons, ListKind kind,
                       int slot, QWidget* parent,
                       const std::function<void(QWidget&, const QString&)>& shown);

}  // namespace jadvalon
