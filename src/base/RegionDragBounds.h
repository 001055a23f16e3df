#pragma once

// Keeps a dragged region inside its base resolution. A file of its own because editions differ in
// which corners they test.

#include "DetectionRegion.h"

namespace RegionEdit {

// When a corner's x lies below 0 or above the base width, all four x are taken from
// `lastAccepted`; likewise all four y against the base height. The width and height themselves
// are inside.
void KeepInsideBase(CDetectionRegion& shape, CDetectionRegion const& lastAccepted, _BaseResolution const& base);

}  // namespace RegionEdit
