// What keeps an administrator's work safe between saves: the recovery copy a crash leaves, the
// lock that tells a second copy of the program that a project is open, and the recent list.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "i18n/lines.h"
#include "model/test_support.h"
#include "storage/key_value_file.h"
#include "storage/other_programs.h"
#include "storage/project_lock.h"
#include "storage/project_storage.h"
#include "storage/recovery_copy.h"
#include "storage/stored_image.h"
#include "storage/temp_folder.h"

namespace jadvalon {
namespace {

using testing::endedProcess;
using testing::ownedBy;
using testing::TempFolder;
using testing::TestProject;

struct Folder {
  TempFolder dir;
  ProgramFolder folder{dir.path()};
  Folder() { folder.ensureDataFolders(); }
};

TEST(RecoveryCopy, ACopyLeftByAProgramThatEndedIsFoundAndRestored) {
  Folder f;
  TestProject work;
  work.project.setWorkingDays(6);
  for (int s = 1; s <= 3; ++s) work.project.setShift(s, 1, 6);
  work.addClass("5-A");
  ProjectStorage workStorage(work.project, f.folder);
  ASSERT_TRUE(workStorage.save(f.dir / "maktab.jdn"));
  work.addClass("5-B");  // unsaved
  const RecoveryCopy copy(f.folder);
  ASSERT_TRUE(copy.write(work.project, 1800000000).ok());
  EXPECT_TRUE(copy.exists());
  // Never over the project file.
  TestProject saved;
  ProjectStorage savedReader(saved.project, f.folder);
  ASSERT_TRUE(savedReader.open(f.dir / "maktab.jdn"));
  EXPECT_EQ(saved.project.image().classCount, 1);

  // While this program runs, its own copy is nobody's leftover.
  EXPECT_TRUE(RecoveryCopy::leftBehind(f.folder).empty());
  ASSERT_TRUE(ownedBy(copy.noteFile(), endedProcess()));
  const auto found = RecoveryCopy::leftBehind(f.folder);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].displayName, "maktab.jdn");
  EXPECT_EQ(found[0].path, (f.dir / "maktab.jdn").string());
  EXPECT_EQ(found[0].written, 1800000000);

  TestProject next;
  ProjectStorage storage(next.project, f.folder);
  ASSERT_TRUE(storage.restoreRecovery(found[0]));
  EXPECT_EQ(next.project.image().classCount, 2);
  EXPECT_EQ(next.project.path(), (f.dir / "maktab.jdn").string());
  EXPECT_EQ(next.project.displayName(), "maktab.jdn");
  EXPECT_TRUE(next.project.isModified());  // the work was never saved
  EXPECT_TRUE(RecoveryCopy::leftBehind(f.folder).empty());
  EXPECT_FALSE(std::filesystem::exists(found[0].image));
}

TEST(RecoveryCopy, ADamagedCopyIsSaidAndKept) {
  Folder f;
  TestProject work;
  const RecoveryCopy copy(f.folder);
  ASSERT_TRUE(copy.write(work.project, 1).ok());
  ASSERT_TRUE(ownedBy(copy.noteFile(), endedProcess()));
  testing::writeBytes(copy.imageFile(), std::string("not a project"));
  const auto found = RecoveryCopy::leftBehind(f.folder);
  ASSERT_EQ(found.size(), 1u);
  TestProject next;
  ProjectStorage storage(next.project, f.folder);
  EXPECT_FALSE(storage.restoreRecovery(found[0]));
  EXPECT_EQ(next.prompter.messages.size(), 1u);
  EXPECT_EQ(next.project.displayName(), "");
  EXPECT_TRUE(std::filesystem::exists(found[0].image));
}

TEST(RecoveryCopy, ACleanEndLeavesNothing) {
  Folder f;
  TestProject work;
  const RecoveryCopy copy(f.folder);
  ASSERT_TRUE(copy.write(work.project, 1).ok());
  copy.discard();
  EXPECT_FALSE(copy.exists());
  EXPECT_FALSE(std::filesystem::exists(copy.noteFile()));
}

TEST(ProjectLock, ASecondProgramIsToldUntilTheFirstLetsGo) {
  TempFolder dir;
  const auto project = dir / "maktab.jdn";
  testing::writeBytes(project, std::string("x"));
  EXPECT_FALSE(ProjectLock::otherOwner(project).has_value());
  {
    ProjectLock first;
    first.hold(project, 1800000000);
    EXPECT_TRUE(std::filesystem::exists(ProjectLock::lockFileOf(project)));
    // This program's own lock is no warning to itself.
    EXPECT_FALSE(ProjectLock::otherOwner(project).has_value());

    // Held by another program that runs.
    ASSERT_TRUE(ownedBy(ProjectLock::lockFileOf(project), testing::runningProcess()));
    const auto owner = ProjectLock::otherOwner(project);
    ASSERT_TRUE(owner.has_value());
    EXPECT_EQ(owner->since, 1800000000);
    EXPECT_EQ(owner->identity.computer, ProcessIdentity::current().computer);
    // Taken over by the other program, the lock is not this program's to remove.
  }
  EXPECT_TRUE(std::filesystem::exists(ProjectLock::lockFileOf(project)));

  // A lock whose program has ended is stale.
  ASSERT_TRUE(ownedBy(ProjectLock::lockFileOf(project), endedProcess()));
  EXPECT_FALSE(ProjectLock::otherOwner(project).has_value());

  // Holding another project lets the first go.
  ProjectLock lock;
  lock.hold(project, 1);
  lock.hold(dir / "boshqa.jdn", 2);
  EXPECT_FALSE(std::filesystem::exists(ProjectLock::lockFileOf(project)));
  EXPECT_TRUE(std::filesystem::exists(ProjectLock::lockFileOf(dir / "boshqa.jdn")));
  lock.release();
  EXPECT_FALSE(std::filesystem::exists(ProjectLock::lockFileOf(dir / "boshqa.jdn")));

  // A folder that cannot be written to gets no lock, and that is no failure.
  lock.hold(dir / "no-such-folder" / "a.jdn", 3);
  EXPECT_TRUE(lock.held().empty());
}

TEST(RecentProjects, NewestFirstFiveAtMostAndTheOldNoteUntouched) {
  Folder f;
  // Before there is a list, the last-project note stands in for it.
  testing::writeBytes(f.folder.lastProjectNote(), std::string("/maktab/eski.jdn"));
  EXPECT_EQ(f.folder.recentProjects(), (std::vector<std::string>{"/maktab/eski.jdn"}));
  for (int i = 1; i <= 6; ++i)
    ASSERT_TRUE(f.folder.rememberRecentProject("/maktab/" + std::to_string(i) + ".jdn"));
  ASSERT_TRUE(f.folder.rememberRecentProject("/maktab/3.jdn"));
  EXPECT_EQ(f.folder.recentProjects(),
            (std::vector<std::string>{"/maktab/3.jdn", "/maktab/6.jdn", "/maktab/5.jdn",
                                      "/maktab/4.jdn", "/maktab/2.jdn"}));
  // The note other installations read stays as it was.
  EXPECT_EQ(*f.folder.lastProject(), "/maktab/eski.jdn");

  // Saving and opening both put the project at the head of the list.
  TestProject school;
  ProjectStorage storage(school.project, f.folder);
  ASSERT_TRUE(storage.save(f.dir / "yangi.jdn"));
  EXPECT_EQ(f.folder.recentProjects().front(), (f.dir / "yangi.jdn").string());
  ASSERT_TRUE(storage.save(f.dir / "ikkinchi.jdn"));
  ASSERT_TRUE(storage.open(f.dir / "yangi.jdn"));
  EXPECT_EQ(f.folder.recentProjects()[0], (f.dir / "yangi.jdn").string());
  EXPECT_EQ(f.folder.recentProjects()[1], (f.dir / "ikkinchi.jdn").string());
}

}  // namespace
}  // namespace jadvalon
