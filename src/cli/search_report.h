// What the command line prints about a search and about the checks before it: sentences in
// the interface language for a person, and JSON with stable codes for a program.
#pragma once

#include <string>
#include <vector>

#include "generator/pre_checks.h"
#include "generator/search_run.h"
#include "i18n/language_table.h"
#include "model/project.h"

namespace jadvalon::cli {

// Half-cells as periods, the way a person reads gaps ("3" or "3.5").
std::string periods(int halfCells);

// The findings as a JSON array.
std::string findingsJson(const LanguageTable& texts, const Project& project,
                         const std::vector<Finding>& findings);
// One sentence a line; the "none found" line when there are none.
void printFindings(const LanguageTable& texts, const Project& project,
                   const std::vector<Finding>& findings);

// The search's numbers, the placements it took off and those it moved, as a JSON object.
std::string searchJson(const LanguageTable& texts, const Project& project,
                       const SearchResult& result, double constructionSeconds);
// The moves are listed one by one for a repair only.
void printSearch(const LanguageTable& texts, const Project& project, const SearchResult& result,
                 double constructionSeconds, bool repair);

}  // namespace jadvalon::cli
