// The recorder's move of a whole line (editions/recorder/DrawSnapManagerWholeLine.cpp) on a
// 704 × 576 layer: a step that would take either end out of the range is refused, and the line stays
// where the last accepted event put it.

#include <gtest/gtest.h>

#include "base/SnapLineEditFixture.h"

namespace {

using namespace snap_line_edit;

TEST(SnapWholeLineTest, AWholeLineThatWouldLeaveTheRangeStays) {
  // clang-format off
  CheckRows({
      {"a whole line that would leave the range stays", kPageLineText, kAsLoaded, {Press(141, 173, 1), Drag(0, 230), Release()}, SNAP_MODE_SELECT, true, {"<id>1</id>", Ends("0.100000", "0.200000", "0.300000", "0.400000")}},
  });
  CheckMoves({
      {"a whole line whose start would leave the range does not slide down either", kSlideLine, {211, 115}, {{SNAP_HIT_SEGMENT, 0.05f, 0.0f, 0}, {SNAP_HIT_SEGMENT, -0.2f, 0.1f, -1}}, {Ends("0.150000", "0.200000", "0.550000", "0.200000")}},
  });
  // clang-format on
}

}  // namespace
