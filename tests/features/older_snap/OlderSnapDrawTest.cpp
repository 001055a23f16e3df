#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "DrawSnapManager_mac.h"
#include "SnapPixelFixture.h"

// The older snap model's drawing (without NEWER_SNAP) read back from the pixels of a 400 × 400
// layer: plain rule lines with red end squares and red labels in cells of 7 × 14 pixels
// (kSnapLabelCellWidth and kSnapLabelCellHeight), detection lines whose line type chooses the
// arrows, finished shapes (a closed polygon filled, a rectangle not) and the rubber band of a
// polygon being built.

namespace {

using namespace snap_pixels;
using overlay_pixels::kBackground;

using OlderSnapProbe = SnapProbeOf<CDrawSnapManager_mac>;

void DrawLines(OlderSnapProbe& snap, unsigned width, unsigned height) { snap.DrawLine(nullptr, width, height); }
void DrawDetectLines(OlderSnapProbe& snap, unsigned width, unsigned height) {
  snap.DrawDetectLine(nullptr, width, height);
}
void DrawPolygons(OlderSnapProbe& snap, unsigned width, unsigned height) { snap.DrawPolygon(nullptr, width, height); }

CSnapLine LineBetween(int type, DrawPoint const& start, DrawPoint const& end, char const* tips = "",
                      bool selected = false) {
  CSnapLine line;
  line.SetLineId(1);
  line.SetLineType(type);
  line.SetLineColor(kShapeColor.r, kShapeColor.g, kShapeColor.b);
  line.SetLineStartPos(Normalised(start));
  line.SetLineEndPos(Normalised(end));
  line.SetLineTips(tips);
  line.SetLineState(selected);
  return line;
}

// A shape of the type through the window points, each placed as the editor places it: corners of a
// rectangle, vertices of a polygon (the first again closes it).
CSnapPolygon ShapeThrough(int type, std::vector<DrawPoint> const& points, char const* tips = "") {
  CSnapPolygon shape;
  shape.SetPolygonId(1);
  shape.SetPolygonType(type);
  shape.SetPolygonColor(kShapeColor.r, kShapeColor.g, kShapeColor.b);
  shape.SetPolygonTips(tips);
  for (DrawPoint const& point : points) {
    if (type == SNAP_POLYGON_RECTANGLE) {
      shape.AddPosToRect(Normalised(point));
    } else {
      EXPECT_EQ(shape.AddPosToPolygon(Normalised(point), false), 0) << point.x << ", " << point.y;
    }
  }
  return shape;
}

const std::vector<DrawPoint> kSquare{{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}};

class OlderSnapDrawTest : public SnapPixelFixture<OlderSnapProbe> {
 protected:
  // The red pixels around a window point, as the box they span.
  Region redAround(DrawPoint const& point) const {
    Region box{1 << 30, 1 << 30, -1, -1};
    for (int y = point.y - 10; y <= point.y + 10; ++y) {
      for (int x = point.x - 10; x <= point.x + 10; ++x) {
        if (window(x, y) != kRed) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
      }
    }
    return box;
  }
  // No pixel of the colour in the rows of the box in the 10 columns on either side of it, where
  // cells 10 pixels wide would put a label.
  void expectNothingBeside(DrawRect const& box, Pixel const& color) const {
    EXPECT_EQ(countIn({box.left - 10, box.top, box.left - 1, box.bottom}, color), 0) << "left of " << box.left;
    EXPECT_EQ(countIn({box.right + 1, box.top, box.right + 10, box.bottom}, color), 0) << "right of " << box.right;
  }
  // Every pixel of the layer, bottom row first.
  std::vector<Pixel> pixels() const {
    std::vector<Pixel> all;
    for (int y = 0; y < layer->context()->height(); ++y) {
      for (int x = 0; x < layer->context()->width(); ++x) all.push_back(at(x, y));
    }
    return all;
  }
};

TEST_F(OlderSnapDrawTest, EveryLineIsPlainWithRedEndSquaresWhenSelectedAndARedLabelAtItsMiddle) {
  for (int type : {0, 3, 4, 7}) {
    for (bool selected : {true, false}) {
      SCOPED_TRACE(testing::Message() << "type " << type << (selected ? ", selected" : ""));
      snap.ClearLineInfo();
      snap.lines().AddLine(LineBetween(type, {100, 300}, {300, 300}, "AB", selected));
      paint(DrawLines);
      EXPECT_TRUE(colorNear(150, 300, kShape)) << "a line in its colour";
      EXPECT_EQ(countOf(kYellow), 0) << "no band, no arrow";
      // Half width trunc(7 x 2 x 0.5) = 7 around the middle, 14 high below it.
      const DrawRect label{193, 300, 207, 314};
      expectText("AB", label, kRed);
      expectNothingBeside(label, kRed);
      for (DrawPoint const& end : {DrawPoint{100, 300}, DrawPoint{300, 300}}) {
        const Region red = redAround(end);
        if (selected) {
          EXPECT_EQ(red.right - red.left + 1, 8) << "square on " << end.x;
          EXPECT_EQ(red.bottom - red.top + 1, 8) << "square on " << end.x;
          EXPECT_LE(red.left, end.x - 3);
          EXPECT_GE(red.right, end.x + 3);
        } else {
          EXPECT_LT(red.right, 0) << "no square on " << end.x;
        }
      }
    }
  }
  EXPECT_TRUE(snap.lockIsFree());
}

// A horizontal line from (100, 200) to (300, 200): the first side, B's, lies above it.
TEST_F(OlderSnapDrawTest, TheLineTypeChoosesTheArrowsAndBIsAlwaysOnTheFirstSide) {
  const Region above{0, 0, 399, 190};
  const Region below{0, 210, 399, 399};
  const struct {
    char const* name;
    int type;
    bool arrowAbove, arrowBelow;
  } rows[] = {
      {"type 5: the band and letters only", 5, false, false},
      {"type 0: into the first side", 0, true, false},
      {"type 1: into the second side", 1, false, true},
      {"type 2: both", 2, true, true},
  };
  for (auto const& row : rows) {
    for (bool leftToRight : {true, false}) {
      SCOPED_TRACE(testing::Message() << row.name << (leftToRight ? ", left to right" : ", right to left"));
      const DrawPoint left{100, 200};
      const DrawPoint right{300, 200};
      snap.ClearLineInfo();
      snap.lines().AddLine(leftToRight ? LineBetween(row.type, left, right) : LineBetween(row.type, right, left));
      paint(DrawDetectLines);
      EXPECT_TRUE(colorNear(102, 196, kYellow)) << "the band's upper edge";
      EXPECT_TRUE(colorNear(102, 204, kYellow)) << "the band's lower edge";
      EXPECT_EQ(countOf(kShape), 0) << "the line's own colour is not used";
      EXPECT_EQ(countIn(above, kYellow) > 0, row.arrowAbove);
      EXPECT_EQ(countIn(below, kYellow) > 0, row.arrowBelow);
      EXPECT_GT(countIn(above, kRed), 0) << "B above";
      EXPECT_GT(countIn(below, kRed), 0) << "A below";
      // The letters' boxes start at the arrows' tips, 30 pixels above and below the middle.
      EXPECT_EQ(countIn({200, 165, 230, 195}, kRed), countIn(above, kRed));
      EXPECT_EQ(countIn({200, 225, 230, 255}, kRed), countIn(below, kRed));
    }
  }
}

TEST_F(OlderSnapDrawTest, ALevelDetectionLineIsDrawnAsIfItsRightEndWere0_007Lower) {
  const _MX_SnapPoint left = Normalised({100, 200});
  const _MX_SnapPoint right = Normalised({300, 200});
  auto drawn = [&](float rightY) {
    CSnapLine line = LineBetween(2, {0, 0}, {0, 0});
    line.SetLineStartPos(left);
    line.SetLineEndPos({right.x, rightY});
    snap.ClearLineInfo();
    snap.lines().AddLine(line);
    paint(DrawDetectLines);
    return pixels();
  };
  const std::vector<Pixel> level = drawn(left.y);
  EXPECT_EQ(level, drawn(left.y + 0.007f));
  EXPECT_NE(level, drawn(left.y - 0.007f));
}

TEST_F(OlderSnapDrawTest, ADetectionLabelTakesThreeCellsOverTheStartWhateverItsLength) {
  const struct {
    char const* tips;
    bool selected;
  } rows[] = {{"A", true}, {"AB", false}, {"ABCDEFGHIJ", true}};
  for (auto const& row : rows) {
    SCOPED_TRACE(row.tips);
    snap.ClearLineInfo();
    snap.lines().AddLine(LineBetween(5, {150, 250}, {250, 250}, row.tips, row.selected));
    paint(DrawDetectLines);
    // From the start's x - 10 to x + 10, ending 4 pixels above it; ten characters overlap.
    const DrawRect label{140, 232, 160, 246};
    expectText(row.tips, label, kRed);
    if (std::strlen(row.tips) < 10) {
      expectNothingBeside(label, kRed);
    }
    EXPECT_EQ(window(147, 253) == kRed, row.selected) << "square on the start";
    EXPECT_EQ(window(253, 247) == kRed, row.selected) << "square on the end";
  }
}

TEST_F(OlderSnapDrawTest, AClosedPolygonIsFilledARectangleIsNotAndOtherTypesAreNotDrawn) {
  const struct {
    char const* name;
    int type;
    bool outline, filled;
  } rows[] = {
      {"closed polygon", SNAP_POLYGON_POLYGON, true, true},
      {"rectangle", SNAP_POLYGON_RECTANGLE, true, false},
  };
  for (auto const& row : rows) {
    SCOPED_TRACE(row.name);
    snap.ClearPolygonInfo(2);
    snap.polygons().AddPolygon(ShapeThrough(row.type, kSquare, "AB"));
    paint(DrawPolygons);
    EXPECT_TRUE(colorNear(150, 100, kShape)) << "top edge";
    EXPECT_TRUE(colorNear(100, 150, kShape)) << "left edge, the loop closed";
    const Pixel inside = window(120, 170);
    EXPECT_EQ(inside != kBackground && inside != kShape, row.filled) << "translucent fill";
    // At the mean of the five points, (140, 140), the closing copy counted.
    const DrawRect label{133, 140, 147, 154};
    expectText("AB", label, kRed);
    expectNothingBeside(label, kRed);
  }

  CSnapPolygon other = ShapeThrough(SNAP_POLYGON_RECTANGLE, kSquare, "AB");
  other.SetPolygonType(5);
  snap.ClearPolygonInfo(2);
  snap.polygons().AddPolygon(other);
  paint(DrawPolygons);
  EXPECT_TRUE(nothingLit()) << "type 5";
}

TEST_F(OlderSnapDrawTest, APolygonBeingBuiltShowsItsEdgesAndOneRubberBandFromItsLastPoint) {
  snap.polygons().AddPolygon(ShapeThrough(SNAP_POLYGON_POLYGON, {{100, 100}, {200, 100}, {200, 200}}, "AB"));
  snap.setPointer({100, 300});
  paint(DrawPolygons);
  EXPECT_TRUE(colorNear(150, 100, kShape)) << "first edge";
  EXPECT_TRUE(colorNear(200, 150, kShape)) << "second edge";
  EXPECT_TRUE(colorNear(150, 250, kShape)) << "from the last point to the pointer";
  EXPECT_FALSE(colorNear(100, 200, kShape)) << "none from the first point";
  EXPECT_FALSE(colorNear(150, 150, kShape)) << "no closing edge";
  EXPECT_EQ(window(180, 120), kBackground) << "no fill";
  EXPECT_EQ(countOf(kRed), 0) << "no label";
}

TEST_F(OlderSnapDrawTest, NothingIsDrawnOnALayerWithoutASize) {
  snap.lines().AddLine(LineBetween(2, {100, 200}, {300, 200}, "AB", true));
  snap.polygons().AddPolygon(ShapeThrough(SNAP_POLYGON_POLYGON, kSquare, "AB"));
  for (auto pass : {DrawLines, DrawDetectLines, DrawPolygons}) {
    paint([pass](OlderSnapProbe& probe, unsigned, unsigned height) { pass(probe, 0, height); });
    EXPECT_TRUE(nothingLit());
    paint([pass](OlderSnapProbe& probe, unsigned width, unsigned) { pass(probe, width, 0); });
    EXPECT_TRUE(nothingLit());
    EXPECT_TRUE(snap.lockIsFree());
  }
  st_WEB_LINE line{{0.25f, 0.5f}, {0.75f, 0.5f}};
  paint([&](OlderSnapProbe& probe, unsigned, unsigned) { probe.DrawArrLine(nullptr, line, 0, 400, 2, 0); });
  EXPECT_TRUE(nothingLit());
}

}  // namespace
