// jadvalon-cli import and export-lists: a school's lists out to a workbook and back, the
// report of what was taken, and files that are no workbook.
#include <gtest/gtest.h>

#include <cstring>

#include "cli/cli_runner.h"
#include "model/test_support.h"
#include "storage/stored_image.h"
#include "storage/temp_folder.h"

namespace jadvalon {
namespace {

struct ImportCli : ::testing::Test {
  ImportCli() {
    const int c = school.addClass("5-A");
    const int t = school.addTeacher("Karimova");
    school.addLesson(c, school.addSubject("Matematika"), t, 8);
    school.addLesson(c, school.addSubject("Tarix"), t, 3);
    // Both projects are stored in the project-file form, so the import and export-lists commands
    // read them as they would any other project file.
    testing::writeBytes(dir / "school.jdn",
                        encodeImage(school.project.image(), StoredForm::ProjectFile));
    testing::writeBytes(dir / "empty.jdn",
                        encodeImage(empty.project.image(), StoredForm::ProjectFile));
  }
  // Each run sends its standard error to a file in the temporary folder. The returned result holds
  // the exit status and the captured output and error text.
  testing::CliRun cli(const std::vector<std::string>& args) {
    return testing::runCli(args, dir / "stderr.txt");
  }
  std::string path(const char* name) const { return (dir / name).string(); }

  testing::TempFolder dir;
  testing::TestProject school;
  testing::TestProject empty;
};

TEST_F(ImportCli, ExportedListsImportIntoAnEmptyProject) {
  const auto exported = cli({"export-lists", path("school.jdn"), "-o", path("lists.xlsx")});
  ASSERT_EQ(exported.status, 0) << exported.err;
  const auto imported =
      cli({"import", path("empty.jdn"), path("lists.xlsx"), "-o", path("out.jdn"), "--json"});
  ASSERT_EQ(imported.status, 0) << imported.err;
  // The fixture's one class, one teacher, two subjects and two lessons make the six items added.
  // Because the target is empty, nothing is created on the fly, nothing matches and nothing is
  // refused.
  for (const char* key :
       {"\"added\":6", "\"created\":0", "\"matching\":0", "\"refused\":0", "\"applied\":true"})
    EXPECT_NE(imported.out.find(key), std::string::npos) << key << " in " << imported.out;
  const ReadResult out = readImageFile(dir / "out.jdn");
  ASSERT_TRUE(out.ok());
  // The count is 2 and the loads are read at indexes 1 and 2, in the order the fixture added the
  // lessons (8, then 3).
  EXPECT_EQ(out.image->lessonCount, 2);
  EXPECT_EQ(out.image->lessons[1].weeklyLoad, 8);
  EXPECT_EQ(out.image->lessons[2].weeklyLoad, 3);

  // The same lists again: everything matches; left alone, the output is the input.
  const auto again = cli(
      {"import", path("out.jdn"), path("lists.xlsx"), "-o", path("again.jdn"), "--skip-existing"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("0 added, 0 created for lessons, 6 already there and left as they are, "
                           "0 refused"),
            std::string::npos)
      << again.out;
  const ReadResult same = readImageFile(dir / "again.jdn");
  ASSERT_TRUE(same.ok());
  // Comparing the whole image byte for byte proves that --skip-existing changed no field, not just
  // that the reported counts were zero.
  EXPECT_EQ(std::memcmp(same.image.get(), out.image.get(), kImageSize), 0);
}

TEST_F(ImportCli, RefusedRowsAreReportedAndTheRestIsImported) {
  // The header is row 1, so the Algebra line is row 2 and the Geometry line is row 3. The load
  // "2,5" is accepted and stored as 5, while "2,3" is refused as not one of the choices.
  testing::writeBytes(dir / "lessons.csv",
                      std::string("Class;Subject;Teacher;Periods a week\n5-A;Algebra;Karimov;2,5\n"
                                  "5-A;Geometry;Karimov;2,3\n"));
  const auto run =
      cli({"import", path("empty.jdn"), path("lessons.csv"), "-o", path("out.jdn"), "--update"});
  // Status 1 marks a run that wrote its output but refused a row: out.jdn exists below and holds
  // the one accepted lesson.
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(
      run.out.find("lessons, row 3: refused lesson \"5-A, Geometry, Karimov\"\n    \"2,3\" is "
                   "not one of the choices"),
      std::string::npos)
      << run.out;
  // The teacher named in the CSV does not exist in the empty project, so the import creates it for
  // the lesson and reports that it did.
  EXPECT_NE(run.out.find("created for lessons: teacher \"Karimov\""), std::string::npos) << run.out;
  const ReadResult out = readImageFile(dir / "out.jdn");
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out.image->lessonCount, 1);
  EXPECT_EQ(out.image->lessons[1].weeklyLoad, 5);
}

TEST_F(ImportCli, FilesThatAreNoWorkbooksAreRefusedAndNothingIsWritten) {
  // The first file has no zip signature at all. The second starts with the zip local-header
  // signature but ends after 14 bytes. The third file is never written.
  testing::writeBytes(dir / "letter.xlsx", std::string("Dear parents"));
  testing::writeBytes(dir / "cut.xlsx", std::string("PK\x03\x04 cut short", 14));
  for (const char* name : {"letter.xlsx", "cut.xlsx", "missing.ods"}) {
    const auto run = cli({"import", path("empty.jdn"), path(name), "-o", path("out.jdn")});
    // Every broken input gives status 2, names the file in the error and stops before the output
    // file is created.
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.jdn"));
  }
  // With both --update and --skip-existing given, the truncated workbook still ends the run with
  // status 2.
  EXPECT_EQ(cli({"import", path("empty.jdn"), path("cut.xlsx"), "-o", path("o.jdn"), "--update",
                 "--skip-existing"})
                .status,
            2);
  // export-lists without -o is refused with status 2.
  EXPECT_EQ(cli({"export-lists", path("school.jdn")}).status, 2);
}

}  // namespace
}  // namespace jadvalon
