// jadvalon-cli generate and check on files a user could hand them.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "cli/cli_runner.h"
#include "model/test_support.h"
#include "storage/stored_image.h"
#include "storage/temp_folder.h"
#include "test_platform.h"

namespace jadvalon {
namespace {

// Reads the whole file through its stream buffer in text mode; if the file cannot be opened,
// nothing is inserted and the result is an empty string, so a missing trace or stderr file shows
// up as a mismatch rather than a crash.
std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test starts from the same small school: five working days of six periods, two classes and
// four lessons with loads 8, 5, 6 and 3, which add up to the 22 half-units the JSON summary
// reports. Lessons get ids 1 to 4 in the order they are added: 5-A Matematika, 5-A Tarix, 5-B
// Matematika, 5-B Tarix.
struct GenerateCheck : ::testing::Test {
  GenerateCheck() {
    TLoyiha& image = school.project.edit();
    image.header.workingDays = 5;
    image.header.shifts[0].firstPeriod = 1;
    image.header.shifts[0].lessonsPerDay = 6;
    // Called after the header fields are set and before any class or lesson is added.
    school.project.deriveShiftGrids();
    classA = school.addClass("5-A");
    classB = school.addClass("5-B");
    math = school.addSubject("Matematika");
    history = school.addSubject("Tarix");
    karimova = school.addTeacher("Karimova", 5);
    aliyev = school.addTeacher("Aliyev", 5);
    room = school.addRoom("101");
    school.addLesson(classA, math, karimova, 8, {room});
    school.addLesson(classA, history, aliyev, 5);
    school.addLesson(classB, math, karimova, 6, {room});
    school.addLesson(classB, history, aliyev, 3);
    // Every test can start from school.nol; tests that change the project save it under a name of
    // their own.
    save("school.nol");
  }
  // The stored form follows the extension: ".nol" gives the plain form and any other name gives
  // the project-file form, the same rule the CLI's outputs are expected to follow.
  void save(const std::string& name) {
    testing::writeBytes(dir / name, encodeImage(school.project.image(),
                                                name.ends_with(".nol") ? StoredForm::Plain
                                                                       : StoredForm::ProjectFile));
  }
  // Every run sends stderr to the same stderr.txt, and runCli's redirection truncates it, so
  // run.err only ever holds the latest run's messages.
  testing::CliRun cli(const std::vector<std::string>& args) {
    return testing::runCli(args, dir / "stderr.txt");
  }
  std::string path(const std::string& name) { return (dir / name).string(); }
  // The check is EXPECT rather than ASSERT, so a failed read does not stop the test; the returned
  // pointer may then be null, which is why callers assert on it before use.
  std::unique_ptr<TLoyiha> read(const std::string& name) {
    ReadResult result = readImageFile(dir / name);
    EXPECT_TRUE(result.ok()) << name;
    return std::move(result.image);
  }

  // Declared before the project so the folder exists for the whole life of the fixture and is
  // removed last.
  testing::TempFolder dir;
  testing::TestProject school;
  // Ids returned by the add calls; zero only until the constructor runs.
  int classA = 0, classB = 0, math = 0, history = 0, karimova = 0, aliyev = 0, room = 0;
};

// Both output forms are tried, so generate must write ".jdn" and ".nol" alike and check must
// accept each one with exactly the line "No problems found".
TEST_F(GenerateCheck, GenerateWritesATimetableThatCheckAccepts) {
  for (const char* out : {"out.jdn", "out.nol"}) {
    const auto run = cli({"generate", path("school.nol"), "-o", path(out), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* key : {"\"total_half_units\":22", "\"placed_half_units\":22",
                            "\"unplaced_lessons\":[]", "\"class_gaps\":", "\"teacher_gaps\":",
                            "\"over_daily_max\":0", "\"steps\":", "\"seconds\":"})
      EXPECT_NE(run.out.find(key), std::string::npos) << key << " in " << run.out;
    const auto image = read(out);
    ASSERT_TRUE(image);
    EXPECT_GE(image->placementCount, 9);
    const auto check = cli({"check", path(out)});
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_EQ(check.out, "No problems found\n");
  }
  // The form of the output follows its name.
  EXPECT_EQ(readImageFile(dir / "out.nol", StoredForm::Plain).error, ReadError::None);
  EXPECT_EQ(readImageFile(dir / "out.jdn", StoredForm::ProjectFile).error, ReadError::None);
}

TEST_F(GenerateCheck, TextSummaryNamesTheUnplacedLessons) {
  // Tarix for 5-B can only be given on Monday at period 1: one of its two hours stays pending.
  TDars& lesson = school.project.edit().lessons[4];
  fillGrid(lesson.grid, 0);
  lesson.grid[0][0] = 1;
  // Raising the load from 3 to 4 makes the total 8+5+6+4 = 23 half-units; one slot can hold only 2
  // of the 4, so 21 are placed and 2 half-units are reported as "1 h pending".
  lesson.weeklyLoad = 4;
  save("tight.jdn");
  const auto run = cli({"generate", path("tight.jdn"), "-o", path("out.jdn"), "--seed", "1"});
  // Finished with half-units pending: status 1, the timetable written all the same.
  ASSERT_EQ(run.status, 1) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "out.jdn"));
  EXPECT_NE(run.out.find("Unplaced lessons: 1\n  5-B, Tarix, Aliyev: 1 h pending\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Placed 21 of 23 half-units"), std::string::npos) << run.out;
}

// Two runs with identical options must give byte-equal timetables and traces, first with a fixed
// seed and then with the "first" tie-break.
TEST_F(GenerateCheck, SameSeedOrFirstTieBreakGivesTheSameTimetable) {
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--seed", "42"},
        std::vector<std::string>{"--tiebreak", "first"}}) {
    for (const char* name : {"a", "b"}) {
      std::vector<std::string> args = {"generate",
                                       path("school.nol"),
                                       "-o",
                                       path(std::string(name) + ".nol"),
                                       "--trace",
                                       path(std::string(name) + ".trace"),
                                       "--level",
                                       "3",
                                       "--teacher-gaps"};
      args.insert(args.end(), options.begin(), options.end());
      ASSERT_EQ(cli(args).status, 0);
    }
    EXPECT_EQ(testing::readBytes(dir / "a.nol"), testing::readBytes(dir / "b.nol"));
    const std::string trace = readText(dir / "a.trace");
    EXPECT_EQ(trace, readText(dir / "b.trace"));
    // One line per placement: step day period kind lesson room1 room2, steps from 1.
    const auto image = read("a.nol");
    // One trace line per placement, so the newline count must equal placementCount.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), image->placementCount);
    std::istringstream lines(trace);
    int step, day, period, kind, lessonId, room1, room2;
    ASSERT_TRUE(lines >> step >> day >> period >> kind >> lessonId >> room1 >> room2);
    EXPECT_EQ(step, 1);
    // Placements are numbered from 1, so the first trace line (step 1) is expected to describe
    // placements[1].
    EXPECT_EQ(day, image->placements[1].day);
    EXPECT_EQ(period, image->placements[1].period);
    EXPECT_EQ(lessonId, image->placements[1].lessonId);
  }
}

TEST_F(GenerateCheck, IgnoreRoomsAndClearUnlocked) {
  // A locked and an unlocked placement made by hand; Tarix of 5-A may only be on Tuesday.
  TDars& lesson = school.project.edit().lessons[2];
  // Clears every period of row 0 (Monday) for lesson 2 (5-A Tarix).
  for (int p = 0; p < kPeriods; ++p) lesson.grid[0][p] = 0;
  // appendPlacement takes day, period, kind, lesson id, room1 and room2, in that order, matching
  // the trace's columns after the step.
  ASSERT_TRUE(school.project.appendPlacement(1, 1, 3, 2, 0, 0));  // Tarix 5-A, Monday: unlocked
  ASSERT_TRUE(school.project.appendPlacement(1, 2, 3, 1, 1, 0));  // Matematika 5-A: locked
  school.project.edit().placements[2].locked = 1;
  save("placed.jdn");

  // With --ignore-rooms, the two hand-made placements keep their first 10 bytes unchanged, and
  // every placement the run adds, from index 3 on, names no room.
  ASSERT_EQ(cli({"generate", path("placed.jdn"), "-o", path("kept.jdn"), "--ignore-rooms"}).status,
            0);
  const auto kept = read("kept.jdn");
  EXPECT_EQ(std::memcmp(&kept->placements[1], &school.project.image().placements[1], 10), 0);
  EXPECT_EQ(std::memcmp(&kept->placements[2], &school.project.image().placements[2], 10), 0);
  for (int n = 3; n <= kept->placementCount; ++n) {
    EXPECT_EQ(kept->placements[n].room1, 0);
    EXPECT_EQ(kept->placements[n].room2, 0);
  }

  // With --clear-unlocked, the unlocked placement 1 is dropped, so the locked one moves to index
  // 1; no 5-A Tarix is left on Monday, and every 5-A Matematika placement uses room 101.
  ASSERT_EQ(
      cli({"generate", path("placed.jdn"), "-o", path("cleared.jdn"), "--clear-unlocked"}).status,
      0);
  const auto cleared = read("cleared.jdn");
  EXPECT_EQ(std::memcmp(&cleared->placements[1], &school.project.image().placements[2], 10), 0);
  for (int n = 2; n <= cleared->placementCount; ++n) {
    const TJoy& p = cleared->placements[n];
    EXPECT_TRUE(p.lessonId != 2 || p.day != 1) << n;
    EXPECT_TRUE(p.lessonId != 1 || p.room1 == room) << n;
  }
}

TEST_F(GenerateCheck, CheckReportsEveryKindOfFaultAndExits1) {
  // By hand: 5-A has two lessons at Monday period 1; Karimova teaches 5-A and 5-B at Tuesday
  // period 2 in the same room; Tarix of 5-B is placed beyond its load.
  school.project.edit().teachers[1].methodDays[3] = 1;  // Karimova: Thursday
  school.project.edit().teachers[2].dailyMaximum = 2;   // Aliyev
  // Kinds 3 and 1 at the same class slot clash only in week 1, so kind 1 is taken as week 1 alone
  // and kind 3 as both weeks.
  ASSERT_TRUE(school.project.appendPlacement(1, 1, 3, 1, 0, 0));
  ASSERT_TRUE(school.project.appendPlacement(1, 1, 1, 2, 0, 0));
  ASSERT_TRUE(school.project.appendPlacement(2, 2, 3, 1, room, 0));
  ASSERT_TRUE(school.project.appendPlacement(2, 2, 3, 3, room, 0));
  // Three kind-3 placements of lesson 4 on Wednesday are reported as 6 half-units, which goes over
  // both its load of 3 and Aliyev's daily maximum of 2.
  for (int p = 1; p <= 3; ++p) ASSERT_TRUE(school.project.appendPlacement(3, p, 3, 4, 0, 0));
  ASSERT_TRUE(school.project.appendPlacement(4, 6, 3, 3, 0, 0));
  save("clashing.jdn");

  const auto run = cli({"check", path("clashing.jdn")});
  EXPECT_EQ(run.status, 1);
  for (const char* line :
       {"Clash: class 5-A, Monday period 1, week 1: placements 1, 2\n",
        "Clash: teacher Karimova, Tuesday period 2, both weeks: placements 3, 4\n",
        "Clash: room 101, Tuesday period 2, both weeks: placements 3, 4\n",
        "Not allowed: placement 8 (5-B Matematika, Thursday period 6): it is a method day of "
        "teacher Karimova\n",
        "Over its load: lesson 5-B Tarix (id 4): 6 half-units placed, load 3\n",
        "Over the daily maximum: teacher Aliyev, Wednesday: 6 half-units placed, maximum 2 "
        "lessons\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "in\n" << run.out;

  // The JSON report counts the same six problems and lists each clash with its resource, slot,
  // weeks and placement numbers.
  const auto json = cli({"check", path("clashing.jdn"), "--json"});
  EXPECT_EQ(json.status, 1);
  EXPECT_NE(json.out.find("\"problems\":6"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("{\"resource\":\"class\",\"name\":\"5-A\",\"day\":1,\"period\":1,"
                          "\"weeks\":[1],\"placements\":[1,2]}"),
            std::string::npos)
      << json.out;
}

TEST_F(GenerateCheck, RecordsThatShareAnIdNoLongerDoubleALesson) {
  // Two lessons with one id: before it was mended, the later one got the placements of both.
  school.project.edit().lessons[2].id = school.project.image().lessons[1].id;
  save("shared.nol");
  const auto run = cli({"generate", path("shared.nol"), "-o", path("out.nol"), "--seed", "3"});
  EXPECT_NE(run.err.find("1 records shared an id with another and were given ids of their own "
                         "(lessons 1)"),
            std::string::npos)
      << run.err;
  const auto check = cli({"check", path("out.nol")});
  EXPECT_EQ(check.out.find("Over its load"), std::string::npos) << check.out;
  EXPECT_EQ(check.out.find("Clash"), std::string::npos) << check.out;
}

TEST_F(GenerateCheck, LessonsNamingNothingAreProblemsAndAreNotPlaced) {
  // Tarix of 5-A names a teacher that was deleted; a placement names a room that does not exist;
  // two placements name no lesson or no valid slot.
  TLoyiha& image = school.project.edit();
  // No teacher 99 exists, so the lesson is reported by check and skipped by generate.
  image.lessons[2].teacher1 = image.lessons[2].teacher2 = 99;
  ASSERT_TRUE(school.project.appendPlacement(1, 1, 3, 1, 77, 0));
  // Day 7 lies outside the five working days and lesson id 555 (next line) names no lesson; these
  // become broken placements 2 and 3.
  ASSERT_TRUE(school.project.appendPlacement(7, 1, 3, 3, 0, 0));
  ASSERT_TRUE(school.project.appendPlacement(2, 1, 3, 555, 0, 0));
  save("dangling.jdn");

  const auto check = cli({"check", path("dangling.jdn")});
  EXPECT_EQ(check.status, 1);
  for (const char* line : {"Names what does not exist: lesson 5-A Tarix (id 2): teacher\n",
                           "Unknown room: placement 1 names room 77, which does not exist\n",
                           "Broken: placement 2 (lesson id 3, day 7, period 1, kind 3) names no "
                           "lesson or no valid slot\n"})
    EXPECT_NE(check.out.find(line), std::string::npos) << line << "in\n" << check.out;

  const auto run = cli({"generate", path("dangling.jdn"), "-o", path("out.jdn"), "--json"});
  // Status 1 because the skipped lesson's load stays unplaced.
  EXPECT_EQ(run.status, 1) << run.err;  // the skipped lesson stays pending
  EXPECT_NE(run.out.find("\"skipped_lessons\":[{\"lesson_id\":2,\"class\":\"5-A\""),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\"broken_placements\":[2,3]"), std::string::npos) << run.out;
  const auto out = read("out.jdn");
  int placedOfTheSkipped = 0;
  for (int n = 1; n <= out->placementCount; ++n)
    placedOfTheSkipped += out->placements[n].lessonId == 2;
  EXPECT_EQ(placedOfTheSkipped, 0);
  // The broken placements are the user's: kept as they were.
  EXPECT_EQ(std::memcmp(&out->placements[2], &school.project.image().placements[2], sizeof(TJoy)),
            0);
  EXPECT_EQ(std::memcmp(&out->placements[3], &school.project.image().placements[3], sizeof(TJoy)),
            0);
}

TEST_F(GenerateCheck, StatusSaysWhetherEverythingWasPlacedOrTheRunStopped) {
  const auto done = cli({"generate", path("school.nol"), "-o", path("done.nol")});
  EXPECT_EQ(done.status, 0) << done.out;
  // A placement table already full: the run stops at once, says why, and exits 3.
  TLoyiha& image = school.project.edit();
  // Every entry up to kMaxPlacements is given lesson id 999 and the count is set to the limit, so
  // no free entry is left; the run must stop with status 3 yet still write stopped.nol.
  image.placementCount = kMaxPlacements;
  for (int n = 1; n <= kMaxPlacements; ++n) image.placements[n].lessonId = 999;
  save("full.nol");
  const auto stopped = cli({"generate", path("full.nol"), "-o", path("stopped.nol")});
  EXPECT_EQ(stopped.status, 3);
  EXPECT_NE(stopped.err.find("The timetable has no room for more placements (8000 at most)."),
            std::string::npos)
      << stopped.err;
  EXPECT_NE(stopped.err.find("the run stopped: the placement table is full"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir / "stopped.nol"));
}

TEST_F(GenerateCheck, OutputsAreCheckedFirstAndTheTimetableComesBeforeTheTrace) {
  // A read-only trace is refused before the run, like any output; nothing is written.
  testing::writeBytes(dir / "locked.trace", std::string("old"));
  // Read-only mode makes the trace output unwritable; generate must refuse with status 2 before
  // writing anything, leaving the timetable absent and the trace's old bytes intact.
  testing::setMode(dir / "locked.trace", 0444);
  const auto refused =
      cli({"generate", path("school.nol"), "-o", path("a.nol"), "--trace", path("locked.trace")});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("locked.trace: cannot be written"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "a.nol"));
  EXPECT_EQ(testing::readBytes(dir / "locked.trace"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));

  // A disk that fills up while the trace is written: the timetable (written first) is there, the
  // trace is said to have failed and no stale trace is left. A file size limit between the two
  // outputs' sizes stands in for the full disk.
#ifdef _WIN32
  GTEST_SKIP() << "no file size limit stands in for a full disk";
#else
  // The example project found beside the CLI program is large enough that its trace outgrows its
  // timetable.
  const std::string example = (std::filesystem::path(JADVALON_CLI_PATH).parent_path() / "misollar" /
                               "Ixtisoslashgan_maktab.nol")
                                  .string();
  // An unrestricted run with the "first" tie-break gives the reference sizes and bytes; that
  // example leaves some half-units pending, hence status 1.
  ASSERT_EQ(cli({"generate", example, "-o", path("free.nol"), "--trace", path("free.trace"),
                 "--tiebreak", "first"})
                .status,
            1);
  const auto outputSize = std::filesystem::file_size(dir / "free.nol");
  const auto traceSize = std::filesystem::file_size(dir / "free.trace");
  // For example, a 5000-byte timetable gives 5000/1024 + 1 = 5 blocks, a 5120-byte limit: enough
  // for the timetable but smaller than the trace, as the next assertion demands.
  const auto limitBlocks = outputSize / 1024 + 1;  // 1024-byte blocks, as the shell counts them
  ASSERT_GT(traceSize, limitBlocks * 1024) << "the trace must be the larger output";
  // An older trace is put in place so the test can see that a failed trace write removes it
  // instead of leaving it behind.
  testing::writeBytes(dir / "full.trace", std::string("an older trace"));
  // Ignoring SIGXFSZ makes writes past the limit fail with an error instead of killing the
  // process, and exec makes bash's exit status the CLI's own.
  const std::string limited = "trap '' XFSZ; ulimit -f " + std::to_string(limitBlocks) + "; exec " +
                              testing::shellQuote(JADVALON_CLI_PATH) + " generate " +
                              testing::shellQuote(example) + " -o " +
                              testing::shellQuote(path("full.nol")) + " --trace " +
                              testing::shellQuote(path("full.trace")) + " --tiebreak first 2>" +
                              testing::shellQuote(path("err.txt")) + " >/dev/null";
  const int raw = std::system(("bash -c " + testing::shellQuote(limited)).c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 2);
  // The deterministic tie-break makes the limited run's timetable byte-equal to the free one.
  EXPECT_EQ(testing::readBytes(dir / "full.nol"), testing::readBytes(dir / "free.nol"));
  EXPECT_FALSE(std::filesystem::exists(dir / "full.trace"));
  const std::string err = readText(dir / "err.txt");
  EXPECT_NE(err.find("the trace cannot be written"), std::string::npos) << err;
  EXPECT_NE(err.find("the timetable was written to"), std::string::npos) << err;
#endif
}

// Halving school.nol gives a damaged file; each failing case must exit 2 with nothing on stdout
// and exactly one line on stderr.
TEST_F(GenerateCheck, DamagedFilesAndBadArgumentsGiveStatus2) {
  auto bytes = testing::readBytes(dir / "school.nol");
  bytes.resize(bytes.size() / 2);
  testing::writeBytes(dir / "cut.nol", bytes);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"generate", path("cut.nol"), "-o", path("x.jdn")},
        std::vector<std::string>{"check", path("cut.nol")},
        std::vector<std::string>{"check", path("missing.jdn"), "--json"}}) {
    const auto run = cli(args);
    EXPECT_EQ(run.status, 2) << args[1];
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  // The damaged input is refused before any output is written.
  EXPECT_FALSE(std::filesystem::exists(dir / "x.jdn"));
  // Argument errors also give 2: a missing -o, --level 4 (3 is accepted elsewhere), a seed that is
  // not a number, an unknown tie-break, and check with no file.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"generate", path("school.nol")},
        std::vector<std::string>{"generate", path("school.nol"), "-o", path("x.jdn"), "--level",
                                 "4"},
        std::vector<std::string>{"generate", path("school.nol"), "-o", path("x.jdn"), "--seed",
                                 "abc"},
        std::vector<std::string>{"generate", path("school.nol"), "-o", path("x.jdn"), "--tiebreak",
                                 "last"},
        std::vector<std::string>{"check"}}) {
    EXPECT_EQ(cli(args).status, 2) << args.back();
  }
}

}  // namespace
}  // namespace jadvalon
