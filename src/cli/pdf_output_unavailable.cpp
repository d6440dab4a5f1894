// A build without the Qt libraries: no PDF pages.
#include "cli/pdf_output.h"

namespace jadvalon::cli {

bool pdfAvailable() { return false; }

WriteResult writePdf(const Report&, const std::filesystem::path&, const std::string&,
                     const std::string&) {
  return {WriteError::Other, "this build has no PDF output"};
}

}  // namespace jadvalon::cli
