// Applying an import plan through a working copy of the document.
#include "import/import_apply.h"

#include <algorithm>
#include <cstring>

#include "import/record_index.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

// Keeps what the operations say; the duplicate-subject question of a lesson is answered yes,
// since the preview showed every lesson that will be added.
class CollectingPrompter : public Prompter {
 public:
  // The messages are handed back to the caller only when the import is not applied.
  void message(const std::string& text, Severity) override { messages.push_back(text); }
  bool confirm(const std::string&) override { return true; }
  std::vector<std::string> messages;
};

// Shift numbers start at 1: shift 1 copies header.shifts[0].grid, and the available count is
// recounted from the copied grid.
void setShift(TSinf& record, int shift, const TLoyiha& image) {
  record.shift = static_cast<std::uint8_t>(shift);
  std::memcpy(record.grid, image.header.shifts[shift - 1].grid, sizeof(Grid));
  record.availableCount = countAvailable(record.grid);
}

// An existing record keeps its name; its short name changes only when one is given, and a new
// record without one takes its name. The shift grid is copied only for a new class or a changed
// shift, so a class whose shift stays keeps its own grid.
void fill(TSinf& record, const RecordValues& v, bool isNew, const TLoyiha& image) {
  if (isNew) storeText(record.name, v.name);
  if (v.shortName || isNew) storeText(record.shortName, v.shortName.value_or(v.name));
  if (v.grade) record.grade = static_cast<std::uint8_t>(*v.grade);
  if (v.branch) record.branch = static_cast<std::uint8_t>(*v.branch);
  if (v.shift && (isNew || *v.shift != record.shift)) setShift(record, *v.shift, image);
}

// Shared by subjects, rooms and teachers, which take only the names from the entry here.
template <class Record>
void fillNamed(Record& record, const RecordValues& v, bool isNew) {
  if (isNew) storeText(record.name, v.name);
  if (v.shortName || isNew) storeText(record.shortName, v.shortName.value_or(v.name));
}

void fill(TUqituvchi& record, const RecordValues& v, bool isNew) {
  fillNamed(record, v, isNew);
  if (v.phone) storeText(record.phone, *v.phone);
  if (v.dailyMaximum) record.dailyMaximum = static_cast<std::uint8_t>(*v.dailyMaximum);
  // Each day's flag is stored as 1 or 0.
  if (v.methodDays)
    for (int d = 0; d < kDays; ++d)
      record.methodDays[d] = (*v.methodDays)[static_cast<std::size_t>(d)] ? 1 : 0;
}

bool applyRecord(Project& work, const ImportEntry& entry, bool update) {
  const bool isNew = entry.action != ImportAction::Match;
  if (!isNew && !update) return true;
  const TLoyiha& image = work.image();
  auto put = [&](auto record, int slot) {
    if (isNew) return work.append(record);
    work.replace(slot, record);
    return true;
  };
  switch (entry.table) {
    case Table::Classes: {
      // The slot is looked up for new entries too but is used only by replace.
      const int slot = work.ids().classSlot(entry.existingId);
      // A new record starts from work.buffer, read after prepareNewClass, so the two calls keep
      // this order; the other tables follow the same pattern.
      if (isNew) work.prepareNewClass();
      TSinf record = isNew ? work.buffer<TSinf>() : image.classes[slot];
      fill(record, entry.record, isNew, image);
      return put(record, slot);
    }
    case Table::Subjects: {
      const int slot = work.ids().subjectSlot(entry.existingId);
      if (isNew) work.prepareNewSubject();
      TFan record = isNew ? work.buffer<TFan>() : image.subjects[slot];
      fillNamed(record, entry.record, isNew);
      return put(record, slot);
    }
    case Table::Rooms: {
      const int slot = work.ids().roomSlot(entry.existingId);
      if (isNew) work.prepareNewRoom();
      TXona record = isNew ? work.buffer<TXona>() : image.rooms[slot];
      fillNamed(record, entry.record, isNew);
      return put(record, slot);
    }
    case Table::Teachers: {
      const int slot = work.ids().teacherSlot(entry.existingId);
      if (isNew) work.prepareNewTeacher();
      TUqituvchi record = isNew ? work.buffer<TUqituvchi>() : image.teachers[slot];
      fill(record, entry.record, isNew);
      return put(record, slot);
    }
    // Lessons are applied by applyLesson in a later pass.
    case Table::Lessons:
      break;
  }
  return true;
}

// Names the index does not know (id 0), repeated rooms and names past the tenth are dropped;
// ["A","B","A"] with both found stores two ids, and unused places stay 0.
void storeRooms(const RecordIndex& index, const std::vector<std::string>& names,
                std::uint8_t& count, std::uint16_t (&rooms)[10]) {
  count = 0;
  std::fill(std::begin(rooms), std::end(rooms), std::uint16_t{0});
  for (const std::string& name : names) {
    const int id = index.find(Table::Rooms, name);
    if (id == 0 || count >= 10 || std::count(rooms, rooms + count, id) != 0) continue;
    rooms[count++] = static_cast<std::uint16_t>(id);
  }
}

// Class, subjects and teachers are resolved only for new lessons; an updated lesson keeps its own.
// A name not found gives id 0.
bool applyLesson(Project& work, const RecordIndex& index, const ImportEntry& entry, bool update) {
  const LessonValues& v = entry.lesson;
  const bool isNew = entry.action != ImportAction::Match;
  if (!isNew && !update) return true;
  const int slot = work.ids().lessonSlot(entry.existingId);
  if (isNew) work.prepareNewLesson();
  TDars lesson = isNew ? work.buffer<TDars>() : work.image().lessons[slot];
  if (isNew) {
    lesson.classId = static_cast<std::uint16_t>(index.find(Table::Classes, v.className));
    lesson.subject1 = static_cast<std::uint16_t>(index.find(Table::Subjects, v.subject));
    lesson.subject2 = static_cast<std::uint16_t>(index.find(Table::Subjects, v.subject2));
    lesson.teacher1 = static_cast<std::uint16_t>(index.find(Table::Teachers, v.teacher));
    lesson.teacher2 = static_cast<std::uint16_t>(index.find(Table::Teachers, v.teacher2));
    // Two groups only when the teacher ids differ, so a lesson with no second teacher, whose id is
    // 0, has one group.
    lesson.twoGroups = lesson.teacher1 != lesson.teacher2 ? 1 : 0;
  }
  // The load is written on every path, updates included.
  lesson.weeklyLoad = static_cast<std::uint8_t>(v.halfUnits);
  if (isNew || v.roomsGiven) {
    storeRooms(index, v.rooms1, lesson.roomCount1, lesson.rooms1);
    storeRooms(index, v.rooms2, lesson.roomCount2, lesson.rooms2);
  }
  if (isNew || v.pairGiven) lesson.pairFlag = v.pair ? 1 : 0;
  // A load that cannot be held as double periods does not keep the flag (as in the editor).
  if (lesson.weeklyLoad % 4 != 0) lesson.pairFlag = 0;
  if (isNew) return work.append(lesson);
  work.replace(slot, lesson);
  return true;
}

}  // namespace

ImportOutcome applyImport(Project& project, const ImportPlan& plan, ExistingRecords existing) {
  ImportOutcome outcome;
  const bool update = existing == ExistingRecords::Update;
  // When nothing would change, the outcome is not applied and carries no messages.
  if (plan.changesNothing(update)) return outcome;
  CollectingPrompter prompter;
  // The working copy gets its own prompter and a copy of the image, so the project stays as it was
  // until the final step.
  Project work(project.texts(), prompter);
  work.replaceImage(project.image());
  bool ok = true;
  for (const ImportEntry& entry : plan.entries)
    if (ok && entry.action != ImportAction::Refuse && entry.table != Table::Lessons)
      ok = applyRecord(work, entry, update);
  // The index is built after the first pass, so lessons can find classes, subjects, rooms and
  // teachers added by this same import.
  const RecordIndex index(work.image());
  for (const ImportEntry& entry : plan.entries)
    if (ok && entry.action != ImportAction::Refuse && entry.table == Table::Lessons)
      ok = applyLesson(work, index, entry, update);
  // The project has not been touched, so returning here leaves it as it was.
  if (!ok) {
    outcome.messages = std::move(prompter.messages);
    return outcome;
  }
  {
    // The whole image is replaced in one scoped edit, and the id maps are rebuilt inside that same
    // edit.
    auto edit = project.scopedEdit(change::ImageReplaced{});
    edit.image() = work.image();
    project.rebuildIdMaps();
  }
  // Loads are recomputed after the edit scope has ended.
  project.recomputeLoads();
  // The undo steps of the board were taken over the lessons as they were.
  project.clearHistory();
  outcome.applied = true;
  return outcome;
}

}  // namespace jadvalon
