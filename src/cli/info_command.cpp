// jadvalon-cli info FILE [--json]: what a stored project holds.
#include <iostream>
#include <sstream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "model/text_codec.h"
#include "storage/utf8_path.h"

namespace jadvalon::cli {
namespace {

int totalHalfUnits(const TLoyiha& img) {
  int total = 0;
  for (int i = 1; i <= img.lessonCount; ++i) total += img.lessons[i].weeklyLoad;
  return total;
}

}  // namespace

// Works on a copy of the arguments so that takeFlag can remove --json from it. After that, exactly
// one word, the project file, must be left.
int runInfo(const Args& arguments) {
  Args args = arguments;
  const bool json = takeFlag(args, "--json");
  if (args.size() != 1) return usageError("usage: jadvalon-cli info FILE [--json]");
  const auto image = loadImageOrReport(pathFromUtf8(args[0]));
  // If the image cannot be loaded, the command ends with kExitBadInput; this function adds no
  // message of its own.
  if (!image) return kExitBadInput;
  const TLoyiha& img = *image;
  const TLoyihaHeader& h = img.header;

  // The JSON form is one object on a single line with a fixed key order. Every text field goes
  // through jsonString, so quotes and control characters in names cannot break the object.
  if (json) {
    std::ostringstream shifts;
    // All three shifts are written whether or not they are used. The int(...) casts make the
    // fields print as numbers even when they are character-sized types, which a stream would
    // otherwise print as characters.
    for (int s = 0; s < 3; ++s)
      shifts << (s ? "," : "") << "{\"first_period\":" << int(h.shifts[s].firstPeriod)
             << ",\"lessons\":" << int(h.shifts[s].lessonsPerDay) << "}";
    std::cout << "{\"institution\":" << jsonString(loadText(h.institution))
              << ",\"director\":" << jsonString(loadText(h.director))
              << ",\"town\":" << jsonString(loadText(h.town))
              << ",\"academic_year\":" << jsonString(loadText(h.academicYear))
              << ",\"working_days\":" << int(h.workingDays) << ",\"shifts\":[" << shifts.str()
              << "],\"classes\":" << int(img.classCount) << ",\"subjects\":" << img.subjectCount
              << ",\"rooms\":" << img.roomCount << ",\"teachers\":" << img.teacherCount
              << ",\"lessons\":" << img.lessonCount << ",\"placements\":" << img.placementCount
              << ",\"substitutions\":" << img.substitutionCount
              << ",\"total_half_units\":" << totalHalfUnits(img) << "}\n";
    return 0;
  }
  // The text form has the same numbers as the JSON object, with labels padded so the values line
  // up in one column.
  std::cout << "Institution:   " << loadText(h.institution) << "\n"
            << "Director:      " << loadText(h.director) << "\n"
            << "Town:          " << loadText(h.town) << "\n"
            << "Academic year: " << loadText(h.academicYear) << "\n"
            << "Working days:  " << int(h.workingDays) << "\n";
  // Shifts are numbered from 1 for a person, while the array index starts at 0.
  for (int s = 0; s < 3; ++s)
    std::cout << "Shift " << s + 1 << ":       from period " << int(h.shifts[s].firstPeriod) << ", "
              << int(h.shifts[s].lessonsPerDay) << " lessons\n";
  // The weekly load is shown both as half-units and as hours. Dividing by 2.0 keeps an odd total
  // exact: 7 half-units prints as 3.5 hours.
  std::cout << "Classes:       " << int(img.classCount) << "\n"
            << "Subjects:      " << img.subjectCount << "\n"
            << "Rooms:         " << img.roomCount << "\n"
            << "Teachers:      " << img.teacherCount << "\n"
            << "Lessons:       " << img.lessonCount << "\n"
            << "Placements:    " << img.placementCount << "\n"
            << "Substitutions: " << img.substitutionCount << "\n"
            << "Weekly load:   " << totalHalfUnits(img) << " half-units ("
            << totalHalfUnits(img) / 2.0 << " hours)\n";
  return 0;
}

}  // namespace jadvalon::cli
