// Saving and opening projects, the archive copy, the template and the examples, and the undo
// snapshots, all in a program folder of the test's own.
#include "storage/project_storage.h"

#include <gtest/gtest.h>

#include <cstring>

#include "i18n/lines.h"
#include "model/test_support.h"
#include "storage/snapshot_files.h"
#include "storage/temp_folder.h"
#include "storage/utf8_path.h"
#include "test_platform.h"

namespace jadvalon {
namespace {

using testing::TempFolder;
using testing::TestProject;

// Expected text of numbered line n, in the form the tests compare prompter messages against, so
// expectations are built from line numbers and not from any translation.
std::string line(int n) { return "line " + std::to_string(n); }

// Members are built in declaration order: dir exists before folder takes its path, and school
// exists before storage is bound to its project. The constructor body runs after all of them, so
// storage is already bound when the week is set up.
struct StorageFixture : ::testing::Test {
  StorageFixture() {
    // Creates the data subfolders (temp, arxiv, andaza, misollar, sozlash/til, as a later test
    // checks), so archive copies, templates and examples have somewhere to go; the result is not
    // checked here.
    folder.ensureDataFolders();
    // A week the school tab can show, as every project the program makes has.
    school.project.setWorkingDays(6);
    school.project.setShift(1, 1, 6);
    school.project.setShift(2, 7, 6);
    school.project.setShift(3, 1, 5);
    school.addClass("5-A");
    school.addTeacher("Karimova");
  }
  TempFolder dir;
  ProgramFolder folder{dir.path()};
  TestProject school;
  // Reads and writes always go through school.project. Tests that read a file back build a second
  // ProjectStorage on a separate project that shares the same program folder.
  ProjectStorage storage{school.project, folder};

  // A second project open in the same program, used to check that a failed read leaves it alone.
  void expectUntouched(const TLoyiha& before, const std::string& path, const std::string& name) {
    // A byte comparison over the whole image, so any field that a failed read touched makes memcmp
    // nonzero. The path and display name must also be as they were.
    EXPECT_EQ(std::memcmp(&before, &school.project.image(), kImageSize), 0);
    EXPECT_EQ(school.project.path(), path);
    EXPECT_EQ(school.project.displayName(), name);
  }
};

TEST_F(StorageFixture, SavedProjectReadsBackIdentical) {
  // The image is copied before saving, so the comparison after open also shows that save did not
  // change the bytes it wrote.
  const auto saved = std::make_unique<TLoyiha>(school.project.image());
  ASSERT_TRUE(storage.save(dir / "maktab.jdn"));
  // A successful save clears the modified flag, shows the file name and records the full path as
  // the last project.
  EXPECT_FALSE(school.project.isModified());
  EXPECT_EQ(school.project.displayName(), "maktab.jdn");
  EXPECT_EQ(folder.lastProject(), (dir / "maktab.jdn").string());

  TestProject other;
  // A fresh project opened from the same program folder, so nothing can carry over in memory from
  // the project that saved.
  ProjectStorage reader(other.project, folder);
  ASSERT_TRUE(reader.open(dir / "maktab.jdn"));
  EXPECT_EQ(std::memcmp(saved.get(), &other.project.image(), kImageSize), 0);
  EXPECT_EQ(other.project.path(), (dir / "maktab.jdn").string());
  EXPECT_FALSE(other.project.isModified());
  // The class with id 1 is found in slot 1 only if open rebuilt the id maps from the read image.
  EXPECT_EQ(other.project.ids().classSlot(1), 1);  // id maps rebuilt
  // The archive copy holds the same bytes as the saved file.
  std::vector<std::filesystem::path> archived;
  // After one save the archive folder holds exactly one entry.
  for (const auto& e : std::filesystem::directory_iterator(folder.archive()))
    archived.push_back(e.path());
  ASSERT_EQ(archived.size(), 1u);
  EXPECT_EQ(testing::readBytes(archived[0]), testing::readBytes(dir / "maktab.jdn"));
}

TEST_F(StorageFixture, ArchiveNamesAndTwoSavesInOneSecond) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 3;
  t.tm_sec = 9;
  // The name is year, month, day, an underscore, then hour, minute and second, each zero-padded.
  // tm_year counts from 1900 and tm_mon from zero, so tm_mon 0 prints as 01.
  EXPECT_EQ(ProjectStorage::archiveFileName(t), "20260105_070309.jdn");

  // A fixed clock gives both saves the same second and therefore the same archive name.
  storage.setClock([] { return std::time_t{1800000000}; });
  ASSERT_TRUE(storage.save(dir / "a.jdn"));
  school.addClass("5-B");
  ASSERT_TRUE(storage.save(dir / "a.jdn"));
  std::vector<std::filesystem::path> archived;
  for (const auto& e : std::filesystem::directory_iterator(folder.archive()))
    archived.push_back(e.path());
  // One file is left, and it holds the second save's bytes: the second copy replaced the first
  // instead of being added beside it.
  ASSERT_EQ(archived.size(), 1u);
  EXPECT_EQ(testing::readBytes(archived[0]), testing::readBytes(dir / "a.jdn"));
}

TEST_F(StorageFixture, FailedWriteKeepsThePreviousFileAndTheModifiedFlag) {
  ASSERT_TRUE(storage.save(dir / "a.jdn"));
  const auto before = testing::readBytes(dir / "a.jdn");
  school.addClass("5-B");
  // This hook returning false makes the save fail at its rename step. The checks below show that
  // the old file, the modified flag and the folder are left as they were.
  storage.setFaultBeforeRename([] { return false; });
  EXPECT_FALSE(storage.save(dir / "a.jdn"));
  EXPECT_TRUE(school.project.isModified());
  EXPECT_EQ(testing::readBytes(dir / "a.jdn"), before);
  ASSERT_EQ(school.prompter.messages.size(), 1u);
  // rfind with position 0 is a prefix test: only the opening of the message is checked here.
  EXPECT_EQ(school.prompter.messages[0].rfind(line(lines::kSaveFailed), 0), 0u);
  // No temporary file is left beside it.
  int files = 0;
  // Only regular files are counted. The data subfolders that ensureDataFolders made in the same
  // root are directories, so a.jdn must be the only file.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
    files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(StorageFixture, SaveFailuresSayWhy) {
  ASSERT_TRUE(storage.save(dir / "locked.jdn"));
  school.addClass("5-B");
  // Read-only on disk, so the second save to this path must fail as write-protected. The
  // TempFolder destructor restores write permission before removing it.
  testing::setMode(dir / "locked.jdn", 0444);
  // Only a file that was there can be said to be unchanged.
  struct Case {
    std::filesystem::path target;
    int head;
    int reason;
  } cases[] = {
      {dir / "no-such-folder" / "a.jdn", lines::kSaveFailedNoPreviousFile, lines::kFolderMissing},
      {dir / "locked.jdn", lines::kSaveFailed, lines::kWriteProtected},
  };
  // The heading depends on whether a file was already at the target. With a missing folder nothing
  // was there, so the message cannot promise an unchanged previous file.
  for (const auto& c : cases) {
    school.prompter.messages.clear();
    school.prompter.severities.clear();
    EXPECT_FALSE(storage.save(c.target));
    ASSERT_EQ(school.prompter.messages.size(), 1u);
    // The full message is heading, a colon, the reason, a newline, then the target path.
    EXPECT_EQ(school.prompter.messages[0],
              line(c.head) + ": " + line(c.reason) + "\n" + c.target.string());
    EXPECT_EQ(school.prompter.severities[0], Severity::Error);
    EXPECT_TRUE(school.project.isModified());
  }
}

TEST_F(StorageFixture, AFailedArchiveCopyIsNotAFailedSave) {
  // Only the archive folder is removed, so the project file itself can still be written.
  std::filesystem::remove_all(folder.archive());
  school.prompter.messages.clear();
  ASSERT_TRUE(storage.save(dir / "a.jdn"));
  EXPECT_FALSE(school.project.isModified());
  EXPECT_TRUE(std::filesystem::exists(dir / "a.jdn"));
  ASSERT_EQ(school.prompter.messages.size(), 1u);
  const std::string& text = school.prompter.messages[0];
  const std::string head = line(lines::kArchiveCopyNotSaved) + ": " + line(lines::kFolderMissing);
  // The save counts as a success. Only its archive step is reported, with the folder-missing
  // reason.
  EXPECT_EQ(text.substr(0, head.size()), head);
  // Appending an empty name gives the archive path with a trailing separator, and that form must
  // appear in the message.
  EXPECT_NE(text.find((folder.archive() / "").string()), std::string::npos);
  // A failed archive copy is a warning, while a failed save is an error.
  EXPECT_EQ(school.prompter.severities[0], Severity::Warning);
}

TEST_F(StorageFixture, NumbersTheSchoolTabCannotShowAreBroughtIntoItsRanges) {
  // A blank image, as an earlier version could save it: no working days and no shifts.
  TestProject blank;
  blank.addClass("5-A");
  // Encoded in the project-file form, so open accepts it, and only the range checks act on it.
  testing::writeBytes(dir / "blank.jdn",
                      encodeImage(blank.project.image(), StoredForm::ProjectFile));
  ASSERT_TRUE(storage.open(dir / "blank.jdn"));
  const TLoyihaHeader& header = school.project.image().header;
  // Zero working days become 5, and each of the three shifts becomes first period 1 with 4
  // lessons.
  EXPECT_EQ(header.workingDays, 5);
  for (const TSmena& shift : header.shifts) {
    EXPECT_EQ(shift.firstPeriod, 1);
    EXPECT_EQ(shift.lessonsPerDay, 4);
    EXPECT_EQ(shift.grid[4][3], 1);  // derived again for the new numbers
    EXPECT_EQ(shift.grid[5][0], 0);
  }
  // The project now differs from its file: saving it is offered.
  EXPECT_TRUE(school.project.isModified());

  // A file within the ranges opens exactly as it was saved.
  ASSERT_TRUE(storage.save(dir / "good.jdn"));
  // After the mended project is saved, reopening changes nothing and so sets no modified flag. The
  // flag is raised only when a value was brought into range.
  ASSERT_TRUE(storage.open(dir / "good.jdn"));
  EXPECT_FALSE(school.project.isModified());
}

TEST_F(StorageFixture, RecordsThatShareAnIdAreMendedAndSaid) {
  school.addClass("5-B");
  // Slot 1 holds 5-A (added by the fixture) and slot 2 holds 5-B, so 5-A is given 5-B's id before
  // the file is written.
  school.project.edit().classes[1].id = school.project.image().classes[2].id;
  testing::writeBytes(dir / "shared.jdn",
                      encodeImage(school.project.image(), StoredForm::ProjectFile));
  school.prompter.messages.clear();
  ASSERT_TRUE(storage.open(dir / "shared.jdn"));
  const TLoyiha& image = school.project.image();
  EXPECT_NE(image.classes[1].id, image.classes[2].id);
  // The new id of slot 1 must map back to slot 1, so the id maps are rebuilt after the repair.
  EXPECT_EQ(school.project.ids().classSlot(image.classes[1].id), 1);
  // The repair is not in the file yet: it is said, and the project is to be saved.
  ASSERT_EQ(school.prompter.messages.size(), 1u);
  // The message lists 5-A, the record whose id was copied, on the line after the heading.
  EXPECT_EQ(school.prompter.messages[0], line(lines::kIdsMended) + "\n5-A");
  EXPECT_EQ(school.prompter.severities[0], Severity::Warning);
  EXPECT_TRUE(school.project.isModified());
}

TEST_F(StorageFixture, ReadProjectsTakeTheDayNamesOfTheLanguageInUse) {
  LanguageTable language;
  ASSERT_TRUE(storage.save(dir / "a.jdn"));
  // The template is written in the plain form, the form that newFromTemplate is shown to read.
  testing::writeBytes(folder.templateFile(),
                      encodeImage(school.project.image(), StoredForm::Plain));
  // Until a language names the days, the project keeps its own.
  storage.useDayNamesOf(language);
  ASSERT_TRUE(storage.open(dir / "a.jdn"));
  EXPECT_EQ(loadText(school.project.image().header.dayNames[2].shortName), "");
  // Sets all seven full and short names; day d gets number d + 1, so index 2 is K3 and index 6 is
  // Kun 7.
  for (int d = 0; d < 7; ++d) {
    language.setLine(lines::kFullDayNameFirst + d, "Kun " + std::to_string(d + 1));
    language.setLine(lines::kShortDayNameFirst + d, "K" + std::to_string(d + 1));
  }
  // Both opening a file and starting from the template take the language's names. Replacing them
  // does not count as an edit, so the flag stays false.
  for (const bool fromTemplate : {false, true}) {
    ASSERT_TRUE(fromTemplate ? storage.newFromTemplate() : storage.open(dir / "a.jdn"));
    EXPECT_EQ(loadText(school.project.image().header.dayNames[2].shortName), "K3");
    EXPECT_EQ(loadText(school.project.image().header.dayNames[6].fullName), "Kun 7");
    EXPECT_FALSE(school.project.isModified());
  }
}

TEST_F(StorageFixture, DamagedOrForeignFileLeavesTheOpenProjectAsItWas) {
  ASSERT_TRUE(storage.save(dir / "good.jdn"));
  const auto bytes = testing::readBytes(dir / "good.jdn");
  auto cut = bytes;
  // Cutting the last 10 bytes gives a file that starts like a project but is reported as damaged.
  cut.resize(bytes.size() - 10);
  testing::writeBytes(dir / "cut.jdn", cut);
  testing::writeBytes(dir / "foreign.jdn", std::string("%PDF-1.4 not a project"));
  // A valid image in the plain form is still refused as not a project file, so open takes only the
  // project-file form.
  testing::writeBytes(dir / "plain.jdn", encodeImage(school.project.image(), StoredForm::Plain));
  // Made after the three files are written, so none of them contains 5-B, and the state to
  // preserve includes unsaved work.
  school.addClass("5-B");  // unsaved work that must survive
  // Taken after the edit, so expectUntouched compares against the unsaved state that each failed
  // open must keep.
  const auto before = std::make_unique<TLoyiha>(school.project.image());
  const std::string path = school.project.path();
  const std::string name = school.project.displayName();

  struct Case {
    const char* file;
    int line;
  } cases[] = {{"cut.jdn", lines::kFileDamaged},
               {"foreign.jdn", lines::kFileNotProjectFile},
               {"plain.jdn", lines::kFileNotProjectFile},
               {"missing.jdn", lines::kFileUnreadable}};
  for (const auto& c : cases) {
    school.prompter.messages.clear();
    EXPECT_FALSE(storage.open(dir / c.file)) << c.file;
    ASSERT_EQ(school.prompter.messages.size(), 1u);
    EXPECT_EQ(school.prompter.messages[0].rfind(line(c.line), 0), 0u)
        << school.prompter.messages[0];
    expectUntouched(*before, path, name);
    EXPECT_TRUE(school.project.isModified());
  }
}

TEST_F(StorageFixture, OpeningResetsBranchesThatNoListShows) {
  school.project.edit().classes[1].branch = 3;
  school.project.edit().classBuffer.branch = 2;
  ASSERT_TRUE(storage.save(dir / "b.jdn"));
  // With resetBranchNumbers false, the saved branch number comes back as saved.
  ASSERT_TRUE(storage.open(dir / "b.jdn", /*resetBranchNumbers=*/false));
  EXPECT_EQ(school.project.image().classes[1].branch, 3);
  // By default open sets the branch of every class record, and of the class buffer, to 0.
  ASSERT_TRUE(storage.open(dir / "b.jdn"));
  EXPECT_EQ(school.project.image().classes[1].branch, 0);
  EXPECT_EQ(school.project.image().classBuffer.branch, 0);
}

TEST_F(StorageFixture, TemplateAndExamplesOpenUntitled) {
  TestProject source;
  source.project.setWorkingDays(6);
  for (int s = 1; s <= 3; ++s) source.project.setShift(s, 1, 6);
  source.addTeacher("A", 5);
  source.addTeacher("B", 0);
  source.project.edit().classBuffer.branch = 1;
  source.addClass("7-A");
  source.project.edit().classes[1].branch = 3;
  // The same source is written as the template, as a plain-form example and as a project-file
  // example, so the three ways of opening it can be compared.
  testing::writeBytes(folder.templateFile(),
                      encodeImage(source.project.image(), StoredForm::Plain));
  testing::writeBytes(folder.examples() / "Qishloq maktabi.nol",
                      encodeImage(source.project.image(), StoredForm::Plain));
  testing::writeBytes(folder.examples() / "Saved.jdn",
                      encodeImage(source.project.image(), StoredForm::ProjectFile));

  ASSERT_TRUE(storage.newFromTemplate());
  // A template opens untitled: no path, and a display name joined from the untitled-name and
  // file-extension lines.
  EXPECT_EQ(school.project.path(), "");
  EXPECT_EQ(school.project.displayName(),
            line(lines::kUntitledProjectName) + line(lines::kProjectFileExtension));
  // The template keeps teacher 1's daily maximum of 5, while its teacher buffer comes back as 8.
  EXPECT_EQ(school.project.image().teacherBuffer.dailyMaximum, 8);
  EXPECT_EQ(school.project.image().teachers[1].dailyMaximum, 5);
  EXPECT_FALSE(school.project.isModified());

  // Both files are listed whatever form they hold, in name order.
  EXPECT_EQ(folder.exampleNames(), (std::vector<std::string>{"Qishloq maktabi.nol", "Saved.jdn"}));
  ASSERT_TRUE(storage.openExample("Qishloq maktabi.nol"));
  EXPECT_EQ(school.project.path(), "");
  EXPECT_EQ(school.project.displayName(), "Qishloq maktabi.nol");
  // An example comes back with daily maximum 8 for both teachers (saved as 5 and 0) and class
  // branch 0.
  EXPECT_EQ(school.project.image().teachers[1].dailyMaximum, 8);
  EXPECT_EQ(school.project.image().teachers[2].dailyMaximum, 8);
  EXPECT_EQ(school.project.image().classes[1].branch, 0);
  EXPECT_FALSE(school.project.isModified());

  // Examples are read in the plain form only.
  school.prompter.messages.clear();
  // A project-file example is refused, and the project opened before it stays shown.
  EXPECT_FALSE(storage.openExample("Saved.jdn"));
  ASSERT_EQ(school.prompter.messages.size(), 1u);
  EXPECT_EQ(school.prompter.messages[0].rfind(line(lines::kExampleNotReadable), 0), 0u);
  EXPECT_EQ(school.project.displayName(), "Qishloq maktabi.nol");

  // With no template file, newFromTemplate fails with one message and leaves the open project as
  // it was.
  std::filesystem::remove(folder.templateFile());
  school.prompter.messages.clear();
  EXPECT_FALSE(storage.newFromTemplate());
  EXPECT_EQ(school.prompter.messages.size(), 1u);
  EXPECT_EQ(school.project.displayName(), "Qishloq maktabi.nol");
}

TEST(ProgramFolder, HomeOptionThenEnvironmentThenExecutableFolder) {
  // Folder names in Cyrillic and in Uzbek Latin (its oʻ is no ASCII apostrophe) keep every
  // character, from the option (UTF-8) and from the environment.
  const std::string option = "/from/oʻquv yili", environment = "/from/Мактаб";
  // The environment is process-wide, so it is cleared again before the test ends.
  testing::setEnvironment("JADVALON_HOME", pathFromUtf8(environment));
  // An option given on the command line wins over the environment.
  EXPECT_EQ(ProgramFolder::resolve(option).root(), pathFromUtf8(option));
  EXPECT_EQ(ProgramFolder::resolve(std::nullopt).root(), pathFromUtf8(environment));
  testing::clearEnvironment("JADVALON_HOME");
  // With neither an option nor the environment, the folder of the executable is used.
  EXPECT_EQ(ProgramFolder::resolve(std::nullopt).root(), executableFolder());
}

// Projects in folders and files named in Cyrillic and in Uzbek Latin are saved, noted as the
// last project, opened again and shown under their own names.
TEST_F(StorageFixture, NamesInAnyLanguageSurviveSaveAndOpen) {
  for (const std::string name : {"Мактаб жадвали", "Oʻquv yili – 2026"}) {
    const std::filesystem::path folderPath = dir.path() / pathFromUtf8(name);
    std::filesystem::create_directories(folderPath);
    // Names go through pathFromUtf8 both ways, so the folder and the file carry the same non-ASCII
    // characters.
    const std::filesystem::path file = folderPath / pathFromUtf8(name + ".jdn");
    ASSERT_TRUE(storage.save(file, SaveKind::NewName)) << name;
    EXPECT_EQ(school.project.displayName(), name + ".jdn");
    // The stored path is the UTF-8 form of the absolute path, and the last-project note holds the
    // same string.
    EXPECT_EQ(school.project.path(), utf8FromPath(std::filesystem::absolute(file)));
    EXPECT_EQ(folder.lastProject(), school.project.path());

    TestProject other;
    ProjectStorage reader(other.project, folder);
    // Reopens from the noted string converted back to a path, which checks the note itself as well
    // as the file.
    ASSERT_TRUE(reader.open(pathFromUtf8(*folder.lastProject()))) << name;
    EXPECT_EQ(std::memcmp(&school.project.image(), &other.project.image(), kImageSize), 0);
    EXPECT_EQ(other.project.displayName(), name + ".jdn");
    EXPECT_EQ(other.project.path(), school.project.path());
  }
}

TEST(ProgramFolder, MissingFoldersAreCreatedAndReportFilesRemoved) {
  TempFolder dir;
  ProgramFolder folder(dir.path());
  ASSERT_TRUE(folder.ensureDataFolders());
  for (const char* sub : {"temp", "arxiv", "andaza", "misollar", "sozlash/til"})
    EXPECT_TRUE(std::filesystem::is_directory(dir / sub)) << sub;
  // Only html followed by one or two digits, with extension html, doc, xlsx, docx or xls, counts
  // as a report file. html100.html has three digits, and keep.html and 0101.txt lack the pattern,
  // so those three stay.
  for (const char* name : {"html0.html", "html7.doc", "html99.xlsx", "html12.docx", "html3.xls",
                           "html100.html", "keep.html", "0101.txt"})
    testing::writeBytes(folder.temp() / name, std::string("x"));
  folder.removeReportFiles();
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(folder.temp()))
    left.push_back(e.path().filename().string());
  // Directory iteration order is unspecified, so the names are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"0101.txt", "html100.html", "keep.html"}));
}

TEST(UndoHistory, SnapshotNamesKeepFiveDigits) {
  // The counter is kept modulo 100000 and zero-padded to five digits: 123456 gives 23456, and
  // 100000 gives 00000.
  EXPECT_EQ(SnapshotFiles::fileName(7), "00007.tmp");
  EXPECT_EQ(SnapshotFiles::fileName(123), "00123.tmp");
  EXPECT_EQ(SnapshotFiles::fileName(99999), "99999.tmp");
  EXPECT_EQ(SnapshotFiles::fileName(100000), "00000.tmp");
  EXPECT_EQ(SnapshotFiles::fileName(123456), "23456.tmp");
}

TEST(UndoHistory, PositionsAndRestores) {
  TempFolder dir;
  TestProject t;
  // Snapshots are written as files into this test's folder.
  t.project.setSnapshotStore(std::make_unique<SnapshotFiles>(dir.path(), t.texts));
  const UndoHistory& history = t.project.undoHistory();
  // With no placements nothing is written, so the counter stays 0 and there is nothing to undo.
  t.project.takeSnapshot();  // no placements: nothing is taken
  EXPECT_EQ(history.counter(), 0);
  EXPECT_FALSE(history.canUndo());

  for (int period = 1; period <= 3; ++period) {
    t.project.appendPlacement(1, period, 3, 1, 0, 0);
    t.project.takeSnapshot();
  }
  // One snapshot per placement gives counter and position 3, with nothing ahead to redo.
  EXPECT_EQ(history.position(), 3);
  EXPECT_TRUE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
  // The flag is cleared first, so the check after undo shows that undo does not set it.
  t.project.setModified(false);
  ASSERT_TRUE(t.project.undo());
  EXPECT_EQ(t.project.image().placementCount, 2);
  // Restoring snapshot 2 leaves two placements, and slot 3 comes back empty.
  EXPECT_EQ(t.project.image().placements[3].period, 0);
  EXPECT_FALSE(t.project.isModified());  // restoring is not an edit
  EXPECT_TRUE(history.canRedo());

  // A change after an undo becomes the next snapshot; the history is never cut.
  t.project.appendPlacement(2, 1, 1, 1, 0, 0);
  t.project.takeSnapshot();
  // The new snapshot is numbered 4, after the highest so far, not 3 after the current position, so
  // snapshot 3 still exists.
  EXPECT_EQ(history.counter(), 4);
  EXPECT_EQ(history.position(), 4);
  ASSERT_TRUE(t.project.undo());
  EXPECT_EQ(t.project.image().placementCount, 3);
  // Undo went back to snapshot 3 (period-3 placement in slot 3). Redo returns to snapshot 4, whose
  // slot 3 holds the day-2 placement.
  ASSERT_TRUE(t.project.redo());
  EXPECT_EQ(t.project.image().placementCount, 3);
  EXPECT_EQ(t.project.image().placements[3].day, 2);

  std::filesystem::remove(dir / "00003.tmp");
  // Undo from position 4 looks for 00003.tmp. The file is gone, so undo reports failure and the
  // image keeps snapshot 4's contents, but the position still drops to 3.
  EXPECT_FALSE(t.project.undo());  // a missing file only moves the position
  EXPECT_EQ(history.position(), 3);
  EXPECT_EQ(t.project.image().placementCount, 3);
}

TEST(UndoHistory, ASnapshotIntoAFolderThatIsGoneSaysWhy) {
  TestProject t;
  std::filesystem::path gone;
  {
    TempFolder dir;
    gone = dir.path() / "temp";
  }
  t.project.setSnapshotStore(std::make_unique<SnapshotFiles>(gone, t.texts));
  t.project.appendPlacement(1, 1, 3, 1, 0, 0);
  t.project.takeSnapshot();
  EXPECT_EQ(t.project.image().placementCount, 1);
  // The placement stays, but the failed snapshot is not counted.
  EXPECT_EQ(t.project.undoHistory().counter(), 0);
  ASSERT_EQ(t.prompter.messages.size(), 1u);
  // Snapshot heading, reason and the snapshot file path, each on its own line.
  EXPECT_EQ(t.prompter.messages[0], "line " + std::to_string(lines::kUndoSnapshotNotSaved) +
                                        "\nline " + std::to_string(lines::kFolderMissing) + "\n" +
                                        (gone / "00001.tmp").string());
}

TEST(UndoHistory, ClearingUsesTheCounterFileOr3000) {
  TempFolder dir;
  TestProject t;
  t.project.appendPlacement(1, 1, 3, 1, 0, 0);
  {
    t.project.setSnapshotStore(std::make_unique<SnapshotFiles>(dir.path(), t.texts));
    for (int i = 0; i < 5; ++i) t.project.takeSnapshot();
    // The counter file holds the counter as decimal text with no newline: five snapshots give the
    // single byte 5.
    EXPECT_EQ(testing::readBytes(dir / "tems.tmp"), (std::vector<std::uint8_t>{'5'}));
    // Each snapshot file holds exactly one TJoy.
    EXPECT_EQ(testing::readBytes(dir / "00005.tmp").size(), sizeof(TJoy));
    testing::writeBytes(dir / "00006.tmp", std::string("x"));  // beyond the counter: kept
    // Clearing removes files 1 to counter, resets the counter and keeps the counter file. The
    // hand-made 00006.tmp lies beyond the counter and stays.
    t.project.clearHistory();
    EXPECT_EQ(t.project.undoHistory().counter(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "00001.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir / "00005.tmp"));
    EXPECT_TRUE(std::filesystem::exists(dir / "00006.tmp"));
    EXPECT_TRUE(std::filesystem::exists(dir / "tems.tmp"));
  }
  std::filesystem::remove(dir / "tems.tmp");
  testing::writeBytes(dir / "02999.tmp", std::string("x"));
  testing::writeBytes(dir / "03001.tmp", std::string("x"));
  // With no counter file, a fresh store clears up to 3000: 00006 and 02999 go, and 03001 stays.
  SnapshotFiles fresh(dir.path(), t.texts);
  fresh.clear();
  EXPECT_FALSE(std::filesystem::exists(dir / "00006.tmp"));
  EXPECT_FALSE(std::filesystem::exists(dir / "02999.tmp"));
  EXPECT_TRUE(std::filesystem::exists(dir / "03001.tmp"));
}

}  // namespace
}  // namespace jadvalon
