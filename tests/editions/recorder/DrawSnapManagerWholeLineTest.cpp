// The recorder's move of a whole line (editions/recorder/DrawSnapManagerWholeLine.cpp) on a
// 704 × 576 layer: a step that would take either end out of the range is refused, and the line stays
// where the last accepted event put it.

#include <gtest/gtest.h>

#include "base/SnapLineEditFixture.h"

namespace {

using namespace snap_line_edit;

TEST(SnapWholeLineTest, AWholeLineThatWouldLeaveTheRangeStays) {
  const std::vector<Move> intoTheEdge = {SegmentBy(0.05f, 0.0f, 0), SegmentBy(-0.2f, 0.1f, -1)};
  // clang-format off
  CheckRows({
      {"a whole line that would leave the range stays", kPageLineText, DragOf(141, 173, 0, 230), SNAP_MODE_SELECT, true, {Id(1), WrittenEnds(0.1f, 0.2f, 0.3f, 0.4f)}},
  });
  CheckMoves({
      {"a whole line whose start would leave the range does not slide down either", kSlideLine, {211, 115}, intoTheEdge, {WrittenEnds(0.15f, 0.2f, 0.55f, 0.2f)}},
  });
  // clang-format on
}

}  // namespace
