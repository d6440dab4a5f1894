// A small school for the substitution tests: six teachers with a Monday that gives every search
// mode something to find, a lesson in two groups, a fortnightly lesson and a method day.
//
// Monday, as placed (rooms in brackets):
//   period 1: Aliyev 5-A Mathematics [R1]
//   period 2: Bakirova 5-B Mathematics
//   period 3: Aliyev 5-A Mathematics [R1]; Gulova 6-A German in week 1 only [R2]
//   period 4: Bakirova 5-B Mathematics; Valiyev 6-A Physics
//   period 5: 6-A in two groups: Gulova English [R2] | Aliyev German [R3]
//   period 6: Dadaxon 5-B Physics
// Ergashev teaches Mathematics too, but Monday is his method day. R3 is closed at Monday 3.
#pragma once

#include "model/test_support.h"

namespace jadvalon::testing {

struct SubstitutionSchool {
  TestProject t;
  int maths = 0, physics = 0, english = 0, german = 0;
  int classA5 = 0, classB5 = 0, classA6 = 0;
  int r1 = 0, r2 = 0, r3 = 0;
  int aliyev = 0, bakirova = 0, valiyev = 0, gulova = 0, dadaxon = 0, ergashev = 0;
  int splitLesson = 0;

  SubstitutionSchool() {
    maths = t.addSubject("Mathematics");
    physics = t.addSubject("Physics");
    english = t.addSubject("English");
    german = t.addSubject("German");
    classA5 = t.addClass("5-A");
    classB5 = t.addClass("5-B");
    classA6 = t.addClass("6-A");
    r1 = t.addRoom("R1");
    r2 = t.addRoom("R2");
    r3 = t.addRoom("R3");
    aliyev = t.addTeacher("Aliyev");
    bakirova = t.addTeacher("Bakirova");
    valiyev = t.addTeacher("Valiyev");
    gulova = t.addTeacher("Gulova");
    dadaxon = t.addTeacher("Dadaxon");
    ergashev = t.addTeacher("Ergashev");
    Project& p = t.project;
    p.edit().teachers[p.ids().teacherSlot(ergashev)].methodDays[0] = 1;
    p.edit().rooms[p.ids().roomSlot(r3)].grid[0][2] = 0;

    const int a5Maths = t.addLesson(classA5, maths, aliyev, 4, {r1});
    const int b5Maths = t.addLesson(classB5, maths, bakirova, 4);
    const int a6Physics = t.addLesson(classA6, physics, valiyev, 2);
    splitLesson = t.addLesson(classA6, english, gulova, 2, {r2}, aliyev, german, {r3});
    const int b5Physics = t.addLesson(classB5, physics, dadaxon, 2);
    const int a6German = t.addLesson(classA6, german, gulova, 1, {r2});
    t.addLesson(classA6, maths, ergashev, 2);
    p.appendPlacement(1, 1, 3, a5Maths, r1, r1);
    p.appendPlacement(1, 2, 3, b5Maths, 0, 0);
    p.appendPlacement(1, 3, 3, a5Maths, r1, r1);
    p.appendPlacement(1, 3, 1, a6German, r2, r2);
    p.appendPlacement(1, 4, 3, b5Maths, 0, 0);
    p.appendPlacement(1, 4, 3, a6Physics, 0, 0);
    p.appendPlacement(1, 5, 3, splitLesson, r2, r3);
    p.appendPlacement(1, 6, 3, b5Physics, 0, 0);
  }

  Project& project() { return t.project; }
  const TLoyiha& image() { return t.project.image(); }
  int teacherSlot(int id) { return t.project.ids().teacherSlot(id); }
  int roomSlot(int id) { return t.project.ids().roomSlot(id); }

  // A record of the absent teacher's lesson on a date (day numbers of serial_dates.h).
  TAlmashtirish record(int serial, int day, int period, int absent, int substitute,
                       int week = 1) const {
    TAlmashtirish r{};
    r.date = serial;
    r.day = static_cast<std::uint8_t>(day);
    r.period = static_cast<std::uint8_t>(period);
    r.week = static_cast<std::uint8_t>(week);
    r.classId = static_cast<std::uint16_t>(classA5);
    r.absentTeacher = static_cast<std::uint16_t>(absent);
    r.substituteTeacher = static_cast<std::uint16_t>(substitute);
    r.subject = static_cast<std::uint16_t>(maths);
    r.substituteSubject = static_cast<std::uint16_t>(substitute != 0 ? maths : 0);
    return r;
  }
};

}  // namespace jadvalon::testing
