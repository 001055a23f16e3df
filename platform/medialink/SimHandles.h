#pragma once

#include "MediaLinkSim.h"

// The lowest handle that `table` (a std::map keyed by handle) does not use, or -1 when all
// MX_SIM_HANDLES_PER_KIND are taken.
template <typename Table>
int LowestFreeHandle(const Table& table) {
  int free = 0;
  for (const auto& entry : table) {
    if (entry.first != free) {
      break;
    }
    ++free;
  }
  return free < static_cast<int>(MX_SIM_HANDLES_PER_KIND) ? free : -1;
}
