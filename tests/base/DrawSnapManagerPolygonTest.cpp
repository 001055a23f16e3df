/*
 * Plays mouse gestures in pixels against a snap manager and compares the polygon list it then
 * writes, whose coordinates are fractions of the layer. Small builders make the input XML and the
 * expected fragments, and each test gathers them into rows. CheckRows takes a row through loading,
 * preparing, playing and checking, in that order, with a new manager so that no state passes
 * between rows. The last test skips the gestures and calls the two static hit tests directly.
 * Expected coordinates come from pixel / 704 or pixel / 576, so changing the layer size changes
 * nearly every number here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawSnapManager.h"
#include "base/SnapFixtures.h"
#include "base/SnapManagerProbe.h"

// Rectangle and polygon editing driven by press, drag, release and right-click sequences on a
// 704 × 576 layer: spanning the open rectangle, building the open polygon, picking finished shapes
// by a vertex or their inside within their permission, and dragging them. After every row each
// shape is stored as it is written (within the layer) and each closed shape still ends with the
// copy of its first vertex.

namespace {

using namespace snap_fixtures;
using namespace snap_gestures;

using Prepare = std::function<void(SnapManagerProbe&)>;
// Does nothing because a newly loaded manager already is in add mode: the rows that only press
// still expect SNAP_MODE_ADD at the end.
const Prepare kAddMode = [](SnapManagerProbe&) {};
const Prepare kSelectMode = [](SnapManagerProbe& m) { m.SetOperationMode(SNAP_MODE_SELECT); };

using Points = std::vector<std::pair<float, float>>;

// `more` is put in as raw XML between the closing state and the points, which lets a caller add
// elements such as showSquare or EditType; `points` must already be a complete pointList element.
std::string Shape(int id, int type, char const* closed, std::string const& points, std::string const& more = "") {
  return "<SnapPolygon><id>" + std::to_string(id) + "</id><polygonType>" + std::to_string(type) +
         "</polygonType><isClosed>" + closed + "</isClosed>" + more + points + "</SnapPolygon>";
}

std::string OpenRectangle(std::string const& more = "") {
  // The point list is empty, so all corners in the result have to come from the drag.
  return PolygonListText(Shape(4, SNAP_POLYGON_RECTANGLE, "false", "<pointList/>", more));
}

// The rectangle (0.2, 0.2)-(0.6, 0.6); its corners lie at (141, 115), (422, 115), (422, 346), (141, 346).
std::string ClosedRectangle(std::string const& more = "") {
  // Only four vertices are given although the shape is closed. CheckRows still finds a closing
  // copy in rows that move nothing, so loading adds it. The pixel corners are rounded: 0.2 * 704 =
  // 140.8 gives 141 and 0.6 * 576 = 345.6 gives 346.
  return PolygonListText(Shape(5, SNAP_POLYGON_RECTANGLE, "true",
                               PointList({{"0.2", "0.2"}, {"0.6", "0.2"}, {"0.6", "0.6"}, {"0.2", "0.6"}}), more));
}

// An open polygon of id 6 with `vertices` vertices along y 0.3.
std::string OpenPolygon(int vertices) {
  std::string list = "<pointList>";
  for (int index = 0; index < vertices; ++index) {
    // The step of 0.04 keeps the vertices inside the layer for the counts used here: with 19 of
    // them the last x is 0.1 + 0.04 * 18 = 0.82.
    list += "<point><x>" + std::to_string(0.1 + 0.04 * index) + "</x><y>0.3</y></point>";
  }
  return PolygonListText(Shape(6, SNAP_POLYGON_POLYGON, "false", list + "</pointList>"));
}

// A written shape's closing state and vertices (a closed shape's closing copy is not written).
std::string Written(bool closed, Points const& points) {
  // An empty list is written as a self-closing element, so it needs its own branch. The shape's id
  // is not part of this fragment; rows put Id() in front of it to tie the outline to a shape.
  return std::string("<isClosed>") + (closed ? "true" : "false") + "</isClosed>" +
         (points.empty() ? "<pointList/>" : PointListXml(points));
}

// The open polygon 3 of kPagePolygonText as written, and vertices with one more.
const Points kOpenShape = {{0.2f, 0.6f}, {0.3f, 0.7f}, {0.2f, 0.8f}};
Points With(Points points, std::pair<float, float> last) {
  // The list was taken by value, so shared constants such as kOpenShape stay as they are.
  points.push_back(last);
  return points;
}

// The rectangle (left, top)-(right, bottom) as written.
std::string WrittenRectangle(float left, float top, float right, float bottom) {
  // The corner order, left top first and then right top, matters because the text is compared as
  // it stands. A drag made backwards must therefore still end in this order.
  return Written(true, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

// One gesture scenario: text and steps are the input, while mode, editClosed and written are what
// the manager must show after the last step.
struct Row {
  char const* name;
  std::string text;
  std::vector<Step> steps;
  unsigned mode;
  bool editClosed;
  std::vector<std::string> written;  // fragments of the SnapPolygonList text, in order
  // Last and defaulted, so that only rows about the width of the first-vertex zone need to name it
  // (400 and 512). The height is kHeight in every row.
  unsigned width = kWidth;
};

// Each row on a fresh manager: its text loaded and prepared, its steps played with the gesture.
void CheckRows(Prepare const& prepare, Gesture const& gesture, std::vector<Row> const& rows) {
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    SnapManagerProbe manager;
    // A failed load leaves CheckRows altogether, so the remaining rows of that call do not run;
    // the EXPECT checks further down let them go on.
    ASSERT_EQ(manager.SetDrawPolygonInfo(row.text.c_str()), 0);
    // Comes after loading and before the first step, so the steps meet the mode that is set here.
    prepare(manager);
    Play(manager, gesture, row.steps, row.width, kHeight);
    EXPECT_EQ(manager.mode(), row.mode);
    EXPECT_EQ(manager.editClosed(), row.editClosed);
    // The fragments must appear in this order, which is how an id placed before an outline shows
    // whose outline it is.
    ExpectInOrder(manager.GetDrawPolygonInfo(), row.written);
    for (CSnapPolygon const& shape : manager.polygons().GetPolygonList()) {
      // The count includes the closing copy of a closed shape, so the copy is range-checked too.
      for (int index = 0; index < shape.GetPolygPointNum(); ++index) {
        const _MX_SnapPoint p = shape.GetPolygonPoint(index);
        // Both ends are allowed: a corner stopped at the edge is stored as exactly 1.0.
        EXPECT_TRUE(p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f)
            << "shape " << shape.GetPolygonID() << " point " << index << " is stored outside the layer";
      }
      if (shape.GetPolygonIsClosed()) {
        const _MX_SnapPoint first = shape.GetPolygonPoint(0);
        const _MX_SnapPoint last = shape.GetPolygonPoint(shape.GetPolygPointNum() - 1);
        // Compared without tolerance: an edit that moves vertex 0 has to give the closing copy the
        // very same value, not one that is merely close.
        EXPECT_TRUE(first.x == last.x && first.y == last.y)
            << "shape " << shape.GetPolygonID() << " lost its closing copy";
      }
    }
    EXPECT_TRUE(manager.lockIsFree());
  }
}

TEST(SnapRectangleEditTest, AddModeSpansTheOpenRectangle) {
  const Gesture g = RectangleGesture();
  const std::string open = OpenRectangle();
  // The ratio applies to layer fractions, not pixels. From (70, 58) to x 352 the width is 0.5 -
  // 0.099432 = 0.400568, so the height is 0.200284 and the bottom 0.100694 + 0.200284 = 0.300979.
  // The pointer's y has no part in it.
  const std::string square = OpenRectangle("<showSquare>0.5</showSquare>");
  // A press on nothing, a drag and the release that ends the add.
  auto span = [](int x, int y, int toX, int toY) {
    return std::vector<Step>{Press(x, y, 0), Drag(toX, toY), Release(1)};
  };
  // The first drag is 0.284091 wide and ends at 0.694444 + 0.142045 = 0.83649, which fits. The
  // second would end at 0.694444 + 0.355114, above 1, so it is dropped whole and the first result
  // remains.
  const std::vector<Step> twoDrags = {Press(600, 400, 0), Drag(400, 420), Drag(100, 420), Release(1)};
  // 70/704 = 0.099432 and 58/576 = 0.100694; the far corner (352, 288) is the middle of the layer.
  const std::vector<std::string> spanned = {Id(4), WrittenRectangle(0.099432f, 0.100694f, 0.5f, 0.5f)};
  // clang-format off
  CheckRows(kAddMode, g, {
      {"a drag down and to the right", open, {Press(70, 58, 0), Drag(200, 100), Drag(352, 288), Release(1)}, SNAP_MODE_SELECT, true, spanned},
      {"the same drag backwards gives the same rectangle", open, span(352, 288, 70, 58), SNAP_MODE_SELECT, true, spanned},
      {"a square ratio of 0.5: the height follows the width", square, span(70, 58, 352, 288), SNAP_MODE_SELECT, true, {Id(4), WrittenRectangle(0.099432f, 0.100694f, 0.5f, 0.300979f)}},
      {"ratio 0.5: a leftward drag near the bottom would leave the layer", square, span(600, 500, 300, 520), SNAP_MODE_SELECT, true, {Id(4), Written(false, {})}},
      {"ratio 0.5: a leftward drag near the top fits", square, span(400, 58, 100, 70), SNAP_MODE_SELECT, true, {Id(4), WrittenRectangle(0.142045f, 0.100694f, 0.568182f, 0.313763f)}},
      {"ratio 0.5: the last drag that fits stays", square, twoDrags, SNAP_MODE_SELECT, true, {Id(4), WrittenRectangle(0.568182f, 0.694444f, 0.852273f, 0.83649f)}},
      {"without an open rectangle the release still ends the add", kPagePolygonText, span(70, 58, 352, 288), SNAP_MODE_SELECT, true, {Id(1), WrittenRectangle(0.1f, 0.1f, 0.4f, 0.3f)}},
  });
  // clang-format on
}

TEST(SnapRectangleEditTest, SelectModeDragsACornerOrTheWholeRectangle) {
  const Gesture g = RectangleGesture();
  // This rectangle is 0.4 by 0.4, so it does not itself have the ratio 0.5. A corner drag applies
  // the ratio to the movement: 70 pixels right is 0.099432, so corner 2 goes down by 0.049716 to
  // 0.649716, even though the pointer went up.
  const std::string square = ClosedRectangle("<showSquare>0.5</showSquare>");
  const std::string two =
      PolygonListText(Shape(1, SNAP_POLYGON_RECTANGLE, "true",
                            PointList({{"0.1", "0.1"}, {"0.3", "0.1"}, {"0.3", "0.3"}, {"0.1", "0.3"}})) +
                      Shape(2, SNAP_POLYGON_RECTANGLE, "true",
                            PointList({{"0.5", "0.5"}, {"0.8", "0.5"}, {"0.8", "0.8"}, {"0.5", "0.8"}})));
  // Corners move by the pointer's travel, not to the pointer: 141 to 211 is 70/704, so the left
  // edge becomes 0.2 + 0.099432 = 0.299432, while 211/704 would be 0.299716. This keeps the
  // rounding of the pressed pixel out of the result.
  const std::string closed = ClosedRectangle();
  // The loaded outline unchanged, for rows whose drag must have no effect. With a ratio a drag
  // past the edge is dropped, whereas without one the corner stops at 1.0.
  const std::vector<std::string> kept = {Id(5), WrittenRectangle(0.2f, 0.2f, 0.6f, 0.6f)};
  // The first press and release land in the middle of rectangle 1, the next press in the middle of
  // rectangle 2. The drag of (70, 29) pixels then adds 0.099432 and 0.050347 to rectangle 2 alone.
  const std::vector<Step> pickTheSecond = {Press(141, 115, 1), Release(0), Press(458, 374, 1), Drag(528, 403),
                                           Release(0)};
  const std::vector<std::string> secondMoved = {Id(1), WrittenRectangle(0.1f, 0.1f, 0.3f, 0.3f), Id(2),
                                                WrittenRectangle(0.599432f, 0.550347f, 0.899432f, 0.850347f)};
  // clang-format off
  CheckRows(kSelectMode, g, {
      {"corner 0", closed, DragOf(141, 115, 211, 144, 0), SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle(0.299432f, 0.250347f, 0.6f, 0.6f)}},
      {"corner 1", closed, DragOf(422, 115, 492, 144, 0), SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle(0.2f, 0.250347f, 0.699432f, 0.6f)}},
      {"corner 2", closed, DragOf(422, 346, 492, 375, 0), SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle(0.2f, 0.2f, 0.699432f, 0.650347f)}},
      {"corner 3", closed, DragOf(141, 346, 211, 375, 0), SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle(0.299432f, 0.2f, 0.6f, 0.650347f)}},
      {"a corner stops at the layer's edge", closed, DragOf(422, 346, 800, 700, 0), SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle(0.2f, 0.2f, 1.0f, 1.0f)}},
      {"the inside moves the whole rectangle", closed, DragOf(282, 230, 352, 259, 0), SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle(0.299432f, 0.250347f, 0.699432f, 0.650347f)}},
      {"ratio 0.5: corner 2 moves along the diagonal", square, DragOf(422, 346, 492, 300, 0), SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle(0.2f, 0.2f, 0.699432f, 0.649716f)}},
      {"ratio 0.5: corner 1 moves along the other diagonal", square, DragOf(422, 115, 492, 300, 0), SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle(0.2f, 0.150284f, 0.699432f, 0.6f)}},
      {"ratio 0.5: a corner drag out of the layer is dropped", square, DragOf(422, 346, 800, 346, 0), SNAP_MODE_SELECT, true, kept},
      {"permission 1: a corner does not pick it", kPagePolygonText, {Press(70, 58, 0), Drag(140, 100), Release(0)}, SNAP_MODE_SELECT, true, {Id(1), WrittenRectangle(0.1f, 0.1f, 0.4f, 0.3f)}},
      {"permission 1: its inside moves it", kPagePolygonText, DragOf(176, 115, 246, 144, 0), SNAP_MODE_SELECT, true, {Id(1), WrittenRectangle(0.199432f, 0.150347f, 0.499432f, 0.350347f)}},
      {"of two selected rectangles only the picked one moves", two, pickTheSecond, SNAP_MODE_SELECT, true, secondMoved},
      {"a press on nothing drags nothing", closed, {Press(650, 50, 0), Drag(600, 100), Release(0)}, SNAP_MODE_SELECT, true, kept},
  });
  // clang-format on
}

TEST(SnapPolygonEditTest, AddModeBuildsTheOpenPolygon) {
  // The first-vertex zone is measured in layer fractions. On the 400 wide layer x 84 is 0.21, just
  // 0.01 from the vertex at 0.2, and adds nothing; on the 704 wide layer x 146 is 0.207386 and
  // adds a vertex.
  const Gesture g = PolygonGesture();
  Points nineteen;
  for (int index = 0; index < 19; ++index) {
    // Uses the same formula as OpenPolygon, so the loaded text and the expected vertices agree;
    // change both together.
    nineteen.emplace_back(static_cast<float>(0.1 + 0.04 * index), 0.3f);
  }
  Points twenty = nineteen;
  // The press at (600, 500): 600/704 and 500/576.
  twenty.emplace_back(0.852273f, 0.868056f);
  // The first vertices of OpenPolygon.
  const Points first = {{0.1f, 0.3f}, {0.14f, 0.3f}};
  // The second press is the refused 21st vertex, so its position must not show up in the result.
  // The closing copy added by the right click does not count towards the limit of 20.
  const std::vector<Step> twoThenClose = {Press(600, 500, 0), Press(650, 520, 0), RightClick(1)};
  // clang-format off
  CheckRows(kAddMode, g, {
      {"narrow layer: a press within 0.012 of the first vertex adds nothing", kPagePolygonText, {Press(84, 346, 0), Drag(90, 350, 0)}, SNAP_MODE_ADD, false, {Id(3), Written(false, kOpenShape)}, 400},
      {"wide layer: a press 0.008 away adds a vertex", kPagePolygonText, {Press(146, 346, 0)}, SNAP_MODE_ADD, false, {Id(3), Written(false, With(kOpenShape, {0.207386f, 0.600694f}))}},
      {"the 20th vertex is taken, the 21st refused, a right click closes", OpenPolygon(19), twoThenClose, SNAP_MODE_SELECT, true, {Id(6), Written(true, twenty)}},
      {"a right click at 2 vertices leaves it open", OpenPolygon(2), {RightClick(0)}, SNAP_MODE_ADD, true, {Id(6), Written(false, first)}},
      {"a click after it goes on building", OpenPolygon(2), {RightClick(0), Press(352, 500, 0)}, SNAP_MODE_ADD, false, {Id(6), Written(false, With(first, {0.5f, 0.868056f}))}},
      {"a right click at 3 vertices closes it", OpenPolygon(2), {Press(352, 500, 0), RightClick(1)}, SNAP_MODE_SELECT, true, {Id(6), Written(true, With(first, {0.5f, 0.868056f}))}},
  });
  // Three vertices would be enough to close the polygon in add mode, so here it is the mode alone
  // that stops the right click.
  CheckRows(kSelectMode, g, {
      {"a right click in select mode does nothing", OpenPolygon(3), {RightClick(0)}, SNAP_MODE_SELECT, true, {Id(6), Written(false, With(first, {0.18f, 0.3f}))}},
  });
  // clang-format on
}

// A layer of exactly 512 pixels is not a narrow one: its first-vertex zone is the small one.
TEST(SnapPolygonEditTest, ALayerExactly512WideHasTheSmallFirstVertexZone) {
  // clang-format off
  CheckRows(kAddMode, PolygonGesture(), {
      {"a press 0.007 from the first vertex adds a vertex", kPagePolygonText, {Press(106, 346, 0)}, SNAP_MODE_ADD, false, {Id(3), Written(false, With(kOpenShape, {0.207031f, 0.600694f}))}, 512},
  });
  // clang-format on
}

// A locked rectangle or polygon (permission 2) is picked neither by a vertex nor by its inside, so
// no drag moves it.
TEST(SnapPolygonEditTest, ALockedShapeIsNeitherPickedNorMoved) {
  // Passed as `more`, so the locked shapes differ from the movable ones only in this element. Both
  // rectangle drags also appear in the select mode test above, where they do move the shape.
  const std::string locked = "<EditType>2</EditType>";
  const std::string square =
      PolygonListText(Shape(7, SNAP_POLYGON_POLYGON, "true",
                            PointList({{"0.2", "0.2"}, {"0.4", "0.2"}, {"0.4", "0.4"}, {"0.2", "0.4"}}), locked));
  const std::vector<std::string> rectangleStays = {Id(5), WrittenRectangle(0.2f, 0.2f, 0.6f, 0.6f)};
  // The polygon's vertices happen to form an upright rectangle in the same corner order, so the
  // rectangle helper can describe it.
  const std::vector<std::string> squareStays = {Id(7), WrittenRectangle(0.2f, 0.2f, 0.4f, 0.4f)};
  // clang-format off
  CheckRows(kSelectMode, RectangleGesture(), {
      {"a rectangle's corner", ClosedRectangle(locked), {Press(141, 115, 0), Drag(211, 144), Release(0)}, SNAP_MODE_SELECT, true, rectangleStays},
      {"a rectangle's inside", ClosedRectangle(locked), {Press(282, 230, 0), Drag(352, 259), Release(0)}, SNAP_MODE_SELECT, true, rectangleStays},
  });
  CheckRows(kSelectMode, PolygonGesture(), {
      {"a polygon's vertex", square, {Press(141, 115, 0), Drag(180, 150, 0), Release()}, SNAP_MODE_SELECT, true, squareStays},
      {"a polygon's inside", square, {Press(211, 173, 0), Drag(246, 202, 0), Release()}, SNAP_MODE_SELECT, true, squareStays},
  });
  // clang-format on
}

TEST(SnapPolygonEditTest, SelectModeDragsAVertexOrTheWholePolygon) {
  const Gesture g = PolygonGesture();
  // Permission 1 lets the inside pick the shape but not a vertex. The press at (141, 115) hits
  // vertex 0 and is ignored; (211, 173) is near the middle, about (0.3, 0.3), and moves the shape.
  const std::string square = PolygonListText(
      Shape(7, SNAP_POLYGON_POLYGON, "true",
            PointList({{"0.2", "0.2"}, {"0.4", "0.2"}, {"0.4", "0.4"}, {"0.2", "0.4"}}), "<EditType>1</EditType>"));
  // Shape 2 of kPagePolygonText moved whole, by its vertex 0 and by its vertex 2 against the edge.
  const Points movedWhole = {{0.450284f, 0.449653f},
                             {0.650284f, 0.399653f},
                             {0.850284f, 0.549653f},
                             {0.750284f, 0.849653f},
                             {0.500284f, 0.749653f}};
  // Only vertex 0 differs from the loaded shape: 35 pixels right adds 0.049716 to x and 29 pixels
  // up takes 0.050347 from y.
  const Points vertex0Moved = {{0.549716f, 0.449653f}, {0.7f, 0.45f}, {0.9f, 0.6f}, {0.8f, 0.9f}, {0.55f, 0.8f}};
  // Vertex 2 starts at x 0.9. The drag of 166 pixels would add 0.235795 and pass 1, so x stops at
  // 1.0; y stays 0.6 because the drag is level.
  const Points vertex2AtTheEdge = {{0.5f, 0.5f}, {0.7f, 0.45f}, {1.0f, 0.6f}, {0.8f, 0.9f}, {0.55f, 0.8f}};
  const Points squareMoved = {
      {0.249716f, 0.250347f}, {0.449716f, 0.250347f}, {0.449716f, 0.450347f}, {0.249716f, 0.450347f}};
  // The last Drag comes after the release, so it is a hover: it must leave vertex 0 where the
  // release left it.
  const std::vector<Step> moveThenHover = {Press(352, 288, 1), Drag(387, 259, 1), Release(), Drag(10, 10, 1)};
  // clang-format off
  CheckRows(kSelectMode, g, {
      {"the inside moves every vertex", kPagePolygonText, {Press(493, 374, 1), Drag(458, 345, 2), Release()}, SNAP_MODE_SELECT, true, {Id(2), Written(true, movedWhole)}},
      {"vertex 0 carries the closing copy; a hover then answers the click type", kPagePolygonText, moveThenHover, SNAP_MODE_SELECT, true, {Id(2), Written(true, vertex0Moved)}},
      {"a vertex stops at the layer's edge", kPagePolygonText, {Press(634, 346, 1), Drag(800, 346, 1), Release()}, SNAP_MODE_SELECT, true, {Id(2), Written(true, vertex2AtTheEdge)}},
      {"permission 1: a vertex outside does not pick it", square, {Press(141, 115, 0), Drag(180, 150, 0), Release()}, SNAP_MODE_SELECT, true, {Id(7), WrittenRectangle(0.2f, 0.2f, 0.4f, 0.4f)}},
      {"permission 1: its inside moves it", square, {Press(211, 173, 1), Drag(246, 202, 2), Release()}, SNAP_MODE_SELECT, true, {Id(7), Written(true, squareMoved)}},
      {"an open polygon is not picked", kPagePolygonText, {Press(148, 403, 0), Drag(200, 403, 0)}, SNAP_MODE_SELECT, true, {Id(3), Written(false, kOpenShape)}},
  });
  // clang-format on
}

TEST(SnapPolygonEditTest, HitTests) {
  struct Case {
    char const* name;
    std::string text;
    DrawPoint point;
    // Index of the vertex hit, or -1 for none.
    int vertex;
    bool inside;
  };
  // Has the same corners as ClosedRectangle and is open, so a miss at its middle is due to the
  // closing state alone.
  const std::string open = PolygonListText(Shape(
      8, SNAP_POLYGON_RECTANGLE, "false", PointList({{"0.2", "0.2"}, {"0.6", "0.2"}, {"0.6", "0.6"}, {"0.2", "0.6"}})));
  // Corner 2 lies at pixel 422, so x 429 is 7 away and hits while 430 is 8 away and misses. Both
  // are right of the edge and count as outside, which shows that a vertex can be hit from outside
  // the shape. Corner 0 must answer 0, not the index 4 of its closing copy.
  const Case cases[] = {
      {"inside", ClosedRectangle(), {282, 230}, -1, true},
      {"right of it", ClosedRectangle(), {493, 230}, -1, false},
      {"corner 2 within 7 pixels across", ClosedRectangle(), {429, 346}, 2, false},
      {"corner 0 is found before its closing copy", ClosedRectangle(), {141, 115}, 0, false},
      {"8 pixels across is no vertex", ClosedRectangle(), {430, 346}, -1, false},
      {"an open shape has neither", open, {282, 230}, -1, false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    SnapManagerProbe manager;
    ASSERT_EQ(manager.SetDrawPolygonInfo(c.text.c_str()), 0);
    // Each text holds one shape, so the front is the one under test; it is copied out of the list.
    const CSnapPolygon shape = manager.polygons().GetPolygonList().front();
    // The hit tests are static and get the layer size with each call, so the manager serves only
    // to turn the text into a shape.
    EXPECT_EQ(CDrawSnapManager::IsClickOnPoint(shape, c.point, kWidth, kHeight), c.vertex);
    EXPECT_EQ(CDrawSnapManager::CheckPointInPolygon(shape, c.point, kWidth, kHeight), c.inside);
  }
}

}  // namespace
