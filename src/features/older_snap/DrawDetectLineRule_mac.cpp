// A detection line's arrows in the older snap model (without NEWER_SNAP) follow its line type (0
// into the first side, 1 into the second, 2 both, others none), with "B" always on the first side
// and "A" on the second.

#include "DrawSnapManager_mac.h"

namespace {

// The move change that leaves the side letters on their fixed sides.
constexpr int kFixedSides = 0;

}  // namespace

CDrawSnapManager_mac::DetectArrows CDrawSnapManager_mac::DetectArrowsOf(CSnapLine const& line) {
  return {line.GetSnapLineType(), kFixedSides};
}
