// Building the record dialogs.
#include "entry/record_dialogs.h"

#include <QStringList>

#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

std::unique_ptr<TFsinf> makeEditor(const Project& project, const UiTexts& texts,
                                   const TSinf& record, QWidget* parent) {
  return std::make_unique<TFsinf>(texts, record, project.image().header.shifts, parent);
}

std::unique_ptr<TFfan> makeEditor(const Project&, const UiTexts& texts, const TFan& record,
                                  QWidget* parent) {
  return std::make_unique<TFfan>(texts, record, parent);
}

std::unique_ptr<TFxona> makeEditor(const Project&, const UiTexts& texts, const TXona& record,
                                   QWidget* parent) {
  return std::make_unique<TFxona>(texts, record, parent);
}

std::unique_ptr<TFuqituvchi> makeEditor(const Project&, const UiTexts& texts,
                                        const TUqituvchi& record, QWidget* parent) {
  return std::make_unique<TFuqituvchi>(texts, record, parent);
}

template <class Record>
std::unique_ptr<TFish_vaqti> makeAvailabilityDialog(const Project& project, const UiTexts& texts,
                                                    const IconSet& icons, const Record& record,
                                                    QWidget* parent) {
  const TLoyiha& image = project.image();
  const QString title = texts.text(lines::kAvailabilityTitle) + QStringLiteral(" - ") +
                        qs(loadText(record.name)) + QStringLiteral(" (") +
                        qs(loadText(record.shortName)) + QLatin1Char(')');
  QStringList days;
  for (const TKunNomi& day : image.header.dayNames) days << qs(loadText(day.shortName));
  auto dialog = std::make_unique<TFish_vaqti>(texts, title, record.grid, image.header.workingDays,
                                              days, parent);
  dialog->grid()->setPictures(icons.shared(QStringLiteral("yes_no/yes.bmp")),
                              icons.shared(QStringLiteral("yes_no/no.bmp")));
  return dialog;
}

template std::unique_ptr<TFish_vaqti> makeAvailabilityDialog(const Project&, const UiTexts&,
                                                             const IconSet&, const TSinf&,
                                                             QWidget*);
template std::unique_ptr<TFish_vaqti> makeAvailabilityDialog(const Project&, const UiTexts&,
                                                             const IconSet&, const TFan&, QWidget*);
template std::unique_ptr<TFish_vaqti> makeAvailabilityDialog(const Project&, const UiTexts&,
                                                             const IconSet&, const TXona&,
                                                             QWidget*);
template std::unique_ptr<TFish_vaqti> makeAvailabilityDialog(const Project&, const UiTexts&,
                                                             const IconSet&, const TUqituvchi&,
                                                             QWidget*);

void showRecordDialogs(const Project& project, const UiTexts& texts, const IconSet& icons,
                       ListKind kind, int slot, QWidget* parent,
                       const std::function<void(QWidget&, const QString&)>& shown) {
  const char* const names[] = {"classes", "subjects", "rooms", "teachers"};
  const QString name = QString::fromLatin1(names[static_cast<int>(kind)]);
  if (slot < 1 || slot > project.count(listLayout(kind).table)) return;
  auto show = [&](QWidget& dialog, const QString& what) {
    dialog.show();
    shown(dialog, what + QLatin1Char('-') + name);
    dialog.hide();
  };
  auto both = [&](const auto& record) {
    show(*makeEditor(project, texts, record, parent), QStringLiteral("editor"));
    show(*makeAvailabilityDialog(project, texts, icons, record, parent),
         QStringLiteral("availability"));
  };
  const TLoyiha& image = project.image();
  switch (kind) {
    case ListKind::Classes:
      return both(image.classes[slot]);
    case ListKind::Subjects:
      return both(image.subjects[slot]);
    case ListKind::Rooms:
      return both(image.rooms[slot]);
    case ListKind::Teachers:
      return both(image.teachers[slot]);
  }
}

}  // namespace jadvalon
