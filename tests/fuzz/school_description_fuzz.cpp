// Fuzz target: the bytes as a school description, read by the school compiler's parser; a
// description that parses is built into an empty project and checked as the compiler does.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "i18n/language_table.h"
#include "model/project.h"
#include "model/prompter.h"
#include "storage/stored_image.h"
#include "tools/school_compiler/capacity_check.h"
#include "tools/school_compiler/description_parser.h"
#include "tools/school_compiler/school_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace jadvalon;
  const school::ParseResult parsed =
      school::parseSchoolDescription(fuzz::textOf(data, size), "fuzz.school");
  // Either a school or the reasons there is none.
  FUZZ_CHECK(parsed.school.has_value() == parsed.errors.empty());
  if (!parsed.school) return 0;

  // The compiler tool's own setting: no texts, every question answered yes.
  const LanguageTable texts;
  SilentPrompter prompter;
  Project project(texts, prompter);
  school::buildSchool(*parsed.school, project);
  (void)school::checkCapacity(project);
  (void)project.occupancy().clashes();
  // The built image is written as the template or an example; it must read back as itself.
  FUZZ_CHECK(imageWithinLimits(project.image()));
  fuzz::checkStoredRoundTrip(project.image());

  // The same description always builds the same bytes (the shipped files are compared with
  // their sources).
  Project again(texts, prompter);
  school::buildSchool(*parsed.school, again);
  FUZZ_CHECK(std::memcmp(project.bytes(), again.bytes(), kImageSize) == 0);
  return 0;
}
