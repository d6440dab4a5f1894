// jadvalon-cli import, export-lists and import-template: a school's lists from and to
// spreadsheets.
#include <iostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "i18n/language_files.h"
#include "import/import_apply.h"
#include "import/import_planner.h"
#include "import/import_sources.h"
#include "import/list_sheets.h"
#include "model/project.h"
#include "storage/file_bytes.h"
#include "storage/program_folder.h"
#include "storage/utf8_path.h"

namespace jadvalon::cli {
namespace {

// Needs one project file, at least one workbook and -o. --update and --skip-existing cannot be
// given together.
constexpr const char* kImportUsage =
    "usage: jadvalon-cli import FILE.jdn WORKBOOK... -o OUT.jdn [--update|--skip-existing] "
    "[--json]";

// Lessons, and any value the switch does not list, are named "lesson".
const char* tableName(Table table) {
  switch (table) {
    case Table::Classes:
      return "class";
    case Table::Subjects:
      return "subject";
    case Table::Rooms:
      return "room";
    case Table::Teachers:
      return "teacher";
    case Table::Lessons:
      break;
  }
  return "lesson";
}

// Refuse, and any value the switch does not list, are named "refuse".
const char* actionName(ImportAction action) {
  switch (action) {
    case ImportAction::Add:
      return "add";
    case ImportAction::CreateForLessons:
      return "create";
    case ImportAction::Match:
      return "match";
    case ImportAction::Refuse:
      break;
  }
  return "refuse";
}

// Entries are listed in plan order. "existing" tells whether matched records were updated or left
// alone.
void printJson(const ImportPlan& plan, bool update, bool applied) {
  std::cout << "{\"added\":" << plan.count(ImportAction::Add)
            << ",\"created\":" << plan.count(ImportAction::CreateForLessons)
            << ",\"matching\":" << plan.count(ImportAction::Match)
            << ",\"refused\":" << plan.count(ImportAction::Refuse) << ",\"existing\":\""
            << (update ? "update" : "skip") << "\",\"applied\":" << (applied ? "true" : "false")
            << ",\"notices\":[";
  for (std::size_t i = 0; i < plan.notices.size(); ++i)
    std::cout << (i ? "," : "") << jsonString(plan.notices[i]);
  std::cout << "],\"entries\":[";
  for (std::size_t i = 0; i < plan.entries.size(); ++i) {
    const ImportEntry& e = plan.entries[i];
    std::cout << (i ? "," : "") << "{\"sheet\":" << jsonString(e.sheet) << ",\"row\":" << e.row
              << ",\"table\":\"" << tableName(e.table) << "\",\"action\":\"" << actionName(e.action)
              << "\",\"text\":" << jsonString(e.text) << ",\"messages\":[";
    for (std::size_t m = 0; m < e.messages.size(); ++m)
      std::cout << (m ? "," : "") << jsonString(e.messages[m]);
    std::cout << "]}";
  }
  std::cout << "]}\n";
}

// Lines created for lessons come from no sheet row, so they carry no sheet or row number.
void printText(const ImportPlan& plan, bool update) {
  for (const std::string& notice : plan.notices) std::cout << "note: " << notice << "\n";
  for (const ImportEntry& e : plan.entries) {
    if (e.action == ImportAction::CreateForLessons)
      std::cout << "created for lessons: ";
    else
      std::cout << e.sheet << ", row " << e.row << ": ";
    switch (e.action) {
      case ImportAction::Add:
        std::cout << "add ";
        break;
      case ImportAction::CreateForLessons:
        break;
      case ImportAction::Match:
        // The same Match action reads differently depending on whether --update was given.
        std::cout << (update ? "update " : "already there, left as it is: ");
        break;
      case ImportAction::Refuse:
        std::cout << "refused ";
        break;
    }
    std::cout << tableName(e.table) << " \"" << e.text << "\"";
    for (const std::string& message : e.messages) std::cout << "\n    " << message;
    std::cout << "\n";
  }
  // The closing totals use the same four counts as the JSON form.
  std::cout << plan.count(ImportAction::Add) << " added, "
            << plan.count(ImportAction::CreateForLessons) << " created for lessons, "
            << plan.count(ImportAction::Match)
            << (update ? " already there and updated, " : " already there and left as they are, ")
            << plan.count(ImportAction::Refuse) << " refused\n";
}

}  // namespace

// Without --update, existing records are skipped, so giving neither flag means the same as
// --skip-existing.
int runImport(const Args& arguments) {
  Args args = arguments;
  bool missing = false;
  const auto out = takeOption(args, "-o", missing);
  const bool update = takeFlag(args, "--update");
  const bool skip = takeFlag(args, "--skip-existing");
  const bool json = takeFlag(args, "--json");
  if (missing || !out || args.size() < 2 || (update && skip)) return usageError(kImportUsage);
  // The rfind with position 0 is a prefix test. After the known options are removed, any leftover
  // "--" word is unknown.
  for (const std::string& arg : args)
    if (arg.rfind("--", 0) == 0) return usageError(kImportUsage);

  LanguageTable texts;
  loadMessageTexts(texts);
  // Every readable language from the program folder is loaded, so a sheet header written in any of
  // them can be recognised.
  const ImportLanguages languages(ProgramFolder::resolve(std::nullopt).languages());
  if (languages.empty())
    return usageError("no language file can be read, so no sheet header can be recognised");
  const auto image = loadImageOrReport(pathFromUtf8(args[0]));
  if (!image) return kExitBadInput;

  std::vector<std::filesystem::path> files;
  for (std::size_t i = 1; i < args.size(); ++i) files.push_back(pathFromUtf8(args[i]));
  // All workbooks are read before the project is built. Any read error stops the command, and
  // nothing is written.
  const ImportSources sources = readImportSources(files, texts);
  if (!sources.errors.empty()) {
    for (const std::string& error : sources.errors) std::cerr << "jadvalon-cli: " << error << "\n";
    return kExitBadInput;
  }
  StderrPrompter prompter;
  Project project(texts, prompter);
  project.replaceImage(*image);
  const HeaderVocabulary vocabulary = languages.vocabulary();
  // The plan is made first, then applied to the project. The report prints the plan, so it lists
  // refused rows too.
  const ImportPlan plan = ImportPlanner(project, vocabulary).plan(sources.sheets);
  const ImportOutcome outcome =
      applyImport(project, plan, update ? ExistingRecords::Update : ExistingRecords::Skip);
  for (const std::string& message : outcome.messages)
    std::cerr << "jadvalon-cli: " << message << "\n";
  // Any message from applying the plan counts as a failure: no report is printed and OUT is not
  // written.
  if (!outcome.messages.empty()) return kExitBadInput;
  if (json)
    printJson(plan, update, outcome.applied);
  else
    printText(plan, update);
  if (!writeImageOrReport(project.image(), pathFromUtf8(*out))) return kExitBadInput;
  // Refused rows are a finding: the rest is imported and written.
  return plan.count(ImportAction::Refuse) > 0 || !plan.notices.empty() ? kExitPending : kExitDone;
}

// The interface language supplies the sheet headers, so it is loaded before the project. Without
// it the command stops with status 2.
int runExportLists(const Args& arguments) {
  Args args = arguments;
  bool missing = false;
  const auto out = takeOption(args, "-o", missing);
  if (missing || !out || args.size() != 1)
    return usageError("usage: jadvalon-cli export-lists FILE.jdn -o WORKBOOK.xlsx");
  LanguageTable texts;
  if (!loadInterfaceLanguage(texts, "the sheets have no headers", "the lists"))
    return kExitBadInput;
  const auto image = loadImageOrReport(pathFromUtf8(args[0]));
  if (!image) return kExitBadInput;
  SilentPrompter prompter;
  Project project(texts, prompter);
  project.replaceImage(*image);
  const WriteResult written = writeListWorkbook(project, texts, pathFromUtf8(*out));
  if (!written.ok()) return usageError(*out + ": cannot be written: " + written.detail);
  return kExitDone;
}

// Reads the given language file directly, rather than one from the program folder, and writes a
// workbook from its texts alone.
int runImportTemplate(const Args& arguments) {
  Args args = arguments;
  bool missing = false;
  const auto out = takeOption(args, "-o", missing);
  if (missing || !out || args.size() != 1)
    return usageError("usage: jadvalon-cli import-template LANGUAGE.til -o WORKBOOK.xlsx");
  const FileBytes file = readFileBytes(pathFromUtf8(args[0]));
  if (!file.bytes) return usageError(args[0] + ": cannot be read: " + file.error);
  LanguageTable texts;
  texts.assign(LanguageFiles::parse(*file.bytes));
  const std::string stem = utf8FromPath(pathFromUtf8(args[0]).stem());
  // A file stem of a single digit from 1 to 4 sets that language number's decimal separator. For
  // example, "3.til" uses decimalSeparatorOf(3). Any other name keeps the separator the parsed
  // table already has.
  if (stem.size() == 1 && stem[0] >= '1' && stem[0] <= '4')
    texts.setDecimalSeparator(LanguageTable::decimalSeparatorOf(stem[0] - '0'));
  const WriteResult written = writeTemplateWorkbook(texts, pathFromUtf8(*out));
  if (!written.ok()) return usageError(*out + ": cannot be written: " + written.detail);
  return kExitDone;
}

}  // namespace jadvalon::cli
