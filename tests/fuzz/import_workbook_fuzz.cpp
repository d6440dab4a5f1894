// Fuzz target: the bytes as a spreadsheet file (recognised by content, and as CSV text), read
// into sheets, planned against an empty project and applied: every cell stays within the
// reader's bounds and the tables within their limits.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "import/import_apply.h"
#include "import/import_planner.h"
#include "import/import_sources.h"
#include "import/workbook_reader.h"
#include "model/project.h"
#include "model/prompter.h"

namespace {

using namespace jadvalon;

const HeaderVocabulary& vocabulary() {
  static const ImportLanguages languages(fuzz::sourceLanguages());
  static const HeaderVocabulary words = languages.vocabulary();
  return words;
}

void planAndApply(const WorkbookRead& read) {
  if (!read.ok()) return;
  for (const WorkbookSheet& sheet : read.workbook.sheets) {
    FUZZ_CHECK(sheet.rows.size() <= static_cast<std::size_t>(kMaxWorkbookRows));
    for (const auto& row : sheet.rows)
      FUZZ_CHECK(row.size() <= static_cast<std::size_t>(kMaxWorkbookColumns));
  }
  static SilentPrompter prompter;
  static Project project(fuzz::shippedTexts(), prompter);
  static const auto blank = std::make_unique<TLoyiha>();
  project.replaceImage(*blank);
  const ImportPlan plan = ImportPlanner(project, vocabulary()).plan(read.workbook.sheets);
  const ImportOutcome outcome = applyImport(project, plan, ExistingRecords::Update);
  // The plan counted against the limits: the operations refuse nothing it let through.
  FUZZ_CHECK(outcome.messages.empty());
  const TLoyiha& image = project.image();
  FUZZ_CHECK(image.classCount <= kMaxClasses && image.subjectCount <= kMaxSubjects &&
             image.roomCount <= kMaxRooms && image.teacherCount <= kMaxAddedTeachers &&
             image.lessonCount <= kMaxLessons);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::textOf(data, size);
  planAndApply(readWorkbook(bytes, "input.xlsx"));
  planAndApply(readWorkbook(bytes, "input.csv"));
  return 0;
}
