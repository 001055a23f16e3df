/*
 * Drives the snap manager through presses, drags and releases given in pixels and compares the
 * outcome as text in layer fractions, so pixel 40 of 400 reads 0.100000. Content enters through
 * SetDrawLineInfo and SetDrawPolygonInfo; lines are read back through ManagerProbe, shapes through
 * GetCurPolygon. Order matters within a gesture: the press fixes what is dragged and where offsets
 * are measured from, and the release ends it. Several tests therefore send one more drag after the
 * release to show that it changes nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawSnapManager.h"
#include "SnapFixtures.h"

// The older snap model's manager (without NEWER_SNAP) on a 400 x 400 layer (a pixel is 0.0025):
// line picks and drags, the first rectangle drawn either way or moved, the first polygon built,
// closed, moved and restarted, and the right click.

namespace {

using namespace snap_fixtures;

constexpr unsigned kSide = 400;

std::string PointText(_MX_SnapPoint const& p) { return FloatText(p.x) + "," + FloatText(p.y); }

// The manager with the stored lines in view.
class ManagerProbe : public CDrawSnapManager {
 public:
  // front() on an empty list is undefined, so lines must be stored before this is called.
  std::string FirstLineEnds() {
    CSnapLine const& line = m_snapLineList.GetSnapLineList().front();
    return PointText(line.GetSnapLineStartPos()) + " " + PointText(line.GetSnapLineEndPos());
  }
  std::vector<bool> LineStates() {
    std::vector<bool> states;
    for (CSnapLine const& line : m_snapLineList.GetSnapLineList()) {
      states.push_back(line.GetSnapLineState());
    }
    return states;
  }
};

// A closed outline holds its first vertex again as its last point and the loop prints that copy
// too, so a closed square shows five points and an open one four.
std::string Points(CSnapPolygon const& shape) {
  std::string text = std::to_string(shape.GetPolygonID()) + (shape.GetPolygonIsClosed() ? " closed:" : " open:");
  for (int i = 0; i < shape.GetPolygPointNum(); ++i) {
    text += ' ';
    text += PointText(shape.GetPolygonPoint(i));
  }
  return text;
}

// The lines lie 0.3 apart in y, far more than the pick tolerance of 0.015, so a press near one
// cannot pick the other.
const std::string kTwoLines = LineListText(
    "<SnapLine><id>1</id><StartPos><x>0.2</x><y>0.5</y></StartPos><EndPos><x>0.6</x><y>0.5</y></EndPos></SnapLine>"
    "<SnapLine><id>2</id><StartPos><x>0.2</x><y>0.8</y></StartPos><EndPos><x>0.6</x><y>0.8</y></EndPos></SnapLine>");

// The drag adds the offset since the press to the picked part instead of jumping to the pointer.
// In the first row the press is at (0.205, 0.495) and the drag at (0.255, 0.495), so the start
// moves by (0.05, 0) from (0.2, 0.5) to (0.25, 0.5).
TEST(OlderSnapManagerLineTest, APressPicksAPartOfTheFirstLineHitAndTheDragMovesOnlyThatPart) {
  // clang-format off
  const struct {
    const char* name;
    DrawPoint press;
    // A step may leave the layer: from x 82 to -10 is an offset of -0.23, which would put the
    // start at -0.03. That step is dropped and 0.25 from the step before remains.
    std::vector<DrawPoint> drags;
    bool hit;
    std::string ends;
    std::vector<bool> states;
  } rows[] = {
      {"the start, within 0.015", {82, 198}, {{102, 198}}, true, "0.250000,0.500000 0.600000,0.500000", {true, false}},
      {"the end", {240, 200}, {{240, 160}}, true, "0.200000,0.500000 0.600000,0.400000", {true, false}},
      {"the segment moves both ends", {160, 200}, {{180, 220}}, true, "0.250000,0.550000 0.650000,0.550000", {true, false}},
      {"a step outside the range keeps the last accepted place", {82, 198}, {{102, 198}, {-10, 198}}, true, "0.250000,0.500000 0.600000,0.500000", {true, false}},
      {"a press on nothing deselects every line and the drag does nothing", {160, 100}, {{180, 120}}, false, "0.200000,0.500000 0.600000,0.500000", {false, false}},
  };
  // clang-format on
  for (const auto& row : rows) {
    ManagerProbe manager;
    ASSERT_EQ(manager.SetDrawLineInfo(kTwoLines.c_str()), 0);
    // A line picked before: the press deselects it first.
    ASSERT_TRUE(manager.MouseDown_Line({160, 320}, kSide, kSide));
    manager.MouseUp_Line({160, 320}, kSide, kSide);
    EXPECT_EQ(manager.MouseDown_Line(row.press, kSide, kSide), row.hit) << row.name;
    for (DrawPoint const& drag : row.drags) {
      manager.MouseDrag_Line(drag, kSide, kSide);
    }
    // back() requires a row to have at least one drag.
    manager.MouseUp_Line(row.drags.back(), kSide, kSide);
    // The gesture is over, so this drag must be ignored; otherwise the ends compared next would
    // have moved.
    manager.MouseDrag_Line({300, 300}, kSide, kSide);
    EXPECT_EQ(manager.FirstLineEnds(), row.ends) << row.name;
    EXPECT_EQ(manager.LineStates(), row.states) << row.name << ": the selection stays after the release";
    EXPECT_EQ(manager.GetCurLine().GetSnapLineState(), row.hit) << row.name;
  }
}

TEST(OlderSnapManagerLineTest, ContentOperationsTouchOnlyTheirList) {
  ManagerProbe manager;
  ASSERT_EQ(manager.SetDrawLineInfo(kTwoLines.c_str()), 0);
  ASSERT_TRUE(manager.MouseDown_Line({82, 198}, kSide, kSide));
  // Drops the selection made by the press, which leaves UpDateLinePos below without a line to
  // move.
  manager.SetAllLineNoEdit();
  EXPECT_EQ(manager.LineStates(), (std::vector<bool>{false, false}));
  EXPECT_EQ(manager.UpDateLinePos(0, 0.1f, 0.1f), -1) << "no line selected";
  EXPECT_EQ(manager.ClearPolygonInfo(3), -1);
  EXPECT_EQ(manager.ClearPolygonInfo(-1), -1);
  EXPECT_EQ(manager.ClearLineInfo(), 0);
  EXPECT_EQ(std::string(manager.GetDrawLineInfo()), kDeclaration + "<SnapLineList/>");
  // The ends may come very close to the border but not reach 1: 0.00001 and 0.99999 pass, while a
  // single y of 1.0 fails the whole line.
  EXPECT_TRUE(manager.CheckVaildPos(0.00001f, 0.5f, 0.99999f, 0.5f));
  EXPECT_FALSE(manager.CheckVaildPos(0.5f, 0.5f, 0.5f, 1.0f));
}

// Whichever corner the drag starts from, the outline begins at the top left and runs over the top
// right. Pixels (40, 40) and (200, 120) give the corners (0.1, 0.1) and (0.5, 0.3).
TEST(OlderSnapManagerRectangleTest, ADragEitherWayDrawsTheSameRectangleAndAPressInsideMovesIt) {
  const std::string expected =
      "0.100000,0.100000 0.500000,0.100000 0.500000,0.300000 0.100000,0.300000 0.100000,0.100000";
  // Without a polygonType these are read as type 0, the rectangle. They hold no points, so the
  // first press cannot fall inside one and starts a drawing instead.
  const std::string twoRectangles = PolygonListText(
      "<SnapPolygon><id>3</id><Tips>bay</Tips><pointList/></SnapPolygon><SnapPolygon><id>5</id><pointList/></"
      "SnapPolygon>");
  // clang-format off
  const struct {
    const char* name;
    std::string text;
    DrawPoint from, to;
    int id;
  } rows[] = {
      {"top left to bottom right, no rectangle stored", "", {40, 40}, {200, 120}, 0},
      {"bottom right to top left", "", {200, 120}, {40, 40}, 0},
      {"the first rectangle keeps its identity", twoRectangles, {40, 40}, {200, 120}, 3},
  };
  // clang-format on
  for (const auto& row : rows) {
    CDrawSnapManager manager;
    if (!row.text.empty()) {
      ASSERT_EQ(manager.SetDrawPolygonInfo(row.text.c_str()), 0);
    }
    EXPECT_FALSE(manager.MouseDown_Rectangle(row.from, kSide, kSide)) << row.name;
    // Half way across at the starting height is a rectangle of no height, which the next drag has
    // to replace.
    manager.MouseDrag_Rectangle({(row.from.x + row.to.x) / 2, row.from.y}, kSide, kSide);
    manager.MouseDrag_Rectangle(row.to, kSide, kSide);
    manager.MouseUp_Rectangle(row.to, kSide, kSide);
    manager.MouseDrag_Rectangle({300, 300}, kSide, kSide);
    const CSnapPolygon rectangle = manager.GetCurPolygon(SNAP_POLYGON_RECTANGLE);
    EXPECT_EQ(Points(rectangle), std::to_string(row.id) + " closed: " + expected) << row.name;
    if (row.id == 3) {
      EXPECT_EQ(rectangle.GetPolygonTips(), "bay");
    }

    // (100, 80) is (0.25, 0.2), inside the rectangle. The following drag of 20 pixels on both axes
    // adds 0.05 to each coordinate, so (0.5, 0.3) becomes (0.55, 0.35).
    EXPECT_TRUE(manager.MouseDown_Rectangle({100, 80}, kSide, kSide)) << row.name << ": inside";
    manager.MouseDrag_Rectangle({120, 100}, kSide, kSide);
    manager.MouseUp_Rectangle({120, 100}, kSide, kSide);
    EXPECT_EQ(Points(manager.GetCurPolygon(SNAP_POLYGON_RECTANGLE)),
              std::to_string(row.id) +
                  " closed: 0.150000,0.150000 0.550000,0.150000 0.550000,0.350000 0.150000,0.350000 "
                  "0.150000,0.150000")
        << row.name;
  }
}

const std::string kOpenPolygon = PolygonText("<id>4</id><polygonType>1</polygonType><pointList/>");

TEST(OlderSnapManagerPolygonTest, ClicksBuildTheFirstPolygonWhichThenMovesOrStartsAnew) {
  CDrawSnapManager manager;
  ASSERT_EQ(manager.SetDrawPolygonInfo(kOpenPolygon.c_str()), 0);
  for (DrawPoint const& click : {DrawPoint{40, 40}, DrawPoint{200, 40}, DrawPoint{200, 200}, DrawPoint{40, 200}}) {
    EXPECT_FALSE(manager.MouseDown_Polygon(click, kSide, kSide));
    manager.MouseUp_Polygon();
  }
  // From (0.1, 0.5) to (0.3, 0.05) the new segment would cut the first one, y = 0.1, near x 0.28.
  // The call returns false for accepted clicks too, so the refusal shows in the points compared
  // below.
  EXPECT_FALSE(manager.MouseDown_Polygon({120, 20}, kSide, kSide)) << "would cross";
  EXPECT_EQ(manager.MouseDrag_Polygon({41, 41}, kSide, kSide), 1) << "on the first vertex";
  EXPECT_EQ(manager.MouseDrag_Polygon({100, 100}, kSide, kSide), 0);
  // The click at (0.1025, 0.1025) is near enough to close, and the stored last point is an exact
  // copy of the first vertex, not the clicked place.
  EXPECT_FALSE(manager.MouseDown_Polygon({41, 41}, kSide, kSide));
  EXPECT_EQ(Points(manager.GetCurPolygon(SNAP_POLYGON_POLYGON)),
            "4 closed: 0.100000,0.100000 0.500000,0.100000 0.500000,0.500000 0.100000,0.500000 0.100000,0.100000");

  EXPECT_TRUE(manager.MouseDown_Polygon({100, 100}, kSide, kSide)) << "inside starts a move";
  EXPECT_EQ(manager.MouseDrag_Polygon({120, 100}, kSide, kSide), 0);
  manager.MouseUp_Polygon();
  // Comes after the release, so the outline must stay where the 20 pixel move left it, 0.05 to the
  // right.
  manager.MouseDrag_Polygon({200, 300}, kSide, kSide);
  EXPECT_EQ(Points(manager.GetCurPolygon(SNAP_POLYGON_POLYGON)),
            "4 closed: 0.150000,0.100000 0.550000,0.100000 0.550000,0.500000 0.150000,0.500000 0.150000,0.100000");

  // The closed outline is dropped and the click becomes the first vertex of an open one, but the
  // polygon keeps its id 4.
  EXPECT_FALSE(manager.MouseDown_Polygon({300, 320}, kSide, kSide)) << "outside starts anew";
  EXPECT_EQ(Points(manager.GetCurPolygon(SNAP_POLYGON_POLYGON)), "4 open: 0.750000,0.800000");
}

TEST(OlderSnapManagerPolygonTest, WithoutAPolygonTheClicksBuildOneWithIdZero) {
  CDrawSnapManager manager;
  EXPECT_FALSE(manager.MouseDown_Polygon({40, 40}, kSide, kSide));
  EXPECT_FALSE(manager.MouseDown_Polygon({200, 40}, kSide, kSide));
  EXPECT_EQ(Points(manager.GetCurPolygon(SNAP_POLYGON_POLYGON)), "0 open: 0.100000,0.100000 0.500000,0.100000");
  // Pixels cannot be turned into fractions with a width of 0, so the click must add no vertex.
  EXPECT_FALSE(manager.MouseDown_Polygon({40, 40}, 0, kSide)) << "a layer of no size";
  EXPECT_EQ(manager.GetCurPolygon(SNAP_POLYGON_POLYGON).GetPolygPointNum(), 2);
}

TEST(OlderSnapManagerPolygonTest, ARightClickClosesOrDiscardsTheOutline) {
  // A polygon of the given id and elements, and the square it mostly holds.
  auto polygon = [](int id, std::string const& elements) {
    return PolygonText("<id>" + std::to_string(id) + "</id><polygonType>1</polygonType>" + elements);
  };
  const std::string square = PointList({{"0.1", "0.1"}, {"0.5", "0.1"}, {"0.5", "0.5"}, {"0.1", "0.5"}});
  // Closing runs from (0.7, 0.1) back to (0.1, 0.5) and cuts the segment from (0.3, 0.1) to (0.5,
  // 0.5) at (0.4, 0.3).
  const std::string zigzag = PointList({{"0.1", "0.5"}, {"0.3", "0.1"}, {"0.5", "0.5"}, {"0.7", "0.1"}});
  // clang-format off
  const struct {
    const char* name;
    std::string text;
    bool closed;
    std::string after;
  } rows[] = {
      {"a square closes", polygon(4, square), true, "4 closed: 0.100000,0.100000 0.500000,0.100000 0.500000,0.500000 0.100000,0.500000 0.100000,0.100000"},
      {"a closing segment that crosses the second one empties it", polygon(4, zigzag), false, "4 open:"},
      {"closing below the minimum empties it", polygon(4, "<MinClosed>6</MinClosed>" + square), false, "4 open:"},
      {"id 0 is left alone", polygon(0, PointList({{"0.1", "0.1"}, {"0.5", "0.1"}, {"0.5", "0.5"}})), false, "0 open: 0.100000,0.100000 0.500000,0.100000 0.500000,0.500000"},
      {"two points are left alone", polygon(4, PointList({{"0.1", "0.1"}, {"0.5", "0.1"}})), false, "4 open: 0.100000,0.100000 0.500000,0.100000"},
  };
  // clang-format on
  for (const auto& row : rows) {
    CDrawSnapManager manager;
    ASSERT_EQ(manager.SetDrawPolygonInfo(row.text.c_str()), 0) << row.name;
    // The minimum counts the closing copy: a square closes with 4 + 1 = 5 points, enough for the
    // default of 4 but not for MinClosed 6. A failed closing empties the outline, whereas id 0 or
    // fewer than three points leaves it untouched.
    EXPECT_EQ(manager.MouseRightDown_Polygon(), row.closed) << row.name;
    EXPECT_EQ(Points(manager.GetCurPolygon(SNAP_POLYGON_POLYGON)), row.after) << row.name;
  }
}

}  // namespace
