// Building the record dialogs.
#include "entry/record_dialogs.h"

#include <QStringList>

#include "app/ui_texts.h"
#include "entry/automatic_classes_dialog.h"
#include "entry/automatic_fill_command.h"
#include "entry/count_dialog.h"
#include "entry/lesson_caption.h"
#include "entry/replace_teacher_dialog.h"
#include "entry/setting_dialogs.h"
#include "entry/tf_tanlov.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Record texts are UTF-8 after loadText(), so they are decoded as UTF-8 here.
QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

// What the availability dialog's title names: the record, or the lesson.
template <class Record>
QString captionOf(const Project&, const Record& record) {
  // Gives, for example, "Mathematics (Math)": the full name with the short name in brackets.
  return qs(loadText(record.name)) + QStringLiteral(" (") + qs(loadText(record.shortName)) +
         QLatin1Char(')');
}
// A plain overload, not a template, so a lesson matches it rather than the name-based template. A
// lesson is captioned by lessonCaption() instead.
QString captionOf(const Project& project, const TDars& lesson) {
  return lessonCaption(project, lesson);
}

}  // namespace

std::unique_ptr<TFsinf> makeEditor(const Project& project, const UiTexts& texts,
                                   const TSinf& record, QWidget* parent) {
  // Only the class editor needs project data: it gets the header's shifts so it can offer them.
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
  const QString title =
      texts.text(lines::kAvailabilityTitle) + QStringLiteral(" - ") + captionOf(project, record);
  QStringList days;
  // Every day name is listed, taken by short name. The working-day count passed next tells the
  // dialog how many of them are in use.
  for (const TKunNomi& day : image.header.dayNames) days << qs(loadText(day.shortName));
  // The dialog gets the record's grid by const reference, together with the header's working-day
  // count and the day labels.
  auto dialog = std::make_unique<TFish_vaqti>(texts, title, record.grid, image.header.workingDays,
                                              days, parent);
  // The yes and no pictures come from the shared icon set.
  dialog->grid()->setPictures(icons.shared(QStringLiteral("yes_no/yes.bmp")),
                              icons.shared(QStringLiteral("yes_no/no.bmp")));
  return dialog;
}

// The template is defined only in this file, so each of the five record types gets an explicit
// instantiation here. A new record type needs another line like these or it will not link.
template std::unique_ptr<TFish_vaqti> makeAvailabilityDialog(const Project&, const UiTexts&,
                                                             const IconSet&, const TSinf&,
                                                             QWidget*);
template std::unique_ptr<TFish_vaqti> makeAvailabilityDialog(const Project&, const UiTexts&,
                                                             const IconSet&, const TDars&,
                                                             QWidget*);
template std::unique_ptr<TFish_vaqti> makeAvailabilityDialog(const Project&, const UiTexts&,
                                                             const IconSet&, const TFan&, QWidget*);
template std::unique_ptr<TFish_vaqti> makeAvailabilityDialog(const Project&, const UiTexts&,
                                                             const IconSet&, const TXona&,
                                                             QWidget*);
template std::unique_ptr<TFish_vaqti> makeAvailabilityDialog(const Project&, const UiTexts&,
                                                             const IconSet&, const TUqituvchi&,
                                                             QWidget*);

// The `names` array is indexed by the ListKind value, so its order must match the enum: classes,
// subjects, rooms, teachers.
void showRecordDialogs(Project& project, const UiTexts& texts, const IconSet& icons, ListKind kind,
                       int slot, QWidget* parent,
                       const std::function<void(QWidget&, const QString&)>& shown) {
  const char* const names[] = {"classes", "subjects", "rooms", "teachers"};
  const QString name = QString::fromLatin1(names[static_cast<int>(kind)]);
  // An out-of-range slot shows nothing. Slots count from 1 up to the table's record count.
  if (slot < 1 || slot > project.count(listLayout(kind).table)) return;
  // Each dialog is shown, handed to `shown` with a name such as "editor-teachers", then hidden
  // again; none of them is executed. The dialogs built by make_unique temporaries are destroyed at
  // the end of their own statement, right after this returns.
  auto show = [&](QWidget& dialog, const QString& what) {
    dialog.show();
    shown(dialog, what + QLatin1Char('-') + name);
    dialog.hide();
  };
  // Generic lambda: the overload of makeEditor is chosen by the record's type, so each case only
  // picks the right table.
  auto both = [&](const auto& record) {
    show(*makeEditor(project, texts, record, parent), QStringLiteral("editor"));
    const auto availability = makeAvailabilityDialog(project, texts, icons, record, parent);
    // Adds the copy buttons to the availability dialog before it is shown, so they appear in the
    // picture.
    availability->offerCopies(project, icons);
    show(*availability, QStringLiteral("availability"));
    // The selection dialog as a copy button opens it, with two records ticked.
    SelectionList list = selectionOf(project, texts, listLayout(kind).table);
    list.setTicked(0, true);
    list.setTicked(slot, true);
    TFtanlov selection(texts, icons, list, parent);
    show(selection, QStringLiteral("selection"));
  };
  const TLoyiha& image = project.image();
  // After the editor, availability and selection dialogs, each kind adds the dialogs of its own
  // hot spots and commands. Each case returns once done.
  switch (kind) {
    case ListKind::Classes:
      both(image.classes[slot]);
      show(*std::make_unique<AutomaticClassesDialog>(texts, parent), QStringLiteral("automatic"));
      show(*makeClassLetterDialog(texts, parent), QStringLiteral("letters"));
      show(*makeShiftDialog(project, texts, icons, image.classes[slot], parent),
           QStringLiteral("shift"));
      show(*makeBranchDialog(project, texts, icons, image.classes[slot], parent),
           QStringLiteral("branch"));
      return;
    case ListKind::Subjects:
      both(image.subjects[slot]);
      show(*makeDifficultyDialog(project, texts, icons, image.subjects[slot], parent),
           QStringLiteral("difficulty"));
      return;
    case ListKind::Rooms:
      both(image.rooms[slot]);
      show(*std::make_unique<CountDialog>(texts, lines::kAutoRoomsTitle, lines::kAutoRoomsPrompt,
                                          kMaxRooms, parent),
           QStringLiteral("automatic"));
      return;
    case ListKind::Teachers:
      both(image.teachers[slot]);
      show(*makeMethodDaysDialog(project, texts, icons, image.teachers[slot], parent),
           QStringLiteral("method-days"));
      show(*makeDailyMaximumDialog(project, texts, icons, image.teachers[slot], parent),
           QStringLiteral("daily-maximum"));
      show(*std::make_unique<CountDialog>(texts, lines::kAutoTeachersTitle,
                                          lines::kAutoTeachersPrompt, kMaxAddedTeachers, parent),
           QStringLiteral("automatic"));
      show(*std::make_unique<ReplaceTeacherDialog>(project, texts, image.teachers[slot].id, parent),
           QStringLiteral("replace-teacher"));
      return;
  }
}

}  // namespace jadvalon
