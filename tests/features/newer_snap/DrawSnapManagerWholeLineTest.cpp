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
      {"a whole line slides along the edge it meets", kPageLineText, DragOf(141, 173, 0, 230), SNAP_MODE_SELECT, true, {Id(1), WrittenEnds(0.1f, 0.298958f, 0.3f, 0.498958f)}},
  });
  CheckMoves({
      {"a whole line keeps its previous x offset and moves down", kSlideLine, {211, 115}, {SegmentBy(-0.2f, 0.1f, 0)}, {WrittenEnds(0.1f, 0.3f, 0.5f, 0.3f)}},
      {"the offset it keeps is the one of the step before", kSlideLine, {211, 115}, {SegmentBy(0.05f, 0.0f, 0), SegmentBy(-0.2f, 0.1f, 0)}, {WrittenEnds(0.15f, 0.3f, 0.55f, 0.3f)}},
  });
  // clang-format on
}

}  // namespace
