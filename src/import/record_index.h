// The records of the project found by name, as the import names them: by full name, else by
// short name, letter case and the marks the stored text folds aside.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/image.h"
#include "model/table_access.h"

namespace jadvalon {

class RecordIndex {
 public:
  explicit RecordIndex(const TLoyiha& image);

  // The id of the class, subject, room or teacher with that name; 0 when there is none.
  int find(Table table, std::string_view name) const;
  // The id of the record with that full name; 0 when there is none.
  int findFullName(Table table, std::string_view name) const;

 private:
  struct Names {
    std::unordered_map<std::string, int> full;
    std::unordered_map<std::string, int> shortNames;
  };
  std::array<Names, 4> tables_;
};

}  // namespace jadvalon
