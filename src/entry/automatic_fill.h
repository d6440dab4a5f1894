// Many records at once, as the automatic fill of the lists makes them: classes grade by grade
// with their letters, the subjects of the catalogue, numbered rooms and teachers. A name that
// the list already holds (in any letter case, compared as stored) is skipped; the first record
// the full table refuses ends the fill with the table's one message, keeping what came before.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "model/image.h"

namespace jadvalon {

class Project;
class UiTexts;

inline constexpr int kAutomaticGrades = 11;
// Parallel classes per grade the automatic classes dialog offers at most.
inline constexpr int kMaxParallelClasses = 13;

// "g-" and the k-th letter of `alphabet` for k = 1..counts[g - 1], grade by grade; the short
// name "g" and the letter. Counts beyond the alphabet stop at its last letter.
std::vector<TSinf> automaticClasses(Project& project,
                                    const std::array<int, kAutomaticGrades>& counts,
                                    const QString& alphabet);
// The subjects of the language's catalogue, every period usable.
std::vector<TFan> catalogueSubjects(Project& project, const UiTexts& texts);
// Rooms 1..count, named by the language's numbered room name.
std::vector<TXona> numberedRooms(Project& project, const UiTexts& texts, int count);
// Teachers 1..count, named by the language's numbered names, each with a colour of its own and
// the phone "000000000".
std::vector<TUqituvchi> numberedTeachers(Project& project, const UiTexts& texts, int count);

// Appends the records whose names the table does not hold yet; stops at the first refusal.
// Returns how many were appended.
template <class Record>
int appendNewNames(Project& project, const std::vector<Record>& records);

}  // namespace jadvalon
