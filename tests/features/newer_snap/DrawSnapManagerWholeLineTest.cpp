// Replaced in the recorder edition's tests by tests/editions/recorder/DrawSnapManagerWholeLineTest.cpp.
// The move of a whole line (src/base/DrawSnapManagerWholeLine.cpp) on a 704 × 576 layer: on an axis
// where either end would leave the range the line keeps its previous offset, so it slides along the
// edge it meets.

#include <gtest/gtest.h>

#include "base/SnapLineEditFixture.h"

namespace {

using namespace snap_line_edit;

TEST(SnapWholeLineTest, AWholeLineSlidesAlongTheEdgeItMeets) {
  // clang-format off
  CheckRows({
      {"a whole line slides along the edge it meets", kPageLineText, kAsLoaded, {Press(141, 173, 1), Drag(0, 230), Release()}, SNAP_MODE_SELECT, true, {"<id>1</id>", Ends("0.100000", "0.298958", "0.300000", "0.498958")}},
  });
  CheckMoves({
      {"a whole line keeps its previous x offset and moves down", kSlideLine, {211, 115}, {{SNAP_HIT_SEGMENT, -0.2f, 0.1f, 0}}, {Ends("0.100000", "0.300000", "0.500000", "0.300000")}},
      {"the offset it keeps is the one of the step before", kSlideLine, {211, 115}, {{SNAP_HIT_SEGMENT, 0.05f, 0.0f, 0}, {SNAP_HIT_SEGMENT, -0.2f, 0.1f, 0}}, {Ends("0.150000", "0.300000", "0.550000", "0.300000")}},
  });
  // clang-format on
}

}  // namespace
