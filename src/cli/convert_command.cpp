// jadvalon-cli convert IN OUT --form project|plain: rewrites a stored project in the other form.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "storage/atomic_file.h"
#include "storage/utf8_path.h"

namespace jadvalon::cli {

// Works on a copy of the arguments, because takeOption removes "--form" and its value. What is
// left must be exactly IN and OUT, as args[0] and args[1]. A form other than "project" or "plain"
// is a usage error.
int runConvert(const Args& arguments) {
  Args args = arguments;
  bool missing = false;
  const auto form = takeOption(args, "--form", missing);
  if (missing || !form || (*form != "project" && *form != "plain") || args.size() != 2)
    return usageError("usage: jadvalon-cli convert IN OUT --form project|plain");
  const auto image = loadImageOrReport(pathFromUtf8(args[0]));
  if (!image) return kExitBadInput;
  // The whole image is encoded in memory before OUT is touched. A file that cannot be read
  // therefore never reaches the write step.
  const auto bytes =
      encodeImage(*image, *form == "plain" ? StoredForm::Plain : StoredForm::ProjectFile);
  const WriteResult written = writeFileAtomically(pathFromUtf8(args[1]), bytes);
  if (!written.ok()) return usageError(args[1] + ": cannot be written: " + written.detail);
  return 0;
}

}  // namespace jadvalon::cli
