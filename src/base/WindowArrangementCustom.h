#pragma once

// Where a page-placed custom window lies in an area, for the instance's custom layout and the
// full-screen window's (frames as in WindowArrangement.h).

#include "CustomWindowList.h"
#include "WindowArrangement.h"

namespace WindowArrangement {

// A custom window's fractions of an area of whole points, each product in single precision.
WindowFrame CustomWindowFrame(CustomWindow const& window, int areaWidth, int areaHeight);

// The z position of a custom window's layer: its z index, 100 for a z index of 0.
float CustomWindowZPosition(int zIndex);

}  // namespace WindowArrangement
