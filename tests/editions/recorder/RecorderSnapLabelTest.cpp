#include <gtest/gtest.h>

#include "SnapPixelTest.h"

// The recorder's small snap labels, read back from the pixels: character cells 7 wide and 15 high.

namespace {

using namespace snap_pixels;

void DrawPolygons(SnapDrawProbe& snap, unsigned width, unsigned height) { snap.DrawPolygon(nullptr, width, height); }
void DrawDetectLines(SnapDrawProbe& snap, unsigned width, unsigned height) {
  snap.DrawDetectLine(nullptr, width, height);
}

class RecorderSnapLabelTest : public SnapPixelTest {
 protected:
  // No pixel of the colour in the label rows in the 10 columns on either side of the box, where a
  // wider cell would put the label.
  void expectNothingBeside(int left, int right, int top, int bottom, Pixel const& color) const {
    EXPECT_EQ(countIn({left - 10, top, left - 1, bottom}, color), 0) << "left of " << left;
    EXPECT_EQ(countIn({right + 1, top, right + 10, bottom}, color), 0) << "right of " << right;
  }
};

TEST_F(RecorderSnapLabelTest, AFourCharacterTipIs28PixelsWide) {
  CSnapPolygon shape;
  shape.SetPolygonId(1);
  shape.SetPolygonType(SNAP_POLYGON_RECTANGLE);
  shape.SetPolygonColor(kShapeColor.r, kShapeColor.g, kShapeColor.b);
  for (DrawPoint const& vertex : {DrawPoint{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}}) {
    shape.AddPosToPolygonEx(Normalised(vertex), false);
  }
  shape.SetPolygonTips("ABCD");
  snap.polygons().AddPolygon(shape);
  paint(DrawPolygons);
  // Anchored at the mean of the five points, (140, 140): half width trunc(3.5 x 4) = 14.
  expectText("ABCD", {126, 140, 154, 155}, kYellow);
  expectNothingBeside(126, 154, 140, 155, kYellow);
}

TEST_F(RecorderSnapLabelTest, ADetectionLineLabelIs20PixelsWideWhateverItsLength) {
  for (char const* tips : {"A", "AB"}) {
    SCOPED_TRACE(tips);
    snap.ClearLineInfo();
    snap.lines().AddLine(LineBetween(1, SNAP_LINE_NORMAL, {150, 250}, {250, 250}, tips));
    paint(DrawDetectLines);
    // Three cells centred on the start, ending 3 pixels above it.
    expectText(tips, {140, 232, 160, 247}, kRed);
    expectNothingBeside(140, 160, 232, 247, kRed);
  }
}

}  // namespace
