// Schools made around a timetable that is known to be complete: every period of every class is
// filled first, teacher by teacher without a clash, and the lessons are read off it. A search
// on such a school must be able to place everything.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon::testing {

struct KnownTimetableSchool {
  int classes = 10;
  int days = 5;
  int periods = 6;
  std::uint32_t seed = 1;
  int maxPairHours = 5;   // hours of one teacher with one class at most
  bool homeRooms = true;  // every class has a room of its own in its lessons' lists
};

// Fills an empty project; the placements of the known timetable stay in the project when
// `keepPlacements` is set (unlocked), else the project has lessons only.
inline void buildKnownTimetableSchool(Project& project, const KnownTimetableSchool& shape,
                                      bool keepPlacements = false) {
  std::mt19937 rng(shape.seed);
  TLoyiha& image = project.edit();
  image.header.workingDays = static_cast<std::uint8_t>(shape.days);
  image.header.shifts[0].firstPeriod = 1;
  image.header.shifts[0].lessonsPerDay = static_cast<std::uint8_t>(shape.periods);
  project.deriveShiftGrids();
  auto add = [&](Table table, auto& buffer, const std::string& name) {
    storeText(buffer.name, name);
    storeText(buffer.shortName, name.substr(0, 10));
    project.append(table);
  };
  const int teacherCount = shape.classes + shape.classes / 2 + 2;
  std::vector<int> classIds, teacherIds, subjectIds, roomIds;
  for (int s = 0; s < 8; ++s) {
    project.prepareNewSubject();
    add(Table::Subjects, project.edit().subjectBuffer, "Fan " + std::to_string(s + 1));
    subjectIds.push_back(project.image().subjectNextId);
  }
  for (int c = 0; c < shape.classes; ++c) {
    project.prepareNewClass();
    add(Table::Classes, project.edit().classBuffer,
        std::to_string(5 + c % 7) + "-" + std::to_string(c));
    classIds.push_back(project.image().classNextId);
    if (shape.homeRooms) {
      project.prepareNewRoom();
      add(Table::Rooms, project.edit().roomBuffer, "Xona " + std::to_string(c + 1));
      roomIds.push_back(project.image().roomNextId);
    }
  }
  for (int t = 0; t < teacherCount; ++t) {
    project.prepareNewTeacher();
    TUqituvchi& buffer = project.edit().teacherBuffer;
    buffer.dailyMaximum = static_cast<std::uint8_t>(shape.periods);
    add(Table::Teachers, buffer, "Oqituvchi " + std::to_string(t + 1));
    teacherIds.push_back(project.image().teacherNextId);
  }
  // The timetable: class by class at each period, a free teacher, preferring one who already
  // teaches the class and has hours left with it.
  std::map<std::pair<int, int>, int> pairHours;  // (class, teacher) -> hours
  std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> cells;
  std::vector<int> teacherHours(teacherCount, 0);
  for (int d = 0; d < shape.days; ++d)
    for (int p = 0; p < shape.periods; ++p) {
      std::vector<bool> busy(teacherCount, false);
      for (int c = 0; c < shape.classes; ++c) {
        int chosen = -1;
        std::vector<int> known, fresh;
        for (int t = 0; t < teacherCount; ++t) {
          if (busy[t]) continue;
          const auto it = pairHours.find({c, t});
          if (it != pairHours.end() && it->second < shape.maxPairHours)
            known.push_back(t);
          else if (it == pairHours.end())
            fresh.push_back(t);
        }
        if (!known.empty() && rng() % 4 != 0)
          chosen = known[rng() % known.size()];
        else if (!fresh.empty())
          chosen = fresh[rng() % fresh.size()];
        else if (!known.empty())
          chosen = known[rng() % known.size()];
        for (int t = 0; chosen < 0 && t < teacherCount; ++t)
          if (!busy[t]) chosen = t;
        busy[chosen] = true;
        ++pairHours[{c, chosen}];
        ++teacherHours[chosen];
        cells[{c, chosen}].push_back({d + 1, p + 1});
      }
    }
  for (const auto& [key, hours] : pairHours) {
    const auto [c, t] = key;
    project.prepareNewLesson();
    TDars& lesson = project.edit().lessonBuffer;
    lesson.classId = static_cast<std::uint16_t>(classIds[c]);
    lesson.teacher1 = lesson.teacher2 = static_cast<std::uint16_t>(teacherIds[t]);
    lesson.subject1 = lesson.subject2 =
        static_cast<std::uint16_t>(subjectIds[t % subjectIds.size()]);
    lesson.weeklyLoad = static_cast<std::uint8_t>(2 * hours);
    if (shape.homeRooms) {
      lesson.roomCount1 = 1;
      lesson.rooms1[0] = static_cast<std::uint16_t>(roomIds[c]);
    }
    project.append(Table::Lessons);
    if (!keepPlacements) continue;
    for (const auto& [d, p] : cells[key])
      project.appendPlacement(d, p, 3, project.image().lessonNextId,
                              shape.homeRooms ? roomIds[c] : 0, 0);
  }
}

}  // namespace jadvalon::testing
