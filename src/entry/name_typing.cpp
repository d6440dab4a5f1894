// Short names, grades, initials and clean names.
#include "entry/name_typing.h"

#include <array>

namespace jadvalon {

QString leadingCharacters(const QString& name, int count) {
  int length = 0;
  for (int taken = 0; length < name.size() && taken < count; ++taken)
    length += name.at(length).isHighSurrogate() && length + 1 < name.size() ? 2 : 1;
  return name.left(length);
}

int gradeFromClassName(const QString& name, int current) {
  // Checked before single digits, otherwise "10-A" would yield 1.
  if (name.contains(QLatin1String("11"))) return 11;
  if (name.contains(QLatin1String("10"))) return 10;
  // Tested from 9 down, so that the smallest digit present is the last one to set the grade.
  int grade = current;
  for (int digit = 9; digit >= 1; --digit)
    if (name.contains(QChar(u'0' + digit))) grade = digit;
  return grade;
}

QString teacherInitials(const QString& name) {
  QString initials;
  bool afterBlank = true;
  for (const QChar c : name) {
    const bool blank = c.isSpace();
    // Only the first non-blank after a blank (or at the start) counts, so "Karimov  Anvar" gives
    // "K.A.".
    if (!blank && afterBlank) {
      initials += c;
      initials += QLatin1Char('.');
    }
    afterBlank = blank;
  }
  return initials;
}

QString cleanName(const QString& text) {
  QString clean;
  clean.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'\n' || c == u'\r' || c == u'\t')
      clean += QLatin1Char(' ');
    else if (c.category() != QChar::Other_Control)
      clean += c;
  }
  return clean;
}

QString phoneDigits(const QString& text) {
  QString digits;
  for (const QChar c : text)
    if (c >= u'0' && c <= u'9') digits += c;
  // "+998 90 123 45 67" yields twelve digits, loses "998" and keeps 901234567; a longer run
  // without that prefix is only cut to its first nine.
  if (digits.size() > 9 && digits.startsWith(QLatin1String("998"))) digits.remove(0, 3);
  return digits.left(9);
}

}  // namespace jadvalon
