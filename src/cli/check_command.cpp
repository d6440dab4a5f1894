// jadvalon-cli check FILE [--json]: every clash, every placement that an availability grid or a
// method day forbids, every lesson placed beyond its load and every teacher over the daily
// maximum. Exit status 1 when anything is found.
#include <iostream>
#include <sstream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "generator/timetable_check.h"
#include "model/id_maps.h"
#include "model/record_names.h"
#include "model/text_codec.h"
#include "storage/utf8_path.h"

namespace jadvalon::cli {
namespace {

// Indexed by day - 1, so day 1 is Monday and day 6 is Saturday.
const char* const kDayNames[] = {"Monday",   "Tuesday", "Wednesday",
                                 "Thursday", "Friday",  "Saturday"};

// The same lowercase words serve as JSON "resource" values and in the text lines. The "?" after
// the switch covers values outside the listed enumerators.
const char* resourceName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Class:
      return "class";
    case ResourceKind::Teacher:
      return "teacher";
    case ResourceKind::Room:
      return "room";
  }
  return "?";
}

// Used only for the JSON "reason" field; the text report words each reason as its own sentence.
const char* reasonName(ForbiddenBy reason) {
  switch (reason) {
    case ForbiddenBy::Lesson:
      return "lesson";
    case ForbiddenBy::Class:
      return "class";
    case ForbiddenBy::Subject:
      return "subject";
    case ForbiddenBy::Teacher:
      return "teacher";
    case ForbiddenBy::MethodDay:
      return "method_day";
  }
  return "?";
}

// Names of the table slots the faults speak of.
class Names {
 public:
  explicit Names(const TLoyiha& image) : image_(image) {}
  // Each lookup indexes the image's table by the slot exactly as given and converts the stored
  // name with loadText.
  std::string ofClass(int slot) const { return loadText(image_.classes[slot].name); }
  std::string ofTeacher(int slot) const { return loadText(image_.teachers[slot].name); }
  std::string ofRoom(int slot) const { return loadText(image_.rooms[slot].name); }
  std::string ofSubject(int slot) const { return loadText(image_.subjects[slot].name); }
  // Any kind other than Class or Teacher is named as a room.
  std::string of(ResourceKind kind, int slot) const {
    return kind == ResourceKind::Class     ? ofClass(slot)
           : kind == ResourceKind::Teacher ? ofTeacher(slot)
                                           : ofRoom(slot);
  }

 private:
  const TLoyiha& image_;
};

std::string weeksText(const MergedClash& c) {
  // A clash in one half reads "week 1" or "week 2", taken from firstHalf.
  return c.bothWeeks() ? "both weeks" : "week " + std::to_string(c.firstHalf);
}

std::string placementList(const std::vector<int>& numbers, const char* separator) {
  std::string text;
  // The separator goes only between numbers: {3, 17} with ", " gives "3, 17", and an empty list
  // gives "".
  for (std::size_t i = 0; i < numbers.size(); ++i)
    text += (i ? separator : "") + std::to_string(numbers[i]);
  return text;
}

std::string slotText(int day, int period) {
  // For example, day 2, period 5 gives "Tuesday period 5".
  return std::string(kDayNames[day - 1]) + " period " + std::to_string(period);
}

// Class and subject of the lesson of a placement, for the reader of the report.
std::string lessonText(const TLoyiha& image, const IdMaps& ids, int lessonSlot) {
  const RecordNames names(image, ids, "?");
  const TDars& lesson = image.lessons[lessonSlot];
  // Only the first subject of the lesson is named.
  return names.className(lesson.classId) + " " + names.subjectName(lesson.subject1);
}

// "class, teacher, room 7": what a lesson names that does not exist, each quoted for JSON.
std::string missingList(const MissingReferences& missing, const char* quote,
                        const char* separator) {
  std::vector<std::string> parts;
  if (missing.classMissing) parts.push_back("class");
  if (missing.teacherMissing) parts.push_back("teacher");
  if (missing.subjectMissing) parts.push_back("subject");
  // The order is fixed: class, teacher and subject first, then each missing room id. With a quote
  // of "\"" and a separator of ",", a missing subject and room 4 give "subject","room 4".
  for (const int room : missing.roomIds) parts.push_back("room " + std::to_string(room));
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i)
    text += (i ? separator : "") + std::string(quote) + parts[i] + quote;
  return text;
}

}  // namespace

int runCheck(const Args& arguments) {
  // A copy is taken because takeFlag removes the flag from the list it is given. "--json" may
  // stand anywhere, and exactly one argument must remain, one that does not begin with "-".
  Args args = arguments;
  const bool json = takeFlag(args, "--json");
  if (args.size() != 1 || args[0].starts_with("-"))
    return usageError("usage: jadvalon-cli check FILE [--json]");
  const auto image = loadImageOrReport(pathFromUtf8(args[0]));
  // loadImageOrReport has already written the reason to stderr.
  if (!image) return kExitBadInput;
  IdMaps ids;
  // The id maps are built from the loaded image so lessons can be found by id and subjects by
  // slot.
  ids.rebuildAll(*image);
  const TLoyiha& img = *image;
  const TimetableFaults faults = checkTimetable(img, ids);
  const Names names(img);
  const std::vector<MergedClash>& clashes = faults.mergedClashes;
  // Every entry of every fault list counts once; a merged clash counts as one problem, however
  // many placements it joins.
  const std::size_t problems =
      faults.broken.size() + faults.dangling.size() + faults.unknownRooms.size() + clashes.size() +
      faults.forbidden.size() + faults.overloaded.size() + faults.overDailyMaximum.size();

  if (json) {
    // The whole object is built first and written in one piece, with the lists in a fixed order
    // and the total last.
    std::ostringstream out;
    out << "{\"broken\":[";
    for (std::size_t i = 0; i < faults.broken.size(); ++i)
      out << (i ? "," : "") << faults.broken[i].placement;
    out << "],\"missing_references\":[";
    for (std::size_t i = 0; i < faults.dangling.size(); ++i) {
      const DanglingLesson& d = faults.dangling[i];
      out << (i ? "," : "") << "{\"lesson_id\":" << img.lessons[d.lessonSlot].id
          << ",\"lesson\":" << jsonString(lessonText(img, ids, d.lessonSlot)) << ",\"missing\":["
          << missingList(d.missing, "\"", ",") << "]}";
    }
    out << "],\"unknown_rooms\":[";
    for (std::size_t i = 0; i < faults.unknownRooms.size(); ++i)
      out << (i ? "," : "") << "{\"placement\":" << faults.unknownRooms[i].placement
          << ",\"room\":" << faults.unknownRooms[i].roomByte << "}";
    out << "],\"clashes\":[";
    for (std::size_t i = 0; i < clashes.size(); ++i) {
      const MergedClash& c = clashes[i];
      out << (i ? "," : "") << "{\"resource\":\"" << resourceName(c.resource)
          << "\",\"name\":" << jsonString(names.of(c.resource, c.slot)) << ",\"day\":" << c.day
          << ",\"period\":" << c.period
          << ",\"weeks\":" << (c.bothWeeks() ? "[1,2]" : "[" + std::to_string(c.firstHalf) + "]")
          << ",\"placements\":[" << placementList(c.placements, ",") << "]}";
    }
    out << "],\"forbidden\":[";
    for (std::size_t i = 0; i < faults.forbidden.size(); ++i) {
      const ForbiddenPlacement& f = faults.forbidden[i];
      const TJoy& p = img.placements[f.placement];
      // The name depends on the reason: for Lesson, f.slot is a lesson slot and is named by class
      // and subject. Teacher and MethodDay both fall to the last branch and name a teacher.
      std::string by = f.reason == ForbiddenBy::Class     ? names.ofClass(f.slot)
                       : f.reason == ForbiddenBy::Subject ? names.ofSubject(f.slot)
                       : f.reason == ForbiddenBy::Lesson  ? lessonText(img, ids, f.slot)
                                                          : names.ofTeacher(f.slot);
      out << (i ? "," : "") << "{\"placement\":" << f.placement << ",\"reason\":\""
          << reasonName(f.reason) << "\",\"name\":" << jsonString(by) << ",\"day\":" << int(p.day)
          << ",\"period\":" << int(p.period) << "}";
    }
    out << "],\"overloaded\":[";
    for (std::size_t i = 0; i < faults.overloaded.size(); ++i) {
      const OverloadedLesson& o = faults.overloaded[i];
      out << (i ? "," : "") << "{\"lesson_id\":" << img.lessons[o.lessonSlot].id
          << ",\"lesson\":" << jsonString(lessonText(img, ids, o.lessonSlot))
          << ",\"placed_half_units\":" << o.placedHalfUnits << ",\"load\":" << o.load << "}";
    }
    out << "],\"over_daily_max\":[";
    for (std::size_t i = 0; i < faults.overDailyMaximum.size(); ++i) {
      const TeacherOverDailyMaximum& t = faults.overDailyMaximum[i];
      out << (i ? "," : "") << "{\"teacher\":" << jsonString(names.ofTeacher(t.teacherSlot))
          << ",\"day\":" << t.day << ",\"half_units\":" << t.halfUnits
          << ",\"maximum\":" << t.maximum << "}";
    }
    out << "],\"problems\":" << problems << "}\n";
    std::cout << out.str();
    // Both output forms share the exit codes: kExitPending when anything was found, kExitDone
    // otherwise.
    return problems ? kExitPending : kExitDone;
  }

  // The text report lists the faults in the same order as the JSON lists them.
  for (const BrokenPlacement& b : faults.broken) {
    const TJoy& p = img.placements[b.placement];
    std::cout << "Broken: placement " << b.placement << " (lesson id " << p.lessonId << ", day "
              << int(p.day) << ", period " << int(p.period) << ", kind " << int(p.kind)
              << ") names no lesson or no valid slot\n";
  }
  for (const DanglingLesson& d : faults.dangling)
    std::cout << "Names what does not exist: lesson " << lessonText(img, ids, d.lessonSlot)
              << " (id " << img.lessons[d.lessonSlot].id
              << "): " << missingList(d.missing, "", ", ") << "\n";
  for (const PlacementInUnknownRoom& u : faults.unknownRooms)
    std::cout << "Unknown room: placement " << u.placement << " names room " << u.roomByte
              << ", which does not exist\n";
  for (const MergedClash& c : clashes) {
    std::cout << "Clash: " << resourceName(c.resource) << " " << names.of(c.resource, c.slot)
              << ", " << slotText(c.day, c.period) << ", " << weeksText(c) << ": placements "
              << placementList(c.placements, ", ") << "\n";
  }
  for (const ForbiddenPlacement& f : faults.forbidden) {
    const TJoy& p = img.placements[f.placement];
    // Here the lesson is found through the placement's lesson id, whatever the reason is; in the
    // JSON, f.slot names the lesson only for the Lesson reason.
    const int lessonSlot = ids.lessonSlot(p.lessonId);
    std::cout << "Not allowed: placement " << f.placement << " ("
              << lessonText(img, ids, lessonSlot) << ", " << slotText(p.day, p.period) << "): ";
    switch (f.reason) {
      case ForbiddenBy::Lesson:
        std::cout << "the lesson is not available then\n";
        break;
      case ForbiddenBy::Class:
        std::cout << "class " << names.ofClass(f.slot) << " is not available then\n";
        break;
      case ForbiddenBy::Subject:
        std::cout << "subject " << names.ofSubject(f.slot) << " is not available then\n";
        break;
      case ForbiddenBy::Teacher:
        std::cout << "teacher " << names.ofTeacher(f.slot) << " is not available then\n";
        break;
      case ForbiddenBy::MethodDay:
        std::cout << "it is a method day of teacher " << names.ofTeacher(f.slot) << "\n";
        break;
    }
  }
  for (const OverloadedLesson& o : faults.overloaded)
    std::cout << "Over its load: lesson " << lessonText(img, ids, o.lessonSlot) << " (id "
              << img.lessons[o.lessonSlot].id << "): " << o.placedHalfUnits
              << " half-units placed, load " << o.load << "\n";
  for (const TeacherOverDailyMaximum& t : faults.overDailyMaximum)
    std::cout << "Over the daily maximum: teacher " << names.ofTeacher(t.teacherSlot) << ", "
              << kDayNames[t.day - 1] << ": " << t.halfUnits << " half-units placed, maximum "
              << t.maximum << " lessons\n";
  if (problems)
    std::cout << problems << (problems == 1 ? " problem" : " problems") << " found\n";
  else
    std::cout << "No problems found\n";
  return problems ? kExitPending : kExitDone;
}

}  // namespace jadvalon::cli
