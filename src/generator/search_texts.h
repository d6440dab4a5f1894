// The search's findings, the placements it took off and the moves of a repair as sentences a
// school administrator reads, in the interface language `texts`, with the project's names.
#pragma once

#include <initializer_list>
#include <string>

#include "generator/pre_checks.h"
#include "generator/search_run.h"
#include "model/project.h"

namespace jadvalon {

// The line with "%1", "%2" ... replaced by the arguments in order.
std::string fillPlaceholders(std::string text, std::initializer_list<std::string> arguments);

// The finding's sentence, marked as an error, a warning or a note.
std::string findingText(const LanguageTable& texts, const Project& project, const Finding& finding);
// Why a placement was taken off before the search.
std::string droppedText(const LanguageTable& texts, const Project& project,
                        const DroppedPlacement& dropped);
// Where a placement went in a repair (or that it could not be placed again).
std::string movedText(const LanguageTable& texts, const Project& project,
                      const MovedPlacement& moved);

}  // namespace jadvalon
