// How a lesson is named where a window is about one lesson: "(5-A, Math)", or with the second
// group's subject when it differs, "(5-A, Eng, Ger)".
#pragma once

#include <QString>

#include "model/image.h"

namespace jadvalon {

class Project;

QString lessonCaption(const Project& project, const TDars& lesson);

}  // namespace jadvalon
