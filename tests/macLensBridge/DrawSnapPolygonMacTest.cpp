/*
 * Builds polygons and rectangles from window points, hands them to the manager's polygon pass and
 * checks outline, labels, vertex discs, pointer bands and fill by pixel. Vertices are normalised
 * before they are stored, while the probes stay in window pixels. Whether a shape is closed
 * matters throughout: an open polygon is treated as still being drawn, whereas a rectangle counts
 * as finished even without the closing copy.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "SnapPixelTest.h"

// Rectangles, polygons and snap points drawn by the snap manager on a 400 × 400 layer.

namespace {

using namespace snap_pixels;
using overlay_pixels::kBackground;

// A shape of the type through the window points; closed with the copy of its first vertex.
CSnapPolygon ShapeThrough(int type, std::initializer_list<DrawPoint> vertices, bool close) {
  CSnapPolygon shape;
  shape.SetPolygonId(1);
  shape.SetPolygonType(type);
  shape.SetPolygonColor(kShapeColor.r, kShapeColor.g, kShapeColor.b);
  for (DrawPoint const& vertex : vertices) {
    shape.AddPosToPolygonEx(Normalised(vertex), false);
  }
  // Dereferences the first vertex, so the list must not be empty when a closed shape is asked for.
  if (close) {
    shape.AddPosToPolygonEx(Normalised(*vertices.begin()), false);
  }
  return shape;
}

// The array behind a namespace-scope initializer_list lives as long as the list itself, so the
// tests can use it at any time.
const std::initializer_list<DrawPoint> kSquare = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};

void DrawPolygons(SnapDrawProbe& snap, unsigned width, unsigned height) { snap.DrawPolygon(nullptr, width, height); }

class SnapPolygonPixelTest : public SnapPixelTest {
 protected:
  void add(CSnapPolygon const& shape) { snap.polygons().AddPolygon(shape); }
};

TEST_F(SnapPolygonPixelTest, AFourCornerPolygonIsLabelledWithWAndHButARectangleOnlyWithItsTips) {
  for (int type : {SNAP_POLYGON_POLYGON, SNAP_POLYGON_RECTANGLE}) {
    SCOPED_TRACE(type);
    // Removes the previous type's shape, whose red W and H would otherwise spoil the rectangle's
    // check for no red.
    snap.ClearPolygonInfo(2);
    CSnapPolygon shape = ShapeThrough(type, kSquare, true);
    shape.SetPolygonTips("AB");
    shape.setPolygonShowWH(true);
    add(shape);
    paint(DrawPolygons);
    // The tips at the mean of all five points, the closing copy counted.
    expectText("AB", SmallLabelBox({140, 140}, 2), kYellow);
    EXPECT_TRUE(colorNear(150, 100, kShape)) << "the outline";
    if (type == SNAP_POLYGON_POLYGON) {
      // W hangs from the middle of the top edge, (150, 100), and H from the middle of the left
      // edge, (100, 150). Each is one 16 by 32 cell, so W spans x 142 to 158.
      expectText("W", {142, 100, 158, 132}, kRed);
      expectText("H", {92, 150, 108, 182}, kRed);
    } else {
      EXPECT_EQ(countOf(kRed), 0);
    }
  }
}

TEST_F(SnapPolygonPixelTest, ASelectedShapeShowsADiscOnEveryVertex) {
  // Each vertex with a pixel just outside the shape that only its disc reaches.
  const struct {
    // The slanted edges also pass through these corners, so each probe lies on the outer side, 2
    // or 3 pixels away, where the outline does not reach.
    DrawPoint vertex;
    DrawPoint outside;
  } vertices[] = {{{100, 100}, {98, 98}},
                  {{300, 100}, {302, 98}},
                  {{350, 250}, {353, 250}},
                  {{200, 350}, {200, 353}},
                  {{50, 250}, {47, 250}}};
  for (bool selected : {true, false}) {
    SCOPED_TRACE(selected ? "selected" : "not selected");
    CSnapPolygon shape = ShapeThrough(
        SNAP_POLYGON_POLYGON,
        {vertices[0].vertex, vertices[1].vertex, vertices[2].vertex, vertices[3].vertex, vertices[4].vertex}, true);
    shape.SetPolygonState(selected);
    // Nothing is cleared between the rounds and both shapes have id 1, so the second round holds
    // only if the earlier, selected shape is no longer drawn once this one is added.
    add(shape);
    paint(DrawPolygons);
    for (auto const& corner : vertices) {
      EXPECT_EQ(window(corner.outside.x, corner.outside.y) == kShape, selected)
          << corner.vertex.x << ", " << corner.vertex.y;
    }
  }
}

// The bands join the pointer to the last and to the first vertex. With three corners of the square
// and the pointer on the fourth, (100, 200), they supply the two missing edges, so all four edge
// middles are lit.
TEST_F(SnapPolygonPixelTest, APolygonBeingDrawnShowsItsEdgesAndTwoBandsToThePointerButARectangleIsAlwaysClosed) {
  struct Row {
    char const* name;
    int type;
    std::vector<DrawPoint> vertices;
    DrawPoint pointer;
    std::vector<DrawPoint> lit;
    std::vector<DrawPoint> dark;
    bool finished;
  };
  // The square (100, 100)-(200, 200) and the middles of its edges.
  const std::vector<DrawPoint> square = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
  const std::vector<DrawPoint> edgeMiddles = {{150, 100}, {200, 150}, {150, 200}, {100, 150}};
  // clang-format off
  const Row rows[] = {
      {"one vertex being drawn", SNAP_POLYGON_POLYGON, {{100, 100}}, {300, 100}, {{200, 100}}, {{98, 98}}, false},
      {"three vertices being drawn", SNAP_POLYGON_POLYGON, {{100, 100}, {200, 100}, {200, 200}}, {100, 200}, edgeMiddles, {{98, 98}, {150, 150}}, false},
      {"a rectangle left open", SNAP_POLYGON_RECTANGLE, square, {300, 300}, edgeMiddles, {{250, 250}}, true},
  };
  // clang-format on
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    snap.ClearPolygonInfo(2);
    CSnapPolygon shape;
    shape.SetPolygonId(1);
    shape.SetPolygonType(row.type);
    shape.SetPolygonColor(kShapeColor.r, kShapeColor.g, kShapeColor.b);
    for (DrawPoint const& vertex : row.vertices) shape.AddPosToPolygonEx(Normalised(vertex), false);
    // Selected on purpose: the dark probe at (98, 98) then shows that a polygon still being drawn
    // has no vertex discs.
    shape.SetPolygonState(true);
    shape.SetPolygonTips("AB");
    add(shape);
    snap.setPointer(row.pointer);
    paint(DrawPolygons);
    for (DrawPoint const& point : row.lit)
      EXPECT_TRUE(colorNear(point.x, point.y, kShape)) << point.x << ", " << point.y;
    // (150, 150) would be lit by a diagonal closing the three vertices, and (250, 250) by a band
    // from the rectangle's corner (200, 200) to the pointer.
    for (DrawPoint const& point : row.dark)
      EXPECT_FALSE(colorNear(point.x, point.y, kShape)) << point.x << ", " << point.y;
    EXPECT_EQ(countOf(kYellow) > 0, row.finished) << "the tips";
  }
}

TEST_F(SnapPolygonPixelTest, AFilledShapeIsTranslucentInsideItsOpaqueOutline) {
  CSnapPolygon shape = ShapeThrough(SNAP_POLYGON_RECTANGLE, kSquare, true);
  shape.setPolygonDrawFull(true);
  add(shape);
  paint(DrawPolygons);
  const Pixel inside = window(150, 150);
  // The fill is blended with 16 percent of the shape's colour over 84 percent of the background;
  // the tolerance of 1 allows for rounding to whole colour levels.
  EXPECT_NEAR(inside.red, kShape.red * 0.16 + kBackground.red * 0.84, 1);
  EXPECT_NEAR(inside.green, kShape.green * 0.16 + kBackground.green * 0.84, 1);
  EXPECT_NEAR(inside.blue, kShape.blue * 0.16 + kBackground.blue * 0.84, 1);
  EXPECT_TRUE(colorNear(150, 100, kShape));
  // A point outside the square keeps the exact background, so the fill must stop at the outline.
  EXPECT_EQ(window(250, 150), kBackground);
}

}  // namespace
