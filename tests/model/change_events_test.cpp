// What each operation of the document tells its listeners: exactly one event saying what it
// did, the modified flag when it flips, and nothing for an operation that changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace jadvalon {
namespace {

using testing::TestProject;

// The switch covers all five tables; "?" is reached only by a value outside them.
const char* tableName(Table table) {
  switch (table) {
    case Table::Classes:
      return "classes";
    case Table::Subjects:
      return "subjects";
    case Table::Rooms:
      return "rooms";
    case Table::Teachers:
      return "teachers";
    case Table::Lessons:
      return "lessons";
  }
  return "?";
}

// Joins with commas and no spaces. An empty list gives "", which is why expected lines show two
// spaces, as in "lessons  placements".
std::string join(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    text += (i ? "," : "") + std::to_string(numbers[i]);
  return text;
}

// Each removal prints as number<movedFrom, where movedFrom is the placement that moved into the
// freed number, or 0 when the removed one was last. Numbers are those at the time of each step.
// Deleting 5-A from the School removes 1 (4 moves in), then 2 (3 moves in), then 2 again, now
// last, giving "1<4,2<3,2<0".
std::string removals(const std::vector<change::PlacementRemoval>& list) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i)
    text +=
        (i ? "," : "") + std::to_string(list[i].number) + "<" + std::to_string(list[i].movedFrom);
  return text;
}

// One line per event, with what a view needs from it.
std::string describe(const ChangeEvent& event) {
  std::ostringstream out;
  // Visits the event variant and writes one line per alternative. An alternative with no branch
  // below would push an empty line, which no expected list contains.
  std::visit(
      [&out](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, change::PlacementsAdded>)
          out << "placements added " << e.first << "+" << e.count;
        else if constexpr (std::is_same_v<E, change::PlacementsRemoved>)
          out << "placements removed " << removals(e.removals);
        else if constexpr (std::is_same_v<E, change::PlacementsChanged>) {
          out << "placements changed";
          // Prints the period before the change, so a placement moved from period 1 to 6 reads
          // "was p1".
          for (const auto& c : e.changes)
            out << " " << c.number << " was p" << int(c.before.period);
        } else if constexpr (std::is_same_v<E, change::PlacementsReplaced>)
          out << "placements replaced, were " << e.previousCount;
        else if constexpr (std::is_same_v<E, change::RecordAdded>)
          out << tableName(e.table) << " added id " << e.id << " slot " << e.slot
              << (e.renumbered ? " renumbered" : "");
        else if constexpr (std::is_same_v<E, change::RecordReplaced>)
          out << tableName(e.table) << " replaced id " << e.id << " slot " << e.slot;
        else if constexpr (std::is_same_v<E, change::RecordsRemoved>)
          out << tableName(e.table) << " removed " << join(e.ids) << " lessons "
              << join(e.lessonIds) << " placements " << removals(e.placements) << " substitutions "
              << e.substitutionsRemoved;
        else if constexpr (std::is_same_v<E, change::RecordsMoved>)
          out << tableName(e.table) << " moved " << e.first << ".." << e.last << " by " << e.offset;
        else if constexpr (std::is_same_v<E, change::RecordsChanged>)
          out << tableName(e.table) << " changed " << join(e.ids);
        else if constexpr (std::is_same_v<E, change::HeaderChanged>)
          out << "header " << static_cast<int>(e.field);
        else if constexpr (std::is_same_v<E, change::SubstitutionAdded>)
          out << "substitution added " << e.number;
        else if constexpr (std::is_same_v<E, change::SubstitutionRemoved>)
          out << "substitution removed " << e.number;
        else if constexpr (std::is_same_v<E, change::ImageReplaced>)
          out << "image replaced";
        else if constexpr (std::is_same_v<E, change::NameChanged>)
          out << "name changed";
        else if constexpr (std::is_same_v<E, change::ModifiedChanged>)
          out << "modified " << e.modified;
        else if constexpr (std::is_same_v<E, change::UndoStateChanged>)
          out << "undo " << e.canUndo << " redo " << e.canRedo;
      },
      event);
  return out.str();
}

// A small school: classes 5-A and 5-B, two subjects, two teachers, two rooms, three lessons
// (ids 1..3, lesson 3 of class 5-B), four placements (1 and 2 of lesson 1, 3 of lesson 2, 4 of
// lesson 3, the last locked) and two substitutions of class 5-A. Saved, so not modified.
struct School {
  TestProject t;
  int classA, classB, math, art, ali, vali, room1, room2;

  // The setup runs before any case subscribes. setModified(false) at the end lets each case start
  // unmodified, so its first change flips the flag and is heard as "modified 1".
  School() {
    classA = t.addClass("5-A");
    classB = t.addClass("5-B");
    math = t.addSubject("Math");
    art = t.addSubject("Art");
    ali = t.addTeacher("Ali");
    vali = t.addTeacher("Vali");
    room1 = t.addRoom("101");
    room2 = t.addRoom("102");
    t.addLesson(classA, math, ali, 4, {room1});
    t.addLesson(classA, art, vali, 2, {room2});
    t.addLesson(classB, math, ali, 2);
    t.project.appendPlacement(1, 1, 3, 1, room1, 0);
    t.project.appendPlacement(1, 2, 3, 1, room1, 0);
    t.project.appendPlacement(2, 1, 3, 2, room2, 0);
    t.project.appendPlacement(3, 1, 3, 3, 0, 0);
    // Locks placement 4 by reading it, setting its flag and writing it back. It stays locked in
    // every case, so clearing the unlocked placements removes 3, 2 and 1, each time moving it down
    // into the freed number: "3<4,2<3,1<2".
    TJoy locked = t.project.image().placements[4];
    locked.locked = 1;
    t.project.changePlacement(4, locked);
    // The substitution is appended twice so that deleting 5-A removes two substitutions and a
    // later append gets number 3.
    TAlmashtirish substitution{};
    substitution.classId = static_cast<std::uint16_t>(classA);
    substitution.absentTeacher = static_cast<std::uint16_t>(ali);
    t.project.appendSubstitution(substitution);
    t.project.appendSubstitution(substitution);
    t.project.setModified(false);
  }
};

struct Case {
  const char* operation;
  std::function<void(School&)> run;
  std::vector<std::string> heard;
};

// Each expected list is the whole sequence in order: the change first, then "modified 1" only when
// the flag flips. An empty list means the operation sent nothing.
TEST(ChangeEvents, EachOperationSendsExactlyItsEvent) {
  const std::vector<Case> cases = {
      {"append a class",
       [](School& s) { s.t.addClass("6-A"); },
       {"classes added id 3 slot 3", "modified 1"}},
      {"append a lesson",
       [](School& s) { s.t.addLesson(s.classB, s.art, s.vali, 2); },
       {"lessons added id 4 slot 4", "modified 1"}},
      {"append declined at the duplicate question",
       [](School& s) {
         // Lesson 1 already pairs 5-A with Math. With the prompter answering no, this add is
         // declined and sends no event.
         s.t.prompter.answer = false;
         s.t.addLesson(s.classA, s.math, s.vali, 2);
       },
       {}},
      {"append with the ids renumbered",
       [](School& s) {
         // An id counter at kMaxClassId makes the next add renumber. The edit() here is heard as
         // "modified 1" and the reset as "modified 0"; the new class still gets id 3, and its
         // event is marked renumbered.
         s.t.project.edit().classNextId = kMaxClassId;
         s.t.project.setModified(false);
         s.t.addClass("6-A");
       },
       // The bulk rewrite and the reset of the flag are heard too.
       {"modified 1", "modified 0", "classes added id 3 slot 3 renumbered", "modified 1"}},
      {"replace a record from a dialog",
       [](School& s) {
         // Copies the record in slot 2, renames it and writes it back whole.
         TXona room = s.t.project.image().rooms[2];
         storeText(room.name, "Lab");
         s.t.project.replace(2, room);
       },
       {"rooms replaced id 2 slot 2", "modified 1"}},
      {"delete a class with its lessons, placements and substitutions",
       [](School& s) { s.t.project.remove(Table::Classes, s.classA); },
       {"classes removed 1 lessons 1,2 placements 1<4,2<3,2<0 substitutions 2", "modified 1"}},
      {"delete a room clears its references",
       [](School& s) { s.t.project.remove(Table::Rooms, s.room1); },
       {"rooms removed 1 lessons  placements  substitutions 0", "modified 1"}},
      {"delete a lesson",
       [](School& s) { s.t.project.remove(Table::Lessons, 3); },
       {"lessons removed 3 lessons  placements 4<0 substitutions 0", "modified 1"}},
      {"delete an unknown id", [](School& s) { s.t.project.remove(Table::Teachers, 99); }, {}},
      {"delete several: one event",
       [](School& s) {
         // Unknown id 77 is skipped, and the ids keep the given order. Art's lesson 2 loses
         // placement 3 (4 moves in). Math's lessons 1 and 3 then lose 1 (3 moves in), then 2 and
         // 1, each last by then.
         s.t.project.removeAll(Table::Subjects, {s.art, 77, s.math});
       },
       {"subjects removed 2,1 lessons 2,1,3 placements 3<4,1<3,2<0,1<0 substitutions 0",
        "modified 1"}},
      {"move up",
       [](School& s) { s.t.project.moveUp(Table::Teachers, 2, 2); },
       {"teachers moved 2..2 by -1", "modified 1"}},
      {"move down",
       [](School& s) { s.t.project.moveDown(Table::Rooms, 1, 1); },
       {"rooms moved 1..1 by 1", "modified 1"}},
      {"move beyond the table", [](School& s) { s.t.project.moveDown(Table::Rooms, 2, 2); }, {}},
      {"school detail",
       [](School& s) { s.t.project.setSchoolDetail(SchoolDetail::Town, "Termiz"); },
       {"header 2", "modified 1"}},
      {"school detail as it is",
       [](School& s) {
         s.t.project.setSchoolDetail(SchoolDetail::Town,
                                     s.t.project.schoolDetail(SchoolDetail::Town));
       },
       {}},
      // The marks typed for oʻ are one apostrophe once stored: the same town, not a change.
      {"school detail typed with another mark",
       [](School& s) {
         s.t.project.setSchoolDetail(SchoolDetail::Town, "Qo'qon");
         s.t.project.setSchoolDetail(SchoolDetail::Town, "Qoʻqon");
         s.t.project.setSchoolDetail(SchoolDetail::Town, "Qo‘qon");
       },
       {"header 2", "modified 1"}},
      {"deputy director",
       [](School& s) { s.t.project.setSchoolDetail(SchoolDetail::DeputyDirector, "D"); },
       {"header 4", "modified 1"}},
      {"working days",
       [](School& s) { s.t.project.setWorkingDays(6); },
       {"header 6", "modified 1"}},
      {"period time",
       [](School& s) { s.t.project.setPeriodTime(3, "10:00"); },
       {"header 9", "modified 1"}},
      {"shift", [](School& s) { s.t.project.setShift(2, 2, 5); }, {"header 8", "modified 1"}},
      {"append a placement",
       [](School& s) { s.t.project.appendPlacement(4, 4, 1, 2, 0, 0); },
       {"placements added 5+1", "modified 1"}},
      {"delete a placement in the middle",
       [](School& s) { s.t.project.deletePlacement(2); },
       {"placements removed 2<4", "modified 1"}},
      {"delete the last placement",
       [](School& s) { s.t.project.deletePlacement(4); },
       {"placements removed 4<0", "modified 1"}},
      {"delete a placement that does not exist",
       [](School& s) { s.t.project.deletePlacement(9); },
       {}},
      {"move a placement",
       [](School& s) {
         // Reads placement 1, moves it to period 6 and writes it back; the event keeps the old
         // record.
         TJoy p = s.t.project.image().placements[1];
         p.period = 6;
         s.t.project.changePlacement(1, p);
       },
       {"placements changed 1 was p1", "modified 1"}},
      {"delete several placements: one event",
       [](School& s) {
         // Removed in the order given: 4 first, as the last one, then 2 with 3 moving in.
         s.t.project.deletePlacements({4, 2});
       },
       {"placements removed 4<0,2<3", "modified 1"}},
      {"lock placements: only what changes",
       [](School& s) {
         // Placement 4 is already locked, so only 1 changes and is reported; true means something
         // changed.
         EXPECT_TRUE(s.t.project.setLocked({1, 4}, true));
       },
       {"placements changed 1 was p1", "modified 1"}},
      {"lock what is locked",
       [](School& s) { EXPECT_FALSE(s.t.project.setLocked({4}, true)); },
       {}},
      {"clear the unlocked placements",
       [](School& s) { s.t.project.clearUnlockedPlacements(); },
       {"placements removed 3<4,2<3,1<2", "modified 1"}},
      {"restore placements (undo)",
       [](School& s) {
         // Replacing the list, as undo does, reports the previous count and sends no modified
         // event.
         const TJoy one = s.t.project.image().placements[1];
         s.t.project.replacePlacements(std::vector<TJoy>{one});
       },
       {"placements replaced, were 4"}},
      {"substitutions",
       [](School& s) {
         // The new substitution gets number 3. Deleting 1 is heard without a second "modified 1",
         // since the flag is already set. Deleting 5, which does not exist, sends nothing.
         s.t.project.appendSubstitution(TAlmashtirish{});
         s.t.project.deleteSubstitution(1);
         s.t.project.deleteSubstitution(5);
       },
       {"substitution added 3", "modified 1", "substitution removed 1"}},
      {"in-place edit of records",
       [](School& s) {
         // The event given to scopedEdit is the one listeners hear, once, so it must name the
         // records the block changes.
         auto edit = s.t.project.scopedEdit(change::RecordsChanged{Table::Teachers, {1, 2}});
         edit.image().teachers[1].dailyMaximum = 3;
         edit.image().teachers[2].dailyMaximum = 3;
       },
       {"teachers changed 1,2", "modified 1"}},
      {"bulk rewrite",
       [](School& s) { s.t.project.edit().header.workingDays = 6; },
       {"modified 1"}},
      {"buffers and loads are not changes",
       [](School& s) {
         // None of these sends an event or sets the flag.
         s.t.project.prepareNewTeacher();
         s.t.project.setBuffer(s.t.project.image().classes[1]);
         s.t.project.recomputeLoads();
       },
       {}},
      {"read another image",
       [](School& s) {
         // edit() sets the flag first, so loading another image is heard flipping it back: the
         // image, then the name, then "modified 0".
         const auto copy = std::make_unique<TLoyiha>(s.t.project.image());
         s.t.project.edit();
         s.t.project.replaceImage(*copy, "/x/maktab.jdn", "maktab.jdn");
       },
       {"modified 1", "image replaced", "name changed", "modified 0"}},
      {"saved under a new name",
       [](School& s) {
         s.t.project.setSchoolDetail(SchoolDetail::Town, "Nukus");
         // Saving reports the new name and then clears the flag.
         s.t.project.markSaved("/x/a.jdn", "a.jdn", true);
       },
       {"header 2", "modified 1", "name changed", "modified 0"}},
      {"snapshots and undo",
       [](School& s) {
         // The first snapshot sends nothing; the second makes undo possible. Undo reports the undo
         // state and then restores the four-placement list, replacing three; redo does the
         // reverse. Neither touches the flag, and clearHistory ends with both off.
         s.t.project.takeSnapshot();
         s.t.project.deletePlacement(1);
         s.t.project.takeSnapshot();
         s.t.project.undo();
         s.t.project.redo();
         s.t.project.clearHistory();
       },
       {"placements removed 1<4", "modified 1", "undo 1 redo 0", "undo 0 redo 1",
        "placements replaced, were 3", "undo 1 redo 0", "placements replaced, were 4",
        "undo 0 redo 0"}},
  };
  for (const Case& c : cases) {
    School s;
    std::vector<std::string> heard;
    // Subscribing after the School is built keeps the setup's events out of heard; the handle ends
    // with each loop pass.
    const Subscription subscription =
        s.t.project.subscribe([&heard](const ChangeEvent& e) { heard.push_back(describe(e)); });
    c.run(s);
    EXPECT_EQ(heard, c.heard) << c.operation;
  }
}

TEST(ChangeEvents, TableFullAndPlacementTableFullSendNothing) {
  School s;
  // Both tables are set to full through edit(), and the flag is reset before subscribing, so these
  // writes are not heard.
  s.t.project.edit().placementCount = kMaxPlacements;
  s.t.project.edit().classCount = kMaxClasses;
  s.t.project.setModified(false);
  std::vector<std::string> heard;
  const Subscription subscription =
      s.t.project.subscribe([&heard](const ChangeEvent& e) { heard.push_back(describe(e)); });
  EXPECT_FALSE(s.t.project.appendPlacement(1, 1, 3, 1, 0, 0));
  // A refused add returns 0 as the id. Each refusal gives one warning through the prompter and
  // sends no event.
  EXPECT_EQ(s.t.addClass("X"), 0);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(s.t.prompter.messages.size(), 2u);
  EXPECT_EQ(s.t.prompter.severities, (std::vector<Severity>{Severity::Warning, Severity::Warning}));
}

TEST(ChangeEvents, SubscriptionsEndWithTheirHandle) {
  School s;
  int first = 0, second = 0, third = 0;
  Subscription a = s.t.project.subscribe([&](const ChangeEvent&) { ++first; });
  Subscription b;
  // A listener that ends its own subscription and starts another one while it is being told.
  b = s.t.project.subscribe([&](const ChangeEvent&) {
    ++second;
    // Resetting b inside its own delivery must not disturb listener a, which has already been told
    // of the same event.
    b.reset();
    static_cast<void>(s.t.project.subscribe([&](const ChangeEvent&) { ++third; }));
  });
  s.t.project.setModified(true);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(third, 0);  // the handle of the new subscription was dropped at once
  {
    // Moving hands the subscription over: a goes inactive while moved keeps delivering. The
    // closing brace then destroys moved and ends it, so first stays at 2 below.
    Subscription moved = std::move(a);
    EXPECT_FALSE(a.active());
    EXPECT_TRUE(moved.active());
    s.t.project.setModified(false);
    EXPECT_EQ(first, 2);
  }
  s.t.project.setModified(true);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);

  // A handle may outlive the document it came from.
  Subscription late;
  {
    // When other is destroyed at the brace, late goes inactive, and resetting it afterwards must
    // still be allowed.
    TestProject other;
    late = other.project.subscribe([](const ChangeEvent&) {});
    EXPECT_TRUE(late.active());
  }
  EXPECT_FALSE(late.active());
  late.reset();
}

}  // namespace
}  // namespace jadvalon
