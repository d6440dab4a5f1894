// jadvalon-cli: the core of the timetable program without a display.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "storage/command_line.h"

namespace {

// One subcommand. main compares name with the first word after the program name. run receives the
// remaining words and its return value becomes the exit code. summary is the line usage() prints.
struct Command {
  std::string_view name;
  int (*run)(const jadvalon::cli::Args&);
  std::string_view summary;
};

// The entries are listed by usage() in this order. main takes the first entry whose name matches,
// so names must be unique.
constexpr Command kCommands[] = {
    {"info", jadvalon::cli::runInfo, "info FILE [--json]"},
    {"convert", jadvalon::cli::runConvert, "convert IN OUT --form project|plain"},
    {"generate", jadvalon::cli::runGenerate,
     "generate FILE -o OUT [--level 1|2|3] [--ignore-rooms] [--teacher-gaps] [--seed N]\n"
     "                [--tiebreak first|random] [--trace FILE] [--clear-unlocked] [--json]\n"
     "                [--search SECONDS [--effort 1|2|3] [--teacher-gap-weight W] "
     "[--break-doubles]\n"
     "                [--threads N] [--repair [--max-moves N]]]"},
    {"diagnose", jadvalon::cli::runDiagnose, "diagnose FILE [--ignore-rooms] [--json]"},
    {"check", jadvalon::cli::runCheck, "check FILE [--json]"},
    {"report", jadvalon::cli::runReport,
     "report FILE --kind classes|teachers|rooms [--select all|N,N,...] "
     "[--layout combined|separate] [--times] [--second] [--third] [--separate-column] "
     "[--short-first] [--short-second] [--short-third] [--approval] "
     "[--format html|xlsx|docx|pdf]\n"
     "                [--paper a4|a3] [--orientation portrait|landscape|auto] "
     "[--valid-from DATE] -o OUT"},
    {"import", jadvalon::cli::runImport,
     "import FILE.jdn WORKBOOK... -o OUT.jdn [--update|--skip-existing] [--json]"},
    {"export-lists", jadvalon::cli::runExportLists, "export-lists FILE.jdn -o WORKBOOK.xlsx"},
    {"import-template", jadvalon::cli::runImportTemplate,
     "import-template LANGUAGE.til -o WORKBOOK.xlsx"},
};

// Lists every command's summary on stderr. Both a missing command and an unknown command end here,
// so both exit with kExitBadInput.
int usage() {
  std::cerr << "usage: jadvalon-cli COMMAND ...\n";
  for (const Command& c : kCommands) std::cerr << "  jadvalon-cli " << c.summary << "\n";
  return jadvalon::cli::kExitBadInput;
}

}  // namespace

// arguments[0] is the program name and arguments[1] the command; utf8CommandLine supplies the
// words as UTF-8 strings.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments = jadvalon::utf8CommandLine(argc, argv);
  if (arguments.size() < 2) return usage();
  const std::string_view name = arguments[1];
  for (const Command& c : kCommands)
    if (c.name == name) return c.run(jadvalon::cli::Args(arguments.begin() + 2, arguments.end()));
  std::cerr << "jadvalon-cli: unknown command \"" << name << "\"\n";
  return usage();
}
