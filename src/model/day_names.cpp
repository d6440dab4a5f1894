// Day names from the language table.
#include "model/day_names.h"

#include "i18n/lines.h"
#include "model/text_codec.h"

namespace jadvalon {

std::array<TKunNomi, 7> languageDayNames(const LanguageTable& texts,
                                         const std::array<TKunNomi, 7>& current) {
  std::array<TKunNomi, 7> names = current;
  // Starting from a copy of current keeps whatever storeText leaves untouched; language lines
  // kFullDayNameFirst + 0..6 and kShortDayNameFirst + 0..6 give the seven days in order.
  for (int d = 0; d < 7; ++d) {
    auto& name = names[static_cast<std::size_t>(d)];
    storeText(name.fullName, texts.line(lines::kFullDayNameFirst + d));
    storeText(name.shortName, texts.line(lines::kShortDayNameFirst + d));
  }
  return names;
}

bool hasDayNames(const LanguageTable& texts) {
  // Only the seven full names are checked, so a language with empty short names still counts as
  // naming every day.
  for (int d = 0; d < 7; ++d)
    if (texts.line(lines::kFullDayNameFirst + d).empty()) return false;
  return true;
}

}  // namespace jadvalon
