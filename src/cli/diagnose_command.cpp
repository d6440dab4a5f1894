// jadvalon-cli diagnose FILE [--ignore-rooms] [--json]: the checks run before a search, which
// tell why a timetable cannot be completed (or warn of what no search can avoid), as sentences
// in the interface language or as JSON with stable codes.
#include <chrono>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/search_report.h"
#include "generator/pre_checks.h"
#include "generator/search_problem.h"
#include "i18n/language_files.h"
#include "model/project.h"
#include "storage/utf8_path.h"

namespace jadvalon::cli {

int runDiagnose(const Args& arguments) {
  Args args = arguments;
  const bool json = takeFlag(args, "--json");
  const bool ignoreRooms = takeFlag(args, "--ignore-rooms");
  if (args.size() != 1 || args[0].starts_with("-"))
    return usageError("usage: jadvalon-cli diagnose FILE [--ignore-rooms] [--json]");
  const auto image = loadImageOrReport(pathFromUtf8(args[0]));
  if (!image) return kExitBadInput;
  LanguageTable texts;
  if (!loadInterfaceLanguage(texts, "the findings are written in it, so none were written",
                             "the findings"))
    return kExitBadInput;
  StderrPrompter prompter;
  Project project(texts, prompter);
  project.replaceImage(*image);
  // Days are named as the interface language names them.
  applyDayNames(texts, project);

  const auto started = std::chrono::steady_clock::now();
  const SearchProblem problem(project.image(), project.ids(), SearchOptions{}, !ignoreRooms);
  const std::vector<Finding> findings = runPreChecks(problem);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (json) {
    std::ostringstream out;
    out << "{\"impossible\":" << (provesImpossible(findings) ? "true" : "false")
        << ",\"findings\":" << findingsJson(texts, project, findings)
        << ",\"seconds\":" << std::fixed << std::setprecision(3) << seconds << "}\n";
    std::cout << out.str();
  } else {
    printFindings(texts, project, findings);
  }
  return provesImpossible(findings) ? kExitPending : kExitDone;
}

}  // namespace jadvalon::cli
