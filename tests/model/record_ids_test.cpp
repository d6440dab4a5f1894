// Mending the ids of an image read from a file: records that share an id, carry id 0 or one no
// id map holds each get one of their own, and every reference keeps reaching the record it
// reached before.
#include "model/record_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/id_maps.h"
#include "test_support.h"

namespace jadvalon {
namespace {

using testing::TestProject;

// Three classes, two teachers, a subject, a room, four lessons with a placement each.
struct School {
  TestProject t;
  School() {
    const int room = t.addRoom("101");
    const int subject = t.addSubject("Math");
    const int ali = t.addTeacher("Ali");
    const int vali = t.addTeacher("Vali");
    for (const char* name : {"5-A", "5-B", "5-V"}) {
      const int c = t.addClass(name);
      t.addLesson(c, subject, ali, 2, {room});
    }
    t.addLesson(1, subject, vali, 4, {room});
    for (int l = 1; l <= 4; ++l) t.project.appendPlacement(l, 1, 3, l, room, 0);
  }
  TLoyiha& image() { return t.project.edit(); }
};

// Which record (by slot) each reference of the image reaches through the id maps.
struct Reach {
  std::vector<int> lessonClass, lessonTeacher, placementLesson;
  static Reach of(const TLoyiha& image) {
    IdMaps ids;
    ids.rebuildAll(image);
    Reach r;
    for (int l = 1; l <= image.lessonCount; ++l) {
      r.lessonClass.push_back(ids.classSlot(image.lessons[l].classId));
      r.lessonTeacher.push_back(ids.teacherSlot(image.lessons[l].teacher1));
    }
    for (int n = 1; n <= image.placementCount; ++n)
      r.placementLesson.push_back(ids.lessonSlot(image.placements[n].lessonId));
    return r;
  }
  bool operator==(const Reach&) const = default;
};

// Every record reachable by its own id.
void expectIdsOwn(const TLoyiha& image) {
  IdMaps ids;
  ids.rebuildAll(image);
  for (int s = 1; s <= image.classCount; ++s) EXPECT_EQ(ids.classSlot(image.classes[s].id), s);
  for (int s = 1; s <= image.teacherCount; ++s) EXPECT_EQ(ids.teacherSlot(image.teachers[s].id), s);
  for (int s = 1; s <= image.lessonCount; ++s) EXPECT_EQ(ids.lessonSlot(image.lessons[s].id), s);
}

TEST(RecordIds, AnImageInOrderIsLeftAsItIs) {
  School s;
  const auto before = std::make_unique<TLoyiha>(s.t.project.image());
  EXPECT_FALSE(mendRecordIds(s.image()).any());
  EXPECT_EQ(std::memcmp(before.get(), &s.t.project.image(), sizeof(TLoyiha)), 0);
}

TEST(RecordIds, SharedIdsKeepTheirReferencesAndTheOthersGetNewOnes) {
  struct Case {
    const char* what;
    std::function<void(TLoyiha&)> damage;
    Table table;
    std::vector<int> mended;  // slots that got a new id
  };
  const std::vector<Case> cases = {
      {"two lessons share an id",
       [](TLoyiha& i) { i.lessons[2].id = i.lessons[4].id; },
       Table::Lessons,
       {2}},
      {"three classes share one",
       [](TLoyiha& i) { i.classes[1].id = i.classes[2].id = i.classes[3].id; },
       Table::Classes,
       {1, 2}},
      {"a teacher with id 0", [](TLoyiha& i) { i.teachers[1].id = 0; }, Table::Teachers, {1}},
  };
  for (const Case& c : cases) {
    School s;
    c.damage(s.image());
    const Reach before = Reach::of(s.t.project.image());
    const IdMends mends = mendRecordIds(s.image());
    EXPECT_EQ(mends.of(c.table), c.mended) << c.what;
    EXPECT_EQ(mends.count(), static_cast<int>(c.mended.size())) << c.what;
    // References reach where the id map sent them; now every record is reached by its own id.
    EXPECT_EQ(Reach::of(s.t.project.image()), before) << c.what;
    expectIdsOwn(s.t.project.image());
  }
}

TEST(RecordIds, NewIdsComeAfterTheHighestAndTheCounterFollows) {
  School s;
  TLoyiha& image = s.image();
  image.lessons[1].id = image.lessons[3].id;
  image.lessons[4].id = 900;  // beyond the counter, as a file from elsewhere may have it
  image.placements[4].lessonId = 900;
  mendRecordIds(image);
  EXPECT_EQ(image.lessons[1].id, 901);
  EXPECT_EQ(image.lessonNextId, 901);
  // The next lesson appended does not take an id in use.
  s.t.project.rebuildIdMaps();
  EXPECT_EQ(s.t.addLesson(1, 1, 1, 2), 902);
}

TEST(RecordIds, IdsBeyondTheMapsOrNoRoomForNewOnesRenumberTheTable) {
  {
    // A reference to an id no map holds reaches nothing today; after renumbering it does.
    School s;
    TLoyiha& image = s.image();
    image.teachers[2].id = 6000;
    image.lessons[4].teacher1 = image.lessons[4].teacher2 = 6000;
    mendRecordIds(image);
    EXPECT_EQ(image.teachers[1].id, 1);
    EXPECT_EQ(image.teachers[2].id, 2);
    EXPECT_EQ(image.lessons[4].teacher1, 2);
    EXPECT_EQ(image.teacherNextId, 2);
  }
  {
    School s;
    TLoyiha& image = s.image();
    image.classes[1].id = image.classes[2].id = 2000;
    image.classNextId = 2000;
    const Reach before = Reach::of(image);
    const IdMends mends = mendRecordIds(image);
    EXPECT_EQ(mends.classes, std::vector<int>{1});
    EXPECT_EQ(Reach::of(image), before);
    expectIdsOwn(image);
    EXPECT_EQ(image.classNextId, 3);
  }
}

}  // namespace
}  // namespace jadvalon
