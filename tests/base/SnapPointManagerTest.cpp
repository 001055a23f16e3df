/*
 * Feeds SnapPointList texts and clicks to a point manager and compares the text it writes back
 * byte for byte. SetPointInfo fills the list, MouseDownPoint and AddPoint change it, and
 * GetPointInfo or the list of ids shows the outcome. Mode decides the path: in mode 0 the texts
 * add points, in mode 1 a point becomes a template and clicks place it. Several tests end by
 * comparing the plugin's last error with kEarlierCode, which has to be in place before their body
 * starts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "DrawCoordinates.h"
#include "PluginError.h"
#include "SnapPointManager.h"
#include "base/SnapFixtures.h"

// The snap points and their SnapPointList text: exact bytes, appending in mode 0, the click
// template of mode 1, refused texts and hostile values.

namespace {

using namespace snap_fixtures;

class SnapPointManagerTest : public SnapTextTest {
 protected:
  // Built anew for each test, so no points, mode or template carry over.
  CSnapPointManager points;
};

// Gives only an id, so colour, type and position fall back to their defaults.
std::string Point(int id) { return "<SnapPoint><id>" + std::to_string(id) + "</id></SnapPoint>"; }

// Keeps list order, duplicates and negative ids, so one comparison checks order and count
// together.
std::vector<int> Ids(CSnapPointManager& manager) {
  std::vector<int> ids;
  for (CSnapPoint const& point : manager.GetPointList()) {
    ids.push_back(point.GetID());
  }
  return ids;
}

TEST_F(SnapPointManagerTest, ModeZeroTextIsWrittenInItsCanonicalFormAndAppends) {
  ASSERT_EQ(points.SetPointInfo(kPagePointText.c_str()), 0);
  EXPECT_EQ(points.GetPointInfo(), kCanonicalPointText);
  // Two points are already held and three arrive with a limit of 3, so a limit applied in mode 0
  // would show as fewer than five.
  ASSERT_EQ(points.SetPointInfo(
                PointListText("<mode>0</mode><maxPointNum>3</maxPointNum>" + Point(2) + Point(3) + Point(4)).c_str()),
            0);
  EXPECT_EQ(Ids(points), (std::vector<int>{1, 7, 2, 3, 4})) << "no limit: all five stay, in text order";
  // Mode and limit come from the latest text, although the points pile up.
  EXPECT_NE(std::string(points.GetPointInfo()).find("<mode>0</mode><maxPointNum>3</maxPointNum>"), std::string::npos);
  // The answer is 0 even though no point is placed, so only the list size shows that the click was
  // ignored.
  EXPECT_EQ(points.MouseDownPoint({0.5f, 0.5f}), 0);
  EXPECT_EQ(Ids(points).size(), 5u) << "clicks do nothing in mode 0";

  // A second manager is needed because reading into the first would append to its five points.
  CSnapPointManager again;
  ASSERT_EQ(again.SetPointInfo(kCanonicalPointText.c_str()), 0);
  EXPECT_EQ(again.GetPointInfo(), kCanonicalPointText);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
}

TEST_F(SnapPointManagerTest, ModeOneClicksPlaceOnePointWithTheTemplatesLook) {
  ASSERT_EQ(points.SetPointInfo(kClickPointText.c_str()), 0);
  EXPECT_TRUE(points.GetPointList().empty()) << "the point became the template";
  EXPECT_EQ(points.GetPointInfo(), PointListText("<mode>1</mode><maxPointNum>1</maxPointNum>"));

  // In a 704 by 576 window these clicks are (0.25, 0.25) and (0.75, 0.75). The second replaces the
  // first, so the size stays 1 and the id stays 1.
  for (DrawPoint click : {DrawPoint{176, 144}, DrawPoint{528, 432}}) {
    EXPECT_EQ(points.MouseDownPoint(DrawCoordinates::WindowToSnapPoint(click, 704, 576)), 0);
    const std::list<CSnapPoint> placed = points.GetPointList();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed.front().GetID(), 1);
    EXPECT_EQ(placed.front().GetType(), SNAP_POINT_CROSS);
    EXPECT_EQ(placed.front().GetColor().r, 255);
    EXPECT_EQ(placed.front().GetColor().b, 0);
  }
  // Only the second click's 0.75 is written; the template itself never appears among the points.
  EXPECT_EQ(points.GetPointInfo(),
            PointListText("<mode>1</mode><maxPointNum>1</maxPointNum><SnapPoint><id>1</id><color><r>255</r><g>0</g>"
                          "<b>0</b></color><type>1</type><position><positionX>0.750000</positionX>"
                          "<positionY>0.750000</positionY></position></SnapPoint>"));
}

TEST_F(SnapPointManagerTest, ModeOneWithoutPointsTakesTheFirstHeldPointAsTemplate) {
  // Type 5 marks the first point; the second has the default type 2, so the placed point reveals
  // which one became the template.
  ASSERT_EQ(points.SetPointInfo(
                PointListText("<mode>0</mode><SnapPoint><id>3</id><type>5</type></SnapPoint>" + Point(4)).c_str()),
            0);
  ASSERT_EQ(points.SetPointInfo(PointListText("<mode>1</mode>").c_str()), 0);
  // Both held points leave the list, not just the one used as template.
  EXPECT_TRUE(points.GetPointList().empty());
  points.MouseDownPoint({0.1f, 0.2f});
  ASSERT_EQ(points.GetPointList().size(), 1u);
  EXPECT_EQ(points.GetPointList().front().GetType(), 5);
  EXPECT_EQ(points.GetPointList().front().GetID(), 1) << "the template's id is not used";
}

// Holds borrowed pointers, so the strings behind them must outlive the table; this is why the
// composed texts below are named locals.
struct RefusedCase {
  char const* name;
  char const* text;
};

TEST_F(SnapPointManagerTest, RefusedTextsChangeNothingAndSetNoCode) {
  ASSERT_EQ(points.SetPointInfo(kPagePointText.c_str()), 0);
  const std::string before = points.GetPointInfo();
  const std::string noMode = PointListText("<maxPointNum>9</maxPointNum>" + Point(5));
  const std::string otherDocument = kDeclaration + "<SnapLineList><mode>1</mode></SnapLineList>";
  // The rows share one manager, so a change made by an earlier row would also fail the later ones.
  for (RefusedCase const& c : std::vector<RefusedCase>{{"no mode", noMode.c_str()},
                                                       {"no SnapPointList", otherDocument.c_str()},
                                                       {"does not parse", "<SnapPointList><mode>1</Other>"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(points.SetPointInfo(c.text), -1);
    EXPECT_EQ(points.GetPointInfo(), before);
  }
  // Null answers 0 where a refused text answers -1, yet both leave the points alone.
  EXPECT_EQ(points.SetPointInfo(nullptr), 0);
  EXPECT_EQ(points.GetPointInfo(), before);
  EXPECT_EQ(GetPluginLastError(), static_cast<int>(kEarlierCode));
}

TEST_F(SnapPointManagerTest, MissingPartsTakeTheirDefaultsAndValuesOutsideTheirRangesStay) {
  // An absent colour gives blue 255, but a colour element without b gives blue 0. Ids, types and
  // colour parts stay as given, except that an id too large for an int becomes INT_MAX.
  ASSERT_EQ(points.SetPointInfo(
                PointListText("<mode>0</mode><maxPointNum/><SnapPoint/>"
                              "<SnapPoint><id>-3</id><type>9</type><position><positionY>0.4</positionY></position>"
                              "<color><r>999</r><g>-5</g></color></SnapPoint>"
                              "<SnapPoint><id>99999999999</id><position><positionX>nan</positionX>"
                              "<positionY>1e40</positionY></position></SnapPoint>"
                              "<SnapPoint><position><positionX>-2</positionX><positionY>7</positionY></position>"
                              "</SnapPoint>")
                    .c_str()),
            0);
  // Positions are the exception to values staying as given: -2 becomes 0 and 7 becomes 1, while
  // nan and 1e40 both become 0 rather than the nearest edge.
  EXPECT_EQ(points.GetPointInfo(),
            PointListText("<mode>0</mode><maxPointNum>0</maxPointNum>"
                          "<SnapPoint><id>0</id><color><r>0</r><g>0</g><b>255</b></color><type>2</type><position>"
                          "<positionX>0.000000</positionX><positionY>0.000000</positionY></position></SnapPoint>"
                          "<SnapPoint><id>-3</id><color><r>999</r><g>-5</g><b>0</b></color><type>9</type><position>"
                          "<positionX>0.000000</positionX><positionY>0.400000</positionY></position></SnapPoint>"
                          "<SnapPoint><id>2147483647</id><color><r>0</r><g>0</g><b>255</b></color><type>2</type>"
                          "<position><positionX>0.000000</positionX><positionY>0.000000</positionY></position>"
                          "</SnapPoint>"
                          "<SnapPoint><id>0</id><color><r>0</r><g>0</g><b>255</b></color><type>2</type><position>"
                          "<positionX>0.000000</positionX><positionY>1.000000</positionY></position></SnapPoint>"));
}

TEST_F(SnapPointManagerTest, LimitWithoutTextKeepsTheStoredOne) {
  ASSERT_EQ(points.SetPointInfo(PointListText("<mode>0</mode><maxPointNum>4</maxPointNum>").c_str()), 0);
  // An empty mode element still counts as present, so the text is accepted, and the empty limit
  // leaves 4 in place.
  ASSERT_EQ(points.SetPointInfo(PointListText("<mode/><maxPointNum/>").c_str()), 0);
  EXPECT_EQ(points.GetPointInfo(), PointListText("<mode>0</mode><maxPointNum>4</maxPointNum>"));
  // Leaving the limit element out altogether resets the limit to 0, unlike the empty element
  // above.
  ASSERT_EQ(points.SetPointInfo(PointListText("<mode>0</mode>").c_str()), 0);
  EXPECT_EQ(points.GetPointInfo(), PointListText("<mode>0</mode><maxPointNum>0</maxPointNum>"));
}

TEST_F(SnapPointManagerTest, AddedPointsTakeTheNextIdWithoutOverflow) {
  // The next id is one above the largest, counted from 0: with only -4 held it is 1.
  ASSERT_EQ(points.SetPointInfo(PointListText("<mode>0</mode>" + Point(-4)).c_str()), 0);
  EXPECT_EQ(points.AddPoint(SNAP_POINT_CIRCLE, {0.5f, 0.5f}, {1, 2, 3}), 0);
  EXPECT_EQ(Ids(points), (std::vector<int>{-4, 1})) << "negative ids count as 0";
  // Appends a point whose id is cut to INT_MAX. One more would overflow, so the added point
  // repeats INT_MAX and ids stop being unique.
  ASSERT_EQ(points.SetPointInfo(PointListText("<mode>0</mode><SnapPoint><id>99999999999</id></SnapPoint>").c_str()), 0);
  points.AddPoint(SNAP_POINT_CROSS, {0.5f, 0.5f}, {1, 2, 3});
  EXPECT_EQ(Ids(points), (std::vector<int>{-4, 1, INT_MAX, INT_MAX}));
  points.Clear();
  EXPECT_TRUE(points.GetPointList().empty());
}

}  // namespace
