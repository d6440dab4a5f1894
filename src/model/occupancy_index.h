// The occupancy index: who holds each half of every slot of a class, teacher or room, how many
// half-units of each lesson, class and teacher still wait to be placed, and the periods per day.
//
// Every occupant of a half is kept, so a clash (two placements in one half) stays visible; the
// tables TBandlik and TXonaBandlik are its view with one placement per half, the one that comes
// last in the placement list, exactly as a rebuild in list order leaves them. Placements are
// added, removed, moved and renumbered in constant time per half they hold.
#pragma once

#include <cstdint>
#include <vector>

#include "model/id_maps.h"
#include "model/image.h"

namespace jadvalon {

// The three kinds of entity whose time a placement takes.
enum class ResourceKind { Class, Teacher, Room };

// TBandlik — the occupancy of one class or one teacher.
struct TBandlik {
  std::uint8_t pending;  // weekly half-units of the entity's lessons not yet placed
  std::uint8_t total;    // weekly half-units of the entity's lessons
  // Per day and period: placement number in half 1, a spare word, in half 2, a spare word.
  // 0 means the half is free.
  std::uint16_t cells[kDays][kPeriods][4];
};

// TXonaBandlik — the occupancy of one room: placement numbers in half 1 and half 2.
struct TXonaBandlik {
  std::uint16_t cells[kDays][kPeriods][2];
};

// One class, teacher or room held by more than one placement in the same half of a slot. The two
// groups of one placement in the same room count as two uses.
struct Clash {
  ResourceKind resource;
  int slot;  // table slot of the class, teacher or room
  int day;
  int period;
  int half;                     // 1 or 2
  std::vector<int> placements;  // placement numbers, ascending
};

class OccupancyIndex {
 public:
  OccupancyIndex();

  // Highest period of day d (1..6) at which some class may have lessons; day 7 holds the
  // highest of the six. All 0 until the first recompute.
  void recomputePeriodsPerDay(const TLoyiha& image);
  int periodsPerDay(int day) const { return day >= 1 && day <= 7 ? periodsPerDay_[day - 1] : 0; }

  // Recomputes every table and pending count from the lessons and the placement list.
  void rebuild(const TLoyiha& image, const IdMaps& ids);

  // --- Changes of single placements; the lessons and entities must be those of the last
  // rebuild. Each costs a constant amount of work per half the placement holds. ---

  // Enters placement n as the image has it now and subtracts its half-units from the pending
  // counts. A placement that names no existing lesson, or lies outside the week, is not entered.
  void add(const TLoyiha& image, const IdMaps& ids, int n);
  // The name the occupancy index gives this for one appended placement.
  void indexPlacement(const TLoyiha& image, const IdMaps& ids, int n) { add(image, ids, n); }
  // Takes out what placement n entered and gives its half-units back.
  void remove(int n);
  // The placement entered as `from` is now number `to` (which holds nothing): a deletion moved
  // the last placement into a freed number.
  void renumber(int from, int to);
  // Placement n changed its day, period, kind or rooms in the image.
  void move(const TLoyiha& image, const IdMaps& ids, int n) {
    remove(n);
    add(image, ids, n);
  }
  bool entered(int n) const;

  // --- The view of one placement per half ---

  // Placement number in half h (1 or 2) at (day, period); 0 when free or out of range.
  int classAt(int classSlot, int day, int period, int half) const;
  int teacherAt(int teacherSlot, int day, int period, int half) const;
  int roomAt(int roomSlot, int day, int period, int half) const;
  int at(ResourceKind kind, int slot, int day, int period, int half) const;
  bool classFree(int classSlot, int day, int period, int half) const {
    return classAt(classSlot, day, period, half) == 0;
  }
  // Something stands at (day, period) in either half.
  bool occupied(ResourceKind kind, int slot, int day, int period) const {
    return at(kind, slot, day, period, 1) != 0 || at(kind, slot, day, period, 2) != 0;
  }

  int lessonPending(int lessonSlot) const;
  int classPending(int classSlot) const;
  int teacherPending(int teacherSlot) const;
  int classTotal(int classSlot) const;
  int teacherTotal(int teacherSlot) const;
  // Half-units of the lesson's placements, also beyond its load.
  int lessonPlaced(int lessonSlot) const;

  const TBandlik& classTable(int classSlot) const { return classes_[validClass(classSlot)]; }
  const TBandlik& teacherTable(int teacherSlot) const {
    return teachers_[validTeacher(teacherSlot)];
  }
  const TXonaBandlik& roomTable(int roomSlot) const { return rooms_[validRoom(roomSlot)]; }

  // --- Every occupant ---

  int occupantCount(ResourceKind kind, int slot, int day, int period, int half) const;
  // The placements in half h, ascending; a placement that has both of its groups in one room is
  // listed twice for that room.
  std::vector<int> occupants(ResourceKind kind, int slot, int day, int period, int half) const;
  // The placements at (day, period) in either half, each once: those in the week-1 half first,
  // then those only in the week-2 half, each group ascending.
  std::vector<int> placementsAt(ResourceKind kind, int slot, int day, int period) const;
  // Every half held by more than one placement, by kind, slot, day, period and half.
  std::vector<Clash> clashes() const;

 private:
  static constexpr int kMembersPerPlacement = 10;  // class, two teachers, two rooms; two halves
  static constexpr int kHalvesPerEntity = kDays * kPeriods * 2;
  static constexpr std::uint32_t kNoNode = 0;  // node 0 belongs to placement 0, never entered

  // What placement n took when it was entered.
  struct Entry {
    std::uint16_t lessonSlot = 0;  // 0: not entered
    std::uint16_t classSlot = 0;   // the entities whose pending counts it took from, 0 for none
    std::uint16_t teacher1 = 0;
    std::uint16_t teacher2 = 0;
    std::uint8_t units = 0;
    std::uint8_t members = 0;
  };

  static bool validSlot(int day, int period, int half) {
    return day >= 1 && day <= kDays && period >= 1 && period <= kPeriods && half >= 1 && half <= 2;
  }
  // Out-of-range slots read as the blank table 0.
  static int validClass(int s) { return s >= 1 && s <= kMaxClasses ? s : 0; }
  static int validTeacher(int s) { return s >= 1 && s <= kMaxTeacherSlots ? s : 0; }
  static int validRoom(int s) { return s >= 1 && s <= kMaxRooms ? s : 0; }
  static int entityCount(ResourceKind kind);

  static std::uint32_t halfKey(ResourceKind kind, int slot, int day, int period, int half);
  std::uint16_t& viewOf(std::uint32_t key);
  void link(std::uint32_t node, std::uint32_t key);
  void unlink(std::uint32_t node);
  // Sets the view of a half to its highest occupant.
  void refreshView(std::uint32_t key);
  void addPlaced(int n, int sign);

  std::uint8_t periodsPerDay_[7] = {};
  std::vector<TBandlik> classes_;            // 0..150, 0 the blank template
  std::vector<TBandlik> teachers_;           // 0..400, 0 the blank template
  std::vector<TXonaBandlik> rooms_;          // 0..200
  std::vector<std::uint8_t> lessonPending_;  // 1..5000, index 0 unused
  std::vector<std::uint8_t> lessonLoad_;
  std::vector<int> lessonPlaced_;
  std::vector<int> classPlaced_;
  std::vector<int> teacherPlaced_;

  std::vector<Entry> entries_;        // by placement number, 0..8000
  std::vector<std::uint32_t> heads_;  // first node of each half
  std::vector<std::uint32_t> next_;   // by node: n * 10 + member
  std::vector<std::uint32_t> previous_;
  std::vector<std::uint32_t> nodeHalf_;  // the half a node is linked into
};

}  // namespace jadvalon
