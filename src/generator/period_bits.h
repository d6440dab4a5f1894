// Counting the periods of a day mask (at most 16 bits) without a library call: the build targets
// every x86-64 machine, whose baseline has no population-count instruction, and the search counts
// such masks for every cost change.
#pragma once

#include <cstdint>

namespace jadvalon {

inline int countPeriods(std::uint32_t mask) {
  mask &= 0xFFFFu;
  mask = mask - ((mask >> 1) & 0x5555u);
  mask = (mask & 0x3333u) + ((mask >> 2) & 0x3333u);
  mask = (mask + (mask >> 4)) & 0x0F0Fu;
  return static_cast<int>((mask + (mask >> 8)) & 0x1Fu);
}

}  // namespace jadvalon
