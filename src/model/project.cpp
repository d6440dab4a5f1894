// The project document: image, state beside it, events, record defaults, the school header and
// derived data.
#include "model/project.h"

#include <algorithm>
#include <cstring>

#include "model/hours.h"
#include "model/placement_kinds.h"
#include "model/text_codec.h"

namespace jadvalon {

// The image is zeroed byte for byte, so the project starts with every count at 0.
Project::Project(const LanguageTable& texts, Prompter& prompter)
    : image_(std::make_unique<TLoyiha>()), texts_(texts), prompter_(prompter) {
  std::memset(image_.get(), 0, sizeof(TLoyiha));
}

Project::~Project() = default;

// Hands out the image for arbitrary editing. Because what will change is not known, the occupancy
// index is marked stale, the project counts as modified and as changed since the last snapshot.
TLoyiha& Project::edit() {
  changedSinceSnapshot_ = true;
  invalidateOccupancy();
  setModified(true);
  return *image_;
}

Project::ScopedEdit Project::scopedEdit(ChangeEvent event) {
  return ScopedEdit(*this, std::move(event));
}

// changedSinceSnapshot_ is set even when modifies is false; restoreSnapshot clears it again after
// restoring. ModifiedChanged follows the event only when this call turned the modified flag on.
void Project::finish(const ChangeEvent& event, bool modifies) {
  const bool wasModified = modified_;
  if (modifies) modified_ = true;
  changedSinceSnapshot_ = true;
  notifier_.send(event);
  if (modified_ != wasModified) notifier_.send(change::ModifiedChanged{modified_});
}

// Copies the whole image, rebuilds the id maps and marks the index stale. The new image counts as
// unmodified and the save reminder restarts. ImageReplaced is always sent; NameChanged only when
// the path or display name differs; ModifiedChanged(false) only when the old image was modified.
void Project::replaceImage(const TLoyiha& image, std::string path, std::string displayName) {
  std::memcpy(image_.get(), &image, sizeof(TLoyiha));
  rebuildIdMaps();
  invalidateOccupancy();
  saveReminderSeconds_ = 0;
  const bool wasModified = modified_;
  modified_ = false;
  const bool renamed = path != path_ || displayName != displayName_;
  path_ = std::move(path);
  displayName_ = std::move(displayName);
  // The snapshots show placements of the image that is gone: undoing into them would mix two
  // projects.
  changeHistory([this] { history_.clear(); });
  changedSinceSnapshot_ = true;
  notifier_.send(change::ImageReplaced{});
  if (renamed) notifier_.send(change::NameChanged{});
  if (wasModified) notifier_.send(change::ModifiedChanged{false});
}

void Project::replaceImage(const TLoyiha& image) { replaceImage(image, path_, displayName_); }

void Project::setModified(bool modified) {
  if (modified_ == modified) return;
  modified_ = modified;
  notifier_.send(change::ModifiedChanged{modified_});
}

void Project::setName(std::string path, std::string displayName) {
  if (path == path_ && displayName == displayName_) return;
  path_ = std::move(path);
  displayName_ = std::move(displayName);
  notifier_.send(change::NameChanged{});
}

// Saving under a new name also empties the undo history.
void Project::markSaved(std::string path, std::string displayName, bool newName) {
  setName(std::move(path), std::move(displayName));
  saveReminderSeconds_ = 0;
  setModified(false);
  if (newName) clearHistory();
}

// The occupancy tables are keyed by entity slots, which a full rebuild of the maps may change, so
// the index is marked stale.
void Project::rebuildIdMaps() {
  ids_.rebuildAll(*image_);
  invalidateOccupancy();
}

void Project::rebuildIdMap(Table table) {
  switch (table) {
    case Table::Classes:
      ids_.rebuildClasses(*image_);
      break;
    case Table::Subjects:
      ids_.rebuildSubjects(*image_);
      break;
    case Table::Rooms:
      ids_.rebuildRooms(*image_);
      break;
    case Table::Teachers:
      ids_.rebuildTeachers(*image_);
      break;
    case Table::Lessons:
      ids_.rebuildLessons(*image_);
      break;
  }
}

// --- Derived data ---

const OccupancyIndex& Project::occupancy() const {
  // Though const, this rebuilds the index on the first read after it went stale; the placement
  // operations then keep it in step until something marks it stale again.
  if (occupancyStale_) {
    occupancy_.rebuild(*image_, ids_);
    occupancyStale_ = false;
  }
  return occupancy_;
}

void Project::recomputePeriodsPerDay() { occupancy_.recomputePeriodsPerDay(*image_); }

// Sums each lesson's weekly load into its class, its first teacher, its first subject and its
// group-1 rooms. Only a split lesson also adds to its second teacher and its group-2 rooms, and to
// its second subject when that differs. For example, a class with lessons of load 200 and 100 sums
// to 300 and stores 300 & 0xFF = 44.
void Project::recomputeLoads() {
  TLoyiha& img = *image_;
  // Sums are kept wider and stored modulo 256, as the file keeps one byte.
  std::vector<int> classLoad(img.classCount + 1u), subjectLoad(img.subjectCount + 1u),
      roomLoad(img.roomCount + 1u), teacherLoad(img.teacherCount + 1u);
  for (int i = 1; i <= img.lessonCount; ++i) {
    const TDars& lesson = img.lessons[i];
    const int load = lesson.weeklyLoad;
    const bool split = isSplit(lesson);
    classLoad[static_cast<std::size_t>(ids_.classSlot(lesson.classId))] += load;
    teacherLoad[static_cast<std::size_t>(ids_.teacherSlot(lesson.teacher1))] += load;
    if (split) teacherLoad[static_cast<std::size_t>(ids_.teacherSlot(lesson.teacher2))] += load;
    subjectLoad[static_cast<std::size_t>(ids_.subjectSlot(lesson.subject1))] += load;
    if (split && lesson.subject2 != lesson.subject1)
      subjectLoad[static_cast<std::size_t>(ids_.subjectSlot(lesson.subject2))] += load;
    // At most 10 rooms per group are read, whatever the stored count says.
    for (int r = 0; r < std::min<int>(lesson.roomCount1, 10); ++r)
      roomLoad[static_cast<std::size_t>(ids_.roomSlot(lesson.rooms1[r]))] += load;
    if (split)
      for (int r = 0; r < std::min<int>(lesson.roomCount2, 10); ++r)
        roomLoad[static_cast<std::size_t>(ids_.roomSlot(lesson.rooms2[r]))] += load;
  }
  // Index 0 collected references to missing records; it is not a record.
  for (int i = 1; i <= img.classCount; ++i) img.classes[i].weeklyLoad = classLoad[i] & 0xFF;
  for (int i = 1; i <= img.subjectCount; ++i) img.subjects[i].weeklyLoad = subjectLoad[i] & 0xFF;
  for (int i = 1; i <= img.roomCount; ++i) img.rooms[i].weeklyLoad = roomLoad[i] & 0xFF;
  for (int i = 1; i <= img.teacherCount; ++i) img.teachers[i].weeklyLoad = teacherLoad[i] & 0xFF;
}

std::string Project::hours(int halfUnits) const {
  return formatHours(halfUnits, texts_.decimalSeparator());
}

// --- Record defaults ---

void Project::prepareNewClass() {
  // A new class starts from the blank record 0, in shift 1, with shift 1's grid copied in and its
  // available count taken from that grid.
  TLoyiha& img = *image_;
  img.classBuffer = img.classes[0];
  img.classBuffer.shift = 1;
  img.classBuffer.branch = 0;
  std::memcpy(img.classBuffer.grid, img.header.shifts[0].grid, sizeof(Grid));
  img.classBuffer.availableCount = countAvailable(img.classBuffer.grid);
}

// A new subject gets difficulty 5 overall and in every band, with every grid cell available.
void Project::prepareNewSubject() {
  TLoyiha& img = *image_;
  img.subjectBuffer = img.subjects[0];
  img.subjectBuffer.difficulty = 5;
  std::fill(std::begin(img.subjectBuffer.difficultyBand),
            std::end(img.subjectBuffer.difficultyBand), std::uint8_t{5});
  fillGrid(img.subjectBuffer.grid, 1);
  img.subjectBuffer.availableCount = kGridCells;
}

void Project::prepareNewRoom() {
  TLoyiha& img = *image_;
  img.roomBuffer = img.rooms[0];
  img.roomBuffer.reserved = 1;
  fillGrid(img.roomBuffer.grid, 1);
  img.roomBuffer.availableCount = kGridCells;
}

// A new teacher starts from the blank record with every cell available and a random light colour.
// Red goes in the low byte, green in the next and blue in bits 16 to 23.
void Project::prepareNewTeacher() {
  TLoyiha& img = *image_;
  img.teacherBuffer = img.teachers[0];
  fillGrid(img.teacherBuffer.grid, 1);
  img.teacherBuffer.availableCount = kGridCells;
  // A light colour: the channels start from 50 with different steps, then are lightened by 25 %.
  const int r = 50 + 5 * random_.below(39);
  const int g = 50 + 4 * random_.below(50);
  const int b = 50 + 2 * random_.below(100);
  // Adding 0.5 before truncating rounds to nearest for these non-negative values. For example,
  // lighten(50) = 50 + (205 × 0.25 + 0.5 → 51) = 101, and lighten(255) stays 255.
  auto lighten = [](int x) { return x + static_cast<int>((255 - x) * 25 / 100.0 + 0.5); };
  img.teacherBuffer.colour = static_cast<std::uint32_t>(lighten(r)) |
                             static_cast<std::uint32_t>(lighten(g)) << 8 |
                             static_cast<std::uint32_t>(lighten(b)) << 16;
}

void Project::prepareNewLesson() {
  TLoyiha& img = *image_;
  img.lessonBuffer = img.lessons[0];
  img.lessonBuffer.weeklyLoad = 2;
  fillGrid(img.lessonBuffer.grid, 1);
  img.lessonBuffer.availableCount = kGridCells;
}

// --- The school header ---

std::string Project::schoolDetail(SchoolDetail detail) const {
  // The deputy director and the psychologist are read from fixed teacher slots, not from the
  // header. A value outside the enumeration yields an empty string.
  const TLoyiha& img = *image_;
  switch (detail) {
    case SchoolDetail::Institution:
      return loadText(img.header.institution);
    case SchoolDetail::Director:
      return loadText(img.header.director);
    case SchoolDetail::Town:
      return loadText(img.header.town);
    case SchoolDetail::AcademicYear:
      return loadText(img.header.academicYear);
    case SchoolDetail::DeputyDirector:
      return loadText(img.teachers[kDeputyDirectorSlot].name);
    case SchoolDetail::Psychologist:
      return loadText(img.teachers[kPsychologistSlot].name);
  }
  return {};
}

// Compares the whole field as bytes; only a difference is copied and sends HeaderChanged for that
// field.
void Project::setHeaderBytes(void* field, const void* bytes, std::size_t size,
                             change::HeaderField changed) {
  // Storing what is already there (a language that brings the names the project has, a field
  // left as it was) is not a change.
  if (std::memcmp(field, bytes, size) == 0) return;
  std::memcpy(field, bytes, size);
  finish(change::HeaderChanged{changed});
}

void Project::setSchoolDetail(SchoolDetail detail, const std::string& text) {
  TLoyiha& img = *image_;
  // The text is stored into a copy first, so the comparison sees the field exactly as storeText
  // would leave it.
  auto store = [&](auto& field, change::HeaderField changed) {
    auto next = field;
    storeText(next, text);
    setHeaderBytes(&field, &next, sizeof next, changed);
  };
  switch (detail) {
    case SchoolDetail::Institution:
      return store(img.header.institution, change::HeaderField::Institution);
    case SchoolDetail::Director:
      return store(img.header.director, change::HeaderField::Director);
    case SchoolDetail::Town:
      return store(img.header.town, change::HeaderField::Town);
    case SchoolDetail::AcademicYear:
      return store(img.header.academicYear, change::HeaderField::AcademicYear);
    case SchoolDetail::DeputyDirector:
      return store(img.teachers[kDeputyDirectorSlot].name, change::HeaderField::DeputyDirector);
    case SchoolDetail::Psychologist:
      return store(img.teachers[kPsychologistSlot].name, change::HeaderField::Psychologist);
  }
}

void Project::setWorkingDays(int days) {
  const auto value = static_cast<std::uint8_t>(days);
  setHeaderBytes(&image_->header.workingDays, &value, sizeof value,
                 change::HeaderField::WorkingDays);
}

void Project::setPeriodTime(int period, const std::string& text) {
  // Periods outside 1..kPeriods are ignored.
  if (period < 1 || period > kPeriods) return;
  auto& field = image_->header.periodTimes[period - 1];
  auto next = field;
  storeText(next, text);
  setHeaderBytes(&field, &next, sizeof next, change::HeaderField::PeriodTimes);
}

void Project::setDayNames(const std::array<TKunNomi, 7>& names) {
  static_assert(sizeof(image_->header.dayNames) == sizeof(TKunNomi) * 7);
  setHeaderBytes(image_->header.dayNames, names.data(), sizeof(image_->header.dayNames),
                 change::HeaderField::DayNames);
}

namespace {

// Clears the grid, then sets the periods firstPeriod..firstPeriod + lessonsPerDay − 1, capped at
// kPeriods, on the first workingDays days, clamped to 0..kDays. For example, first period 2 with 5
// lessons and 6 days sets periods 2..6 on days 1..6. A zero first period or lesson count leaves
// the grid all zero.
TSmena derivedShift(TSmena shift, int workingDays) {
  fillGrid(shift.grid, 0);
  if (shift.firstPeriod < 1 || shift.lessonsPerDay < 1) return shift;
  const int last = std::min(shift.firstPeriod + shift.lessonsPerDay - 1, kPeriods);
  for (int d = 0; d < std::clamp(workingDays, 0, kDays); ++d)
    for (int p = shift.firstPeriod; p <= last; ++p) shift.grid[d][p - 1] = 1;
  return shift;
}

}  // namespace

void Project::setShift(int shift, int firstPeriod, int lessonsPerDay) {
  // Only shifts 1..3 exist; any other number is ignored.
  if (shift < 1 || shift > 3) return;
  TSmena next = image_->header.shifts[shift - 1];
  next.firstPeriod = static_cast<std::uint8_t>(firstPeriod);
  next.lessonsPerDay = static_cast<std::uint8_t>(lessonsPerDay);
  next = derivedShift(next, image_->header.workingDays);
  // Looking at a shift derives the same grid again; only a real change is one to save.
  setHeaderBytes(&image_->header.shifts[shift - 1], &next, sizeof next,
                 change::HeaderField::Shifts);
}

// Derives each shift's grid again from its own stored first period and lesson count and the
// current working days. Only a shift whose bytes come out different sends an event.
void Project::deriveShiftGrids() {
  for (int s = 1; s <= 3; ++s)
    setShift(s, image_->header.shifts[s - 1].firstPeriod,
             image_->header.shifts[s - 1].lessonsPerDay);
}

// --- Undo history ---

void Project::setSnapshotStore(std::unique_ptr<SnapshotStore> store) {
  changeHistory([&] { history_ = UndoHistory(std::move(store)); });
}

// Runs the change, then sends UndoStateChanged only when canUndo or canRedo flipped.
void Project::changeHistory(const std::function<void()>& change) {
  const bool couldUndo = history_.canUndo();
  const bool couldRedo = history_.canRedo();
  change();
  if (history_.canUndo() != couldUndo || history_.canRedo() != couldRedo)
    notifier_.send(change::UndoStateChanged{history_.canUndo(), history_.canRedo()});
}

// True only when nothing changed since the last snapshot was taken or restored, and the history
// stands at its newest entry.
bool Project::holdsNewestSnapshot() const {
  return !changedSinceSnapshot_ && history_.counter() > 0 &&
         history_.position() == history_.counter();
}

// Snapshots placements 1..placementCount, capped at kMaxPlacements. empty tells the history
// whether an empty list is worth a snapshot.
void Project::takeSnapshot(EmptyList empty) {
  const TLoyiha& img = *image_;
  const std::span<const TJoy> placements(&img.placements[1],
                                         std::min<std::size_t>(img.placementCount, kMaxPlacements));
  std::string failure;
  UndoHistory::Taken taken = UndoHistory::Taken::NothingToTake;
  changeHistory([&] {
    taken = history_.take(placements, failure, empty == EmptyList::Take);
    // Undo must never step over a state it could not keep: the history starts again here.
    if (taken == UndoHistory::Taken::Failed) history_.clear();
  });
  // A successful take allows a later failure to be reported again.
  if (taken == UndoHistory::Taken::Yes) {
    snapshotFailureReported_ = false;
    changedSinceSnapshot_ = false;
  }
  // Returns unless the take failed and no failure has been reported since the last success.
  if (taken != UndoHistory::Taken::Failed || snapshotFailureReported_) return;
  // Said once: a full disk must not raise a message at every step on the board.
  snapshotFailureReported_ = true;
  prompter_.message(texts_.line(lines::kUndoSnapshotNotSaved) + "\n" + failure, Severity::Warning);
}

// Steps the history back and restores its placements without counting the project as modified. It
// returns false when there is nothing to undo or nothing is restored.
bool Project::undo() {
  if (!history_.canUndo()) return false;
  std::optional<std::vector<TJoy>> snapshot;
  changeHistory([&] { snapshot = history_.undo(); });
  return restoreSnapshot(snapshot);
}

bool Project::redo() {
  if (!history_.canRedo()) return false;
  std::optional<std::vector<TJoy>> snapshot;
  changeHistory([&] { snapshot = history_.redo(); });
  return restoreSnapshot(snapshot);
}

// The board is restored only when the snapshot fits the table; otherwise changedSinceSnapshot_
// stays as it was.
bool Project::restoreSnapshot(const std::optional<std::vector<TJoy>>& snapshot) {
  if (!snapshot) return false;
  const bool restored = replacePlacements(*snapshot);
  // The document now holds the state the history stands at.
  if (restored) changedSinceSnapshot_ = false;
  return restored;
}

void Project::clearHistory() {
  changeHistory([this] { history_.clear(); });
}

void Project::enterBoard() {
  // The order matters: periods per day first, then a forced full rebuild of the index, then a
  // snapshot of the board as it is entered.
  recomputePeriodsPerDay();
  invalidateOccupancy();
  occupancy();
  takeSnapshot();
}

// Grade 0 or below gives the overall difficulty; grades 1..4 share band 0; grades 5..9 map to
// bands 1..5 (grade 7 reads band 3); grade 10 and above read band 6.
int subjectDifficulty(const TFan& subject, int grade) {
  if (grade <= 0) return subject.difficulty;
  if (grade <= 4) return subject.difficultyBand[0];
  if (grade <= 9) return subject.difficultyBand[grade - 4];
  return subject.difficultyBand[6];
}

}  // namespace jadvalon
