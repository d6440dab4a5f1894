// Numbers that a spreadsheet shows as dates: which number formats are dates, and a date's text.
// A cell typed as "2.5" may be taken by a spreadsheet program for the 2nd of May; the import
// then says so instead of reading a day count as hours.
#pragma once

#include <string>
#include <string_view>

namespace jadvalon {

// The built-in number formats of XLSX that show dates or times.
bool isBuiltInDateFormat(int id);
// A format code ("dd/mm/yyyy", "[$-409]mmm d") that shows a date or a time: it has a day,
// month, year, hour or second part outside quoted text, escapes and colour or locale brackets.
bool isDateFormatCode(std::string_view code);
// The day of a spreadsheet date serial (days since 30 December 1899) as "dd.mm.yyyy".
std::string serialDateText(double serial);

}  // namespace jadvalon
