// The undo history of the document: states of the board taken as snapshots come back exactly,
// placements and occupancy alike, stepping back and forth; a snapshot that cannot be kept is
// said once and never leaves a hole that undo would step over.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "i18n/lines.h"
#include "test_support.h"

namespace jadvalon {
namespace {

using testing::TestProject;

// What a view of the board reads: the placement list and the occupancy of every entity.
struct BoardState {
  std::vector<TJoy> placements;
  std::vector<std::uint8_t> occupancy;

  static BoardState of(const Project& project) {
    BoardState state;
    const TLoyiha& image = project.image();
    state.placements.assign(image.placements + 1, image.placements + 1 + image.placementCount);
    const OccupancyIndex& index = project.occupancy();
    auto append = [&state](const auto& table) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(&table);
      state.occupancy.insert(state.occupancy.end(), bytes, bytes + sizeof table);
    };
    for (int c = 1; c <= image.classCount; ++c) append(index.classTable(c));
    for (int t = 1; t <= image.teacherCount; ++t) append(index.teacherTable(t));
    for (int r = 1; r <= image.roomCount; ++r) append(index.roomTable(r));
    for (int l = 1; l <= image.lessonCount; ++l)
      state.occupancy.push_back(static_cast<std::uint8_t>(index.lessonPending(l)));
    return state;
  }
  bool operator==(const BoardState& other) const {
    // An emptied timetable is a state too, and an empty vector may have no data to compare.
    return placements.size() == other.placements.size() &&
           (placements.empty() || std::memcmp(placements.data(), other.placements.data(),
                                              placements.size() * sizeof(TJoy)) == 0) &&
           occupancy == other.occupancy;
  }
};

// Three classes, four teachers, two rooms and eight lessons, one of them split.
struct School {
  TestProject t;
  School() {
    t.project.setWorkingDays(5);
    t.project.setShift(1, 1, 8);
    const int rooms[] = {t.addRoom("101"), t.addRoom("102")};
    int teachers[4];
    for (int i = 0; i < 4; ++i) teachers[i] = t.addTeacher("T" + std::to_string(i));
    const int subject = t.addSubject("S");
    const int other = t.addSubject("O");
    for (int c = 0; c < 3; ++c) {
      const int id = t.addClass("C" + std::to_string(c));
      t.addLesson(id, subject, teachers[c], 6, {rooms[c % 2]});
      t.addLesson(id, other, teachers[(c + 1) % 4], 3);
    }
    t.addLesson(1, other, teachers[3], 4, {rooms[0]}, teachers[2], subject, {rooms[1]});
  }
};

TEST(UndoHistory, UndoAndRedoBringBackEveryStateOfTheBoard) {
  School s;
  Project& project = s.t.project;
  std::mt19937 rng(7);
  auto pick = [&rng](int low, int high) { return std::uniform_int_distribution(low, high)(rng); };
  std::vector<BoardState> states;
  // Board operations: put a lesson down, move one, lock one, take one away, clear.
  for (int step = 0; step < 40; ++step) {
    const int count = project.image().placementCount;
    const int what = count < 3 ? 0 : pick(0, 9);
    if (what <= 4) {
      project.appendPlacement(pick(1, 6), pick(1, 8), pick(1, 3), pick(1, 8), pick(0, 2), 0);
    } else if (what <= 6) {
      TJoy moved = project.image().placements[pick(1, count)];
      moved.day = static_cast<std::uint8_t>(pick(1, 6));
      moved.period = static_cast<std::uint8_t>(pick(1, 8));
      moved.locked = static_cast<std::uint8_t>(pick(0, 1));
      project.changePlacement(pick(1, count), moved);
    } else if (what <= 8) {
      project.deletePlacement(pick(1, count));
    } else {
      project.clearUnlockedPlacements();
    }
    project.takeSnapshot();
    // A cleared timetable is a state too: undo must come back to it and step over nothing.
    states.push_back(BoardState::of(project));
  }
  ASSERT_EQ(project.undoHistory().counter(), static_cast<int>(states.size()));

  // Back to the first state, one step at a time, and forward again to the last.
  for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
    ASSERT_TRUE(project.undo()) << i;
    EXPECT_TRUE(BoardState::of(project) == states[static_cast<std::size_t>(i)]) << "undo to " << i;
  }
  EXPECT_FALSE(project.canUndo());
  EXPECT_FALSE(project.undo());
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(project.redo()) << i;
    EXPECT_TRUE(BoardState::of(project) == states[i]) << "redo to " << i;
  }
  EXPECT_FALSE(project.canRedo());

  // A change after undoing becomes the next snapshot, and the history is not cut: undoing
  // from it steps back through the states that had been undone.
  project.undo();
  project.undo();
  project.appendPlacement(6, 8, 3, 2, 0, 0);
  project.takeSnapshot();
  ASSERT_TRUE(project.undo());
  EXPECT_TRUE(BoardState::of(project) == states[states.size() - 1]);
  ASSERT_TRUE(project.undo());
  EXPECT_TRUE(BoardState::of(project) == states[states.size() - 2]);
}

// A store that fails when told to, as a full disk or a removed folder would.
class FlakyStore : public MemorySnapshotStore {
 public:
  explicit FlakyStore(bool& failing) : failing_(failing) {}
  std::optional<std::string> write(int number, std::span<const TJoy> placements) override {
    if (failing_) return std::string("disk full\n/temp/") + std::to_string(number);
    return MemorySnapshotStore::write(number, placements);
  }

 private:
  bool& failing_;
};

TEST(UndoHistory, ASnapshotThatCannotBeWrittenIsSaidOnceAndClearsTheHistory) {
  School s;
  Project& project = s.t.project;
  bool failing = false;
  project.setSnapshotStore(std::make_unique<FlakyStore>(failing));
  project.appendPlacement(1, 1, 3, 1, 1, 0);
  project.takeSnapshot();
  project.appendPlacement(1, 2, 3, 1, 1, 0);
  project.takeSnapshot();
  ASSERT_TRUE(project.canUndo());

  failing = true;
  project.appendPlacement(1, 3, 3, 1, 1, 0);
  project.takeSnapshot();
  // The change stands; undo cannot step over the state it could not keep.
  EXPECT_EQ(project.image().placementCount, 3);
  EXPECT_FALSE(project.canUndo());
  EXPECT_FALSE(project.canRedo());
  EXPECT_EQ(project.undoHistory().counter(), 0);
  ASSERT_EQ(s.t.prompter.messages.size(), 1u);
  EXPECT_EQ(s.t.prompter.messages[0],
            "line " + std::to_string(lines::kUndoSnapshotNotSaved) + "\ndisk full\n/temp/3");
  EXPECT_EQ(s.t.prompter.severities[0], Severity::Warning);

  // While the disk stays full, the board goes on without a message at every step.
  project.deletePlacement(1);
  project.takeSnapshot();
  EXPECT_EQ(s.t.prompter.messages.size(), 1u);

  // Once snapshots are written again the history starts afresh, and a new failure is said.
  failing = false;
  project.takeSnapshot();
  project.appendPlacement(2, 1, 1, 2, 0, 0);
  project.takeSnapshot();
  EXPECT_EQ(project.undoHistory().counter(), 2);
  ASSERT_TRUE(project.undo());
  EXPECT_EQ(project.image().placementCount, 2);
  failing = true;
  project.takeSnapshot();
  EXPECT_EQ(s.t.prompter.messages.size(), 2u);
}

TEST(UndoHistory, TheDocumentEndsTheHistoryWhereItNoLongerFits) {
  School s;
  Project& project = s.t.project;
  auto twoSnapshots = [&project] {
    project.appendPlacement(1, 1, 3, 1, 1, 0);
    project.takeSnapshot();
    project.appendPlacement(2, 1, 3, 1, 1, 0);
    project.takeSnapshot();
    EXPECT_TRUE(project.canUndo());
  };
  twoSnapshots();
  const auto image = std::make_unique<TLoyiha>(project.image());
  project.replaceImage(*image, "", "new.jdn");
  EXPECT_EQ(project.undoHistory().counter(), 0);

  twoSnapshots();
  project.markSaved("/a.jdn", "a.jdn", /*newName=*/false);
  EXPECT_TRUE(project.canUndo());  // a save under the same name keeps it
  project.markSaved("/b.jdn", "b.jdn", /*newName=*/true);
  EXPECT_EQ(project.undoHistory().counter(), 0);

  // Entering the board takes the first snapshot; leaving it ends the history.
  project.enterBoard();
  EXPECT_EQ(project.undoHistory().counter(), 1);
  EXPECT_FALSE(project.canUndo());
  EXPECT_GT(project.occupancy().periodsPerDay(7), 0);
  project.leaveBoard();
  EXPECT_EQ(project.undoHistory().counter(), 0);
}

// The last placement taken off (everything cleared, the only lesson picked up) leaves an empty
// timetable: undo comes back to the state before that change, not to an older one; and a run
// started on an empty board can be undone back to empty.
TEST(UndoHistory, AnEmptyTimetableIsAStateLikeAnyOther) {
  School s;
  Project& project = s.t.project;
  project.enterBoard();
  EXPECT_EQ(project.undoHistory().counter(), 0);  // nothing to go back to yet

  project.takeSnapshot();
  EXPECT_EQ(project.undoHistory().counter(), 0);   // nor does a snapshot of nothing
  project.takeSnapshot(Project::EmptyList::Take);  // as a run started on the empty board does
  project.appendPlacement(1, 1, 3, 1, 0, 0);
  project.takeSnapshot();
  project.appendPlacement(1, 2, 3, 1, 0, 0);
  project.takeSnapshot();
  const BoardState two = BoardState::of(project);
  project.deletePlacements({2, 1});
  project.takeSnapshot();
  ASSERT_EQ(project.image().placementCount, 0);

  ASSERT_TRUE(project.undo());
  EXPECT_TRUE(BoardState::of(project) == two);
  ASSERT_TRUE(project.redo());
  EXPECT_EQ(project.image().placementCount, 0);
  EXPECT_EQ(project.occupancy().lessonPending(1), 6);  // every half-unit pending again
  ASSERT_TRUE(project.undo());
  ASSERT_TRUE(project.undo());
  ASSERT_TRUE(project.undo());
  EXPECT_EQ(project.image().placementCount, 0);
  EXPECT_FALSE(project.canUndo());
}

// A run's start snapshot without a change since the newest snapshot would be a copy of it, and
// undo would then seem to do nothing once; after an undo the copy is needed.
TEST(UndoHistory, TheDocumentKnowsWhenASnapshotWouldBeACopy) {
  School s;
  Project& project = s.t.project;
  project.appendPlacement(1, 1, 3, 1, 0, 0);
  project.enterBoard();
  EXPECT_TRUE(project.holdsNewestSnapshot());
  project.appendPlacement(2, 1, 3, 1, 0, 0);
  EXPECT_FALSE(project.holdsNewestSnapshot());
  project.takeSnapshot();
  EXPECT_TRUE(project.holdsNewestSnapshot());
  project.setLocked({1}, true);
  EXPECT_FALSE(project.holdsNewestSnapshot());
  project.takeSnapshot();
  // Undo steps back through every number: there the state shown must be written again.
  ASSERT_TRUE(project.undo());
  EXPECT_FALSE(project.holdsNewestSnapshot());
  ASSERT_TRUE(project.redo());
  EXPECT_TRUE(project.holdsNewestSnapshot());
  project.clearHistory();
  EXPECT_FALSE(project.holdsNewestSnapshot());
}

}  // namespace
}  // namespace jadvalon
