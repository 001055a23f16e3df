/*
 * Drives the search line through press and release pairs at several point limits, checking the
 * point count after each click and the XML text at the end. Each limit gets a new manager, so no
 * points carry over between rows. The last click's position must be the final point in the text,
 * and a clear must empty the points yet keep the region type that went with the limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawSnapManager.h"
#include "base/SnapFixtures.h"
#include "base/SnapManagerProbe.h"

// The snap manager's search line: clicks fill it up to its limit, and a full line starts again.

namespace {

using namespace snap_fixtures;
using namespace snap_gestures;

TEST(SnapManagerSearchLineTest, ClicksFillTheLineAndAFullLineStartsAgain) {
  struct Case {
    int limit;
    // With limit 4 the fifth click finds a full line and leaves one point; limit 0 behaves like
    // limit 1.
    std::vector<int> counts;  // after each click
    char const* kind;
  };
  const Case cases[] = {
      {4, {1, 2, 3, 4, 1}, "FieldDetection"},
      {2, {1, 2, 1}, "traversePlaneDetection"},
      {1, {1, 1, 1}, "motionDetection"},
      {0, {1, 1}, "motionDetection"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.limit);
    SnapManagerProbe manager;
    manager.SetDrawLinePointNum(c.limit);
    int x = 0;
    for (int count : c.counts) {
      x += 88;
      manager.MouseDown_DrawLine({x, 144}, kWidth, kHeight);
      manager.MouseUp_DrawLine({x, 144}, kWidth, kHeight);
      EXPECT_EQ(manager.GetDrawnLinePoint(), count);
    }
    const std::string last = FloatText(static_cast<float>(x) / kWidth);
    ExpectInOrder(manager.GetDrawLinePointInfo(), {std::string("<RegionType>") + c.kind + "</RegionType>",
                                                   "<positionX>" + last +
                                                       "</positionX><positionY>0.250000</positionY></RegionCoordinates>"
                                                       "</RegionCoordinatesList>"});
    EXPECT_EQ(manager.ClearDrawLineInfo(), 0);
    EXPECT_EQ(manager.GetDrawnLinePoint(), 0);
    ExpectInOrder(manager.GetDrawLinePointInfo(), {std::string("<RegionType>") + c.kind, "<RegionCoordinatesList/>"});
    EXPECT_TRUE(manager.lockIsFree());
  }
}

}  // namespace
