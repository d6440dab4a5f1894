// The zoom steps of the timetable board: what the zoom combos and track bars choose, and the
// column width, row heights and font size of the grids at each step.
#pragma once

#include <algorithm>
#include <array>

namespace jadvalon {

struct ZoomStep {
  const char* text;  // as the combos show it
  int columnWidth;   // data columns of `dr`
  int rowHeight;     // data rows of `dr` and `dre`
  int headerHeight;  // the header row
  int fontSize;      // points
};

inline constexpr std::array<ZoomStep, 13> kZoomSteps{{
    {"30 %", 12, 6, 12, 4},
    {"40 %", 16, 8, 14, 5},
    {"50 %", 20, 10, 16, 6},
    {"60 %", 24, 12, 20, 7},
    {"70 %", 28, 14, 22, 8},
    {"80 %", 30, 16, 24, 8},
    {"90 %", 36, 18, 24, 8},
    {"100 %", 40, 20, 24, 8},
    {"120 %", 48, 24, 24, 9},
    {"150 %", 60, 30, 24, 9},
    {"200 %", 80, 40, 24, 9},
    {"300 %", 120, 60, 24, 9},
    {"400 %", 160, 80, 24, 9},
}};

inline constexpr int kFirstZoomStep = 0;
inline constexpr int kLastZoomStep = static_cast<int>(kZoomSteps.size()) - 1;
inline constexpr int kDefaultZoomStep = 7;  // 100 %

inline constexpr int clampZoomStep(int step) {
  return std::clamp(step, kFirstZoomStep, kLastZoomStep);
}
inline const ZoomStep& zoomStep(int step) {
  return kZoomSteps[static_cast<std::size_t>(clampZoomStep(step))];
}

}  // namespace jadvalon
