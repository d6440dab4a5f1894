// What a lesson names that does not exist: a class, teacher or subject deleted or never there
// (a file from elsewhere, a damaged one), or a room of its lists. A lesson without its class,
// teachers or subjects cannot be placed: nothing would keep it from clashing.
#pragma once

#include <vector>

#include "model/id_maps.h"
#include "model/image.h"

namespace jadvalon {

struct MissingReferences {
  bool classMissing = false;
  bool teacherMissing = false;  // teacher 1, or teacher 2 of a lesson in two groups
  bool subjectMissing = false;  // subject 1, or subject 2 of a lesson in two groups
  std::vector<int> roomIds;     // room ids of its lists that name no room
  bool unplaceable() const { return classMissing || teacherMissing || subjectMissing; }
  bool any() const { return unplaceable() || !roomIds.empty(); }
};

MissingReferences missingReferences(const TLoyiha& image, const IdMaps& ids, const TDars& lesson);

}  // namespace jadvalon
