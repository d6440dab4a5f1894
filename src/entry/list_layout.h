// The four lists of the lists tab: which table each shows, its columns' widths and header lines,
// and the caption of its button.
#pragma once

#include <type_traits>
#include <vector>

#include "model/table_access.h"

namespace jadvalon {

enum class ListKind { Classes, Subjects, Rooms, Teachers };
inline constexpr int kListKindCount = 4;

// Calls f with an empty object of the record type a list shows.
template <class F>
void withRecordOf(ListKind kind, F&& f) {
  switch (kind) {
    case ListKind::Classes:
      return f(std::type_identity<TSinf>{});
    case ListKind::Subjects:
      return f(std::type_identity<TFan>{});
    case ListKind::Rooms:
      return f(std::type_identity<TXona>{});
    case ListKind::Teachers:
      return f(std::type_identity<TUqituvchi>{});
  }
}

struct ListLayout {
  Table table;
  std::vector<int> widths;  // column 0 (number and name) first
  int headerFirst;          // language line of column 0's header; the others follow
  int titleLine;            // caption of the list button and of the title above the grid
};

const ListLayout& listLayout(ListKind kind);

// Columns whose cells are drawn by ListCellPainter, by list.
namespace column {
inline constexpr int kName = 0;
inline constexpr int kShortName = 1;
inline constexpr int kLoad = 2;
inline constexpr int kAvailability = 3;
inline constexpr int kShift = 4;         // classes
inline constexpr int kGrade = 5;         // classes
inline constexpr int kBranch = 6;        // classes
inline constexpr int kDifficulty = 4;    // subjects
inline constexpr int kMethodDays = 4;    // teachers
inline constexpr int kDailyMaximum = 5;  // teachers
inline constexpr int kGaps = 6;          // teachers
inline constexpr int kParallel = 7;      // teachers
inline constexpr int kPhone = 8;         // teachers
}  // namespace column

}  // namespace jadvalon
