// Building the image of a described school: header and shifts first, because a new class takes
// the grid of its shift, then the tables in the order their references need.
#include "tools/school_compiler/school_builder.h"

#include <array>
#include <cstring>

#include "model/placement_kinds.h"
#include "model/text_codec.h"

namespace jadvalon::school {
namespace {

constexpr const char* kDayNames[7] = {"Dushanba", "Seshanba", "Chorshanba", "Payshanba",
                                      "Juma",     "Shanba",   "Yakshanba"};
constexpr const char* kShortDayNames[7] = {"Du", "Se", "Ch", "Pa", "Ju", "Sh", "Ya"};
constexpr std::uint64_t kColourSeed = 20240901;

// Zeroes every cell that off marks and leaves every other cell as the grid already had it, so it
// only ever removes availability; for example, off[2][0] set turns grid[2][0] to 0 whatever it
// held.
void clearCells(Grid& grid, const Unavailable& off) {
  for (int d = 0; d < kDays; ++d)
    for (int p = 0; p < kPeriods; ++p)
      if (off[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)]) grid[d][p] = 0;
}

// Works for any record type that has name and shortName text fields, so subjects, rooms, classes
// and teachers all share it.
template <class Record>
void setNames(Record& record, const std::string& name, const std::string& shortName) {
  storeText(record.name, name);
  storeText(record.shortName, shortName);
}

// Runs before every table because buildClasses copies the shift grids that deriveShiftGrids
// produces here.
void buildHeader(const SchoolDescription& school, Project& project) {
  project.setSchoolDetail(SchoolDetail::Institution, school.institution);
  project.setSchoolDetail(SchoolDetail::Director, school.director);
  project.setSchoolDetail(SchoolDetail::Town, school.town);
  project.setSchoolDetail(SchoolDetail::AcademicYear, school.academicYear);
  // The two names live in teacher slots that the program never fills with teachers.
  project.setSchoolDetail(SchoolDetail::DeputyDirector, school.deputyDirector);
  project.setSchoolDetail(SchoolDetail::Psychologist, school.psychologist);
  project.setWorkingDays(school.workingDays);
  // All seven day names are stored whatever workingDays says, with entry d of both name arrays
  // going to day d.
  std::array<TKunNomi, 7> names = {};
  for (std::size_t d = 0; d < names.size(); ++d) {
    storeText(names[d].fullName, kDayNames[d]);
    storeText(names[d].shortName, kShortDayNames[d]);
  }
  project.setDayNames(names);
  // Shifts are numbered from 1, so shifts[0] becomes shift 1.
  for (std::size_t s = 0; s < school.shifts.size(); ++s)
    project.setShift(static_cast<int>(s) + 1, school.shifts[s].firstPeriod,
                     school.shifts[s].lessonsPerDay);
  // Must follow every setShift call, since the grids it derives are read later by buildClasses.
  project.deriveShiftGrids();
  // Period times are also numbered from 1: periodTimes[0] sets period 1.
  for (std::size_t p = 0; p < school.periodTimes.size(); ++p)
    project.setPeriodTime(static_cast<int>(p) + 1, school.periodTimes[p]);
}

void buildSubjects(const SchoolDescription& school, Project& project) {
  for (const SubjectDescription& subject : school.subjects) {
    // Each record starts as a copy of the table's buffer after prepareNewSubject, is edited, then
    // appended; the same pattern holds for every table below.
    project.prepareNewSubject();
    TFan record = project.buffer<TFan>();
    setNames(record, subject.name, subject.shortName);
    record.difficulty = static_cast<std::uint8_t>(subject.difficulty);
    for (std::size_t b = 0; b < subject.bands.size(); ++b)
      record.difficultyBand[b] = static_cast<std::uint8_t>(subject.bands[b]);
    clearCells(record.grid, subject.off);
    // Recounted after clearCells so the stored count matches the grid that is appended.
    record.availableCount = countAvailable(record.grid);
    project.append(record);
  }
}

void buildRooms(const SchoolDescription& school, Project& project) {
  for (const RoomDescription& room : school.rooms) {
    project.prepareNewRoom();
    TXona record = project.buffer<TXona>();
    setNames(record, room.name, room.shortName);
    clearCells(record.grid, room.off);
    record.availableCount = countAvailable(record.grid);
    project.append(record);
  }
}

void buildClasses(const SchoolDescription& school, Project& project) {
  for (const ClassDescription& cls : school.classes) {
    project.prepareNewClass();
    TSinf record = project.buffer<TSinf>();
    setNames(record, cls.name, cls.shortName);
    record.grade = static_cast<std::uint8_t>(cls.grade);
    record.shift = static_cast<std::uint8_t>(cls.shift);
    // cls.shift is 1-based: a class in shift 2 copies header.shifts[1].grid, replacing the
    // buffer's grid before the class's own cells are cleared.
    std::memcpy(record.grid, project.image().header.shifts[cls.shift - 1].grid, sizeof(Grid));
    clearCells(record.grid, cls.off);
    record.availableCount = countAvailable(record.grid);
    project.append(record);
  }
}

void buildTeachers(const SchoolDescription& school, Project& project) {
  // The fixed seed makes whatever the project draws from its random source while teachers are
  // added the same sequence on every run.
  project.random().reseed(kColourSeed);
  for (const TeacherDescription& teacher : school.teachers) {
    project.prepareNewTeacher();
    TUqituvchi record = project.buffer<TUqituvchi>();
    setNames(record, teacher.name, teacher.shortName);
    record.dailyMaximum = static_cast<std::uint8_t>(teacher.dailyMaximum);
    record.gapsFlag = teacher.gaps ? 1 : 0;
    record.parallelFlag = teacher.parallel ? 1 : 0;
    for (int d = 0; d < kDays; ++d)
      record.methodDays[d] = teacher.methodDays[static_cast<std::size_t>(d)] ? 1 : 0;
    clearCells(record.grid, teacher.off);
    record.availableCount = countAvailable(record.grid);
    storeText(record.phone, teacher.phone);
    project.append(record);
  }
}

// Room indexes in the description are 0-based while idAt takes a 1-based position, so index 0
// becomes idAt(Table::Rooms, 1); the count is the list size narrowed to one byte.
void copyRooms(const std::vector<int>& rooms, const Project& project, std::uint16_t* target,
               std::uint8_t& count) {
  count = static_cast<std::uint8_t>(rooms.size());
  for (std::size_t r = 0; r < rooms.size(); ++r)
    target[r] = static_cast<std::uint16_t>(project.idAt(Table::Rooms, rooms[r] + 1));
}

// Runs last because a lesson refers to classes, subjects, teachers and rooms by position, and idAt
// can only find records already appended.
void buildLessons(const SchoolDescription& school, Project& project) {
  for (const LessonDescription& lesson : school.lessons) {
    project.prepareNewLesson();
    TDars buffer = project.buffer<TDars>();
    buffer.classId =
        static_cast<std::uint16_t>(project.idAt(Table::Classes, lesson.classIndex + 1));
    buffer.subject1 =
        static_cast<std::uint16_t>(project.idAt(Table::Subjects, lesson.subject1 + 1));
    buffer.subject2 =
        static_cast<std::uint16_t>(project.idAt(Table::Subjects, lesson.subject2 + 1));
    buffer.teacher1 =
        static_cast<std::uint16_t>(project.idAt(Table::Teachers, lesson.teacher1 + 1));
    buffer.teacher2 =
        static_cast<std::uint16_t>(project.idAt(Table::Teachers, lesson.teacher2 + 1));
    // Decided from the buffer after both subjects and teachers are stored, so it must stay below
    // those assignments.
    buffer.twoGroups = isSplit(buffer) ? 1 : 0;
    buffer.weeklyLoad = static_cast<std::uint8_t>(lesson.halfUnits);
    buffer.pairFlag = lesson.pair ? 1 : 0;
    copyRooms(lesson.rooms1, project, buffer.rooms1, buffer.roomCount1);
    // Second-group rooms are copied only for a split lesson; otherwise rooms2 and roomCount2 keep
    // the buffer's values.
    if (buffer.twoGroups) copyRooms(lesson.rooms2, project, buffer.rooms2, buffer.roomCount2);
    clearCells(buffer.grid, lesson.off);
    buffer.availableCount = countAvailable(buffer.grid);
    project.append(buffer);
  }
}

}  // namespace

void buildSchool(const SchoolDescription& school, Project& project) {
  buildHeader(school, project);
  buildSubjects(school, project);
  buildRooms(school, project);
  buildClasses(school, project);
  buildTeachers(school, project);
  buildLessons(school, project);
  // Called once after all lessons exist, so the loads cover every appended lesson.
  project.recomputeLoads();
  // The buffers held the records while they were added; a shipped file keeps them blank.
  const TLoyiha& image = project.image();
  // Element 0 of each table is the record each buffer is reset from.
  project.setBuffer(image.classes[0]);
  project.setBuffer(image.subjects[0]);
  project.setBuffer(image.rooms[0]);
  project.setBuffer(image.teachers[0]);
  project.setBuffer(image.lessons[0]);
}

}  // namespace jadvalon::school
