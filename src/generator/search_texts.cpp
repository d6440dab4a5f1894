// Composing the search's sentences from the language lines and the project's names.
#include "generator/search_texts.h"

#include "i18n/lines.h"
#include "model/hours.h"
#include "model/record_names.h"
#include "model/text_codec.h"

namespace jadvalon {

namespace {

// Days outside 1..kDays, and days whose stored full name loads as empty, fall back to the day's
// number, so a broken placement still gives a readable sentence; day 0 gives "0".
std::string dayName(const Project& project, int day) {
  if (day < 1 || day > kDays) return std::to_string(day);
  const std::string name = loadText(project.image().header.dayNames[day - 1].fullName);
  return name.empty() ? std::to_string(day) : name;
}

// The separator goes only between items, so an empty slot list gives an empty string and one slot
// gives its lesson text alone.
std::string lessonList(const Project& project, const std::vector<int>& lessonSlots) {
  const RecordNames names(project.image(), project.ids(), "?");
  std::string list;
  for (const int slot : lessonSlots) {
    if (!list.empty()) list += "; ";
    list += names.lessonText(project.image().lessons[slot].id);
  }
  return list;
}

// Every finding code has its own language line; a value outside the enum falls past the switch to
// the "none" line.
int lineOf(FindingCode code) {
  switch (code) {
    case FindingCode::TeacherCapacity:
      return lines::kFindingTeacherCapacity;
    case FindingCode::ClassCapacity:
      return lines::kFindingClassCapacity;
    case FindingCode::ClassFull:
      return lines::kFindingClassFull;
    case FindingCode::LessonStarts:
      return lines::kFindingLessonStarts;
    case FindingCode::DoublePacking:
      return lines::kFindingDoublePacking;
    case FindingCode::SplitGroups:
      return lines::kFindingSplitGroups;
    case FindingCode::Matching:
      return lines::kFindingMatching;
    case FindingCode::Rooms:
      return lines::kFindingRooms;
    case FindingCode::DailyMaximum:
      return lines::kFindingDailyMaximum;
    case FindingCode::OddHalves:
      return lines::kFindingOddHalvesClasses;
    case FindingCode::SpreadDailyMaximum:
      return lines::kFindingSpreadDailyMaximum;
    case FindingCode::LessonDailyMaximum:
      return lines::kFindingLessonDailyMaximum;
    case FindingCode::ForcedGap:
      return lines::kFindingForcedGap;
  }
  return lines::kFindingsNone;
}

// The lesson of a placement on its day and period, as the first three placeholders.
std::string placementSentence(const LanguageTable& texts, const Project& project, int line,
                              const TJoy& placement) {
  const RecordNames names(project.image(), project.ids(), "?");
  return fillPlaceholders(texts.line(line),
                          {names.lessonText(placement.lessonId), dayName(project, placement.day),
                           std::to_string(placement.period)});
}

}  // namespace

// Only %1 to %N are replaced for N arguments, and a higher number stays in the text as written.
// With ten arguments, "%10" is filled first, so when %1 is filled later, the "%1" at the start of
// "%10" is already gone.
std::string fillPlaceholders(std::string text, std::initializer_list<std::string> arguments) {
  // From the highest number down, so that "%1" never eats the start of "%10".
  for (int n = static_cast<int>(arguments.size()); n >= 1; --n) {
    const std::string mark = "%" + std::to_string(n);
    // Arguments count from zero, so %n takes argument n - 1.
    const std::string& value = *(arguments.begin() + (n - 1));
    // The search resumes after the inserted value, so a value that itself contains the same mark
    // is not replaced again in this pass.
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  return text;
}

std::string findingText(const LanguageTable& texts, const Project& project, const Finding& f) {
  const RecordNames names(project.image(), project.ids(), "?");
  const TLoyiha& image = project.image();
  std::string subject;
  // The slot indexes the image's arrays directly; a rooms finding has no single slot and lists
  // every room of f.rooms instead.
  switch (f.subject) {
    case FindingSubject::Teacher:
      subject = names.teacherName(image.teachers[f.slot].id);
      break;
    case FindingSubject::Class:
      subject = names.className(image.classes[f.slot].id, /*shortName=*/true);
      break;
    case FindingSubject::Lesson:
      subject = names.lessonText(image.lessons[f.slot].id);
      break;
    case FindingSubject::Rooms:
      for (const int r : f.rooms) {
        if (!subject.empty()) subject += ", ";
        subject += names.roomName(image.rooms[r].id);
      }
      break;
  }
  const std::string& line = texts.line(lineOf(f.code));
  std::string text;
  // Each code lays out its placeholders differently; a line that has fewer placeholders than
  // arguments simply leaves the extra ones unused.
  switch (f.code) {
    case FindingCode::DoublePacking:
      // Need and capacity are counts here and are printed as plain integers, not as hours.
      text = fillPlaceholders(line, {subject, std::to_string(f.need), std::to_string(f.capacity)});
      break;
    case FindingCode::DailyMaximum:
      // Capacity is held in half-units and is halved for display: 12 half-units show as 6.
      text = fillPlaceholders(
          line, {subject, std::to_string(f.capacity / 2), lessonList(project, f.lessons)});
      break;
    case FindingCode::OddHalves: {
      // This sentence ignores the subject and names the short names of the finding's classes,
      // joined with ", ".
      std::string classes;
      for (const int slot : f.classes)
        classes += (classes.empty() ? "" : ", ") +
                   names.className(image.classes[slot].id, /*shortName=*/true);
      text = fillPlaceholders(line, {classes});
      break;
    }
    case FindingCode::ForcedGap:
      text = fillPlaceholders(line, {subject, dayName(project, f.day),
                                     formatHours(f.capacity, texts.decimalSeparator())});
      break;
    default:
      // Subject, need and capacity as hours with the language's decimal separator, then the
      // lessons involved.
      text = fillPlaceholders(line, {subject, formatHours(f.need, texts.decimalSeparator()),
                                     formatHours(f.capacity, texts.decimalSeparator()),
                                     lessonList(project, f.lessons)});
      break;
  }
  // Any severity other than Error or Warning is shown as a note; the finished sentence becomes %1
  // of the marker line.
  const int mark = f.severity == FindingSeverity::Error     ? lines::kFindingError
                   : f.severity == FindingSeverity::Warning ? lines::kFindingWarning
                                                            : lines::kFindingNote;
  return fillPlaceholders(texts.line(mark), {text});
}

std::string droppedText(const LanguageTable& texts, const Project& project,
                        const DroppedPlacement& dropped) {
  // Starts at the clash line, so a reason missing from the switch still yields a sentence.
  int line = lines::kDroppedClash;
  switch (dropped.reason) {
    case DropReason::Clash:
      line = lines::kDroppedClash;
      break;
    case DropReason::Unavailable:
      line = lines::kDroppedUnavailable;
      break;
    case DropReason::DailyMaximum:
      line = lines::kDroppedDailyMaximum;
      break;
    case DropReason::NoRoom:
      line = lines::kDroppedNoRoom;
      break;
    case DropReason::OverLoad:
      line = lines::kDroppedOverLoad;
      break;
  }
  return placementSentence(texts, project, line, dropped.placement);
}

std::string movedText(const LanguageTable& texts, const Project& project,
                      const MovedPlacement& moved) {
  // A target day of 0 means the placement was taken off and found no new place, so only its old
  // cell is named.
  if (moved.to.day == 0)
    return placementSentence(texts, project, lines::kRepairTakenOff, moved.from);
  const RecordNames names(project.image(), project.ids(), "?");
  // Five placeholders: the lesson, then the old day and period, then the new day and period.
  return fillPlaceholders(texts.line(lines::kRepairMoved),
                          {names.lessonText(moved.from.lessonId), dayName(project, moved.from.day),
                           std::to_string(moved.from.period), dayName(project, moved.to.day),
                           std::to_string(moved.to.period)});
}

}  // namespace jadvalon
