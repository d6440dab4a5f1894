// Snapshot files of the placement list.
#include "storage/snapshot_files.h"

#include <charconv>
#include <cstring>

#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/utf8_path.h"
#include "storage/write_error_text.h"

namespace jadvalon {

// Adding 100000 and dropping the first character pads the number to five digits: 42 becomes
// "100042", then "00042.tmp".
std::string SnapshotFiles::fileName(int number) {
  return std::to_string(100000 + number).substr(1) + ".tmp";
}

// The counter is written only after the snapshot file is in place, so it never names a snapshot
// that failed. Either failure returns the reason with the failing path on its own line; nullopt
// means both writes succeeded.
std::optional<std::string> SnapshotFiles::write(int number, std::span<const TJoy> placements) {
  const auto path = temp_ / fileName(number);
  WriteResult written = writeFileAtomically(
      path,
      std::span(reinterpret_cast<const std::uint8_t*>(placements.data()), placements.size_bytes()),
      fault_);
  if (written.ok()) {
    const auto counter = counterFile();
    written = writeTextAtomically(counter, std::to_string(number));
    if (!written.ok()) return writeErrorReason(texts_, written) + "\n" + utf8FromPath(counter);
    return std::nullopt;
  }
  return writeErrorReason(texts_, written) + "\n" + utf8FromPath(path);
}

std::optional<std::vector<TJoy>> SnapshotFiles::read(int number) const {
  const std::optional<std::string> bytes = readFileBytes(temp_ / fileName(number)).bytes;
  if (!bytes) return std::nullopt;
  // The record count rounds down, so a file whose size is not a multiple of sizeof(TJoy) loses its
  // trailing bytes.
  std::vector<TJoy> placements(bytes->size() / sizeof(TJoy));
  // An empty timetable is a snapshot of no bytes, and an empty vector may have no storage.
  if (!placements.empty())
    std::memcpy(placements.data(), bytes->data(), placements.size() * sizeof(TJoy));
  return placements;
}

void SnapshotFiles::clear() {
  // This default stays when the counter file is missing, or when its text is not a number or is
  // negative.
  int recorded = 3000;
  if (const auto text = readFileBytes(counterFile()).bytes) {
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error == std::errc() && value >= 0) recorded = value;
  }
  // Removal errors, including files that were never written, go into ec and are ignored, so gaps
  // in the numbering do not stop the sweep.
  for (int n = 1; n <= recorded; ++n) {
    std::error_code ec;
    std::filesystem::remove(temp_ / fileName(n), ec);
  }
}

}  // namespace jadvalon
