// Finding a record of a list by a piece of its full name, as the search box above the lists
// does: letter case aside, and with names compared in the form the project stores them, so that
// "Oʻzbek" typed with U+02BB finds "O'zbek".
#pragma once

#include <string>
#include <string_view>

#include "model/image.h"
#include "model/table_access.h"

namespace jadvalon {

class NameSearch {
 public:
  // The slot (1..count) of the first record from slot `from` on whose full name holds `text`;
  // 0 when none does. An empty text is held by every name.
  static int find(const TLoyiha& image, Table table, std::string_view text, int from);

  // The search box's rule: a new text is looked for from the first record; Enter goes on after
  // the last match and, finding nothing to the end, starts once more from the first. Returns
  // the slot found (0 for none) and remembers it for the next Enter.
  int next(const TLoyiha& image, Table table, std::string_view text, bool enter);

  int lastMatch() const { return last_; }
  void reset() { last_ = 0; }

 private:
  int last_ = 0;
};

}  // namespace jadvalon
