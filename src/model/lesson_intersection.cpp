// The intersection of a lesson's constraints, and its flips.
#include "model/lesson_intersection.h"

#include <algorithm>
#include <cstring>

#include "model/lesson_status.h"
#include "model/placement_kinds.h"
#include "model/project.h"

namespace jadvalon {
namespace {

// The records among `slots` whose grid (or a teacher's method days) differ between the two
// images, sorted, each once.
template <class Record>
std::vector<int> differingSlots(const TLoyiha& now, const TLoyiha& flipped,
                                std::vector<int> slots) {
  // Sorting then dropping neighbours leaves each slot once, so a teacher or room named by both
  // groups is compared and written only once.
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  std::erase_if(slots, [&](int slot) {
    // Slot 0 is what the lesson names but does not exist; it has no record to compare.
    if (slot == 0) return true;
    const Record& a = tableAccess<Record>(now).records[slot];
    const Record& b = tableAccess<Record>(flipped).records[slot];
    // The whole grid is compared bytewise, so a cell flipped and flipped back compares equal and
    // the record drops out; that is why apply does nothing after a double flip.
    bool different = std::memcmp(a.grid, b.grid, sizeof(Grid)) != 0;
    if constexpr (std::is_same_v<Record, TUqituvchi>)
      different = different || std::memcmp(a.methodDays, b.methodDays, kDays) != 0;
    return !different;
  });
  return slots;
}

// The flipped grids (and a teacher's method days) of one table go into the project as one
// event, their available counts recounted.
template <class Record>
void applyTable(Project& project, const TLoyiha& flipped, const std::vector<int>& slots) {
  // An empty list opens no edit, so a table without differing records adds no event.
  if (slots.empty()) return;
  std::vector<int> ids;
  // The ids are read before the edit opens and name the records the change event reports.
  for (const int slot : slots) ids.push_back(tableAccess<Record>(project.image()).records[slot].id);
  // Every write below goes through this edit's image, so all of the table's records change under
  // the one RecordsChanged.
  auto edit = project.scopedEdit(change::RecordsChanged{TableOf<Record>::value, ids});
  for (const int slot : slots) {
    Record& record = tableAccess<Record>(edit.image()).records[slot];
    const Record& wanted = tableAccess<Record>(flipped).records[slot];
    std::memcpy(record.grid, wanted.grid, sizeof(Grid));
    // The stored count follows the grid just copied; without the recount it would still describe
    // the grid before the flips.
    record.availableCount = countAvailable(record.grid);
    if constexpr (std::is_same_v<Record, TUqituvchi>)
      std::memcpy(record.methodDays, wanted.methodDays, kDays);
  }
}

// Days and periods are 1-based here; the grid lookups subtract 1.
bool inWeek(int day, int period) {
  return day >= 1 && day <= kDays && period >= 1 && period <= kPeriods;
}

}  // namespace

// The whole image is copied into image_, so flips never touch the project until apply; ids_ is
// only referenced and must outlive this object.
LessonIntersection::LessonIntersection(const TLoyiha& image, const IdMaps& ids, int lessonSlot)
    : image_(std::make_unique<TLoyiha>(image)), ids_(ids) {
  // Out of range, lesson_ stays 0: valid() is false, slotOf names nothing and acceptable is false
  // everywhere.
  if (lessonSlot < 1 || lessonSlot > image.lessonCount) return;
  lesson_ = lessonSlot;
  const TDars& lesson = image.lessons[lessonSlot];
  groups_ = isSplit(lesson) ? 2 : 1;
  class_ = ids.classSlot(lesson.classId);
  subjects_ = {ids.subjectSlot(lesson.subject1), ids.subjectSlot(lesson.subject2)};
  teachers_ = {ids.teacherSlot(lesson.teacher1), ids.teacherSlot(lesson.teacher2)};
  const std::uint16_t* lists[2] = {lesson.rooms1, lesson.rooms2};
  // At most ten entries of each list are read, whatever the count says. Ids with no room (slot 0)
  // are left out, so an index into rooms_ need not match the position in the lesson's list.
  const int counts[2] = {std::min<int>(lesson.roomCount1, 10),
                         std::min<int>(lesson.roomCount2, 10)};
  // Only the lesson's groups are read; a lesson in one group leaves rooms_[1] empty.
  for (int g = 0; g < groups_; ++g)
    for (int i = 0; i < counts[g]; ++i)
      if (const int room = ids.roomSlot(lists[g][i]); room != 0) rooms_[g].push_back(room);
}

LessonIntersection::~LessonIntersection() = default;

const std::vector<int>& LessonIntersection::rooms(int group) const {
  // Groups other than 0 and 1 get a reference to this empty vector.
  static const std::vector<int> none;
  return group == 0 || group == 1 ? rooms_[static_cast<std::size_t>(group)] : none;
}

int LessonIntersection::slotOf(Constraint constraint, int group, int index) const {
  // Example: a lesson in one group has groups_ 1, so asking for group 1 gives 0.
  if (lesson_ == 0 || group < 0 || group >= groups_) return 0;
  const auto g = static_cast<std::size_t>(group);
  switch (constraint) {
    case Constraint::Lesson:
      // The lesson and its class are shared by both groups, so only group 0 names them; group 1
      // names nothing for these.
      return group == 0 ? lesson_ : 0;
    case Constraint::Class:
      return group == 0 ? class_ : 0;
    case Constraint::Subject:
      return subjects_[g];
    case Constraint::Teacher:
    case Constraint::MethodDay:
      return teachers_[g];
    case Constraint::Room:
      // An index past the group's existing rooms names nothing.
      return index >= 0 && index < static_cast<int>(rooms_[g].size())
                 ? rooms_[g][static_cast<std::size_t>(index)]
                 : 0;
  }
  return 0;
}

namespace {

// The byte a constraint shows at (day, period) in the copy; null when it names nothing.
std::uint8_t* flagOf(TLoyiha& image, Constraint constraint, int slot, int day, int period) {
  // A null flag means "allows" to allows() and "nothing flipped" to flip().
  if (slot == 0) return nullptr;
  const int d = day - 1;
  const int p = period - 1;
  switch (constraint) {
    case Constraint::Lesson:
      return &image.lessons[slot].grid[d][p];
    case Constraint::Class:
      return &image.classes[slot].grid[d][p];
    case Constraint::Subject:
      return &image.subjects[slot].grid[d][p];
    case Constraint::Teacher:
      return &image.teachers[slot].grid[d][p];
    case Constraint::MethodDay:
      // A method day has one byte per day, so the period is ignored: flipping at any period of a
      // day flips the whole day.
      return &image.teachers[slot].methodDays[d];
    case Constraint::Room:
      return &image.rooms[slot].grid[d][p];
  }
  return nullptr;
}

}  // namespace

bool LessonIntersection::allows(Constraint constraint, int group, int index, int day,
                                int period) const {
  if (!inWeek(day, period)) return false;
  const std::uint8_t* flag =
      flagOf(*image_, constraint, slotOf(constraint, group, index), day, period);
  // A constraint that names nothing never forbids.
  if (flag == nullptr) return true;
  // A method day is a flag against the day; the others are flags for the slot.
  return constraint == Constraint::MethodDay ? *flag == 0 : *flag != 0;
}

bool LessonIntersection::flip(Constraint constraint, int group, int index, int day, int period) {
  if (!inWeek(day, period)) return false;
  std::uint8_t* flag = flagOf(*image_, constraint, slotOf(constraint, group, index), day, period);
  if (flag == nullptr) return false;
  *flag = *flag != 0 ? 0 : 1;
  return true;
}

bool LessonIntersection::acceptable(int day, int period) const {
  if (lesson_ == 0 || !inWeek(day, period)) return false;
  // The rating is taken on the flipped copy with rooms counted, so each flip shows at once;
  // MethodDay and Unavailable both count as not acceptable.
  return standingStatus(*image_, ids_, lesson_, day, period, true) == LessonStatus::Fine;
}

int LessonIntersection::acceptableCount() const {
  int count = 0;
  for (int d = 1; d <= kDays; ++d)
    for (int p = 1; p <= kPeriods; ++p) count += acceptable(d, p) ? 1 : 0;
  return count;
}

template <class F>
void LessonIntersection::forEachTable(const TLoyiha& project, F&& f) const {
  if (lesson_ == 0) return;
  const TLoyiha& mine = *image_;
  // Both groups' rooms go in one list; a room in both lists is handled once because differingSlots
  // removes repeats.
  std::vector<int> rooms = rooms_[0];
  rooms.insert(rooms.end(), rooms_[1].begin(), rooms_[1].end());
  // Tables are visited as lessons, classes, subjects, teachers, rooms; apply adds its events in
  // that order.
  f(Tag<TDars>{}, differingSlots<TDars>(project, mine, {lesson_}));
  f(Tag<TSinf>{}, differingSlots<TSinf>(project, mine, {class_}));
  f(Tag<TFan>{}, differingSlots<TFan>(project, mine, {subjects_[0], subjects_[1]}));
  f(Tag<TUqituvchi>{}, differingSlots<TUqituvchi>(project, mine, {teachers_[0], teachers_[1]}));
  f(Tag<TXona>{}, differingSlots<TXona>(project, mine, rooms));
}

bool LessonIntersection::changes(const TLoyiha& project) const {
  bool any = false;
  // True as soon as any table reports a differing slot.
  forEachTable(project, [&](auto, const std::vector<int>& slots) { any = any || !slots.empty(); });
  return any;
}

void LessonIntersection::apply(Project& project) const {
  // The differing slots of each table are found against the project's image before that table is
  // written.
  forEachTable(project.image(), [&](auto tag, const std::vector<int>& slots) {
    applyTable<typename decltype(tag)::type>(project, *image_, slots);
  });
}

}  // namespace jadvalon
