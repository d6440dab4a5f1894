// The undo snapshots of the desktop program as files in the temp folder: snapshot n is
// "NNNNN.tmp" holding the placements as 10-byte records, and "tems.tmp" holds the number of the
// last snapshot written, so that the next start can remove what an earlier run left.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "i18n/language_table.h"
#include "model/snapshot_store.h"

namespace jadvalon {

class SnapshotFiles : public SnapshotStore {
 public:
  SnapshotFiles(std::filesystem::path tempFolder, const LanguageTable& texts)
      : temp_(std::move(tempFolder)), texts_(texts) {}

  // "NNNNN.tmp": the last five digits of 100000 + n.
  static std::string fileName(int number);

  std::optional<std::string> write(int number, std::span<const TJoy> placements) override;
  std::optional<std::vector<TJoy>> read(int number) const override;
  // Deletes the snapshot files up to the recorded counter (3000 when the counter file is
  // missing or unreadable). The counter file itself stays.
  void clear() override;

  std::filesystem::path counterFile() const { return temp_ / "tems.tmp"; }
  // Tests fail a write between writing the temporary file and renaming it (return false).
  void setFaultBeforeRename(std::function<bool()> fault) { fault_ = std::move(fault); }

 private:
  std::filesystem::path temp_;
  const LanguageTable& texts_;
  std::function<bool()> fault_;
};

}  // namespace jadvalon
