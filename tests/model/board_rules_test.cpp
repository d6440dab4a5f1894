// The board's two rules of a drop: the status that rates a slot for a lesson, and the placements
// a drop displaces.
#include <gtest/gtest.h>

#include "model/displaced_placements.h"
#include "model/lesson_status.h"
#include "test_support.h"

namespace jadvalon {
namespace {

using testing::TestProject;

// Two classes, three teachers, two rooms; a six-period week.
struct Board {
  TestProject t;
  int classA, classB, math, art, ali, vali, sobir, room1, room2;
  // Each test builds its own Board. The int fields hold the ids that the add calls return, and
  // tables are reached by slot through ids(), as slot and classRecord do.
  Board() {
    t.project.setWorkingDays(6);
    t.project.setShift(1, 1, 6);
    classA = t.addClass("5-A");
    classB = t.addClass("5-B");
    math = t.addSubject("Math");
    art = t.addSubject("Art");
    ali = t.addTeacher("Ali");
    vali = t.addTeacher("Vali");
    sobir = t.addTeacher("Sobir");
    room1 = t.addRoom("101");
    room2 = t.addRoom("102");
  }
  int slot(int lessonId) { return t.project.ids().lessonSlot(lessonId); }
  // kind picks the fortnight halves: in the tests below, 1 and 2 are one week each and 3 is both.
  // A default StatusView selects nothing.
  LessonStatus status(int lessonId, int d, int p, int kind, StatusView view = {}) {
    return lessonStatus(t.project.image(), t.project.ids(), t.project.occupancy(), slot(lessonId),
                        d, p, kind, view);
  }
  std::vector<int> displaced(int lessonId, int d, int p, int kind) {
    return displacedPlacements(t.project.image(), t.project.ids(), t.project.occupancy(),
                               slot(lessonId), d, p, kind);
  }
  // Both helpers write through edit(), so a case can change availability grids and method days in
  // place before the status is asked.
  TSinf& classRecord(int id) { return t.project.edit().classes[t.project.ids().classSlot(id)]; }
  TUqituvchi& teacher(int id) { return t.project.edit().teachers[t.project.ids().teacherSlot(id)]; }
};

// Every case starts from a fresh Board with a Math lesson of 5-A, taught by Ali, that may use only
// room 101. It asks for day 2, period 3, both halves. The grids count from zero, so grid[1][2] and
// methodDays[1] hit that day and period.
TEST(LessonStatus, TheFirstTestThatFailsDecides) {
  struct Case {
    const char* what;
    std::function<void(Board&, int lesson)> setUp;
    LessonStatus expected;
  };
  const std::vector<Case> cases = {
      {"free and available", [](Board&, int) {}, LessonStatus::Fine},
      {"class unavailable", [](Board& b, int) { b.classRecord(b.classA).grid[1][2] = 0; },
       LessonStatus::Unavailable},
      {"teacher unavailable beats the method day",
       [](Board& b, int) {
         b.teacher(b.ali).grid[1][2] = 0;
         // Both tests fail here, and the expected Unavailable shows that availability is checked
         // before the method day.
         b.teacher(b.ali).methodDays[1] = 1;
       },
       LessonStatus::Unavailable},
      {"method day", [](Board& b, int) { b.teacher(b.ali).methodDays[1] = 1; },
       LessonStatus::MethodDay},
      {"class busy with another lesson",
       [](Board& b, int) {
         const int other = b.t.addLesson(b.classA, b.art, b.vali, 2);
         b.t.project.appendPlacement(2, 3, 3, other, 0, 0);
       },
       LessonStatus::Busy},
      {"teacher busy in another class",
       [](Board& b, int) {
         const int other = b.t.addLesson(b.classB, b.art, b.ali, 2);
         // This placement covers week 1 only, yet the weekly drop asked about overlaps it, so Ali
         // is busy.
         b.t.project.appendPlacement(2, 3, 1, other, 0, 0);
       },
       LessonStatus::Busy},
      {"its own placement is no clash",
       [](Board& b, int lesson) { b.t.project.appendPlacement(2, 3, 3, lesson, 0, 0); },
       LessonStatus::Fine},
      {"its only room taken",
       [](Board& b, int) {
         // This lesson has another class and another teacher, so only the room clashes: room 101
         // is the one room the tested lesson may use.
         const int other = b.t.addLesson(b.classB, b.art, b.vali, 2, {b.room1});
         b.t.project.appendPlacement(2, 3, 2, other, b.room1, 0);
       },
       LessonStatus::NoRoom},
  };
  for (const Case& c : cases) {
    Board b;
    const int lesson = b.t.addLesson(b.classA, b.math, b.ali, 4, {b.room1});
    c.setUp(b, lesson);
    EXPECT_EQ(b.status(lesson, 2, 3, 3), c.expected) << c.what;
  }
}

TEST(LessonStatus, TheSelectedEntityIsNotAClashWithItselfAndHalvesAreApart) {
  Board b;
  const int lesson = b.t.addLesson(b.classA, b.math, b.ali, 4);
  const int other = b.t.addLesson(b.classA, b.art, b.vali, 1);
  b.t.project.appendPlacement(1, 1, 1, other, 0, 0);  // week 1 only
  // Kinds 1 and 3 both include week 1, so both see the class as busy.
  EXPECT_EQ(b.status(lesson, 1, 1, 1), LessonStatus::Busy);
  EXPECT_EQ(b.status(lesson, 1, 1, 2), LessonStatus::Fine);  // week 2 is free
  EXPECT_EQ(b.status(lesson, 1, 1, 3), LessonStatus::Busy);
  // With class 5-A's slot selected, the class's own clash no longer counts, so the same weekly
  // drop is Fine.
  const StatusView classSelected{ResourceKind::Class, b.t.project.ids().classSlot(b.classA), true};
  EXPECT_EQ(b.status(lesson, 1, 1, 3, classSelected), LessonStatus::Fine);
  // Nothing in hand is always fine.
  EXPECT_EQ(
      lessonStatus(b.t.project.image(), b.t.project.ids(), b.t.project.occupancy(), 0, 1, 1, 3, {}),
      LessonStatus::Fine);
}

TEST(DisplacedPlacements, EveryOccupantOfTheDropsHalvesOnceHighestFirst) {
  // A split lesson dropped weekly where the class has two fortnightly lessons and its group-2
  // teacher teaches another class: three displaced placements.
  Board b;
  // The extra arguments give the split lesson Vali and Art for its second group, and no rooms.
  const int split = b.t.addLesson(b.classA, b.math, b.ali, 4, {}, b.vali, b.art);
  const int week1 = b.t.addLesson(b.classA, b.art, b.sobir, 1);
  const int week2 = b.t.addLesson(b.classA, b.math, b.sobir, 1);
  const int elsewhere = b.t.addLesson(b.classB, b.art, b.vali, 2);
  b.t.project.appendPlacement(3, 2, 1, week1, 0, 0);      // 1
  b.t.project.appendPlacement(3, 2, 2, week2, 0, 0);      // 2
  b.t.project.appendPlacement(3, 2, 3, elsewhere, 0, 0);  // 3
  // At day 3, period 2, both halves: placements 1 and 2 clash through class 5-A and placement 3
  // through Vali. They come back highest number first.
  EXPECT_EQ(b.displaced(split, 3, 2, 3), (std::vector<int>{3, 2, 1}));
  // A week-1 drop leaves placement 2 in place, since it holds only week 2.
  EXPECT_EQ(b.displaced(split, 3, 2, 1), (std::vector<int>{3, 1}));
  EXPECT_EQ(b.displaced(split, 3, 3, 3), std::vector<int>{});

  // The same placement found through the class and the teacher is listed once, and another
  // placement of the same lesson is displaced too.
  const int lesson = b.t.addLesson(b.classB, b.math, b.sobir, 4);
  // Unlike lessonStatus, which ignores the lesson's own placement, the drop displaces it.
  b.t.project.appendPlacement(5, 1, 3, lesson, 0, 0);  // 4
  EXPECT_EQ(b.displaced(lesson, 5, 1, 3), std::vector<int>{4});
  // Nothing in hand displaces nothing.
  EXPECT_TRUE(displacedPlacements(b.t.project.image(), b.t.project.ids(), b.t.project.occupancy(),
                                  0, 5, 1, 3)
                  .empty());
}

}  // namespace
}  // namespace jadvalon
