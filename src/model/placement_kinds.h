// Placement kinds and what each takes of a lesson's weekly load, and when a lesson is taught in
// two groups. Every part of the program that counts half-units reads them from here.
#pragma once

#include "model/image.h"

namespace jadvalon {

// Kinds stored in a placement (1..3) and the generator's double period (4), which it stores as
// two kind-3 placements.
inline constexpr int kKindHalf1 = 1;   // the week-1 half of a slot
inline constexpr int kKindHalf2 = 2;   // the week-2 half of a slot
inline constexpr int kKindWhole = 3;   // both halves: every week
inline constexpr int kKindDouble = 4;  // two consecutive whole periods

// A kind that a stored placement may carry.
constexpr bool isStoredKind(int kind) { return kind >= kKindHalf1 && kind <= kKindWhole; }

// Half-units of weekly load a placement of the kind takes; 0 for a kind that does not exist.
constexpr int halfUnits(int kind) {
  switch (kind) {
    case kKindHalf1:
    case kKindHalf2:
      return 1;
    case kKindWhole:
      return 2;
    case kKindDouble:
      return 4;
    default:
      return 0;
  }
}

// The week halves (1, 2) a stored kind occupies: [firstHalf, lastHalf].
constexpr int firstHalfOf(int kind) { return kind == kKindHalf2 ? 2 : 1; }
constexpr int lastHalfOf(int kind) { return kind == kKindHalf1 ? 1 : 2; }

// A lesson has two groups exactly when its two teachers differ. The stored two-groups byte is
// kept only so that files are written back as they were read; it is never consulted.
inline bool isSplit(const TDars& lesson) { return lesson.teacher1 != lesson.teacher2; }

}  // namespace jadvalon
