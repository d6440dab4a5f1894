// Where the undo history keeps its snapshots of the placement list. The desktop program keeps
// them as numbered files in the temp folder; tests and the command-line tool keep them in memory.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/image.h"

namespace jadvalon {

class SnapshotStore {
 public:
  virtual ~SnapshotStore() = default;
  // Keeps the placements as snapshot `number` (also the counter of snapshots taken). On
  // failure, the reason as the user should read it, with the place it could not be written to.
  virtual std::optional<std::string> write(int number, std::span<const TJoy> placements) = 0;
  // The placements of snapshot `number`; nothing when it is missing or unreadable.
  virtual std::optional<std::vector<TJoy>> read(int number) const = 0;
  // Removes every snapshot taken since the last clear.
  virtual void clear() = 0;
};

class MemorySnapshotStore : public SnapshotStore {
 public:
  std::optional<std::string> write(int number, std::span<const TJoy> placements) override;
  std::optional<std::vector<TJoy>> read(int number) const override;
  void clear() override { snapshots_.clear(); }

 private:
  std::map<int, std::vector<TJoy>> snapshots_;
};

}  // namespace jadvalon
