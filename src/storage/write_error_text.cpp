// Reasons of failed writes.
#include "storage/write_error_text.h"

#include "i18n/lines.h"

namespace jadvalon {

// None gives an empty string and three known kinds map to lines of the interface language. Other,
// and any value the switch does not name, falls through to the system's detail text.
std::string writeErrorReason(const LanguageTable& texts, const WriteResult& result) {
  switch (result.error) {
    case WriteError::None:
      return {};
    case WriteError::FolderMissing:
      return texts.line(lines::kFolderMissing);
    case WriteError::DiskFull:
      return texts.line(lines::kDiskFull);
    case WriteError::WriteProtected:
      return texts.line(lines::kWriteProtected);
    case WriteError::Other:
      break;
  }
  return result.detail;
}

}  // namespace jadvalon
