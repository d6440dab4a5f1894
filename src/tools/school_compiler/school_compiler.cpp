// Reading a description file and running the parser, the builder and the capacity check on it.
#include "tools/school_compiler/school_compiler.h"

#include "storage/file_bytes.h"
#include "storage/utf8_path.h"
#include "tools/school_compiler/capacity_check.h"
#include "tools/school_compiler/description_parser.h"
#include "tools/school_compiler/school_builder.h"

namespace jadvalon::school {

// On a read or parse failure it returns only errors and leaves project untouched; problems are
// collected only after a full build, each prefixed with the source file's name.
CompileReport compileSchoolFile(const std::filesystem::path& source, Project& project) {
  CompileReport report;
  const std::string name = utf8FromPath(source);
  const FileBytes file = readFileBytes(source);
  if (!file.bytes) {
    report.errors.push_back(name + ": cannot be read: " + file.error);
    return report;
  }
  // The name is passed so parse errors can name the file.
  ParseResult parsed = parseSchoolDescription(*file.bytes, name);
  if (!parsed.school) {
    report.errors = std::move(parsed.errors);
    return report;
  }
  buildSchool(*parsed.school, project);
  for (const std::string& problem : checkCapacity(project))
    report.problems.push_back(name + ": " + problem);
  return report;
}

}  // namespace jadvalon::school
