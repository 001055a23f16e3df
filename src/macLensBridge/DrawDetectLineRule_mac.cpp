// Replaced in the editions without NEWER_SNAP by
// src/features/older_snap/DrawDetectLineRule_mac.cpp.
// A detection line's arrows and side letters follow its custom type and move change.

#include "DrawSnapManager_mac.h"

CDrawSnapManager_mac::DetectArrows CDrawSnapManager_mac::DetectArrowsOf(CSnapLine const& line) {
  return {line.GetSnapCustomLineType(), line.GetSnapMoveChange()};
}
