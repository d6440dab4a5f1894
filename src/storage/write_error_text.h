// Why a file could not be written, in the interface language, for the messages that say so.
#pragma once

#include <string>

#include "i18n/language_table.h"
#include "storage/atomic_file.h"

namespace jadvalon {

// The reason alone: the folder is missing, the disk is full, the file is write-protected, or
// the system's own words.
std::string writeErrorReason(const LanguageTable& texts, const WriteResult& result);

}  // namespace jadvalon
