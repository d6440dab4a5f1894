// What the editors propose while a name is typed (short names, the grade of a class, a
// teacher's initials), and the cleaning every typed or pasted name and phone number goes through.
#pragma once

#include <QString>

namespace jadvalon {

// The first `count` characters of a name (a character outside the basic plane counts as one
// and is never cut in half).
QString leadingCharacters(const QString& name, int count);

// The grade a class name speaks of: 11 or 10 when the name holds them, otherwise the smallest
// single digit in it; `current` when the name holds no digit.
int gradeFromClassName(const QString& name, int current);

// The initials of the words of a name, each followed by a full stop ("K.A.O.").
QString teacherInitials(const QString& name);

// A name as it can be kept: line breaks and tabs become blanks, other control characters go.
QString cleanName(const QString& text);

// The nine digits of a phone number after the country code: digits only, a leading "998"
// dropped when more than nine digits were given, at most nine kept.
QString phoneDigits(const QString& text);

}  // namespace jadvalon
