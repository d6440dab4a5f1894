// The one writer every output goes through: a failure at any step leaves the old file byte for
// byte and no temporary file; a success keeps the file's permissions and writes through links.
#include "storage/atomic_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "i18n/language_files.h"
#include "i18n/lines.h"
#include "model/test_support.h"
#include "storage/project_storage.h"
#include "storage/snapshot_files.h"
#include "storage/temp_folder.h"
#include "storage/utf8_path.h"
#include "test_platform.h"

namespace jadvalon {
namespace {

using testing::modeOf;
using testing::setMode;
using testing::TempFolder;
using testing::TestProject;

std::string line(int n) { return "line " + std::to_string(n); }

// The names in a folder, so that a left-over temporary file shows.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(utf8FromPath(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

// Ends the fault of a test however it leaves.
struct FaultInjection {
  explicit FaultInjection(std::function<bool(const std::filesystem::path&, WriteStep)> fault) {
    setWriteFaultForTests(std::move(fault));
  }
  ~FaultInjection() { setWriteFaultForTests({}); }
};

const WriteStep kSteps[] = {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename,
                            WriteStep::SyncFolder};

TEST(AtomicFile, EveryFailingStepLeavesTheOldFileAndNoTemporaryFile) {
  for (const WriteStep step : kSteps) {
    TempFolder dir;
    testing::writeBytes(dir / "a.jdn", std::string("old bytes"));
    const auto before = namesIn(dir.path());
    const FaultInjection fault([step](const auto&, WriteStep s) { return s == step; });
    const WriteResult result = writeTextAtomically(dir / "a.jdn", "new bytes");
    EXPECT_FALSE(result.ok()) << static_cast<int>(step);
    EXPECT_FALSE(result.detail.empty());
    EXPECT_EQ(testing::readBytes(dir / "a.jdn"),
              (std::vector<std::uint8_t>{'o', 'l', 'd', ' ', 'b', 'y', 't', 'e', 's'}));
    EXPECT_EQ(namesIn(dir.path()), before) << static_cast<int>(step);
  }
}

TEST(AtomicFile, PermissionsAndLinksAreKept) {
  if (!testing::kPosixFiles) GTEST_SKIP() << "no file modes, and links need an administrator";
  TempFolder dir;
  testing::writeBytes(dir / "private.jdn", std::string("old"));
  setMode(dir / "private.jdn", 0600);
  ASSERT_TRUE(writeTextAtomically(dir / "private.jdn", "new").ok());
  EXPECT_EQ(modeOf(dir / "private.jdn"), 0600u);

  // A link is written through: the file it names gets the bytes, the link stays a link.
  std::filesystem::create_directories(dir / "real");
  testing::writeBytes(dir / "real" / "maktab.jdn", std::string("old"));
  std::filesystem::create_symlink(dir / "real" / "maktab.jdn", dir / "link.jdn");
  ASSERT_TRUE(writeTextAtomically(dir / "link.jdn", "new").ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.jdn"));
  EXPECT_EQ(testing::readBytes(dir / "real" / "maktab.jdn"),
            (std::vector<std::uint8_t>{'n', 'e', 'w'}));
}

TEST(AtomicFile, WhatMustNotBeReplacedIsRefusedBeforeAnythingIsWritten) {
  TempFolder dir;
  testing::writeBytes(dir / "locked.jdn", std::string("old"));
  setMode(dir / "locked.jdn", 0444);
  std::filesystem::create_directories(dir / "folder.jdn");
  struct Case {
    std::filesystem::path target;
    WriteError error;
  } cases[] = {
      {dir / "locked.jdn", WriteError::WriteProtected},
      {dir / "missing" / "a.jdn", WriteError::FolderMissing},
      {dir / "folder.jdn", WriteError::Other},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(resolveWriteTarget(c.target).refusal.error, c.error) << c.target;
    EXPECT_EQ(writeTextAtomically(c.target, "new").error, c.error) << c.target;
  }
  EXPECT_EQ(modeOf(dir / "locked.jdn"), 0444u);
  EXPECT_EQ(testing::readBytes(dir / "locked.jdn"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
}

TEST(AtomicFile, AFileALibraryWroteIsCommittedTheSameWay) {
  TempFolder dir;
  testing::writeBytes(dir / "report.xlsx", std::string("old"));
  setMode(dir / "report.xlsx", 0640);
  testing::writeBytes(dir / ".report.part", std::string("new"));
  ASSERT_TRUE(commitWrittenFile(dir / ".report.part", dir / "report.xlsx").ok());
  if (testing::kPosixFiles) {
    EXPECT_EQ(modeOf(dir / "report.xlsx"), 0640u);
  }
  EXPECT_EQ(testing::readBytes(dir / "report.xlsx"), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
  EXPECT_FALSE(std::filesystem::exists(dir / ".report.part"));

  setMode(dir / "report.xlsx", 0444);
  testing::writeBytes(dir / ".report.part", std::string("newer"));
  EXPECT_EQ(commitWrittenFile(dir / ".report.part", dir / "report.xlsx").error,
            WriteError::WriteProtected);
  EXPECT_FALSE(std::filesystem::exists(dir / ".report.part"));
  EXPECT_EQ(testing::readBytes(dir / "report.xlsx"), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
}

// The writers of the program, each failing at every step: the old file stays, nothing is left
// beside it, and the user is told why.
TEST(AtomicFile, TheProgramsWritersSayWhyAndKeepTheOldFile) {
  for (const WriteStep step : kSteps) {
    TempFolder dir;
    ProgramFolder folder{dir.path()};
    folder.ensureDataFolders();
    TestProject school;
    school.project.setWorkingDays(6);
    for (int s = 1; s <= 3; ++s) school.project.setShift(s, 1, 6);
    school.addClass("5-A");
    ProjectStorage storage(school.project, folder);
    // Every save in the same second: the archive copy has one name to replace.
    storage.setClock([] { return std::time_t{1800000000}; });
    ASSERT_TRUE(storage.save(dir / "maktab.jdn"));
    school.addClass("5-B");
    const auto savedBytes = testing::readBytes(dir / "maktab.jdn");
    const auto archived = namesIn(folder.archive());
    const std::string index = "1";
    testing::writeBytes(folder.languages() / "til_index.txt", index);
    testing::writeBytes(folder.languages() / "2.til", std::string("Jadvalon\r\n"));
    school.project.setSnapshotStore(std::make_unique<SnapshotFiles>(folder.temp(), school.texts));
    school.project.appendPlacement(1, 1, 3, 1, 0, 0);
    school.project.takeSnapshot();
    auto temp = namesIn(folder.temp());
    // The failed snapshot ends the history: its files go, nothing else is left.
    std::erase(temp, std::string("00001.tmp"));
    school.prompter.messages.clear();

    const FaultInjection fault([step](const auto&, WriteStep s) { return s == step; });
    // The project file.
    EXPECT_FALSE(storage.save(dir / "maktab.jdn"));
    EXPECT_EQ(testing::readBytes(dir / "maktab.jdn"), savedBytes);
    EXPECT_TRUE(school.project.isModified());
    // The undo snapshot.
    school.project.takeSnapshot();
    EXPECT_EQ(school.project.undoHistory().counter(), 0);
    EXPECT_EQ(namesIn(folder.temp()), temp);
    // The language index.
    LanguageTable table;
    const LanguageLoad switched = LanguageFiles(folder.languages()).switchTo(2, table);
    EXPECT_FALSE(switched.notice.empty()) << static_cast<int>(step);
    EXPECT_EQ(testing::readBytes(folder.languages() / "til_index.txt"),
              (std::vector<std::uint8_t>{'1'}));

    ASSERT_EQ(school.prompter.messages.size(), 2u) << static_cast<int>(step);
    EXPECT_EQ(school.prompter.messages[0].rfind(line(lines::kSaveFailed) + ": ", 0), 0u);
    EXPECT_EQ(school.prompter.messages[1].rfind(line(lines::kUndoSnapshotNotSaved), 0), 0u);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"andaza", "arxiv", "maktab.jdn",
                                                             "misollar", "sozlash", "temp"}));

    // The archive copy alone: the project file is saved, the archive is said to have failed.
    setWriteFaultForTests([step, archive = folder.archive()](const auto& target, WriteStep s) {
      return s == step && target.parent_path() == archive;
    });
    school.prompter.messages.clear();
    EXPECT_TRUE(storage.save(dir / "maktab.jdn"));
    EXPECT_EQ(namesIn(folder.archive()), archived) << static_cast<int>(step);
    ASSERT_EQ(school.prompter.messages.size(), 1u);
    EXPECT_EQ(school.prompter.messages[0].rfind(line(lines::kArchiveCopyNotSaved) + ": ", 0), 0u);
  }
}

}  // namespace
}  // namespace jadvalon
