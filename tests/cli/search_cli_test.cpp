// jadvalon-cli generate --search and jadvalon-cli diagnose: the options, the JSON keys, the
// findings in the interface language and the exit statuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_runner.h"
#include "generator/timetable_check.h"
#include "model/test_support.h"
#include "storage/stored_image.h"
#include "storage/temp_folder.h"

namespace jadvalon {
namespace {

// Fixture: five working days and one shift of six periods starting at period 1, with the shift
// grids derived once the header is set. Two classes get Matematika, which uses room 101, and
// Tarix. The loads are 8 and 5 for 5-A and 6 and 3 for 5-B. The project is saved as school.nol.
struct SearchCli : ::testing::Test {
  SearchCli() {
    TLoyiha& image = school.project.edit();
    image.header.workingDays = 5;
    image.header.shifts[0].firstPeriod = 1;
    image.header.shifts[0].lessonsPerDay = 6;
    school.project.deriveShiftGrids();
    const int a = school.addClass("5-A");
    const int b = school.addClass("5-B");
    const int math = school.addSubject("Matematika");
    const int history = school.addSubject("Tarix");
    // The teacher's id is kept for the tests that add lessons to it or change its grid.
    karimova = school.addTeacher("Karimova", 5);
    const int aliyev = school.addTeacher("Aliyev", 5);
    const int room = school.addRoom("101");
    school.addLesson(a, math, karimova, 8, {room});
    school.addLesson(a, history, aliyev, 5);
    school.addLesson(b, math, karimova, 6, {room});
    school.addLesson(b, history, aliyev, 3);
    save("school.nol");
  }
  void save(const std::string& name) {
    testing::writeBytes(dir / name, encodeImage(school.project.image(), StoredForm::Plain));
  }
  testing::CliRun cli(const std::vector<std::string>& args) {
    return testing::runCli(args, dir / "stderr.txt");
  }
  std::string path(const std::string& name) { return (dir / name).string(); }
  // Example projects are looked up in the misollar folder beside the CLI binary.
  static std::string example(const std::string& name) {
    return (std::filesystem::path(JADVALON_CLI_PATH).parent_path() / "misollar" / name).string();
  }

  testing::TempFolder dir;
  testing::TestProject school;
  int karimova = 0;
};

TEST_F(SearchCli, SearchPlacesEverythingWithoutGapsAndReportsItsNumbers) {
  const auto run = cli({"generate", path("school.nol"), "-o", path("out.nol"), "--seed", "3",
                        "--search", "5", "--effort", "1", "--json"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  // The JSON must hold a search object with zero pending half-units, class gaps and broken
  // doubles, and an empty findings list. For the move counts, the timings and the teacher gaps,
  // only the keys are checked.
  for (const char* key :
       {"\"search\":{", "\"pending_half_units\":0", "\"class_gaps\":0",
        "\"teacher_gaps\":", "\"broken_doubles\":0", "\"moves_attempted\":", "\"moves_evaluated\":",
        "\"moves_accepted\":", "\"seconds_construction\":", "\"seconds_complete\":",
        "\"seconds_improve\":", "\"findings\":[]"})
    EXPECT_NE(run.out.find(key), std::string::npos) << key << "\n" << run.out;
  // The written file is loaded into a fresh project and checked for faults, independent of what
  // the JSON reported.
  ReadResult written = readImageFile(dir / "out.nol");
  ASSERT_TRUE(written.ok());
  testing::TestProject check;
  check.project.replaceImage(*written.image);
  const TimetableFaults faults = checkTimetable(check.project.image(), check.project.ids());
  EXPECT_TRUE(faults.empty());
}

TEST_F(SearchCli, TheSameSeedGivesTheSameFileAndWithoutSearchTheOutputHasNoSearchKeys) {
  // Two runs with the same seed and two threads must produce identical files, so the threaded
  // search gives the same result for a given seed.
  for (const char* name : {"a.nol", "b.nol"})
    ASSERT_EQ(cli({"generate", path("school.nol"), "-o", path(name), "--seed", "9", "--search",
                   "30", "--effort", "1", "--threads", "2"})
                  .status,
              0);
  EXPECT_EQ(testing::readBytes(dir / "a.nol"), testing::readBytes(dir / "b.nol"));
  // Without --search the output carries neither the search object nor a Search heading.
  const auto plain = cli({"generate", path("school.nol"), "-o", path("c.nol"), "--json"});
  EXPECT_EQ(plain.out.find("\"search\""), std::string::npos);
  EXPECT_EQ(plain.out.find("Search"), std::string::npos);
}

TEST_F(SearchCli, PendingAfterTheSearchExits1AndSaysWhy) {
  // Karimova gets more hours than the week has periods.
  school.addLesson(school.addClass("5-V"), school.addSubject("Algebra"), karimova, 20);
  school.addLesson(school.addClass("5-G"), school.addSubject("Geometriya"), karimova, 20);
  save("tight.nol");
  const auto run = cli({"generate", path("tight.nol"), "-o", path("out.nol"), "--search", "5",
                        "--effort", "1", "--json"});
  // Status 1 means the run finished with lessons left unplaced. The finding carries its code and
  // the check that raised it.
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("\"code\":\"teacher_capacity\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"check\":\"P1\""), std::string::npos);
  // diagnose reaches the same verdict without generating: status 1, impossible, and an
  // error-severity finding.
  const auto diagnose = cli({"diagnose", path("tight.nol"), "--json"});
  EXPECT_EQ(diagnose.status, 1);
  EXPECT_NE(diagnose.out.find("\"impossible\":true"), std::string::npos) << diagnose.out;
  EXPECT_NE(diagnose.out.find("\"severity\":\"error\""), std::string::npos);
  // The sentence names the teacher, in the interface language (Uzbek unless chosen otherwise).
  const auto text = cli({"diagnose", path("tight.nol")});
  EXPECT_EQ(text.status, 1);
  EXPECT_NE(text.out.find("Karimova"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Xato: "), std::string::npos) << text.out;
}

TEST_F(SearchCli, DiagnoseIsSilentOnSolvableExamples) {
  for (const char* name :
       {"Ixtisoslashgan_maktab.nol", "Qishloq_maktabi.nol", "Shahar_maktabi.nol"}) {
    const auto run = cli({"diagnose", example(name), "--json"});
    EXPECT_EQ(run.status, 0) << name << run.out << run.err;
    EXPECT_NE(run.out.find("\"impossible\":false"), std::string::npos) << name;
    EXPECT_EQ(run.out.find("\"severity\":\"error\""), std::string::npos) << name;
  }
  // The odd half-hours of the school are one note naming the class, nothing is an error.
  const auto noted = cli({"diagnose", path("school.nol")});
  EXPECT_EQ(noted.status, 0);
  EXPECT_NE(noted.out.find("Izoh: Yarim soatlik darslari soni toq"), std::string::npos)
      << noted.out;
  EXPECT_NE(noted.out.find(": 5-A, 5-B."), std::string::npos) << noted.out;
  const auto json = cli({"diagnose", path("school.nol"), "--json"});
  EXPECT_NE(json.out.find("\"code\":\"odd_halves\""), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"class_ids\":[1,2]"), std::string::npos) << json.out;
  EXPECT_EQ(noted.out.find("Xato"), std::string::npos) << noted.out;
  // Whole hours only: nothing at all to say.
  testing::TestProject plain;
  TLoyiha& image = plain.project.edit();
  image.header.workingDays = 5;
  image.header.shifts[0].firstPeriod = 1;
  image.header.shifts[0].lessonsPerDay = 6;
  plain.project.deriveShiftGrids();
  plain.addLesson(plain.addClass("5-A"), plain.addSubject("Tarix"), plain.addTeacher("Aliyev"), 6);
  testing::writeBytes(dir / "plain.nol", encodeImage(plain.project.image(), StoredForm::Plain));
  const auto clean = cli({"diagnose", path("plain.nol")});
  EXPECT_EQ(clean.status, 0);
  EXPECT_NE(clean.out.find("Muammo topilmadi"), std::string::npos) << clean.out;
}

TEST_F(SearchCli, RepairSaysWhatWasTakenOffAndWhatMoved) {
  ASSERT_EQ(cli({"generate", path("school.nol"), "-o", path("full.nol"), "--seed", "1", "--search",
                 "5", "--effort", "1"})
                .status,
            0);
  // Karimova can no longer come on Monday.
  ReadResult full = readImageFile(dir / "full.nol");
  ASSERT_TRUE(full.ok());
  school.project.replaceImage(*full.image);
  TUqituvchi& teacher = school.project.edit().teachers[school.project.ids().teacherSlot(karimova)];
  // Zeroing row 0 of the teacher's grid makes every period of the first day unavailable.
  for (int p = 0; p < kPeriods; ++p) teacher.grid[0][p] = 0;
  save("changed.nol");
  // --repair starts from the placed timetable, allows at most four moves, and reports what was
  // taken off as unavailable and what was moved.
  const auto run = cli({"generate", path("changed.nol"), "-o", path("repaired.nol"), "--search",
                        "5", "--effort", "1", "--repair", "--max-moves", "4", "--json"});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("\"reason\":\"unavailable\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"moved\":["), std::string::npos);
  // The same repair in text form reports it in the interface language.
  const auto text = cli({"generate", path("changed.nol"), "-o", path("repaired.nol"), "--search",
                         "5", "--effort", "1", "--repair"});
  EXPECT_NE(text.out.find("olib tashlandi"), std::string::npos) << text.out;
}

struct BadArguments {
  std::vector<std::string> args;
  const char* message;
};

TEST_F(SearchCli, BadSearchArgumentsGiveStatus2) {
  // Each case is appended to a valid generate command. Search options without --search are
  // refused, and so is --max-moves without --repair.
  const std::vector<BadArguments> cases = {
      {{"--search", "0"}, "--search must be a number of seconds above 0"},
      {{"--search", "x"}, "--search must be a number of seconds above 0"},
      {{"--search", "5", "--effort", "4"}, "--effort must be a whole number from 1 to 3"},
      {{"--search", "5", "--threads", "0"}, "--threads must be a whole number from 1 to 16"},
      {{"--search", "5", "--teacher-gap-weight", "-1"}, "--teacher-gap-weight must be"},
      {{"--search", "5", "--max-moves", "3"}, "--max-moves needs --repair"},
      {{"--effort", "2"}, "the search options need --search SECONDS"},
      {{"--repair"}, "the search options need --search SECONDS"},
  };
  // Every case must end with status 2 and its message on standard error.
  for (const BadArguments& c : cases) {
    std::vector<std::string> args = {"generate", path("school.nol"), "-o", path("x.nol")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto run = cli(args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // diagnose without a project, and with a project file that does not exist, both end with status
  // 2.
  EXPECT_EQ(cli({"diagnose"}).status, 2);
  EXPECT_EQ(cli({"diagnose", path("missing.nol")}).status, 2);
}

}  // namespace
}  // namespace jadvalon
