// Day numbers of the project (days since 30 December 1899) and Qt's dates, both ways.
#pragma once

#include <QDate>
#include <QString>

namespace jadvalon {

inline QDate dayZero() { return QDate(1899, 12, 30); }
inline int serialOf(const QDate& date) { return static_cast<int>(dayZero().daysTo(date)); }
inline QDate dateOfSerial(int serial) { return dayZero().addDays(serial); }
// Dates are written day.month.year everywhere in the program: the system's own short format
// would name months in the system's language, not in the language the program speaks.
inline QString dateFormat() { return QStringLiteral("dd.MM.yyyy"); }

}  // namespace jadvalon
