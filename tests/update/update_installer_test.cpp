// Putting a complete download in place: the new program and the script beside the old program,
// or, when that fails, the system's reason and nothing left behind.
#include "update/update_installer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <system_error>

#include "storage/file_bytes.h"
#include "storage/utf8_path.h"

using namespace jadvalon;
using namespace jadvalon::update;

namespace {

// Each test gets a new temporary folder with a random suffix, holding only an old program file;
// TearDown removes the folder with everything in it.
class UpdateInstaller : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("jadvalon-installer-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "jadvalon", std::ios::binary) << "old program";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Names are taken as UTF-8 strings so the set compares the same way on every platform.
  std::set<std::string> names() const {
    std::set<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      result.insert(utf8FromPath(entry.path().filename()));
    return result;
  }

  std::filesystem::path folder_;
};

// The ".part" download must move to the replacement name while the old program stays untouched.
TEST_F(UpdateInstaller, ACompleteDownloadBecomesTheNewProgramBesideItsScript) {
  std::ofstream(folder_ / "0jadvalon-abc.part", std::ios::binary) << "new program";
  const ReplacementFiles files = replacementFilesFor(folder_ / "jadvalon");
  const InstallResult result =
      placeDownload(folder_ / "0jadvalon-abc.part", files, nativeScriptKind());
  ASSERT_TRUE(result.written.ok()) << result.written.detail;
  EXPECT_EQ(result.script, folder_ / files.scriptFile);
  EXPECT_EQ(readFileBytes(folder_ / "0jadvalon").bytes.value_or(""), "new program");
  EXPECT_EQ(readFileBytes(folder_ / "jadvalon").bytes.value_or(""), "old program");
  // Exactly three names remain, which shows the ".part" file was moved and not copied.
  EXPECT_EQ(names(), (std::set<std::string>{"0jadvalon", "jadvalon", files.scriptFile}));
}

// The reason said is the move's own, not that of cleaning up after it.
TEST_F(UpdateInstaller, AFailedMoveSaysWhyAndLeavesTheProgramAlone) {
  // The ".part" file is never created, so the move itself fails with "no such file".
  const ReplacementFiles files = replacementFilesFor(folder_ / "jadvalon");
  const InstallResult result =
      placeDownload(folder_ / "0jadvalon-gone.part", files, nativeScriptKind());
  EXPECT_FALSE(result.written.ok());
  EXPECT_EQ(result.written.detail,
            std::make_error_code(std::errc::no_such_file_or_directory).message());
  // Only the old program remains: neither the new name nor a script is left behind.
  EXPECT_EQ(names(), (std::set<std::string>{"jadvalon"}));
}

}  // namespace
