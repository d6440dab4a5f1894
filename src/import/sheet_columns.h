// The five kinds of sheet the import reads and their columns, each known by its header in any
// of the interface languages: a sheet is recognised by its header row, whatever its name and
// whatever the order of its columns.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_table.h"
#include "import/workbook.h"

namespace jadvalon {

enum class SheetKind { Classes, Subjects, Rooms, Teachers, Lessons };
inline constexpr int kSheetKinds = 5;

enum class ImportColumn {
  Name,
  ShortName,
  Grade,
  Shift,
  Branch,
  Phone,
  DailyMaximum,
  MethodDays,
  Class,
  Subject,
  Teacher,
  Hours,
  Rooms,
  Subject2,
  Teacher2,
  Rooms2,
  Double,
};
inline constexpr int kImportColumns = 17;

struct ColumnDefinition {
  ImportColumn column;
  std::vector<int> lines;  // language lines of its header; the first is what the template writes
  bool required;           // a sheet without it is not of this kind
};

// The columns of a kind, in the order the template and the export write them.
const std::vector<ColumnDefinition>& columnsOf(SheetKind kind);
// The language line of a kind's sheet name in the template and the export.
int sheetNameLine(SheetKind kind);

// Where a recognised sheet keeps its data.
struct SheetLayout {
  SheetKind kind = SheetKind::Classes;
  int headerRow = 0;                        // 0-based; the data starts on the next row
  std::array<int, kImportColumns> columns;  // 0-based column of each, -1 when absent

  int columnOf(ImportColumn c) const { return columns[static_cast<std::size_t>(c)]; }
};

// The header texts of every language the program has, and the words of yes and no and of the
// days, for reading cells in any of them.
class HeaderVocabulary {
 public:
  explicit HeaderVocabulary(const std::vector<const LanguageTable*>& languages);

  // The kind and columns of the sheet, from the first of its first ten rows that names the
  // required columns of a kind; nullopt when none does.
  std::optional<SheetLayout> recognise(const WorkbookSheet& sheet) const;

  // Yes or no in a cell: the languages' words, 1 and 0, x, +, -, true and false.
  std::optional<bool> yesOrNo(std::string_view text) const;
  // A day (0 = Monday .. 5 = Saturday) by its full or short name in any language, or 1..6.
  std::optional<int> day(std::string_view text) const;

  // The comparison key of a header or a word: trimmed, without a closing colon or asterisk,
  // letter case and the marks the stored text folds aside.
  static std::string key(std::string_view text);

 private:
  bool matches(std::string_view cellKey, const ColumnDefinition& definition) const;

  std::vector<const LanguageTable*> languages_;
};

}  // namespace jadvalon
