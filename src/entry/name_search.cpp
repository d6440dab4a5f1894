// Substring search over the stored names of a list.
#include "entry/name_search.h"

#include <type_traits>

#include "model/text_codec.h"

namespace jadvalon {

int NameSearch::find(const TLoyiha& image, Table table, std::string_view text, int from) {
  const std::string key = storedNameKey(text);
  return visitTable(image, table, [&](auto t) {
    if constexpr (std::is_same_v<typename decltype(t)::RecordType, const TDars>) {
      return 0;  // lessons are found through their lists, not by a name of their own
    } else {
      for (int slot = std::max(from, 1); slot <= static_cast<int>(t.count); ++slot)
        if (storedNameKey(loadText(t.records[slot].name)).find(key) != std::string::npos)
          return slot;
      return 0;
    }
  });
}

int NameSearch::next(const TLoyiha& image, Table table, std::string_view text, bool enter) {
  int slot = find(image, table, text, enter ? last_ + 1 : 1);
  if (slot == 0 && enter) slot = find(image, table, text, 1);
  last_ = slot;
  return slot;
}

}  // namespace jadvalon
