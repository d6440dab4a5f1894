// The day names a language gives the project: the full and short names of Monday..Sunday.
#pragma once

#include <array>

#include "i18n/language_table.h"
#include "model/image.h"

namespace jadvalon {

// Full names cut to 20 characters and short ones to 10, from a copy of `current` so that bytes
// after each name stay as they were.
std::array<TKunNomi, 7> languageDayNames(const LanguageTable& texts,
                                         const std::array<TKunNomi, 7>& current);
// True when the language names every day (a table with no language loaded names none).
bool hasDayNames(const LanguageTable& texts);

}  // namespace jadvalon
