// Building the list sheets and the template from the tables and the language lines.
#include "import/list_sheets.h"

#include <algorithm>

#include "i18n/lines.h"
#include "import/sheet_columns.h"
#include "model/hours.h"
#include "model/project.h"
#include "model/record_names.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

using Row = std::vector<std::string>;

NamedGrid emptySheet(SheetKind kind, const LanguageTable& texts) {
  NamedGrid sheet;
  sheet.name = texts.line(sheetNameLine(kind));
  Row header;
  for (const ColumnDefinition& definition : columnsOf(kind)) {
    // The header uses the first header line of each column, the form written into every exported
    // sheet.
    header.push_back(texts.line(definition.lines.front()));
    const bool name =
        definition.column == ImportColumn::Name || definition.column == ImportColumn::Class ||
        definition.column == ImportColumn::Subject || definition.column == ImportColumn::Teacher ||
        definition.column == ImportColumn::Subject2 ||
        definition.column == ImportColumn::Teacher2 || definition.column == ImportColumn::Rooms ||
        definition.column == ImportColumn::Rooms2;
    // Name and room columns are 190 wide, all others 100.
    sheet.grid.columnWidths.push_back(name ? 190 : 100);
  }
  sheet.grid.rows.push_back(std::move(header));
  // The header row is kept as the one fixed row.
  sheet.grid.fixedRows = 1;
  sheet.grid.centred = false;
  sheet.grid.fontSize = 10;
  sheet.grid.fontName = "Arial";
  return sheet;
}

std::vector<NamedGrid> emptySheets(const LanguageTable& texts) {
  std::vector<NamedGrid> sheets;
  // One sheet per kind in enum order, so sheetOf can index the vector by kind.
  for (int k = 0; k < kSheetKinds; ++k)
    sheets.push_back(emptySheet(static_cast<SheetKind>(k), texts));
  return sheets;
}

NamedGrid& sheetOf(std::vector<NamedGrid>& sheets, SheetKind kind) {
  return sheets[static_cast<std::size_t>(kind)];
}

// Room names joined by commas, or by semicolons when a name has a comma of its own.
std::string roomList(const RecordNames& names, const std::uint16_t* rooms, int count) {
  std::vector<std::string> list;
  bool comma = false;
  for (int i = 0; i < std::clamp(count, 0, 10); ++i) {
    if (rooms[i] == 0) continue;
    list.push_back(names.roomName(rooms[i]));
    comma = comma || list.back().find(',') != std::string::npos;
  }
  std::string text;
  for (const std::string& name : list) text += (text.empty() ? "" : (comma ? "; " : ", ")) + name;
  return text;
}

}  // namespace

std::vector<NamedGrid> listSheets(const Project& project, const LanguageTable& texts) {
  std::vector<NamedGrid> sheets = emptySheets(texts);
  const TLoyiha& image = project.image();
  // Records are 1-based, and each count is capped at its array size.
  for (int i = 1; i <= std::min<int>(image.classCount, kMaxClasses); ++i) {
    const TSinf& c = image.classes[i];
    sheetOf(sheets, SheetKind::Classes)
        .grid.rows.push_back({loadText(c.name), loadText(c.shortName), std::to_string(c.grade),
                              std::to_string(c.shift), std::to_string(c.branch)});
  }
  for (int i = 1; i <= std::min<int>(image.subjectCount, kMaxSubjects); ++i)
    sheetOf(sheets, SheetKind::Subjects)
        .grid.rows.push_back(
            {loadText(image.subjects[i].name), loadText(image.subjects[i].shortName)});
  for (int i = 1; i <= std::min<int>(image.roomCount, kMaxRooms); ++i)
    sheetOf(sheets, SheetKind::Rooms)
        .grid.rows.push_back({loadText(image.rooms[i].name), loadText(image.rooms[i].shortName)});
  for (int i = 1; i <= std::min<int>(image.teacherCount, kMaxTeacherSlots); ++i) {
    const TUqituvchi& t = image.teachers[i];
    std::string days;
    // Short day names are joined with ", "; the importer's method-days reader splits on commas and
    // spaces.
    for (int d = 0; d < kDays; ++d)
      if (t.methodDays[d] != 0)
        days += (days.empty() ? "" : ", ") + texts.line(lines::kShortDayNameFirst + d);
    sheetOf(sheets, SheetKind::Teachers)
        .grid.rows.push_back({loadText(t.name), loadText(t.shortName), loadText(t.phone),
                              std::to_string(t.dailyMaximum), days});
  }
  const RecordNames names(image, project.ids());
  const char separator = texts.decimalSeparator();
  for (int i = 1; i <= std::min<int>(image.lessonCount, kMaxLessons); ++i) {
    const TDars& l = image.lessons[i];
    // One-group lessons leave the group-2 columns empty, and the planner turns those back into a
    // copy of group 1.
    const bool split = l.teacher1 != l.teacher2;
    sheetOf(sheets, SheetKind::Lessons)
        .grid.rows.push_back({names.className(l.classId), names.subjectName(l.subject1),
                              names.teacherName(l.teacher1), formatHours(l.weeklyLoad, separator),
                              roomList(names, l.rooms1, l.roomCount1),
                              split ? names.subjectName(l.subject2) : std::string(),
                              split ? names.teacherName(l.teacher2) : std::string(),
                              split ? roomList(names, l.rooms2, l.roomCount2) : std::string(),
                              texts.line(l.pairFlag != 0 ? lines::kYes : lines::kNo)});
  }
  return sheets;
}

std::vector<NamedGrid> templateSheets(const LanguageTable& texts) {
  std::vector<NamedGrid> sheets = emptySheets(texts);
  // Example records named the way the program names records it creates by itself.
  const std::string room1 = "1-" + texts.line(lines::kAutoRoomNameSuffix);
  const std::string room2 = "2-" + texts.line(lines::kAutoRoomNameSuffix);
  const std::string teacher1 = "1-" + texts.line(lines::kAutoTeacherNameSuffix);
  const std::string teacher2 = "2-" + texts.line(lines::kAutoTeacherNameSuffix);
  const std::string maths = texts.line(lines::kCatalogueSubjectNameFirst + 3);
  const std::string english = texts.line(lines::kCatalogueSubjectNameFirst + 18);
  const std::string yes = texts.line(lines::kYes);
  const std::string no = texts.line(lines::kNo);
  // formatHours with the language's decimal separator, as in listSheets.
  const std::string hours = formatHours(5, texts.decimalSeparator());
  // The grade, shift and branch values lie in the ranges the planner accepts.
  sheetOf(sheets, SheetKind::Classes).grid.rows.push_back({"5-A", "5-A", "5", "1", "0"});
  sheetOf(sheets, SheetKind::Classes).grid.rows.push_back({"5-B", "5-B", "5", "1", "0"});
  sheetOf(sheets, SheetKind::Subjects)
      .grid.rows.push_back({maths, texts.line(lines::kCatalogueSubjectShortNameFirst + 3)});
  sheetOf(sheets, SheetKind::Subjects)
      .grid.rows.push_back({english, texts.line(lines::kCatalogueSubjectShortNameFirst + 18)});
  sheetOf(sheets, SheetKind::Rooms).grid.rows.push_back({room1, room1});
  sheetOf(sheets, SheetKind::Rooms).grid.rows.push_back({room2, room2});
  sheetOf(sheets, SheetKind::Teachers)
      .grid.rows.push_back({teacher1, "1-" + texts.line(lines::kAutoTeacherShortNameSuffix),
                            "901234567", "6", texts.line(lines::kShortDayNameFirst + 4)});
  sheetOf(sheets, SheetKind::Teachers)
      .grid.rows.push_back(
          {teacher2, "2-" + texts.line(lines::kAutoTeacherShortNameSuffix), "", "5", ""});
  auto& lessons = sheetOf(sheets, SheetKind::Lessons).grid.rows;
  lessons.push_back({"5-A", maths, teacher1, "4", room1, "", "", "", yes});
  lessons.push_back({"5-B", maths, teacher1, "5", room1, "", "", "", no});
  // A two-group lesson whose second group has teacher1, so both teachers it names are listed on
  // the teachers sheet.
  lessons.push_back({"5-A", english, teacher2, hours, room2, english, teacher1, room1, no});
  return sheets;
}

std::string importTemplateFileName(int language) {
  static const char* const names[] = {"uz-latin", "uz-cyrillic", "ru", "en"};
  // The language is clamped to 1..4; for example 0 gives "import-uz-latin.xlsx".
  return std::string("import-") + names[std::clamp(language, 1, 4) - 1] + ".xlsx";
}

WriteResult writeListWorkbook(const Project& project, const LanguageTable& texts,
                              const std::filesystem::path& target) {
  // The sheets are built in memory first, then written in one call.
  return writeGridWorkbook(listSheets(project, texts), target);
}

WriteResult writeTemplateWorkbook(const LanguageTable& texts, const std::filesystem::path& target) {
  return writeGridWorkbook(templateSheets(texts), target);
}

}  // namespace jadvalon
