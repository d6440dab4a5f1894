// Fuzz target: the bytes as a stored project file, read in the recognised form and in both forms;
// an image that reads goes where the program puts a read image, and must save and read back.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "model/occupancy_index.h"
#include "model/project.h"
#include "model/prompter.h"
#include "storage/program_folder.h"
#include "storage/project_storage.h"
#include "storage/stored_image.h"

namespace {

using namespace jadvalon;

// What every read image goes through: the document takes it in memory (as the command-line tool
// does), and the desktop program's open takes it from a project file (day names of the language,
// header brought into the school tab's ranges); what either then holds must save again.
void afterRead(const TLoyiha& image) {
  fuzz::checkStoredRoundTrip(image);

  SilentPrompter prompter;
  {
    Project project(fuzz::shippedTexts(), prompter);
    project.random().reseed(1);
    project.replaceImage(image, "fuzz.jdn", "fuzz.jdn");
    FUZZ_CHECK(std::memcmp(project.bytes(), &image, kImageSize) == 0);
    FUZZ_CHECK(!project.isModified());
    const OccupancyIndex& index = project.occupancy();
    const int lessons = std::min<int>(image.lessonCount, kMaxLessons);
    // Placing half-units only ever lowers what waits: never above the load.
    for (int l = 1; l <= lessons; ++l)
      FUZZ_CHECK(index.lessonPending(l) <= image.lessons[l].weeklyLoad);
    for (const Clash& clash : index.clashes()) FUZZ_CHECK(clash.placements.size() >= 2);
  }

  const std::filesystem::path home = fuzz::ScratchFolder::path() / "home";
  std::filesystem::create_directories(home / "temp");
  const std::filesystem::path file = fuzz::ScratchFolder::path() / "fuzz.jdn";
  const std::vector<std::uint8_t> stored = encodeImage(image, StoredForm::ProjectFile);
  fuzz::writeFile(file, fuzz::textOf(stored.data(), stored.size()));
  Project opened(fuzz::shippedTexts(), prompter);
  opened.random().reseed(1);
  ProjectStorage storage(opened, ProgramFolder(home));
  storage.useDayNamesOf(fuzz::shippedTexts());
  FUZZ_CHECK(storage.open(file));
  (void)opened.occupancy().clashes();
  FUZZ_CHECK(imageWithinLimits(opened.image()));
  fuzz::checkStoredRoundTrip(opened.image());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = fuzz::bytesOf(data, size);
  const StoredForm detected = detectForm(bytes);
  const ReadResult plain = decodeImage(bytes, StoredForm::Plain);
  const ReadResult projectFile = decodeImage(bytes, StoredForm::ProjectFile);
  const ReadResult asDetected = decodeImage(bytes, detected);

  // A file of either form is recognised as that form: the program opens both without asking.
  if (plain.ok()) FUZZ_CHECK(detected == StoredForm::Plain);
  if (projectFile.ok()) FUZZ_CHECK(detected == StoredForm::ProjectFile);
  const ReadResult& same = detected == StoredForm::Plain ? plain : projectFile;
  FUZZ_CHECK(asDetected.error == same.error);
  FUZZ_CHECK(asDetected.ok() == (asDetected.image != nullptr));
  if (asDetected.ok())
    FUZZ_CHECK(std::memcmp(asDetected.image.get(), same.image.get(), kImageSize) == 0);

  if (plain.ok()) afterRead(*plain.image);
  if (projectFile.ok()) afterRead(*projectFile.image);
  return 0;
}
