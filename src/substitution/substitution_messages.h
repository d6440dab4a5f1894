// The sentences of the substitution checks in the interface language: why a record cannot be
// written, and the notes on the school's academic year that go with the chosen date.
#pragma once

#include <QString>
#include <optional>

#include "model/academic_year.h"
#include "model/substitution_journal.h"

namespace jadvalon {

class Project;
class UiTexts;

// The school's academic year, read from the school tab's text; nullopt when it cannot be read.
std::optional<AcademicYear> schoolYear(const Project& project);

// The message for a refused record (the substitute named where it is about them); empty for
// SubstitutionProblem::None.
QString problemText(const Project& project, const UiTexts& texts, SubstitutionProblem problem,
                    const TAlmashtirish& record);

// A full journal says so (through the project's prompter) before anything is chosen for a
// record it cannot keep: true when it is full.
bool journalIsFull(const Project& project);

// The note beside the date: the year cannot be read (dates go unchecked), or the date lies
// outside it; empty when all is well.
QString yearNote(const Project& project, const UiTexts& texts, int serial);

}  // namespace jadvalon
