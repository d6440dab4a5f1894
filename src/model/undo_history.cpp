// Positions of the undo history and the in-memory snapshot store.
#include "model/undo_history.h"

namespace jadvalon {

std::optional<std::string> MemorySnapshotStore::write(int number,
                                                      std::span<const TJoy> placements) {
  // The snapshot is kept under its number, replacing any earlier one with that number; this store
  // has no failure, so it always reports none.
  snapshots_[number].assign(placements.begin(), placements.end());
  return std::nullopt;
}

std::optional<std::vector<TJoy>> MemorySnapshotStore::read(int number) const {
  const auto found = snapshots_.find(number);
  if (found == snapshots_.end()) return std::nullopt;
  return found->second;
}

UndoHistory::Taken UndoHistory::take(std::span<const TJoy> placements, std::string& failure,
                                     bool takeEmpty) {
  // An empty list is refused only while no history exists (counter 0); after that an empty board
  // is written like any other state.
  if (placements.empty() && counter_ == 0 && !takeEmpty) return Taken::NothingToTake;
  // The write uses counter + 1 before anything is incremented, so a failed write leaves counter
  // and position as they were.
  if (auto reason = store_->write(counter_ + 1, placements)) {
    failure = std::move(*reason);
    return Taken::Failed;
  }
  ++counter_;
  // The position jumps to the newest snapshot even after undos: counter 5 and position 3, then a
  // take writes 6 and sets position 6, and undo next reads 5.
  position_ = counter_;
  return Taken::Yes;
}

std::optional<std::vector<TJoy>> UndoHistory::undo() {
  // The position moves before the read, so it has moved even when the read finds nothing.
  --position_;
  return store_->read(position_);
}

std::optional<std::vector<TJoy>> UndoHistory::redo() {
  ++position_;
  return store_->read(position_);
}

void UndoHistory::clear() {
  store_->clear();
  counter_ = 0;
  position_ = 0;
}

}  // namespace jadvalon
