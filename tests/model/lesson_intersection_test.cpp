// A lesson's intersection: which constraint each flip changes, what the week then allows, and
// the flips reaching the project as one change only when applied.
#include "model/lesson_intersection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "test_support.h"

namespace jadvalon {
namespace {

using testing::TestProject;

// One class with a split lesson: Math by Ali in room 101, Art by Vali in rooms 102 and 103.
struct School {
  TestProject t;
  int classA, math, art, ali, vali, room1, room2, room3, lesson;
  School() {
    classA = t.addClass("5-A");
    math = t.addSubject("Math");
    art = t.addSubject("Art");
    ali = t.addTeacher("Ali");
    vali = t.addTeacher("Vali");
    room1 = t.addRoom("101");
    room2 = t.addRoom("102");
    room3 = t.addRoom("103");
    lesson = t.addLesson(classA, math, ali, 4, {room1}, vali, art, {room2, room3});
    // The class's shift leaves afternoons out; everything else starts open.
    fillGrid(t.project.edit().classes[1].grid, 1);
    t.project.setModified(false);
  }
  int lessonSlot() const { return t.project.ids().lessonSlot(lesson); }
};

struct FlipCase {
  const char* what;
  Constraint constraint;
  int group;
  int index;
  Table table;
  int slot;  // of the record that changes
};

TEST(LessonIntersection, EachConstraintFlipsItsOwnRecordAndClosesTheSlot) {
  const FlipCase cases[] = {
      {"lesson", Constraint::Lesson, 0, 0, Table::Lessons, 1},
      {"class", Constraint::Class, 0, 0, Table::Classes, 1},
      {"group 1 subject", Constraint::Subject, 0, 0, Table::Subjects, 1},
      {"group 2 subject", Constraint::Subject, 1, 0, Table::Subjects, 2},
      {"group 1 teacher", Constraint::Teacher, 0, 0, Table::Teachers, 1},
      {"group 2 teacher", Constraint::Teacher, 1, 0, Table::Teachers, 2},
      {"group 1 method day", Constraint::MethodDay, 0, 0, Table::Teachers, 1},
      {"group 2 method day", Constraint::MethodDay, 1, 0, Table::Teachers, 2},
      {"group 1 only room", Constraint::Room, 0, 0, Table::Rooms, 1},
  };
  for (const FlipCase& c : cases) {
    SCOPED_TRACE(c.what);
    School s;
    LessonIntersection x(s.t.project.image(), s.t.project.ids(), s.lessonSlot());
    ASSERT_EQ(x.acceptableCount(), kGridCells);
    EXPECT_TRUE(x.allows(c.constraint, c.group, c.index, 2, 3));
    ASSERT_TRUE(x.flip(c.constraint, c.group, c.index, 2, 3));
    EXPECT_FALSE(x.allows(c.constraint, c.group, c.index, 2, 3));
    EXPECT_FALSE(x.acceptable(2, 3));
    // A method day closes the whole day; every other flag one slot.
    const bool wholeDay = c.constraint == Constraint::MethodDay;
    EXPECT_EQ(x.acceptable(2, 4), !wholeDay);
    EXPECT_EQ(x.acceptableCount(), kGridCells - (wholeDay ? kPeriods : 1));
    EXPECT_TRUE(x.acceptable(1, 3));

    // Nothing reaches the project before it is applied.
    EXPECT_TRUE(x.changes(s.t.project.image()));
    EXPECT_FALSE(s.t.project.isModified());
    std::vector<ChangeEvent> events;
    const Subscription listening =
        s.t.project.subscribe([&](const ChangeEvent& e) { events.push_back(e); });
    x.apply(s.t.project);
    EXPECT_TRUE(s.t.project.isModified());
    EXPECT_FALSE(x.changes(s.t.project.image()));
    std::vector<const change::RecordsChanged*> changed;
    for (const ChangeEvent& e : events)
      if (const auto* records = std::get_if<change::RecordsChanged>(&e)) changed.push_back(records);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]->table, c.table);
    ASSERT_EQ(changed[0]->ids.size(), 1u);
    EXPECT_EQ(s.t.project.idAt(c.table, c.slot), changed[0]->ids[0]);

    const TLoyiha& image = s.t.project.image();
    if (wholeDay) {
      EXPECT_EQ(image.teachers[c.slot].methodDays[1], 1);
    } else {
      visitTable(image, c.table, [&](auto t) {
        EXPECT_EQ(t.records[c.slot].grid[1][2], 0);
        EXPECT_EQ(t.records[c.slot].availableCount, kGridCells - 1);
      });
    }
  }
}

TEST(LessonIntersection, AGroupNeedsOneOfItsRoomsOpen) {
  School s;
  LessonIntersection x(s.t.project.image(), s.t.project.ids(), s.lessonSlot());
  ASSERT_EQ(x.rooms(1).size(), 2u);
  ASSERT_TRUE(x.flip(Constraint::Room, 1, 0, 4, 5));
  EXPECT_TRUE(x.acceptable(4, 5));
  ASSERT_TRUE(x.flip(Constraint::Room, 1, 1, 4, 5));
  EXPECT_FALSE(x.acceptable(4, 5));
  // Both rooms go to the project in one event of the rooms table.
  std::vector<ChangeEvent> events;
  const Subscription listening =
      s.t.project.subscribe([&](const ChangeEvent& e) { events.push_back(e); });
  x.apply(s.t.project);
  int roomEvents = 0;
  for (const ChangeEvent& e : events)
    if (const auto* records = std::get_if<change::RecordsChanged>(&e)) {
      EXPECT_EQ(records->table, Table::Rooms);
      EXPECT_EQ(records->ids, (std::vector<int>{s.room2, s.room3}));
      ++roomEvents;
    }
  EXPECT_EQ(roomEvents, 1);
}

TEST(LessonIntersection, FlipsUndoneByASecondFlipChangeNothing) {
  School s;
  const std::vector<std::uint8_t> before(s.t.project.bytes(), s.t.project.bytes() + kImageSize);
  LessonIntersection x(s.t.project.image(), s.t.project.ids(), s.lessonSlot());
  for (int twice = 0; twice < 2; ++twice) {
    x.flip(Constraint::Teacher, 0, 0, 3, 3);
    x.flip(Constraint::MethodDay, 1, 0, 5, 1);
  }
  EXPECT_FALSE(x.changes(s.t.project.image()));
  x.apply(s.t.project);
  EXPECT_FALSE(s.t.project.isModified());
  EXPECT_EQ(std::memcmp(before.data(), s.t.project.bytes(), kImageSize), 0);
}

TEST(LessonIntersection, WithoutRoomsOrGroupTwoThereIsNothingToFlip) {
  School s;
  const int single = s.t.addLesson(s.classA, s.math, s.ali, 2);
  LessonIntersection x(s.t.project.image(), s.t.project.ids(),
                       s.t.project.ids().lessonSlot(single));
  EXPECT_EQ(x.groups(), 1);
  EXPECT_TRUE(x.rooms(0).empty());
  EXPECT_FALSE(x.flip(Constraint::Room, 0, 0, 1, 1));
  EXPECT_FALSE(x.flip(Constraint::Teacher, 1, 0, 1, 1));
  // Every room of the school closed: a lesson without candidate rooms does not care.
  for (int r = 1; r <= 3; ++r) s.t.project.edit().rooms[r].grid[0][0] = 0;
  LessonIntersection again(s.t.project.image(), s.t.project.ids(),
                           s.t.project.ids().lessonSlot(single));
  EXPECT_TRUE(again.acceptable(1, 1));
  // Day 7 and slots outside the week are never acceptable.
  EXPECT_FALSE(again.acceptable(7, 1));
  EXPECT_FALSE(again.acceptable(1, 15));
  EXPECT_FALSE(LessonIntersection(s.t.project.image(), s.t.project.ids(), 99).valid());
}

}  // namespace
}  // namespace jadvalon
