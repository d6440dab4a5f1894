// The paper a report is printed on: its size and which way round it is used. Every printed
// form (pages, Word, Excel) takes the same choice.
#pragma once

#include <string>

namespace jadvalon {

enum class PaperSize { A4, A3 };

// Automatic turns the paper the way the report needs fewer sheets.
enum class PaperOrientation { Portrait, Landscape, Automatic };

struct PageSetup {
  PaperSize paper = PaperSize::A4;
  PaperOrientation orientation = PaperOrientation::Automatic;
};

// From the command line's words: "a4" or "a3"; "portrait", "landscape" or "auto". Anything
// else keeps the default, the caller having refused it already.
inline PageSetup pageSetupFromWords(const std::string& paper, const std::string& orientation) {
  PageSetup setup;
  if (paper == "a3") setup.paper = PaperSize::A3;
  if (orientation == "portrait") setup.orientation = PaperOrientation::Portrait;
  if (orientation == "landscape") setup.orientation = PaperOrientation::Landscape;
  return setup;
}

}  // namespace jadvalon
