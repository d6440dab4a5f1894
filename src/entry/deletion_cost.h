// What goes with records that are to be deleted: their lessons, the placements of those lessons
// on the timetable and the substitution journal entries that name them. The delete question
// says it before anything is deleted.
#pragma once

#include <QString>
#include <vector>

#include "model/id_maps.h"
#include "model/image.h"
#include "model/table_access.h"

namespace jadvalon {

class UiTexts;

struct DeletionCost {
  int lessons = 0;
  int placements = 0;
  int substitutions = 0;
  bool none() const { return lessons == 0 && placements == 0 && substitutions == 0; }
};

// A room takes nothing with it (lessons, placements and entries only lose the room); a lesson
// takes its placements. Each lesson, placement and entry is counted once, however many of the
// records name it.
DeletionCost deletionCost(const TLoyiha& image, const IdMaps& ids, Table table,
                          const std::vector<int>& recordIds);

// The question before a delete: the lists' question, and on a second line what goes with the
// records when anything does.
QString deletionQuestion(const UiTexts& texts, const DeletionCost& cost);

}  // namespace jadvalon
