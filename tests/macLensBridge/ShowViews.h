#pragma once

#include <cstdint>

#include "LensBridge.h"

// Gives the instance its first window, which creates its 64 views and lays out the grid.
inline void ShowViews(CLensBridge& bridge, uint32_t width = 640, uint32_t height = 480) {
  NPWindow window{};
  window.width = width;
  window.height = height;
  bridge.SetNPWindow(&window);
}
