// Writing, finding and restoring recovery copies.
#include "storage/recovery_copy.h"

#include <algorithm>

#include "storage/key_value_file.h"
#include "storage/process_identity.h"
#include "storage/stored_image.h"
#include "storage/utf8_path.h"

namespace jadvalon {
namespace {

// Each recovery file's name starts with this prefix, and leftBehind uses it to pick them out from
// the other files in the temp folder.
constexpr const char* kPrefix = "recovery-";

// The process number is part of the name, so each running program has its own pair of files:
// process 1234 writes "recovery-1234.jdn" and "recovery-1234.txt".
std::filesystem::path fileOf(const ProgramFolder& folder, long process, const char* extension) {
  return folder.temp() / (kPrefix + std::to_string(process) + extension);
}

}  // namespace

std::filesystem::path RecoveryCopy::imageFile() const {
  return fileOf(folder_, ProcessIdentity::current().process, ".jdn");
}

std::filesystem::path RecoveryCopy::noteFile() const {
  return fileOf(folder_, ProcessIdentity::current().process, ".txt");
}

// The image is written before the note, and a failed image write returns at once. A failure there
// therefore never leaves a fresh note describing an image that was not written.
WriteResult RecoveryCopy::write(const Project& project, std::time_t now) const {
  const WriteResult image =
      writeFileAtomically(imageFile(), encodeImage(project.image(), StoredForm::ProjectFile));
  if (!image.ok()) return image;
  const ProcessIdentity self = ProcessIdentity::current();
  // The time is stored as whole seconds in decimal text; leftBehind reads it back with atoll to
  // put the newest copy first.
  return writeKeyValueFile(noteFile(), {{"process", std::to_string(self.process)},
                                        {"computer", self.computer},
                                        {"path", project.path()},
                                        {"name", project.displayName()},
                                        {"written", std::to_string(static_cast<long long>(now))}});
}

void RecoveryCopy::discard() const {
  std::error_code ec;
  // The note is removed before the image. leftBehind starts from notes, so a discard interrupted
  // between the two removals leaves only an image that nothing points to, and that image is never
  // offered.
  std::filesystem::remove(noteFile(), ec);
  std::filesystem::remove(imageFile(), ec);
}

bool RecoveryCopy::exists() const { return std::filesystem::exists(imageFile()); }

std::vector<RecoveryCopy::Found> RecoveryCopy::leftBehind(const ProgramFolder& folder) {
  std::vector<Found> found;
  std::error_code ec;
  // Passing the error code means a missing or unreadable temp folder gives an empty list instead
  // of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder.temp(), ec)) {
    const std::string name = utf8FromPath(entry.path().filename());
    // Only notes are examined; each image is found from its note's name by swapping the extension.
    if (!name.starts_with(kPrefix) || entry.path().extension() != ".txt") continue;
    const auto note = readKeyValueFile(entry.path());
    if (!note) continue;
    // A key missing from the note reads as an empty string, so a note with no process gives 0
    // through atol.
    auto field = [&](const char* key) {
      const auto it = note->find(key);
      return it == note->end() ? std::string() : it->second;
    };
    ProcessIdentity owner;
    owner.process = std::atol(field("process").c_str());
    owner.computer = field("computer");
    if (owner.running()) continue;  // its program is still at work
    Found copy;
    copy.note = entry.path();
    copy.image = entry.path();
    copy.image.replace_extension(".jdn");
    // A note whose image is gone is skipped, so only copies that can actually be restored are
    // offered.
    if (!std::filesystem::exists(copy.image)) continue;
    copy.path = field("path");
    copy.displayName = field("name");
    copy.written = static_cast<std::time_t>(std::atoll(field("written").c_str()));
    found.push_back(std::move(copy));
  }
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.written > b.written; });
  return found;
}

void RecoveryCopy::remove(const Found& found) {
  std::error_code ec;
  // Removing the image first is enough by itself: once the image is gone, leftBehind skips a note
  // that is left over.
  std::filesystem::remove(found.image, ec);
  std::filesystem::remove(found.note, ec);
}

}  // namespace jadvalon
