// Composing cell texts from the lessons placed in a slot.
#include "reports/cell_texts.h"

#include <algorithm>

#include "model/placement_kinds.h"

namespace jadvalon {

namespace {

// The union of week I (1) and week II (2) in LessonAt::weeks: a lesson held every week.
constexpr int kBothWeeks = 3;

// The separator goes only between parts, but empty parts still take one: {"a", "", "b"} with "/"
// gives "a//b".
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? separator : "") + parts[i];
  return text;
}

// "Nemis tili (1, I)"; marks that are empty are left out, and an empty text gets none.
std::string withMarks(const std::string& text, const std::vector<std::string>& marks) {
  std::vector<std::string> shown;
  for (const std::string& mark : marks)
    if (!mark.empty()) shown.push_back(mark);
  if (text.empty() || shown.empty()) return text;
  return text + " (" + joined(shown, ", ") + ")";
}

// Both weeks (3) and no week (0) give no mark, so a lesson held every week is never marked.
std::string weekMark(int weeks) { return weeks == 1 ? "I" : weeks == 2 ? "II" : ""; }

std::string groupMark(bool firstGroup) { return firstGroup ? "1" : "2"; }

// The texts of a split lesson's two groups: once when both are the same, else each with its
// group.
std::string byGroup(const std::string& one, const std::string& two) {
  // Example: ("Ali", "") gives "Ali"; ("", "Vali") gives "Vali (2)"; ("Ali", "Vali") gives "Ali
  // (1), Vali (2)".
  if (two.empty() || one == two) return one;
  if (one.empty()) return withMarks(two, {groupMark(false)});
  return withMarks(one, {groupMark(true)}) + ", " + withMarks(two, {groupMark(false)});
}

// One piece of information over the lessons of a slot: written once when every lesson has the
// same (with its week when it is held in one week only and `markWeek` asks for it), else each
// with the week it is held in.
std::string overLessons(const std::vector<std::string>& texts, const std::vector<int>& weeks,
                        const std::string& separator, bool markWeek) {
  // `texts` and `weeks` are parallel: callers push one entry into each per lesson, and weeks[i] is
  // read alongside texts[i].
  if (texts.empty()) return {};
  if (std::all_of(texts.begin(), texts.end(),
                  [&](const std::string& t) { return t == texts[0]; })) {
    int all = 0;
    for (const int w : weeks) all |= w;
    return markWeek ? withMarks(texts[0], {weekMark(all)}) : texts[0];
  }
  std::vector<std::string> parts;
  // When the texts differ, empty ones are dropped and each other text gets its own week mark,
  // whatever markWeek says.
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (!texts[i].empty()) parts.push_back(withMarks(texts[i], {weekMark(weeks[i])}));
  return joined(parts, separator);
}

}  // namespace

CellTexts::CellTexts(const TLoyiha& image, const IdMaps& ids, const OccupancyIndex& index,
                     const ReportOptions& options)
    : image_(image), ids_(ids), index_(index), options_(options), names_(image, ids) {}

const TDars* CellTexts::lessonOf(const TJoy& placement) const {
  const int l = ids_.lessonSlot(placement.lessonId);
  // Lesson slots run from 1 to lessonCount. An id that maps outside that range gives nullptr, and
  // lessonsAt then skips the placement.
  return l >= 1 && l <= image_.lessonCount ? &image_.lessons[l] : nullptr;
}

std::vector<CellTexts::LessonAt> CellTexts::lessonsAt(ResourceKind kind, int slot, int day,
                                                      int period) const {
  std::vector<LessonAt> lessons;
  for (const int n : index_.placementsAt(kind, slot, day, period)) {
    const TJoy& placement = image_.placements[n];
    const TDars* lesson = lessonOf(placement);
    if (!lesson) continue;
    int weeks = 0;
    // Each half from the first to the last half of the placement kind is OR-ed in. A span over
    // halves 1 and 2 gives 3; a single half 2 gives 2.
    for (int half = firstHalfOf(placement.kind); half <= lastHalfOf(placement.kind); ++half)
      weeks |= half;
    const auto seen = std::find_if(lessons.begin(), lessons.end(), [&](const LessonAt& at) {
      return at.placement->lessonId == placement.lessonId;
    });
    // Placements of the same lesson are merged by lessonId. The first placement is kept as the
    // representative, and later ones only add their weeks.
    if (seen == lessons.end())
      lessons.push_back({&placement, lesson, weeks});
    else
      seen->weeks |= weeks;
  }
  return lessons;
}

SlotContent CellTexts::forClass(int classSlot, int day, int period) const {
  std::vector<std::string> subjects, teachers, rooms;
  std::vector<std::string> markedSubjects, markedTeachers, markedRooms;
  std::vector<int> weeks;
  for (const LessonAt& at : lessonsAt(ResourceKind::Class, classSlot, day, period)) {
    const TDars& lesson = *at.lesson;
    const TJoy& placement = *at.placement;
    std::string subject = names_.subjectName(lesson.subject1, options_.shortFirst);
    std::string teacher = names_.teacherName(lesson.teacher1, options_.shortSecond);
    std::string room = names_.roomName(placement.room1, options_.shortThird);
    std::string markedSubject = subject, markedTeacher = teacher, markedRoom = room;
    // In a split lesson the page texts join the two groups with ", ", while the marked texts go
    // through byGroup. The subject is repeated on the page only when the two groups' subjects
    // differ.
    if (isSplit(lesson)) {
      const std::string subject2 = names_.subjectName(lesson.subject2, options_.shortFirst);
      const std::string teacher2 = names_.teacherName(lesson.teacher2, options_.shortSecond);
      // A group without a room adds nothing, so the cell never reads "12, ".
      const std::string room2 = names_.roomName(placement.room2, options_.shortThird);
      markedSubject = byGroup(subject, subject2);
      markedTeacher = byGroup(teacher, teacher2);
      // A room that both groups share stays unmarked and appears once.
      if (placement.room2 != placement.room1) markedRoom = byGroup(room, room2);
      if (lesson.subject2 != lesson.subject1) subject += ", " + subject2;
      teacher += ", " + teacher2;
      if (placement.room2 != placement.room1 && !room2.empty())
        room = room.empty() ? room2 : room + ", " + room2;
    }
    subjects.push_back(subject);
    teachers.push_back(teacher);
    rooms.push_back(room);
    markedSubjects.push_back(markedSubject);
    markedTeachers.push_back(markedTeacher);
    markedRooms.push_back(markedRoom);
    weeks.push_back(at.weeks);
  }
  // On the page, lessons are joined with "/" and rooms with " / ". The marked texts are merged by
  // overLessons, and only the subject carries the week mark when all lessons agree.
  return {{joined(subjects, "/"), joined(teachers, "/"), joined(rooms, " / ")},
          {overLessons(markedSubjects, weeks, "/", true),
           overLessons(markedTeachers, weeks, "/", false),
           overLessons(markedRooms, weeks, " / ", false)}};
}

SlotContent CellTexts::forTeacher(int teacherSlot, int day, int period) const {
  const int teacherId = image_.teachers[teacherSlot].id;
  std::vector<std::string> classes, subjects, rooms, markedClasses, allRooms;
  std::vector<int> weeks;
  for (const LessonAt& at : lessonsAt(ResourceKind::Teacher, teacherSlot, day, period)) {
    const TDars& lesson = *at.lesson;
    // The teacher counts as group 1 when named first, else as group 2. The subject and room of
    // that group are used.
    const bool firstGroup = lesson.teacher1 == teacherId;
    const std::string className = names_.className(lesson.classId, options_.shortFirst);
    classes.push_back(className);
    markedClasses.push_back(isSplit(lesson) ? withMarks(className, {groupMark(firstGroup)})
                                            : className);
    subjects.push_back(
        names_.subjectName(firstGroup ? lesson.subject1 : lesson.subject2, options_.shortSecond));
    const std::string room = names_.roomName(firstGroup ? at.placement->room1 : at.placement->room2,
                                             options_.shortThird);
    allRooms.push_back(room);
    // The page rooms are de-duplicated, but allRooms keeps one entry per lesson so that it stays
    // parallel to `weeks` for overLessons.
    if (std::find(rooms.begin(), rooms.end(), room) == rooms.end()) rooms.push_back(room);
    weeks.push_back(at.weeks);
  }
  return {{joined(classes, "/"), joined(subjects, "/"), joined(rooms, "/")},
          {overLessons(markedClasses, weeks, "/", true), overLessons(subjects, weeks, "/", false),
           overLessons(allRooms, weeks, "/", false)}};
}

RoomContent CellTexts::forRoom(int roomSlot, int day, int period) const {
  const int roomId = image_.rooms[roomSlot].id;
  RoomContent texts;
  for (const LessonAt& at : lessonsAt(ResourceKind::Room, roomSlot, day, period)) {
    const TDars& lesson = *at.lesson;
    const TJoy& placement = *at.placement;
    // The group that uses this room; placements keep the low byte of a room id.
    const bool firstGroup = placement.room1 == (roomId & 0xFF);
    // Both groups of a split lesson in this one room: the whole class is here.
    const bool wholeClass = !isSplit(lesson) || placement.room1 == placement.room2;
    const std::string className = names_.className(lesson.classId, options_.shortFirst);
    std::string text = className;
    std::string marked = className;
    if (options_.secondColumn) {
      const std::string t1 = names_.teacherName(lesson.teacher1, options_.shortSecond);
      const std::string t2 = names_.teacherName(lesson.teacher2, options_.shortSecond);
      text += ", " + (firstGroup ? t1 : t2);
      // For a whole class that is split, byGroup shows both teachers, or one when they match. A
      // group alone in the room shows only its own teacher.
      marked += ", " + (!wholeClass       ? (firstGroup ? t1 : t2)
                        : isSplit(lesson) ? byGroup(t1, t2)
                                          : t1);
    }
    if (options_.thirdColumn) {
      const std::string s1 = names_.subjectName(lesson.subject1, options_.shortThird);
      const std::string s2 = names_.subjectName(lesson.subject2, options_.shortThird);
      text += ", " + (firstGroup ? s1 : s2);
      marked += ", " + (!wholeClass       ? (firstGroup ? s1 : s2)
                        : isSplit(lesson) ? byGroup(s1, s2)
                                          : s1);
    }
    texts.page.push_back(text);
    // withMarks drops the empty group mark of a whole class, so such a text carries at most its
    // week mark.
    texts.marked.push_back(withMarks(
        marked, {wholeClass ? std::string() : groupMark(firstGroup), weekMark(at.weeks)}));
  }
  return texts;
}

bool CellTexts::continuesDouble(ResourceKind kind, int slot, int day, int period) const {
  // Period 1 has no period before it to continue.
  if (period < 2) return false;
  const std::vector<LessonAt> now = lessonsAt(kind, slot, day, period);
  const std::vector<LessonAt> before = lessonsAt(kind, slot, day, period - 1);
  // Each period must hold exactly one lesson, so an empty slot or a clash on either side ends the
  // double.
  if (now.size() != 1 || before.size() != 1) return false;
  const LessonAt& a = before.front();
  const LessonAt& b = now.front();
  // Matching lesson pointers mean the same lesson record. Requiring both weeks on each side keeps
  // fortnightly lessons from merging, and the rooms of both groups must also match.
  return a.lesson == b.lesson && a.weeks == kBothWeeks && b.weeks == kBothWeeks &&
         a.placement->room1 == b.placement->room1 && a.placement->room2 == b.placement->room2;
}

}  // namespace jadvalon
