// The undo history of the timetable board: numbered snapshots of the placement list and a
// position that undo and redo move. A new snapshot always takes the number after the highest
// one written, also after an undo, so the history is never cut: undoing from there steps back
// through the states that had been undone.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/snapshot_store.h"

namespace jadvalon {

class UndoHistory {
 public:
  UndoHistory() : store_(std::make_unique<MemorySnapshotStore>()) {}
  explicit UndoHistory(std::unique_ptr<SnapshotStore> store) : store_(std::move(store)) {}

  enum class Taken { Yes, NothingToTake, Failed };
  // Writes the placements as snapshot counter + 1. An empty list starts no history unless
  // `takeEmpty` is set; once snapshots exist it is taken like any other: a change that took off
  // the last placement (clearing everything) is a state undo must come back to, and undo must
  // not step over it to an older one. On a failed write, `failure` receives the store's reason
  // and the history is unchanged.
  Taken take(std::span<const TJoy> placements, std::string& failure, bool takeEmpty = false);
  // The snapshot at the position after moving it back or forward by one; nothing when its file
  // is missing (the position has moved all the same).
  std::optional<std::vector<TJoy>> undo();
  std::optional<std::vector<TJoy>> redo();
  bool canUndo() const { return position_ >= 2; }
  bool canRedo() const { return position_ < counter_; }
  // Removes every snapshot and starts again from 0.
  void clear();

  int counter() const { return counter_; }
  int position() const { return position_; }
  SnapshotStore& store() { return *store_; }

 private:
  std::unique_ptr<SnapshotStore> store_;
  int counter_ = 0;
  int position_ = 0;
};

}  // namespace jadvalon
