// PDF pages from the command line. The pages are painted with Qt; a build without the Qt
// libraries has no PDF output and says so.
#pragma once

#include <filesystem>
#include <string>

#include "reports/report_model.h"
#include "storage/atomic_file.h"

namespace jadvalon::cli {

// Whether this build of jadvalon-cli can write PDF.
bool pdfAvailable();

// Writes the report's pages. `paper`: "a4" or "a3"; `orientation`: "portrait", "landscape" or
// "auto" (whichever needs fewer pages); both checked by the caller.
WriteResult writePdf(const Report& report, const std::filesystem::path& target,
                     const std::string& paper, const std::string& orientation);

}  // namespace jadvalon::cli
