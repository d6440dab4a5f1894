// The command line of the programs without a window, as UTF-8 on every system.
#pragma once

#include <string>
#include <vector>

namespace jadvalon {

// The program's arguments (the program's own name first) as UTF-8. Windows hands `argv` over in
// the local code page, where a Cyrillic or Uzbek file name turns into question marks, so there
// the arguments are taken from the wide command line instead, the console is switched to show
// UTF-8 output, and the standard output and error write \n line ends as elsewhere.
std::vector<std::string> utf8CommandLine(int argc, char** argv);

}  // namespace jadvalon
