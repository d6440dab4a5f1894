// Header texts of the import sheets and their recognition.
#include "import/sheet_columns.h"

#include <algorithm>

#include "i18n/lines.h"
#include "model/image.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

using C = ImportColumn;

// Header lines of the lists tab and the dialogs, which name the same things on screen.
constexpr int kClassGradeHeader = lines::kClassListHeaderFirst + 5;
// These headers are taken as offsets from the first header line of the class and teacher lists, so
// that the import sheets name their columns with the same words as the screen.
constexpr int kClassShiftHeader = lines::kClassListHeaderFirst + 4;
constexpr int kClassBranchHeader = lines::kClassListHeaderFirst + 6;
constexpr int kTeacherMethodDaysHeader = lines::kTeacherListHeaderFirst + 4;
constexpr int kTeacherDailyMaximumHeader = lines::kTeacherListHeaderFirst + 5;
constexpr int kTeacherPhoneHeader = lines::kTeacherListHeaderFirst + 8;

// Each table is built once, on the first call. Every definition lists its accepted header lines,
// and a cell matching any of them in any language is taken as that column.
const std::vector<ColumnDefinition>& definitionsOf(SheetKind kind) {
  static const std::vector<ColumnDefinition> classes = {
      {C::Name, {lines::kClassListHeaderName, lines::kIntersectionClassHeader}, true},
      {C::ShortName, {lines::kClassListHeaderShortName, lines::kClassShortNameLabel}, false},
      {C::Grade, {kClassGradeHeader, lines::kClassGradeLabel}, false},
      {C::Shift, {kClassShiftHeader, lines::kClassShiftLabel}, false},
      {C::Branch, {kClassBranchHeader, lines::kClassBranchLabel}, false},
  };
  static const std::vector<ColumnDefinition> subjects = {
      {C::Name, {lines::kSubjectListHeaderName, lines::kIntersectionSubjectHeader}, true},
      {C::ShortName, {lines::kSubjectListHeaderShortName, lines::kSubjectShortNameLabel}, false},
  };
  static const std::vector<ColumnDefinition> rooms = {
      {C::Name, {lines::kRoomListHeaderName}, true},
      {C::ShortName, {lines::kRoomListHeaderShortName}, false},
  };
  static const std::vector<ColumnDefinition> teachers = {
      {C::Name, {lines::kTeacherListHeaderName, lines::kIntersectionTeacherHeader}, true},
      {C::ShortName, {lines::kTeacherListHeaderShortName}, false},
      {C::Phone, {kTeacherPhoneHeader, lines::kTeacherPhoneLabel}, false},
      {C::DailyMaximum, {kTeacherDailyMaximumHeader, lines::kTeacherDailyMaximumLabel}, false},
      {C::MethodDays, {kTeacherMethodDaysHeader, lines::kTeacherMethodDaysLabel}, false},
  };
  // A lessons sheet must name a class, a subject, a teacher and the hours. The other five columns
  // are optional.
  static const std::vector<ColumnDefinition> lessons = {
      {C::Class, {lines::kIntersectionClassHeader, lines::kClassListHeaderName}, true},
      {C::Subject, {lines::kIntersectionSubjectHeader, lines::kSubjectListHeaderName}, true},
      {C::Teacher, {lines::kIntersectionTeacherHeader, lines::kTeacherListHeaderName}, true},
      {C::Hours, {lines::kImportPeriodsAWeek, lines::kLessonHoursLabel}, true},
      {C::Rooms, {lines::kIntersectionRoomsHeader}, false},
      {C::Subject2, {lines::kImportGroup2Subject}, false},
      {C::Teacher2, {lines::kImportGroup2Teacher}, false},
      {C::Rooms2, {lines::kImportGroup2Rooms}, false},
      {C::Double, {lines::kLessonListPairHeader, lines::kLessonPairBox}, false},
  };
  // Lessons, and any value outside the named kinds, fall through to the lessons table.
  switch (kind) {
    case SheetKind::Classes:
      return classes;
    case SheetKind::Subjects:
      return subjects;
    case SheetKind::Rooms:
      return rooms;
    case SheetKind::Teachers:
      return teachers;
    case SheetKind::Lessons:
      break;
  }
  return lessons;
}

}  // namespace

const std::vector<ColumnDefinition>& columnsOf(SheetKind kind) { return definitionsOf(kind); }

// Like definitionsOf, Lessons or any other value falls through to the lesson panel's line.
int sheetNameLine(SheetKind kind) {
  switch (kind) {
    case SheetKind::Classes:
      return lines::kSelectionClassesTitle;
    case SheetKind::Subjects:
      return lines::kSelectionSubjectsTitle;
    case SheetKind::Rooms:
      return lines::kSelectionRoomsTitle;
    case SheetKind::Teachers:
      return lines::kSelectionTeachersTitle;
    case SheetKind::Lessons:
      break;
  }
  return lines::kLessonPanelButton;
}

HeaderVocabulary::HeaderVocabulary(const std::vector<const LanguageTable*>& languages)
    : languages_(languages) {}

// Trailing colons, asterisks and spaces are removed in any mix after trimming: "  Name *: " and
// "Name:" both reduce to the key of "Name".
std::string HeaderVocabulary::key(std::string_view text) {
  text = trimmedText(text);
  while (!text.empty() && (text.back() == ':' || text.back() == '*' || text.back() == ' '))
    text.remove_suffix(1);
  return storedNameKey(text);
}

// Every language is tried with every accepted line, and the language lines' keys are computed
// again on each call.
bool HeaderVocabulary::matches(std::string_view cellKey, const ColumnDefinition& definition) const {
  // An empty cell never matches, even if some language line reduces to an empty key.
  if (cellKey.empty()) return false;
  for (const LanguageTable* language : languages_)
    for (const int line : definition.lines)
      if (key(language->line(line)) == cellKey) return true;
  return false;
}

// Only the first ten rows can be the header. A sheet whose header lies lower is not recognised.
std::optional<SheetLayout> HeaderVocabulary::recognise(const WorkbookSheet& sheet) const {
  const std::size_t rows = std::min<std::size_t>(sheet.rows.size(), 10);
  for (std::size_t r = 0; r < rows; ++r) {
    const auto& cells = sheet.rows[r];
    std::vector<std::string> keys;
    for (const WorkbookCell& cell : cells) keys.push_back(key(cell.text));
    std::optional<SheetLayout> best;
    int bestCount = 0;
    // Each kind is tried on a fresh layout with every column set to -1.
    for (int k = 0; k < kSheetKinds; ++k) {
      SheetLayout layout;
      layout.kind = static_cast<SheetKind>(k);
      layout.headerRow = static_cast<int>(r);
      layout.columns.fill(-1);
      int count = 0;
      bool complete = true;
      for (const ColumnDefinition& definition : definitionsOf(layout.kind)) {
        // For each definition the leftmost matching cell is taken, and a later cell with the same
        // header is ignored.
        for (std::size_t c = 0; c < keys.size(); ++c) {
          if (!matches(keys[c], definition)) continue;
          layout.columns[static_cast<std::size_t>(definition.column)] = static_cast<int>(c);
          ++count;
          break;
        }
        // A required column that no cell names rules the kind out, though its matches are still
        // counted.
        if (definition.required && layout.columnOf(definition.column) < 0) complete = false;
      }
      // The kind that names most of the row's columns wins: a lessons sheet also names a
      // class, but a classes sheet names no subject.
      if (complete && count > bestCount) {
        // Only a strictly greater count replaces the current best, so a tie keeps the earlier kind
        // in enum order. For a row "Class | Subject | Teacher | Hours", classes completes with 1
        // match and lessons with 4, so lessons wins.
        best = layout;
        bestCount = count;
      }
    }
    // The first row for which any kind is complete decides the layout, and later rows are not
    // examined.
    if (best) return best;
  }
  return std::nullopt;
}

std::optional<bool> HeaderVocabulary::yesOrNo(std::string_view text) const {
  const std::string k = key(text);
  // A blank cell counts as no. These fixed words are checked before any language's words.
  if (k.empty() || k == "0" || k == "-" || k == "false") return false;
  if (k == "1" || k == "x" || k == "+" || k == "true") return true;
  for (const LanguageTable* language : languages_) {
    // Within each language, the word for yes is compared before the word for no.
    if (key(language->line(lines::kYes)) == k) return true;
    if (key(language->line(lines::kNo)) == k) return false;
  }
  return std::nullopt;
}

std::optional<int> HeaderVocabulary::day(std::string_view text) const {
  const std::string k = key(text);
  // A single digit 1..6 maps to 0..5, so "3" gives 2. Digits are checked before day names.
  if (k.size() == 1 && k[0] >= '1' && k[0] <= '6') return k[0] - '1';
  // Each language's full and short day names are tried for all kDays days. The first language that
  // matches decides.
  for (const LanguageTable* language : languages_)
    for (int d = 0; d < kDays; ++d)
      if (key(language->line(lines::kFullDayNameFirst + d)) == k ||
          key(language->line(lines::kShortDayNameFirst + d)) == k)
        return d;
  return std::nullopt;
}

}  // namespace jadvalon
