// Reading the rows of the recognised sheets into an import plan.
#include "import/import_planner.h"

#include <algorithm>
#include <map>

#include "i18n/lines.h"
#include "import/record_index.h"
#include "model/lesson_hours.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Indexed by tableIndex, so the Table enum must list classes, subjects, rooms and teachers first,
// in that order; a lesson's names are checked against the entry of the table each name belongs to.
constexpr int kNameCapacity[4] = {50, 50, 50, 47};  // classes, subjects, rooms, teachers
constexpr int kShortNameCapacity = 10;
// A 12-digit number that starts with 998 loses those three digits before this check, so "+998 90
// 123 45 67" stores nine digits and fits exactly.
constexpr int kPhoneCapacity = 9;
// Rooms beyond this count in one group's cell are dropped without a message.
constexpr int kMaxLessonRooms = 10;

// Returns an owned copy, so the result stays valid after the cell text it was cut from is gone.
std::string trimmed(std::string_view text) { return std::string(trimmedText(text)); }

// Only the first occurrence of `from` is replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// %1 is filled before %2. For an example line "Bad %1 in %2", format(line, "7", "Shift") gives
// "Bad 7 in Shift".
std::string format(const std::string& line, const std::string& a, const std::string& b = {}) {
  return replaced(replaced(line, "%1", a), "%2", b);
}

// The enum's underlying value is the array index for counts_, pending_, pendingShort_, rowOfName_
// and kNameCapacity.
std::size_t tableIndex(Table table) { return static_cast<std::size_t>(table); }

// A list of names in one cell: split at ';' or line breaks when it has any, else at commas (a
// room named "Chemistry, biology" is then written with semicolons between names).
std::vector<std::string> splitList(const std::string& text) {
  // One ';' or line break anywhere switches commas off. "A, B; C" gives "A, B" and "C", while "A,
  // B" gives "A" and "B".
  const bool strong = text.find_first_of(";\n") != std::string::npos;
  std::vector<std::string> items;
  std::string item;
  // Items are trimmed and blank ones dropped, so "A;;B" and a trailing separator give only the
  // real names.
  auto flush = [&] {
    std::string name = trimmed(item);
    if (!name.empty()) items.push_back(std::move(name));
    item.clear();
  };
  for (const char c : text) {
    if (c == ';' || c == '\n' || (!strong && c == ','))
      flush();
    else
      item += c;
  }
  flush();
  return items;
}

// One sheet row being read: its cells by column, and the reasons it is refused.
class RowReader {
 public:
  // Holds references only. The reader must not outlive the sheet, the layout or the message list;
  // each row's list is its entry's messages.
  RowReader(const WorkbookSheet& sheet, const SheetLayout& layout, std::size_t row,
            const LanguageTable& texts, std::vector<std::string>& problems)
      : sheet_(sheet), layout_(layout), row_(row), texts_(texts), problems_(problems) {}

  // nullptr both when the layout has no such column and when this row ends before it, because rows
  // may have different lengths.
  const WorkbookCell* cell(ImportColumn column) const {
    const int c = layout_.columnOf(column);
    if (c < 0) return nullptr;
    const auto& cells = sheet_.rows[row_];
    return static_cast<std::size_t>(c) < cells.size() ? &cells[static_cast<std::size_t>(c)]
                                                      : nullptr;
  }
  // True whenever the sheet has the column, even if this row's cell is empty.
  bool has(ImportColumn column) const { return layout_.columnOf(column) >= 0; }
  std::string text(ImportColumn column) const {
    const WorkbookCell* c = cell(column);
    return c ? trimmed(c->text) : std::string();
  }
  // Reads the column's title from the header row, so messages name the column as the user wrote
  // it.
  std::string header(ImportColumn column) const {
    const int c = layout_.columnOf(column);
    const auto& cells = sheet_.rows[static_cast<std::size_t>(layout_.headerRow)];
    return c >= 0 && static_cast<std::size_t>(c) < cells.size()
               ? trimmed(cells[static_cast<std::size_t>(c)].text)
               : std::string();
  }

  // Every message pushed here makes the row refused, because the builder refuses any row whose
  // messages are not empty.
  void refuse(std::string reason) { problems_.push_back(std::move(reason)); }
  void badValue(ImportColumn column, const std::string& value) {
    refuse(format(texts_.line(lines::kImportBadValue), value, header(column)));
  }
  // Refused when a date stands in the cell; true when it does.
  bool dateInstead(ImportColumn column) {
    const WorkbookCell* c = cell(column);
    // A cell without the date flag is left to the caller to read as text.
    if (!c || !c->date) return false;
    refuse(format(texts_.line(lines::kImportDateForNumber), trimmed(c->text)));
    return true;
  }
  // A whole number in min..max; nullopt for an empty cell or a refused value.
  std::optional<int> number(ImportColumn column, int min, int max) {
    const std::string value = text(column);
    // An empty cell is not an error: the value stays unset.
    if (value.empty() || dateInstead(column)) return std::nullopt;
    int n = 0;
    // At most four digits keeps std::stoi within int range. Only digits pass, so "-1", "3.5" and
    // "1 " all fail, while "07" is read as 7 and then range-checked.
    bool ok = value.size() <= 4;
    for (const char ch : value) ok = ok && ch >= '0' && ch <= '9';
    if (ok) n = std::stoi(value);
    if (!ok || n < min || n > max) {
      badValue(column, value);
      return std::nullopt;
    }
    return n;
  }
  // A text that must fit its field once stored.
  bool fits(const std::string& value, int capacity) {
    // The length is measured on the stored form, not on the text as typed.
    if (static_cast<int>(storedForm(value).size()) <= capacity) return true;
    refuse(format(texts_.line(lines::kImportTooLong), value, std::to_string(capacity)));
    return false;
  }

 private:
  const WorkbookSheet& sheet_;
  const SheetLayout& layout_;
  std::size_t row_;
  const LanguageTable& texts_;
  std::vector<std::string>& problems_;
};

// The text with the apostrophe-like marks written as '.
std::string withPlainApostrophes(std::string_view text) {
  // Each mark becomes one '. The search resumes at the replaced position, and ' never matches a
  // mark, so the loop ends.
  std::string out(text);
  for (const char* mark : {"\u02BB", "\u02BC", "\u2018", "\u2019"})
    for (auto at = out.find(mark); at != std::string::npos; at = out.find(mark, at))
      out.replace(at, std::string_view(mark).size(), "'");
  return out;
}

// Cells holding only spaces count as empty, and a row with no cells is empty too.
bool emptyRow(const std::vector<WorkbookCell>& cells) {
  return std::all_of(cells.begin(), cells.end(),
                     [](const WorkbookCell& c) { return trimmed(c.text).empty(); });
}

// The sheet kinds are the tables in the same order.
Table tableOf(SheetKind kind) { return static_cast<Table>(static_cast<int>(kind)); }
// Checks only the two end values. tableOf assumes every kind in between lines up as well.
static_assert(static_cast<int>(SheetKind::Teachers) == static_cast<int>(Table::Teachers) &&
              static_cast<int>(SheetKind::Lessons) == static_cast<int>(Table::Lessons));

// Teachers is reached through default; readRecordSheet never passes Lessons here.
int emptyNameLine(Table table) {
  switch (table) {
    case Table::Classes:
      return lines::kClassNameEmpty;
    case Table::Subjects:
      return lines::kSubjectNameEmpty;
    case Table::Rooms:
      return lines::kRoomNameEmpty;
    default:
      return lines::kTeacherNameEmpty;
  }
}

// The plan being built: what each table will hold, by name.
class PlanBuilder {
 public:
  // counts_ starts at the project's own counts, and each Add or creation raises it, so roomFor
  // weighs the project plus everything the plan already adds against the limit.
  PlanBuilder(const Project& project, const HeaderVocabulary& vocabulary)
      : project_(project),
        texts_(project.texts()),
        vocabulary_(vocabulary),
        existing_(project.image()) {
    for (const Table t :
         {Table::Classes, Table::Subjects, Table::Rooms, Table::Teachers, Table::Lessons})
      counts_[tableIndex(t)] = project.count(t);
  }

  void readRecordSheet(const WorkbookSheet& sheet, const SheetLayout& layout);
  void readLessonSheet(const WorkbookSheet& sheet, const SheetLayout& layout);
  ImportPlan finish();
  // Exposed so plan() can add sheet-level notices before finish() moves the plan out.
  std::vector<std::string>& notices() { return plan_.notices; }

 private:
  // Who a name stands for: an existing record ("#id") or one the import adds ("+key").
  std::string identity(Table table, const std::string& name) const;
  int limitOf(Table table) const {
    return visitTable(project_.image(), table, [](auto t) { return t.limit; });
  }
  // The table takes `more` records besides those the plan adds already.
  bool roomFor(Table table, int more = 1) const {
    // Example: 498 records, 3 more, limit 500 gives 501 > 500, so there is no room.
    return counts_[tableIndex(table)] + more <= limitOf(table);
  }
  std::string tableFullText(Table table) const {
    return visitTable(project_.image(), table, [&](auto t) { return texts_.line(t.fullMessage); });
  }
  // Said where the code page changed a character. The apostrophe-like marks of Uzbek (ʻ ʼ ‘ ’)
  // are not: they are stored as ' and read as the same letter everywhere.
  void noteStoredForm(const std::string& text, std::vector<std::string>& messages) const {
    // Round-trips the text through the code page and compares the result with the
    // apostrophe-normalised original. "Oʻzbek" comes back as "O'zbek", which equals its plain
    // form, so no message is added.
    const std::string stored = cp1251ToUtf8(utf8ToCp1251(text));
    if (withPlainApostrophes(text) == stored) return;
    messages.push_back(format(texts_.line(lines::kImportCharactersReplaced), text, stored));
  }
  // The full-name map maps a key to itself, and the short-name map maps a short key to the full
  // key. emplace keeps the first entry, so the first record to claim a short name keeps it.
  void addPending(Table table, const std::string& name, const std::string& shortName) {
    const std::string key = storedNameKey(name);
    auto& names = pending_[tableIndex(table)];
    names.emplace(key, key);
    if (!shortName.empty()) pendingShort_[tableIndex(table)].emplace(storedNameKey(shortName), key);
  }

  const Project& project_;
  const LanguageTable& texts_;
  const HeaderVocabulary& vocabulary_;
  // Index over the project's records, used to look up record ids by name.
  RecordIndex existing_;
  ImportPlan plan_;
  // Records created for lessons, kept apart so finish() can place them after the sheet records and
  // before the lessons.
  std::vector<ImportEntry> created_;
  std::vector<ImportEntry> lessons_;
  // Per-table record count: the project's records plus those the plan adds. The last slot is for
  // lessons.
  std::array<int, 5> counts_{};
  // Names the plan adds, keyed by storedNameKey. Both maps hold the full name's key as the value.
  std::array<std::map<std::string, std::string>, 4> pending_, pendingShort_;
  // The row of every name a sheet lists, over all sheets of a kind.
  std::array<std::map<std::string, int>, 4> rowOfName_;
};

// Existing records are tried first, then pending full names, then pending short names. An empty
// result means the name is unknown. The '#' and '+' prefixes let one key mix existing and pending
// records.
std::string PlanBuilder::identity(Table table, const std::string& name) const {
  if (const int id = existing_.find(table, name)) return "#" + std::to_string(id);
  const std::string key = storedNameKey(name);
  const auto& full = pending_[tableIndex(table)];
  if (const auto it = full.find(key); it != full.end()) return "+" + it->second;
  const auto& shortNames = pendingShort_[tableIndex(table)];
  if (const auto it = shortNames.find(key); it != shortNames.end()) return "+" + it->second;
  return {};
}

void PlanBuilder::readRecordSheet(const WorkbookSheet& sheet, const SheetLayout& layout) {
  const Table table = tableOf(layout.kind);
  std::map<std::string, int>& rowOfName = rowOfName_[tableIndex(table)];
  // r is 0-based and entry.row is 1-based. With the header in row 0, the first data row r = 1 is
  // reported as row 2.
  for (std::size_t r = static_cast<std::size_t>(layout.headerRow) + 1; r < sheet.rows.size(); ++r) {
    // Empty rows give no entry at all.
    if (emptyRow(sheet.rows[r])) continue;
    ImportEntry entry;
    entry.table = table;
    entry.sheet = sheet.name;
    entry.row = static_cast<int>(r) + 1;
    RowReader row(sheet, layout, r, texts_, entry.messages);
    RecordValues& values = entry.record;
    values.name = row.text(ImportColumn::Name);
    entry.text = values.name;
    // A row with an empty name is refused, and its text stays empty.
    if (values.name.empty())
      row.refuse(texts_.line(emptyNameLine(table)));
    else
      row.fits(values.name, kNameCapacity[tableIndex(table)]);
    // A short name that is too long is refused and is not stored.
    if (const std::string s = row.text(ImportColumn::ShortName); !s.empty()) {
      if (row.fits(s, kShortNameCapacity)) values.shortName = s;
    }
    if (table == Table::Classes) {
      // Ranges checked: grade 0..100, shift 1..3, branch 0..3.
      values.grade = row.number(ImportColumn::Grade, 0, 100);
      values.shift = row.number(ImportColumn::Shift, 1, 3);
      values.branch = row.number(ImportColumn::Branch, 0, 3);
    }
    if (table == Table::Teachers) {
      values.dailyMaximum = row.number(ImportColumn::DailyMaximum, 0, 10);
      // Digits are collected, and only space, '-', '(', ')', '+' and '.' may sit between them. "90
      // 123 45 67" keeps 9 digits. A 10-digit number without the prefix fails the fit check.
      if (std::string phone = row.text(ImportColumn::Phone); !phone.empty()) {
        std::string digits;
        bool ok = true;
        for (const char c : phone) {
          if (c >= '0' && c <= '9')
            digits += c;
          else
            ok = ok && std::string_view(" -()+.").find(c) != std::string_view::npos;
        }
        // The field keeps the digits after the country prefix.
        if (digits.size() == 12 && digits.rfind("998", 0) == 0) digits.erase(0, 3);
        if (!ok)
          row.badValue(ImportColumn::Phone, phone);
        else if (row.fits(digits, kPhoneCapacity))
          values.phone = digits;
      }
      // When the column exists, even an empty cell sets methodDays, to all six days false.
      if (row.has(ImportColumn::MethodDays)) {
        std::array<bool, 6> days{};
        const std::string text = row.text(ImportColumn::MethodDays);
        std::string word;
        bool ok = true;
        auto flush = [&] {
          // Blank words from doubled separators are skipped. One unknown word marks the whole cell
          // bad.
          if (trimmed(word).empty()) return word.clear();
          if (const auto d = vocabulary_.day(word))
            days[static_cast<std::size_t>(*d)] = true;
          else
            ok = false;
          word.clear();
        };
        for (const char c : text) {
          if (c == ',' || c == ';' || c == ' ' || c == '\n')
            flush();
          else
            word += c;
        }
        flush();
        if (ok)
          values.methodDays = days;
        else
          row.badValue(ImportColumn::MethodDays, text);
      }
    }
    // Duplicates are compared by stored key. Any row with a name claims it here, even a row
    // already refused for another reason, and a later row with the same name is refused citing the
    // first row's number.
    if (!values.name.empty()) {
      const std::string key = storedNameKey(values.name);
      if (const auto first = rowOfName.find(key); first != rowOfName.end())
        row.refuse(format(texts_.line(lines::kImportDuplicateRow), std::to_string(first->second)));
      else
        rowOfName.emplace(key, entry.row);
    }
    // Only rows with no refusal so far are matched or added.
    if (entry.messages.empty()) {
      // The full name only: a row whose name is another record's short name is a new record.
      const int id = existing_.findFullName(table, values.name);
      // A match adds nothing, so it takes no room under the limit and leaves counts_ unchanged.
      const bool sameFullName = id != 0;
      if (sameFullName) {
        entry.action = ImportAction::Match;
        entry.existingId = id;
      } else if (!roomFor(table)) {
        row.refuse(tableFullText(table));
      } else {
        entry.action = ImportAction::Add;
        ++counts_[tableIndex(table)];
        // Registered as pending so that lesson rows, which are read later, resolve this name or
        // its short name to this record.
        addPending(table, values.name, values.shortName.value_or(std::string()));
      }
    }
    // The table-full message from above also lands here. Stored-form notes are added only after
    // the decision, so they never turn into refusals.
    if (!entry.messages.empty()) {
      entry.action = ImportAction::Refuse;
    } else {
      noteStoredForm(values.name, entry.messages);
      if (values.shortName) noteStoredForm(*values.shortName, entry.messages);
    }
    plan_.entries.push_back(std::move(entry));
  }
}

void PlanBuilder::readLessonSheet(const WorkbookSheet& sheet, const SheetLayout& layout) {
  const TLoyiha& image = project_.image();
  // Lesson duplicates are tracked for this sheet's rows.
  std::map<std::string, int> rowOfLesson;
  for (std::size_t r = static_cast<std::size_t>(layout.headerRow) + 1; r < sheet.rows.size(); ++r) {
    if (emptyRow(sheet.rows[r])) continue;
    ImportEntry entry;
    entry.table = Table::Lessons;
    entry.sheet = sheet.name;
    entry.row = static_cast<int>(r) + 1;
    RowReader row(sheet, layout, r, texts_, entry.messages);
    LessonValues& lesson = entry.lesson;
    lesson.className = row.text(ImportColumn::Class);
    lesson.subject = row.text(ImportColumn::Subject);
    lesson.teacher = row.text(ImportColumn::Teacher);
    lesson.subject2 = row.text(ImportColumn::Subject2);
    lesson.teacher2 = row.text(ImportColumn::Teacher2);
    lesson.rooms1 = splitList(row.text(ImportColumn::Rooms));
    lesson.rooms2 = splitList(row.text(ImportColumn::Rooms2));
    // Set when either rooms column exists, even if this row's cells are empty.
    lesson.roomsGiven = row.has(ImportColumn::Rooms) || row.has(ImportColumn::Rooms2);
    // Only a second teacher makes a lesson two-group. A second subject or second rooms without one
    // is refused below.
    const bool split = !lesson.teacher2.empty();
    if (lesson.className.empty()) row.refuse(texts_.line(lines::kLessonNoClass));
    if (lesson.subject.empty()) row.refuse(texts_.line(lines::kLessonNoSubject));
    // A missing teacher, or a second subject or rooms with no second teacher, both give the
    // no-teacher message.
    if (lesson.teacher.empty() || (!split && (!lesson.subject2.empty() || !lesson.rooms2.empty())))
      row.refuse(texts_.line(lines::kLessonNoTeacher));
    if (split && storedNameKey(lesson.teacher2) == storedNameKey(lesson.teacher))
      row.refuse(texts_.line(lines::kImportSameTeacherTwice));
    // A one-group lesson copies group 1 into group 2, the form listSheets writes back as empty
    // group-2 columns, where it checks teacher1 != teacher2.
    if (!split) {
      lesson.teacher2 = lesson.teacher;
      lesson.subject2 = lesson.subject;
      lesson.rooms2 = lesson.rooms1;
    } else if (lesson.subject2.empty()) {
      lesson.subject2 = lesson.subject;
    }
    // A date in the hours cell is refused once by dateInstead and is not parsed a second time.
    if (!row.dateInstead(ImportColumn::Hours)) {
      const std::string hours = row.text(ImportColumn::Hours);
      if (const auto halfUnits = halfUnitsOfHoursText(hours))
        lesson.halfUnits = *halfUnits;
      else
        row.refuse(format(texts_.line(lines::kImportBadHours), hours));
    }
    if (row.has(ImportColumn::Double)) {
      lesson.pairGiven = true;
      const std::string text = row.text(ImportColumn::Double);
      const auto yes = vocabulary_.yesOrNo(text);
      // The pair check is skipped when halfUnits is 0; that happens only when the hours were
      // refused, so the row is refused anyway.
      if (!yes || (*yes && lesson.halfUnits > 0 && !pairAllowed(lesson.halfUnits)))
        row.badValue(ImportColumn::Double, text);
      else
        lesson.pair = *yes;
    }
    // The rooms are trimmed after rooms2 may have been copied from rooms1, so both groups are cut
    // the same way.
    for (auto* rooms : {&lesson.rooms1, &lesson.rooms2})
      if (rooms->size() > kMaxLessonRooms) rooms->resize(kMaxLessonRooms);

    // The records it names: found, added by a sheet, or to be created.
    struct Reference {
      Table table;
      // Points into `lesson`. Valid until the entry is moved into lessons_ at the end of the row,
      // and the rooms vectors are no longer resized once these pointers are taken.
      const std::string* name;
    };
    std::vector<Reference> references = {{Table::Classes, &lesson.className},
                                         {Table::Subjects, &lesson.subject},
                                         {Table::Teachers, &lesson.teacher},
                                         {Table::Subjects, &lesson.subject2},
                                         {Table::Teachers, &lesson.teacher2}};
    for (const auto& room : lesson.rooms1) references.push_back({Table::Rooms, &room});
    for (const auto& room : lesson.rooms2) references.push_back({Table::Rooms, &room});
    std::vector<Reference> missing;
    std::array<int, 5> needed{};
    for (const Reference& ref : references) {
      // Empty names are skipped, and so are names that already exist or are pending.
      if (ref.name->empty() || !identity(ref.table, *ref.name).empty()) continue;
      // Each missing name is counted once per table. A one-group lesson names its teacher twice,
      // once through teacher2, and needs one new teacher, not two.
      const bool seen = std::any_of(missing.begin(), missing.end(), [&](const Reference& m) {
        return m.table == ref.table && sameStoredName(*m.name, *ref.name);
      });
      if (seen) continue;
      missing.push_back(ref);
      ++needed[tableIndex(ref.table)];
      // A name to be created must fit its field; if it does not, the row is refused.
      row.fits(*ref.name, kNameCapacity[tableIndex(ref.table)]);
    }
    // Both groups may list the same room among their candidates (the shipped examples do): the
    // generator never gives both groups one room at the same time.
    entry.text =
        lesson.className + ", " + lesson.subject +
        (split && !sameStoredName(lesson.subject2, lesson.subject) ? " / " + lesson.subject2
                                                                   : std::string()) +
        ", " + lesson.teacher + (split ? " / " + lesson.teacher2 : std::string());

    if (entry.messages.empty()) {
      for (const Table t : {Table::Classes, Table::Subjects, Table::Rooms, Table::Teachers}) {
        // Example: 499 teachers, limit 500, two new teachers needed gives 501 > 500. Only the
        // first full table is reported.
        if (!roomFor(t, needed[tableIndex(t)])) {
          row.refuse(tableFullText(t));
          break;
        }
      }
    }
    if (entry.messages.empty()) {
      // A name still to be created stands for the record it will create.
      auto who = [&](Table t, const std::string& name) {
        const std::string found = identity(t, name);
        // Unknown names are keyed as "+" plus storedNameKey, the same string identity() returns
        // once addPending has run for them. Two rows naming one new teacher therefore produce the
        // same key, before and after creation.
        return found.empty() ? "+" + storedNameKey(name) : found;
      };
      const std::string key =
          who(Table::Classes, lesson.className) + "|" + who(Table::Subjects, lesson.subject) + "|" +
          who(Table::Teachers, lesson.teacher) + "|" + who(Table::Subjects, lesson.subject2) + "|" +
          who(Table::Teachers, lesson.teacher2);
      // The later row is refused and cites the first row's number.
      if (const auto first = rowOfLesson.find(key); first != rowOfLesson.end())
        row.refuse(format(texts_.line(lines::kImportDuplicateRow), std::to_string(first->second)));
      else
        rowOfLesson.emplace(key, entry.row);
    }
    if (entry.messages.empty()) {
      // A lesson the project has: same class, subjects and teachers.
      const int classId = existing_.find(Table::Classes, lesson.className);
      const int s1 = existing_.find(Table::Subjects, lesson.subject);
      const int s2 = existing_.find(Table::Subjects, lesson.subject2);
      const int t1 = existing_.find(Table::Teachers, lesson.teacher);
      const int t2 = existing_.find(Table::Teachers, lesson.teacher2);
      // Lessons are 1-based and capped at the array size.
      const int count = std::min<int>(image.lessonCount, kMaxLessons);
      for (int i = 1; missing.empty() && i <= count; ++i) {
        const TDars& l = image.lessons[i];
        if (l.classId == classId && l.subject1 == s1 && l.subject2 == s2 && l.teacher1 == t1 &&
            l.teacher2 == t2) {
          entry.action = ImportAction::Match;
          entry.existingId = l.id;
          break;
        }
      }
      // A placement of kind 3 counts as two, any other kind as one. The message below leaves the
      // entry as a Match: it is a notice, not a refusal.
      if (entry.action == ImportAction::Match) {
        int placed = 0;
        for (int p = 1; p <= std::min<int>(image.placementCount, kMaxPlacements); ++p)
          if (image.placements[p].lessonId == entry.existingId)
            placed += image.placements[p].kind == 3 ? 2 : 1;
        // Example: 6 placed against 4 in the sheet adds the message, with both values shown
        // through project_.hours.
        if (placed > lesson.halfUnits)
          entry.messages.push_back(format(texts_.line(lines::kImportHoursBelowPlaced),
                                          project_.hours(placed),
                                          project_.hours(lesson.halfUnits)));
      } else if (!roomFor(Table::Lessons)) {
        row.refuse(tableFullText(Table::Lessons));
        entry.action = ImportAction::Refuse;
      } else {
        entry.action = ImportAction::Add;
        ++counts_[tableIndex(Table::Lessons)];
        for (const Reference& ref : missing) {
          ImportEntry made;
          made.table = ref.table;
          made.action = ImportAction::CreateForLessons;
          made.text = *ref.name;
          made.record.name = *ref.name;
          noteStoredForm(*ref.name, made.messages);
          addPending(ref.table, *ref.name, std::string());
          ++counts_[tableIndex(ref.table)];
          created_.push_back(std::move(made));
        }
      }
    } else {
      entry.action = ImportAction::Refuse;
    }
    lessons_.push_back(std::move(entry));
  }
}

// Sheet rows are already in entries, because readRecordSheet pushed them directly. The result
// order is sheet records, then created records, then every lesson entry including refused ones.
// plan_ is moved out, so the builder is spent.
ImportPlan PlanBuilder::finish() {
  // Created records come before the lessons that need them, table by table.
  std::stable_sort(created_.begin(), created_.end(),
                   [](const ImportEntry& a, const ImportEntry& b) { return a.table < b.table; });
  for (auto& e : created_) plan_.entries.push_back(std::move(e));
  for (auto& e : lessons_) plan_.entries.push_back(std::move(e));
  return std::move(plan_);
}

}  // namespace

int ImportPlan::count(ImportAction action) const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                        [&](const ImportEntry& e) { return e.action == action; }));
}

// Refused entries never count. Matches count only when the user chose to update them.
bool ImportPlan::changesNothing(bool updateMatches) const {
  return count(ImportAction::Add) == 0 && count(ImportAction::CreateForLessons) == 0 &&
         (!updateMatches || count(ImportAction::Match) == 0);
}

ImportPlan ImportPlanner::plan(const std::vector<WorkbookSheet>& sheets) const {
  PlanBuilder builder(project_, vocabulary_);
  const LanguageTable& texts = project_.texts();
  std::vector<std::pair<const WorkbookSheet*, SheetLayout>> recognised;
  for (const WorkbookSheet& sheet : sheets) {
    // Unrecognised sheets with any text get a notice; blank ones are skipped silently.
    if (const auto layout = vocabulary_.recognise(sheet))
      recognised.emplace_back(&sheet, *layout);
    else if (!std::all_of(sheet.rows.begin(), sheet.rows.end(), emptyRow))
      builder.notices().push_back(format(texts.line(lines::kImportSheetNotRecognised), sheet.name));
    // The cut notice is given for every cut sheet, whether or not it was recognised.
    if (sheet.cut)
      builder.notices().push_back(
          format(texts.line(lines::kImportSheetCut), sheet.name, std::to_string(kMaxWorkbookRows)));
  }
  // Sorting by kind puts the lessons sheets after the record sheets, so lesson rows see records
  // those sheets add. stable_sort keeps file order within a kind.
  std::stable_sort(recognised.begin(), recognised.end(),
                   [](const auto& a, const auto& b) { return a.second.kind < b.second.kind; });
  for (const auto& [sheet, layout] : recognised) {
    if (layout.kind == SheetKind::Lessons)
      builder.readLessonSheet(*sheet, layout);
    else
      builder.readRecordSheet(*sheet, layout);
  }
  return builder.finish();
}

}  // namespace jadvalon
