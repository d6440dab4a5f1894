// Column widths and header lines of the four lists.
#include "entry/list_layout.h"

#include <array>

#include "i18n/lines.h"

namespace jadvalon {

// Each entry gives the list's table, its column widths, its first header line and its title line.
// The number of widths is the list's column count: 7 for classes, 5 for subjects, 4 for rooms and
// 9 for teachers. The teachers' 9 covers the column indices up to kPhone, which is 8.
const ListLayout& listLayout(ListKind kind) {
  static const std::array<ListLayout, kListKindCount> layouts{{
      {Table::Classes,
       {200, 90, 75, 95, 95, 95, 95},
       lines::kClassListHeaderFirst,
       lines::kSelectionClassesTitle},
      {Table::Subjects,
       {200, 90, 75, 95, 95},
       lines::kSubjectListHeaderFirst,
       lines::kSelectionSubjectsTitle},
      {Table::Rooms, {200, 90, 75, 95}, lines::kRoomListHeaderFirst, lines::kSelectionRoomsTitle},
      {Table::Teachers,
       {200, 90, 75, 95, 120, 85, 60, 60, 120},
       lines::kTeacherListHeaderFirst,
       lines::kSelectionTeachersTitle},
  }};
  // The array is indexed by the enum's value, so its entries must stay in ListKind's order:
  // classes, subjects, rooms, teachers.
  return layouts[static_cast<std::size_t>(kind)];
}

}  // namespace jadvalon
