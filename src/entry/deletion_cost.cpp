// Counting the cascade of a delete without running it.
#include "entry/deletion_cost.h"

#include <algorithm>
#include <unordered_set>

#include "app/ui_texts.h"
#include "i18n/lines.h"

namespace jadvalon {
namespace {

// Decides whether lesson `l` goes when records with the ids in `gone` are deleted from `table`. A
// class takes its own lessons, and a subject or teacher takes any lesson naming it in either
// group. Deleting lessons takes exactly those lessons, and rooms take none.
bool lessonGoes(const TDars& l, Table table, const std::unordered_set<int>& gone) {
  switch (table) {
    case Table::Classes:
      return gone.count(l.classId) != 0;
    case Table::Subjects:
      return gone.count(l.subject1) != 0 || gone.count(l.subject2) != 0;
    case Table::Teachers:
      return gone.count(l.teacher1) != 0 || gone.count(l.teacher2) != 0;
    case Table::Lessons:
      return gone.count(l.id) != 0;
    case Table::Rooms:
      break;
  }
  return false;
}

// Applies the same test to a substitution journal entry. An entry goes with its class, with its
// subject or substitute subject, or with its absent or substitute teacher. Deleting rooms or
// lessons removes no entry.
bool substitutionGoes(const TAlmashtirish& s, Table table, const std::unordered_set<int>& gone) {
  switch (table) {
    case Table::Classes:
      return gone.count(s.classId) != 0;
    case Table::Subjects:
      return gone.count(s.subject) != 0 || gone.count(s.substituteSubject) != 0;
    case Table::Teachers:
      return gone.count(s.absentTeacher) != 0 || gone.count(s.substituteTeacher) != 0;
    case Table::Rooms:
    case Table::Lessons:
      break;
  }
  return false;
}

}  // namespace

DeletionCost deletionCost(const TLoyiha& image, const IdMaps& ids, Table table,
                          const std::vector<int>& recordIds) {
  // A set, so an id listed twice in recordIds is still counted once, and each lookup is constant
  // time.
  const std::unordered_set<int> gone(recordIds.begin(), recordIds.end());
  DeletionCost cost;
  // Placements name their lesson by id; the lessons that go are gathered first.
  std::unordered_set<int> lessonsGone;
  for (int i = 1; i <= image.lessonCount; ++i) {
    if (!lessonGoes(image.lessons[i], table, gone)) continue;
    lessonsGone.insert(image.lessons[i].id);
    // When the lessons themselves are deleted they are the records asked about, not a cost, so
    // only other tables count them. Deleting one class with 3 lessons gives lessons 3.
    if (table != Table::Lessons) ++cost.lessons;
  }
  // The loop stops at kMaxPlacements even when placementCount is larger; substitutions are capped
  // the same way below.
  for (int n = 1; n <= std::min<int>(image.placementCount, kMaxPlacements); ++n) {
    const int lesson = image.placements[n].lessonId;
    // A placement counts only if its lesson goes and the lesson id still maps to a slot.
    if (lessonsGone.count(lesson) != 0 && ids.lessonSlot(lesson) != 0) ++cost.placements;
  }
  for (int n = 1; n <= std::min<int>(image.substitutionCount, kMaxSubstitutions); ++n)
    if (substitutionGoes(image.substitutions[n], table, gone)) ++cost.substitutions;
  return cost;
}

QString deletionQuestion(const UiTexts& texts, const DeletionCost& cost) {
  QString question = texts.text(lines::kDeleteRowsQuestion);
  // When nothing goes with the records, the question stays a single line.
  if (!cost.none())
    question += QLatin1Char('\n') + texts.text(lines::kDeleteCost)
                                        .arg(cost.lessons)
                                        .arg(cost.placements)
                                        .arg(cost.substitutions);
  return question;
}

}  // namespace jadvalon
