// The open project, as one document: the image, the state beside it (modified flag, path,
// display name, save reminder, id maps), the occupancy index and the undo history it keeps
// current, and every operation that changes the image. Each operation sends its listeners one
// event saying what it changed (change_events.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "i18n/language_table.h"
#include "model/change_notifier.h"
#include "model/id_maps.h"
#include "model/image.h"
#include "model/occupancy_index.h"
#include "model/prompter.h"
#include "model/random.h"
#include "model/table_access.h"
#include "model/undo_history.h"

namespace jadvalon {

// The six details of the school tab; the last two are kept in teacher slots 398 and 399.
enum class SchoolDetail { Institution, Director, Town, AcademicYear, DeputyDirector, Psychologist };

class Project {
 public:
  class ScopedEdit;

  Project(const LanguageTable& texts, Prompter& prompter);
  Project(const Project&) = delete;
  Project& operator=(const Project&) = delete;
  ~Project();

  // --- The image ---

  const TLoyiha& image() const { return *image_; }
  // The image as a block of exactly kImageSize bytes.
  const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(image_.get()); }
  // Write access for a bulk rewrite of many fields at once: building a school from its
  // description, or a test preparing its fixture. It sets the modified flag and sends no event;
  // derived data (the occupancy index) is rebuilt the next time it is read. Everything the
  // program does day to day goes through the operations below instead.
  TLoyiha& edit();
  // Changes of existing records or placements in place, told as `event` when the edit ends
  // (bulk settings, for example). The project is marked modified then.
  ScopedEdit scopedEdit(ChangeEvent event);

  // Replaces the whole image (after a read): rebuilds the id maps, clears the modified flag, the
  // save reminder and the undo history (its snapshots belong to the placements of the image
  // that is gone), sets the path and display name, then tells the listeners.
  void replaceImage(const TLoyiha& image, std::string path, std::string displayName);
  // The same, keeping the path and the name (tools that read a file to work on it).
  void replaceImage(const TLoyiha& image);

  // --- State beside the image ---

  bool isModified() const { return modified_; }
  void setModified(bool modified);
  const std::string& path() const { return path_; }
  const std::string& displayName() const { return displayName_; }
  void setName(std::string path, std::string displayName);
  // After the project was written to `path`: the path and name become the saved file's, the
  // save reminder and the modified flag are cleared. A save under a new name (save as) also
  // ends the undo history.
  void markSaved(std::string path, std::string displayName, bool newName);
  int saveReminderSeconds() const { return saveReminderSeconds_; }
  void setSaveReminderSeconds(int seconds) { saveReminderSeconds_ = seconds; }

  const IdMaps& ids() const { return ids_; }
  // After a bulk rewrite through edit() that changed ids or counts.
  void rebuildIdMaps();

  const LanguageTable& texts() const { return texts_; }
  Prompter& prompter() const { return prompter_; }
  Random& random() { return random_; }

  [[nodiscard]] Subscription subscribe(ChangeListener listener) {
    return notifier_.subscribe(std::move(listener));
  }

  // --- Derived data ---

  // Who occupies every half of every class, teacher and room, and what is pending; kept in step
  // with every placement operation, rebuilt after changes of the tables.
  const OccupancyIndex& occupancy() const;
  // The periods per day of the occupancy index, from the class grids.
  void recomputePeriodsPerDay();
  // Weekly loads of every class, subject, room and teacher from the lessons (u8, wrapping).
  // Loads are derived: recomputing them neither marks the project modified nor sends an event.
  void recomputeLoads();

  // --- Edit buffers: defaults for a new record, and what a dialog confirmed ---
  // The buffers are scratch space for the dialogs: filling one does not change the project, so
  // it sets no modified flag and sends no event (a cancelled dialog leaves nothing to save).

  void prepareNewClass();
  void prepareNewSubject();
  void prepareNewRoom();
  void prepareNewTeacher();
  void prepareNewLesson();
  template <class Record>
  const Record& buffer() const {
    return tableAccess<Record>(std::as_const(*image_)).buffer;
  }
  template <class Record>
  void setBuffer(const Record& record) {
    tableAccess<Record>(*image_).buffer = record;
  }

  // --- Table operations ---

  // Appends the table's edit buffer with a new id; false (after a message or a declined
  // question) when refused. The id map is rebuilt.
  bool append(Table table);
  // Copies the edit buffer over slot `slot` (1..count); the slot keeps its id.
  void replace(Table table, int slot);
  // What a dialog confirmed: the record goes into the table's edit buffer (as the file keeps
  // it) and is appended or replaces slot `slot` with the limits, ids, questions and messages
  // of the buffer operations above.
  template <class Record>
  bool append(const Record& record) {
    setBuffer(record);
    return append(TableOf<Record>::value);
  }
  template <class Record>
  void replace(int slot, const Record& record) {
    setBuffer(record);
    replace(TableOf<Record>::value, slot);
  }
  // Deletes the record with that id and everything that depends on it. An unknown id does nothing.
  void remove(Table table, int id);
  // Deletes several records, told as one event; the ids are collected first because slots move
  // after each delete.
  void removeAll(Table table, const std::vector<int>& ids);
  // Moves the block of slots first..last up or down by one; outside the table nothing happens.
  void moveUp(Table table, int first, int last);
  void moveDown(Table table, int first, int last);

  int count(Table table) const;
  int idAt(Table table, int slot) const;

  // --- The school header ---

  std::string schoolDetail(SchoolDetail detail) const;
  void setSchoolDetail(SchoolDetail detail, const std::string& text);
  void setWorkingDays(int days);
  // Clock time of period 1..14.
  void setPeriodTime(int period, const std::string& text);
  void setDayNames(const std::array<TKunNomi, 7>& names);
  // Sets a shift's (1..3) first period and lessons per day and derives its grid.
  void setShift(int shift, int firstPeriod, int lessonsPerDay);
  // Shift grids from their first period, lessons per day and the working days.
  void deriveShiftGrids();

  // --- Placements ---

  // Appends a placement (locked flag 0); false with a message when the table is full.
  bool appendPlacement(int day, int period, int kind, int lessonId, int room1, int room2);
  // Deletes placement n; the last placement moves into its number.
  void deletePlacement(int number);
  // Puts new contents into placement n (moved, rooms changed, locked or unlocked).
  void changePlacement(int number, const TJoy& placement);
  // Several placements at once (a room given to one and taken from another, a lock over a
  // whole class), told as one event; entries that would not change are left out of it.
  void changePlacements(const std::vector<std::pair<int, TJoy>>& changes);
  // Locks or unlocks the placements; one event for those whose flag changed. True when any did.
  bool setLocked(const std::vector<int>& numbers, bool locked);
  // Deletes the placements in the order given (highest number first keeps every number still to
  // be deleted where it is), told as one event.
  void deletePlacements(const std::vector<int>& numbers);
  // Removes every placement whose locked flag is 0.
  void clearUnlockedPlacements();
  // Puts a stored list of placements in place of the current one (undo and redo); the modified
  // flag stays as it is. False, and nothing changes, when the list is longer than the table.
  bool replacePlacements(std::span<const TJoy> placements);
  // What a search found, as one change: every locked placement stays (in its order, at the
  // head of the list) and `unlocked` takes the place of all unlocked ones. One event, and the
  // project is modified; the board takes one undo snapshot after it. False, and nothing
  // changes, when the two together do not fit the table.
  bool replaceUnlockedPlacements(std::span<const TJoy> unlocked);

  // --- Substitutions ---

  // Appends the records (a whole day's absence comes as several); all or none. False, with the
  // journal-full message, when they do not all fit.
  bool appendSubstitution(const TAlmashtirish& substitution);
  bool appendSubstitutions(std::span<const TAlmashtirish> substitutions);
  void deleteSubstitution(int number);

  // --- Undo history of the timetable board ---

  // Where the snapshots are kept; in memory until the program gives its temp folder.
  void setSnapshotStore(std::unique_ptr<SnapshotStore> store);
  const UndoHistory& undoHistory() const { return history_; }
  // Takes a snapshot of the placement list (the board does after each change it makes). A
  // snapshot that cannot be written is reported once, the change stands, and the history is
  // cleared there, so that undo never steps over the missing state. An empty list starts no
  // history unless `Take` is asked for (a run started on an empty timetable is undone back to
  // empty); once there is a history an emptied list is kept like any other state.
  enum class EmptyList { SkipFirst, Take };
  void takeSnapshot(EmptyList empty = EmptyList::SkipFirst);
  // Nothing changed since the newest snapshot, and the history stands at it: another snapshot now
  // would be a copy, a step undo seems to do nothing at. (After an undo the history steps back
  // through every number, so there the state shown must be written again.)
  bool holdsNewestSnapshot() const;
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }
  // Restores the snapshot before (after) the current one; false when there is none, or its
  // file is missing (the position moves all the same).
  bool undo();
  bool redo();
  void clearHistory();
  // The timetable board was entered: periods per day and the occupancy index are recomputed and
  // a snapshot of the placements as they are is taken.
  void enterBoard();
  // The board was left for another tab: the undo history ends.
  void leaveBoard() { clearHistory(); }

  // Half-units of weekly load as hours in the interface language ("2,5" or "2.5").
  std::string hours(int halfUnits) const;

 private:
  bool appendEntity(Table table, bool& renumbered);
  bool appendLesson(bool& renumbered);
  bool removeQuietly(Table table, int id, change::RecordsRemoved& removed);
  void deleteLesson(int id, change::RecordsRemoved& removed);
  void deleteClass(int id, change::RecordsRemoved& removed);
  void deleteSubject(int id, change::RecordsRemoved& removed);
  void deleteTeacher(int id, change::RecordsRemoved& removed);
  void deleteRoom(int id);
  void deleteLessonsWhere(const std::function<bool(const TDars&)>& matches,
                          change::RecordsRemoved& removed);
  int deleteSubstitutionsWhere(const std::function<bool(const TAlmashtirish&)>& matches);
  change::PlacementRemoval removePlacement(int number);
  void putPlacements(std::span<const TJoy> placements, bool modifies);
  void removeSubstitution(int number);
  bool renumberIfNeeded(Table table);
  void renumber(Table table);
  void rebuildIdMap(Table table);
  void move(Table table, int first, int last, int offset);
  void setHeaderBytes(void* field, const void* bytes, std::size_t size,
                      change::HeaderField changed);

  // The image changed: derived data follows, the modified flag is set (when the change is
  // one), then the listeners hear `event` and, if it flipped, the modified flag.
  void finish(const ChangeEvent& event, bool modifies = true);
  bool restoreSnapshot(const std::optional<std::vector<TJoy>>& snapshot);
  void invalidateOccupancy() { occupancyStale_ = true; }
  // Runs `change` on the undo history and tells when undo or redo became (un)available.
  void changeHistory(const std::function<void()>& change);

  std::unique_ptr<TLoyiha> image_;
  const LanguageTable& texts_;
  Prompter& prompter_;
  Random random_;
  IdMaps ids_;
  bool modified_ = false;
  std::string path_;
  std::string displayName_;
  int saveReminderSeconds_ = 0;
  ChangeNotifier notifier_;
  mutable OccupancyIndex occupancy_;
  mutable bool occupancyStale_ = true;
  UndoHistory history_;
  bool snapshotFailureReported_ = false;
  // The document changed since the state the history stands at (its last snapshot, or the one
  // undo or redo brought back): a snapshot now keeps a new state. Without a change it would be
  // a copy, and undo would then seem to do nothing once.
  bool changedSinceSnapshot_ = true;
};

// In-place changes of the image, told as one event when the edit ends.
class Project::ScopedEdit {
 public:
  ScopedEdit(const ScopedEdit&) = delete;
  ScopedEdit& operator=(const ScopedEdit&) = delete;
  ~ScopedEdit() {
    project_.invalidateOccupancy();
    project_.finish(event_);
  }

  TLoyiha& image() { return *project_.image_; }

 private:
  friend class Project;
  ScopedEdit(Project& project, ChangeEvent event) : project_(project), event_(std::move(event)) {}

  Project& project_;
  ChangeEvent event_;
};

// Difficulty of a subject for a class of the given grade (grades above 11 use the last band).
int subjectDifficulty(const TFan& subject, int grade);

}  // namespace jadvalon
