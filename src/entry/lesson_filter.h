// Which lessons belong to a class, teacher, subject or room: the lessons the lesson panel of the
// lists tab shows for the entity chosen there.
#pragma once

#include <vector>

#include "model/image.h"

namespace jadvalon {

// The kinds of the panel's `dtip`, in its order.
enum class LessonFilterKind { Class, Teacher, Subject, Room };
inline constexpr int kLessonFilterKindCount = 4;

// Table slots of the lessons of entity `entityId`, in table order: of a class, its own; of a
// teacher or subject, those naming it in either group; of a room, those listing it among the
// rooms of group 1 or, when split, of group 2.
std::vector<int> lessonsOf(const TLoyiha& image, LessonFilterKind kind, int entityId);

}  // namespace jadvalon
