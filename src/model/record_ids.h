// Record ids and what refers to them: rewriting every reference when a table's ids change, and
// mending the ids of an image read from a file, where two records may share an id (or carry one
// that no id map holds) although every record must be reachable by its own.
#pragma once

#include <cstdint>
#include <vector>

#include "model/image.h"
#include "model/table_access.h"

namespace jadvalon {

// Rewrites the table's references in lessons (the lesson buffer too), placements and
// substitutions through `newId` (indexed by old id, 65536 entries); an old id of 0 stays 0.
void rewriteReferences(TLoyiha& image, Table table, const std::vector<std::uint16_t>& newId);

// Gives every record of the table its slot number as id and rewrites the references; a
// reference follows the record the id map sends the old id to (the last slot holding it), and
// one to an id no record holds becomes 0.
void renumberTable(TLoyiha& image, Table table);

// What mending changed: per table, the slots whose records got a new id.
struct IdMends {
  std::vector<int> classes, subjects, rooms, teachers, lessons;
  std::vector<int>& of(Table table);
  const std::vector<int>& of(Table table) const;
  bool any() const;
  int count() const;
};

// Every record gets an id of its own that the id maps hold. References keep pointing where the
// id map sent them before (for a shared id, to the last record holding it); the other records
// that held it get new ids after the highest one in use, and the next-id counter follows. Where
// that would pass the id map's bound, or a record carries an id beyond it, the table is
// renumbered as a whole (renumberTable). An image whose ids are in order is left as it is.
IdMends mendRecordIds(TLoyiha& image);

}  // namespace jadvalon
