/*
 * Checks a list of clicked points and the XML text made from it. The helpers build the expected
 * text, and the tests compare it whole, so element order and number format count as well. The
 * limit picks the region kind in the text, while the points are stored as given and clamped when
 * the text is written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawLineList.h"
#include "base/SnapFixtures.h"

// The search line's points and its SearchRegionInfo text: the region kind of each limit and the
// clamped coordinates.

namespace {

using snap_fixtures::kDeclaration;

std::string RegionText(char const* kind, std::string const& coordinates) {
  return kDeclaration + "<SearchRegionInfo><RegionType>" + kind + "</RegionType>" + coordinates + "</SearchRegionInfo>";
}

// An empty vector would give an open and a close tag, whereas a list without points is written as
// one self-closing element. Tests for that case pass the literal instead.
std::string Coordinates(std::vector<std::pair<char const*, char const*>> const& points) {
  std::string text = "<RegionCoordinatesList>";
  for (auto [x, y] : points) {
    text += std::string("<RegionCoordinates><positionX>") + x + "</positionX><positionY>" + y +
            "</positionY></RegionCoordinates>";
  }
  return text + "</RegionCoordinatesList>";
}

TEST(DrawLineListTest, NeverClickedListNamesALineWithoutPoints) {
  CDrawLineList list;
  // The limit is 2 before any call sets it, which is why the region kind below is
  // traversePlaneDetection.
  EXPECT_EQ(list.GetPointNum(), 2);
  EXPECT_EQ(list.GetDrawnPointNum(), 0);
  EXPECT_EQ(list.GetDrawLineListInfo(), RegionText("traversePlaneDetection", "<RegionCoordinatesList/>"));
}

struct LimitCase {
  int limit;
  char const* kind;
};

TEST(DrawLineListTest, EachLimitNamesItsRegionKindAndPointsAreClamped) {
  // 4 and 2 have kinds of their own; the other limits here, 0 and -1 included, share
  // motionDetection.
  const std::vector<LimitCase> cases = {{4, "FieldDetection"},  {2, "traversePlaneDetection"}, {3, "motionDetection"},
                                        {1, "motionDetection"}, {0, "motionDetection"},        {-1, "motionDetection"}};
  for (LimitCase const& c : cases) {
    SCOPED_TRACE(c.limit);
    CDrawLineList list;
    list.SetPointNum(c.limit);
    list.AddPointInfo(CDrawLine({0.25f, 1.0f}));
    // With six decimals, 1.2 is clamped to 1.000000 and 0.0000005 is written as 0.000000.
    list.AddPointInfo(CDrawLine({1.2f, 0.0000005f}));
    list.AddPointInfo(CDrawLine({-0.1f, 0.5f}));
    EXPECT_EQ(list.GetPointNum(), c.limit);
    // Three points stay in the list even with a limit of 1, 0 or -1.
    EXPECT_EQ(list.GetDrawnPointNum(), 3) << "the list holds what it is given";
    EXPECT_EQ(list.GetDrawLineListInfo(),
              RegionText(c.kind,
                         Coordinates({{"0.250000", "1.000000"}, {"1.000000", "0.000000"}, {"0.000000", "0.500000"}})));
  }
}

TEST(DrawLineListTest, ClearingKeepsTheLimitAndTheCopyIsTheClickOrder) {
  CDrawLineList list;
  list.SetPointNum(4);
  list.AddPointInfo(CDrawLine({0.1f, 0.2f}));
  list.AddPointInfo(CDrawLine({1.3f, -0.2f}));
  const std::list<CDrawLine> copy = list.GetDrawLineList();
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_FLOAT_EQ(copy.back().m_stPos.x, 1.3f) << "stored unclamped";
  EXPECT_EQ(copy.back().m_iReserved, 0);
  list.RemoveAllPoint();
  EXPECT_EQ(list.GetDrawnPointNum(), 0);
  EXPECT_EQ(list.GetPointNum(), 4);
  EXPECT_EQ(list.GetDrawLineListInfo(), RegionText("FieldDetection", "<RegionCoordinatesList/>"));
}

}  // namespace
