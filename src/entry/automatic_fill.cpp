// Records made in bulk.
#include "entry/automatic_fill.h"

#include <algorithm>
#include <set>
#include <string>

#include "app/ui_texts.h"
#include "entry/new_record.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Makes a record with newRecord and sets its name and short name from the UTF-8 form of the given
// texts.
template <class Record>
Record named(Project& project, const QString& name, const QString& shortName) {
  Record record = newRecord<Record>(project);
  storeText(record.name, name.toStdString());
  storeText(record.shortName, shortName.toStdString());
  return record;
}

}  // namespace

// Classes are made grade by grade, using the alphabet's letters in order. For example, grade 5
// with a count of 2 and an alphabet starting "AB" gives "5-A"/"5A" and "5-B"/"5B". An empty
// alphabet gives no classes at all.
std::vector<TSinf> automaticClasses(Project& project,
                                    const std::array<int, kAutomaticGrades>& counts,
                                    const QString& alphabet) {
  std::vector<TSinf> classes;
  // Letters as characters, so that a letter outside the basic plane stays whole.
  const QList<uint> letters = alphabet.toUcs4();
  if (letters.empty()) return classes;
  for (int grade = 1; grade <= kAutomaticGrades; ++grade) {
    // A count above the number of letters is cut to that number, and a negative count becomes 0.
    const int count = std::clamp(counts[static_cast<std::size_t>(grade - 1)], 0,
                                 static_cast<int>(letters.size()));
    for (int k = 0; k < count; ++k) {
      const char32_t letter = letters[k];
      const QString text = QString::fromUcs4(&letter, 1);
      TSinf record = named<TSinf>(project, QStringLiteral("%1-%2").arg(grade).arg(text),
                                  QString::number(grade) + text);
      record.grade = static_cast<std::uint8_t>(grade);
      classes.push_back(record);
    }
  }
  return classes;
}

// Makes kCatalogueSubjectCount subjects from consecutive name and short-name lines of the
// language.
std::vector<TFan> catalogueSubjects(Project& project, const UiTexts& texts) {
  std::vector<TFan> subjects;
  for (int i = 0; i < lines::kCatalogueSubjectCount; ++i)
    subjects.push_back(named<TFan>(project, texts.text(lines::kCatalogueSubjectNameFirst + i),
                                   texts.text(lines::kCatalogueSubjectShortNameFirst + i)));
  return subjects;
}

// Makes rooms 1 to count, with the number filled into the room-name line and used as the short
// name. A count of 0 or less gives none.
std::vector<TXona> numberedRooms(Project& project, const UiTexts& texts, int count) {
  std::vector<TXona> rooms;
  for (int k = 1; k <= count; ++k)
    rooms.push_back(
        named<TXona>(project, texts.text(lines::kAutoRoomName).arg(k), QString::number(k)));
  return rooms;
}

std::vector<TUqituvchi> numberedTeachers(Project& project, const UiTexts& texts, int count) {
  std::vector<TUqituvchi> teachers;
  for (int k = 1; k <= count; ++k) {
    TUqituvchi record = named<TUqituvchi>(project, texts.text(lines::kAutoTeacherName).arg(k),
                                          texts.text(lines::kAutoTeacherShortName).arg(k));
    storeText(record.phone, "000000000");
    teachers.push_back(record);
  }
  return teachers;
}

// Returns how many records were appended. Records whose names are already held, including names
// repeated within records itself, are skipped.
template <class Record>
int appendNewNames(Project& project, const std::vector<Record>& records) {
  // The names held, as stored and without letter case; the records appended join them, so a
  // name made twice (two letters the code page stores alike) is appended once.
  std::set<std::string> held;
  const auto access = tableAccess<Record>(project.image());
  for (int slot = 1; slot <= static_cast<int>(access.count); ++slot)
    held.insert(storedNameKey(loadText(access.records[slot].name)));
  int appended = 0;
  for (const Record& record : records) {
    if (!held.insert(storedNameKey(loadText(record.name))).second) continue;
    // The first append that fails stops the loop, so the records after it are not tried.
    if (!project.append(record)) break;
    ++appended;
  }
  return appended;
}

// The template is defined in this file, so these explicit instantiations provide the four record
// types other files can call it with.
template int appendNewNames(Project&, const std::vector<TSinf>&);
template int appendNewNames(Project&, const std::vector<TFan>&);
template int appendNewNames(Project&, const std::vector<TXona>&);
template int appendNewNames(Project&, const std::vector<TUqituvchi>&);

}  // namespace jadvalon
