/*
 * Clicks on a loaded snap point list and reads the list back as text to see what the click did. In
 * mode 1 a click sets the single point, a later click moves it and clearing removes it; in mode 0
 * the text stays the same.
 */
#include <gtest/gtest.h>

#include <string>

#include "DrawSnapManager.h"
#include "base/SnapFixtures.h"
#include "base/SnapManagerProbe.h"

// The snap manager's snap points: the click of point mode 1 and of mode 0.

namespace {

using namespace snap_fixtures;
using namespace snap_gestures;

TEST(SnapManagerPointTest, AClickInMode1PlacesTheOnePoint) {
  SnapManagerProbe manager;
  ASSERT_EQ(manager.SetDrawPointInfo(kClickPointText.c_str()), 0);
  EXPECT_FALSE(manager.MouseDown_Point({176, 144}, kWidth, kHeight));
  const std::string clicked =
      "<SnapPoint><id>1</id><color><r>255</r><g>0</g><b>0</b></color><type>1</type><position><positionX>0.250000"
      "</positionX><positionY>0.250000</positionY></position></SnapPoint></SnapPointList>";
  ExpectInOrder(manager.GetDrawPointInfo(), {"<mode>1</mode>", clicked});
  // The second click replaces the point instead of adding one: id 1 still directly follows the
  // maximum of 1, and 352/704 = 288/576 = 0.5.
  EXPECT_FALSE(manager.MouseDown_Point({352, 288}, kWidth, kHeight));
  ExpectInOrder(manager.GetDrawPointInfo(), {"<maxPointNum>1</maxPointNum><SnapPoint><id>1</id>", "0.500000"});
  EXPECT_EQ(manager.ClearDrawPointInfo(), 0);
  ExpectInOrder(manager.GetDrawPointInfo(), {"<maxPointNum>1</maxPointNum></SnapPointList>"});
  EXPECT_TRUE(manager.lockIsFree());
}

TEST(SnapManagerPointTest, AClickInMode0ChangesNothing) {
  SnapManagerProbe manager;
  ASSERT_EQ(manager.SetDrawPointInfo(kPagePointText.c_str()), 0);
  EXPECT_FALSE(manager.MouseDown_Point({176, 144}, kWidth, kHeight));
  EXPECT_EQ(manager.GetDrawPointInfo(), kCanonicalPointText);
  EXPECT_TRUE(manager.lockIsFree());
}

}  // namespace
