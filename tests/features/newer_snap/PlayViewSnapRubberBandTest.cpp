#include <gtest/gtest.h>

#include <string>

#include "PlayViewFixture.h"

// The rubber band of a yellow shape being drawn, from its last point to the pointer, over a view's
// black picture (60 × 40).

namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const std::string kYellow = "<color><r>255</r><g>255</g><b>0</b></color>";
const std::string kOpenPolygon = kDeclaration + "<SnapPolygonList><SnapPolygon><id>4</id><polygonType>1</polygonType>" +
                                 kYellow + "<isClosed>false</isClosed></SnapPolygon></SnapPolygonList>";
// Selected, so that the clicks build it.
const std::string kOpenBreakLine = kDeclaration + "<SnapLineList><SnapLine><id>3</id><LineTypeEx>2</LineTypeEx>" +
                                   kYellow +
                                   "<LineSelected>true</LineSelected><BreakLine><isClosed>false</isClosed>"
                                   "</BreakLine></SnapLine></SnapLineList>";

// Lit pixels of the layer's buffer halfway between the point at (10, 20) and the pointer at
// (50, 20), away from the point's mark.
int LitBetween(const appkit::GLContext& context) {
  int lit = 0;
  for (int y = 17; y <= 23; ++y) {
    for (int x = 25; x <= 35; ++x) lit += context.pixel(x, y) != Pixel{0, 0, 0, 255};
  }
  return lit;
}

// Snap drawing (mode 6) and field detection (9, whose shapes are polygons) show the band as the
// pointer moves with no button held; detection lines (8) show none. Each row first moves the pointer onto the point it
// clicks, so the band starts empty; the rows whose moves the band must not follow come first, on a view whose band
// still ends at its corner.
TEST_F(DrawFunTest, AShapeBeingDrawnFollowsThePointerWithItsRubberBandOutsideDetectionLines) {
  // clang-format off
  const struct {
    unsigned mode;
    bool polygon;  // else a break line
    bool band;
  } rows[] = {
      {8, false, false}, {8, true, false},
      {6, false, true}, {6, true, true},
      {9, true, true},
  };
  // clang-format on
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "play mode " << row.mode << (row.polygon ? ", a polygon" : ", a break line"));
    m_view->setPlayModeType(row.mode);
    if (row.polygon) {
      ASSERT_EQ(m_view->SetSnapPolygonInfo(kOpenPolygon.c_str()), 0);
      m_view->SetSnapDrawMode(2);
    } else {
      ASSERT_EQ(m_view->SetSnapLineInfo(kOpenBreakLine.c_str()), 0);
    }
    m_view->mouseMove({10, 20});
    m_view->mouseDown(0, 1, {10, 20});
    m_view->mouseUp(0, 1, {10, 20});
    ASSERT_EQ(LitBetween(Display()), 0) << "no band before the pointer moves on";
    m_view->mouseMove({50, 20});
    EXPECT_EQ(LitBetween(Display()) > 0, row.band);
    m_view->ClearSnapInfo(4);
    m_view->SetSnapDrawMode(-1);
  }
}

}  // namespace
