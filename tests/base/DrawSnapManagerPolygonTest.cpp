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
const Prepare kAddMode = [](SnapManagerProbe&) {};
const Prepare kSelectMode = [](SnapManagerProbe& m) { m.SetOperationMode(SNAP_MODE_SELECT); };

using Points = std::vector<std::pair<std::string, std::string>>;

std::string Shape(int id, int type, char const* closed, std::string const& points, std::string const& more = "") {
  return "<SnapPolygon><id>" + std::to_string(id) + "</id><polygonType>" + std::to_string(type) +
         "</polygonType><isClosed>" + closed + "</isClosed>" + more + points + "</SnapPolygon>";
}

std::string OpenRectangle(std::string const& more = "") {
  return PolygonListText(Shape(4, SNAP_POLYGON_RECTANGLE, "false", "<pointList/>", more));
}

// The rectangle (0.2, 0.2)-(0.6, 0.6); its corners lie at (141, 115), (422, 115), (422, 346), (141, 346).
std::string ClosedRectangle(std::string const& more = "") {
  return PolygonListText(Shape(5, SNAP_POLYGON_RECTANGLE, "true",
                               PointList({{"0.2", "0.2"}, {"0.6", "0.2"}, {"0.6", "0.6"}, {"0.2", "0.6"}}), more));
}

// An open polygon of id 6 with `vertices` vertices along y 0.3.
std::string OpenPolygon(int vertices) {
  std::string list = "<pointList>";
  for (int index = 0; index < vertices; ++index) {
    list += "<point><x>" + std::to_string(0.1 + 0.04 * index) + "</x><y>0.3</y></point>";
  }
  return PolygonListText(Shape(6, SNAP_POLYGON_POLYGON, "false", list + "</pointList>"));
}

std::string Id(int id) { return "<id>" + std::to_string(id) + "</id>"; }

// A written shape's closing state and vertices (a closed shape's closing copy is not written).
std::string Written(bool closed, Points const& points) {
  return std::string("<isClosed>") + (closed ? "true" : "false") + "</isClosed>" +
         (points.empty() ? "<pointList/>" : PointListXml(points));
}

// The rectangle (left, top)-(right, bottom) as written.
std::string WrittenRectangle(std::string const& left, std::string const& top, std::string const& right,
                             std::string const& bottom) {
  return Written(true, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

struct Row {
  char const* name;
  std::string text;
  Prepare prepare;
  Gesture gesture;
  std::vector<Step> steps;
  unsigned mode;
  bool editClosed;
  std::vector<std::string> written;  // fragments of the SnapPolygonList text, in order
  unsigned width = kWidth;
};

void CheckRows(std::vector<Row> const& rows) {
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    SnapManagerProbe manager;
    ASSERT_EQ(manager.SetDrawPolygonInfo(row.text.c_str()), 0);
    row.prepare(manager);
    Play(manager, row.gesture, row.steps, row.width, kHeight);
    EXPECT_EQ(manager.mode(), row.mode);
    EXPECT_EQ(manager.editClosed(), row.editClosed);
    ExpectInOrder(manager.GetDrawPolygonInfo(), row.written);
    for (CSnapPolygon const& shape : manager.polygons().GetPolygonList()) {
      for (int index = 0; index < shape.GetPolygPointNum(); ++index) {
        const _MX_SnapPoint p = shape.GetPolygonPoint(index);
        EXPECT_TRUE(p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f)
            << "shape " << shape.GetPolygonID() << " point " << index << " is stored outside the layer";
      }
      if (shape.GetPolygonIsClosed()) {
        const _MX_SnapPoint first = shape.GetPolygonPoint(0);
        const _MX_SnapPoint last = shape.GetPolygonPoint(shape.GetPolygPointNum() - 1);
        EXPECT_TRUE(first.x == last.x && first.y == last.y)
            << "shape " << shape.GetPolygonID() << " lost its closing copy";
      }
    }
    EXPECT_TRUE(manager.lockIsFree());
  }
}

TEST(SnapRectangleEditTest, AddModeSpansTheOpenRectangle) {
  const Gesture g = RectangleGesture();
  const std::string square = OpenRectangle("<showSquare>0.5</showSquare>");
  // clang-format off
  CheckRows({
      {"a drag down and to the right", OpenRectangle(), kAddMode, g, {Press(70, 58, 0), Drag(200, 100), Drag(352, 288), Release(1)}, SNAP_MODE_SELECT, true, {Id(4), WrittenRectangle("0.099432", "0.100694", "0.500000", "0.500000")}},
      {"the same drag backwards gives the same rectangle", OpenRectangle(), kAddMode, g, {Press(352, 288, 0), Drag(70, 58), Release(1)}, SNAP_MODE_SELECT, true, {Id(4), WrittenRectangle("0.099432", "0.100694", "0.500000", "0.500000")}},
      {"a square ratio of 0.5: the height follows the width", square, kAddMode, g, {Press(70, 58, 0), Drag(352, 288), Release(1)}, SNAP_MODE_SELECT, true, {Id(4), WrittenRectangle("0.099432", "0.100694", "0.500000", "0.300979")}},
      {"ratio 0.5: a leftward drag near the bottom would leave the layer", square, kAddMode, g, {Press(600, 500, 0), Drag(300, 520), Release(1)}, SNAP_MODE_SELECT, true, {Id(4), Written(false, {})}},
      {"ratio 0.5: a leftward drag near the top fits", square, kAddMode, g, {Press(400, 58, 0), Drag(100, 70), Release(1)}, SNAP_MODE_SELECT, true, {Id(4), WrittenRectangle("0.142045", "0.100694", "0.568182", "0.313763")}},
      {"ratio 0.5: the last drag that fits stays", square, kAddMode, g, {Press(600, 400, 0), Drag(400, 420), Drag(100, 420), Release(1)}, SNAP_MODE_SELECT, true, {Id(4), WrittenRectangle("0.568182", "0.694444", "0.852273", "0.836490")}},
      {"without an open rectangle the release still ends the add", kPagePolygonText, kAddMode, g, {Press(70, 58, 0), Drag(352, 288), Release(1)}, SNAP_MODE_SELECT, true, {Id(1), WrittenRectangle("0.100000", "0.100000", "0.400000", "0.300000")}},
  });
  // clang-format on
}

TEST(SnapRectangleEditTest, SelectModeDragsACornerOrTheWholeRectangle) {
  const Gesture g = RectangleGesture();
  const std::string square = ClosedRectangle("<showSquare>0.5</showSquare>");
  const std::string two =
      PolygonListText(Shape(1, SNAP_POLYGON_RECTANGLE, "true",
                            PointList({{"0.1", "0.1"}, {"0.3", "0.1"}, {"0.3", "0.3"}, {"0.1", "0.3"}})) +
                      Shape(2, SNAP_POLYGON_RECTANGLE, "true",
                            PointList({{"0.5", "0.5"}, {"0.8", "0.5"}, {"0.8", "0.8"}, {"0.5", "0.8"}})));
  // clang-format off
  CheckRows({
      {"corner 0", ClosedRectangle(), kSelectMode, g, {Press(141, 115, 1), Drag(211, 144), Release(0)}, SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle("0.299432", "0.250347", "0.600000", "0.600000")}},
      {"corner 1", ClosedRectangle(), kSelectMode, g, {Press(422, 115, 1), Drag(492, 144), Release(0)}, SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle("0.200000", "0.250347", "0.699432", "0.600000")}},
      {"corner 2", ClosedRectangle(), kSelectMode, g, {Press(422, 346, 1), Drag(492, 375), Release(0)}, SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle("0.200000", "0.200000", "0.699432", "0.650347")}},
      {"corner 3", ClosedRectangle(), kSelectMode, g, {Press(141, 346, 1), Drag(211, 375), Release(0)}, SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle("0.299432", "0.200000", "0.600000", "0.650347")}},
      {"a corner stops at the layer's edge", ClosedRectangle(), kSelectMode, g, {Press(422, 346, 1), Drag(800, 700), Release(0)}, SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle("0.200000", "0.200000", "1.000000", "1.000000")}},
      {"the inside moves the whole rectangle", ClosedRectangle(), kSelectMode, g, {Press(282, 230, 1), Drag(352, 259), Release(0)}, SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle("0.299432", "0.250347", "0.699432", "0.650347")}},
      {"ratio 0.5: corner 2 moves along the diagonal", square, kSelectMode, g, {Press(422, 346, 1), Drag(492, 300), Release(0)}, SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle("0.200000", "0.200000", "0.699432", "0.649716")}},
      {"ratio 0.5: corner 1 moves along the other diagonal", square, kSelectMode, g, {Press(422, 115, 1), Drag(492, 300), Release(0)}, SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle("0.200000", "0.150284", "0.699432", "0.600000")}},
      {"ratio 0.5: a corner drag out of the layer is dropped", square, kSelectMode, g, {Press(422, 346, 1), Drag(800, 346), Release(0)}, SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle("0.200000", "0.200000", "0.600000", "0.600000")}},
      {"permission 1: a corner does not pick it", kPagePolygonText, kSelectMode, g, {Press(70, 58, 0), Drag(140, 100), Release(0)}, SNAP_MODE_SELECT, true, {Id(1), WrittenRectangle("0.100000", "0.100000", "0.400000", "0.300000")}},
      {"permission 1: its inside moves it", kPagePolygonText, kSelectMode, g, {Press(176, 115, 1), Drag(246, 144), Release(0)}, SNAP_MODE_SELECT, true, {Id(1), WrittenRectangle("0.199432", "0.150347", "0.499432", "0.350347")}},
      {"of two selected rectangles only the picked one moves", two, kSelectMode, g, {Press(141, 115, 1), Release(0), Press(458, 374, 1), Drag(528, 403), Release(0)}, SNAP_MODE_SELECT, true, {Id(1), WrittenRectangle("0.100000", "0.100000", "0.300000", "0.300000"), Id(2), WrittenRectangle("0.599432", "0.550347", "0.899432", "0.850347")}},
      {"a press on nothing drags nothing", ClosedRectangle(), kSelectMode, g, {Press(650, 50, 0), Drag(600, 100), Release(0)}, SNAP_MODE_SELECT, true, {Id(5), WrittenRectangle("0.200000", "0.200000", "0.600000", "0.600000")}},
  });
  // clang-format on
}

TEST(SnapPolygonEditTest, AddModeBuildsTheOpenPolygon) {
  const Gesture g = PolygonGesture();
  Points nineteen;
  for (int index = 0; index < 19; ++index) {
    nineteen.emplace_back(FloatText(static_cast<float>(0.1 + 0.04 * index)), "0.300000");
  }
  Points twenty = nineteen;
  twenty.emplace_back("0.852273", "0.868056");
  // clang-format off
  CheckRows({
      {"narrow layer: a press within 0.012 of the first vertex adds nothing", kPagePolygonText, kAddMode, g, {Press(84, 346, 0), Drag(90, 350, 0)}, SNAP_MODE_ADD, false, {Id(3), Written(false, {{"0.200000", "0.600000"}, {"0.300000", "0.700000"}, {"0.200000", "0.800000"}})}, 400},
      {"wide layer: a press 0.008 away adds a vertex", kPagePolygonText, kAddMode, g, {Press(146, 346, 0)}, SNAP_MODE_ADD, false, {Id(3), Written(false, {{"0.200000", "0.600000"}, {"0.300000", "0.700000"}, {"0.200000", "0.800000"}, {"0.207386", "0.600694"}})}},
      {"the 20th vertex is taken, the 21st refused, a right click closes", OpenPolygon(19), kAddMode, g, {Press(600, 500, 0), Press(650, 520, 0), RightClick(1)}, SNAP_MODE_SELECT, true, {Id(6), Written(true, twenty)}},
      {"a right click at 2 vertices leaves it open", OpenPolygon(2), kAddMode, g, {RightClick(0)}, SNAP_MODE_ADD, true, {Id(6), Written(false, {{"0.100000", "0.300000"}, {"0.140000", "0.300000"}})}},
      {"a click after it goes on building", OpenPolygon(2), kAddMode, g, {RightClick(0), Press(352, 500, 0)}, SNAP_MODE_ADD, false, {Id(6), Written(false, {{"0.100000", "0.300000"}, {"0.140000", "0.300000"}, {"0.500000", "0.868056"}})}},
      {"a right click at 3 vertices closes it", OpenPolygon(2), kAddMode, g, {Press(352, 500, 0), RightClick(1)}, SNAP_MODE_SELECT, true, {Id(6), Written(true, {{"0.100000", "0.300000"}, {"0.140000", "0.300000"}, {"0.500000", "0.868056"}})}},
      {"a right click in select mode does nothing", OpenPolygon(3), kSelectMode, g, {RightClick(0)}, SNAP_MODE_SELECT, true, {Id(6), Written(false, {{"0.100000", "0.300000"}, {"0.140000", "0.300000"}, {"0.180000", "0.300000"}})}},
  });
  // clang-format on
}

// A layer of exactly 512 pixels is not a narrow one: its first-vertex zone is the small one.
TEST(SnapPolygonEditTest, ALayerExactly512WideHasTheSmallFirstVertexZone) {
  // clang-format off
  CheckRows({
      {"a press 0.007 from the first vertex adds a vertex", kPagePolygonText, kAddMode, PolygonGesture(), {Press(106, 346, 0)}, SNAP_MODE_ADD, false, {Id(3), Written(false, {{"0.200000", "0.600000"}, {"0.300000", "0.700000"}, {"0.200000", "0.800000"}, {"0.207031", "0.600694"}})}, 512},
  });
  // clang-format on
}

// A locked rectangle or polygon (permission 2) is picked neither by a vertex nor by its inside, so
// no drag moves it.
TEST(SnapPolygonEditTest, ALockedShapeIsNeitherPickedNorMoved) {
  const std::string locked = "<EditType>2</EditType>";
  const std::string square =
      PolygonListText(Shape(7, SNAP_POLYGON_POLYGON, "true",
                            PointList({{"0.2", "0.2"}, {"0.4", "0.2"}, {"0.4", "0.4"}, {"0.2", "0.4"}}), locked));
  const std::vector<std::string> rectangleStays = {Id(5),
                                                   WrittenRectangle("0.200000", "0.200000", "0.600000", "0.600000")};
  const std::vector<std::string> squareStays = {Id(7),
                                                WrittenRectangle("0.200000", "0.200000", "0.400000", "0.400000")};
  // clang-format off
  CheckRows({
      {"a rectangle's corner", ClosedRectangle(locked), kSelectMode, RectangleGesture(), {Press(141, 115, 0), Drag(211, 144), Release(0)}, SNAP_MODE_SELECT, true, rectangleStays},
      {"a rectangle's inside", ClosedRectangle(locked), kSelectMode, RectangleGesture(), {Press(282, 230, 0), Drag(352, 259), Release(0)}, SNAP_MODE_SELECT, true, rectangleStays},
      {"a polygon's vertex", square, kSelectMode, PolygonGesture(), {Press(141, 115, 0), Drag(180, 150, 0), Release()}, SNAP_MODE_SELECT, true, squareStays},
      {"a polygon's inside", square, kSelectMode, PolygonGesture(), {Press(211, 173, 0), Drag(246, 202, 0), Release()}, SNAP_MODE_SELECT, true, squareStays},
  });
  // clang-format on
}

TEST(SnapPolygonEditTest, SelectModeDragsAVertexOrTheWholePolygon) {
  const Gesture g = PolygonGesture();
  const std::string square = PolygonListText(
      Shape(7, SNAP_POLYGON_POLYGON, "true",
            PointList({{"0.2", "0.2"}, {"0.4", "0.2"}, {"0.4", "0.4"}, {"0.2", "0.4"}}), "<EditType>1</EditType>"));
  // clang-format off
  CheckRows({
      {"the inside moves every vertex", kPagePolygonText, kSelectMode, g, {Press(493, 374, 1), Drag(458, 345, 2), Release()}, SNAP_MODE_SELECT, true, {Id(2), Written(true, {{"0.450284", "0.449653"}, {"0.650284", "0.399653"}, {"0.850284", "0.549653"}, {"0.750284", "0.849653"}, {"0.500284", "0.749653"}})}},
      {"vertex 0 carries the closing copy; a hover then answers the click type", kPagePolygonText, kSelectMode, g, {Press(352, 288, 1), Drag(387, 259, 1), Release(), Drag(10, 10, 1)}, SNAP_MODE_SELECT, true, {Id(2), Written(true, {{"0.549716", "0.449653"}, {"0.700000", "0.450000"}, {"0.900000", "0.600000"}, {"0.800000", "0.900000"}, {"0.550000", "0.800000"}})}},
      {"a vertex stops at the layer's edge", kPagePolygonText, kSelectMode, g, {Press(634, 346, 1), Drag(800, 346, 1), Release()}, SNAP_MODE_SELECT, true, {Id(2), Written(true, {{"0.500000", "0.500000"}, {"0.700000", "0.450000"}, {"1.000000", "0.600000"}, {"0.800000", "0.900000"}, {"0.550000", "0.800000"}})}},
      {"permission 1: a vertex outside does not pick it", square, kSelectMode, g, {Press(141, 115, 0), Drag(180, 150, 0), Release()}, SNAP_MODE_SELECT, true, {Id(7), Written(true, {{"0.200000", "0.200000"}, {"0.400000", "0.200000"}, {"0.400000", "0.400000"}, {"0.200000", "0.400000"}})}},
      {"permission 1: its inside moves it", square, kSelectMode, g, {Press(211, 173, 1), Drag(246, 202, 2), Release()}, SNAP_MODE_SELECT, true, {Id(7), Written(true, {{"0.249716", "0.250347"}, {"0.449716", "0.250347"}, {"0.449716", "0.450347"}, {"0.249716", "0.450347"}})}},
      {"an open polygon is not picked", kPagePolygonText, kSelectMode, g, {Press(148, 403, 0), Drag(200, 403, 0)}, SNAP_MODE_SELECT, true, {Id(3), Written(false, {{"0.200000", "0.600000"}, {"0.300000", "0.700000"}, {"0.200000", "0.800000"}})}},
  });
  // clang-format on
}

TEST(SnapPolygonEditTest, HitTests) {
  struct Case {
    char const* name;
    std::string text;
    DrawPoint point;
    int vertex;
    bool inside;
  };
  const std::string open = PolygonListText(Shape(
      8, SNAP_POLYGON_RECTANGLE, "false", PointList({{"0.2", "0.2"}, {"0.6", "0.2"}, {"0.6", "0.6"}, {"0.2", "0.6"}})));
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
    const CSnapPolygon shape = manager.polygons().GetPolygonList().front();
    EXPECT_EQ(CDrawSnapManager::IsClickOnPoint(shape, c.point, kWidth, kHeight), c.vertex);
    EXPECT_EQ(CDrawSnapManager::CheckPointInPolygon(shape, c.point, kWidth, kHeight), c.inside);
  }
}

}  // namespace
