#include <gtest/gtest.h>

#include <string>

#include "PlayingLayer.h"
#include "PluginProperty.h"

// Which snap passes of the older snap model (without NEWER_SNAP) the overlay function draws over a
// playing 400 × 300 layer, by play mode: polygons and lines in the snap-drawing mode, detection
// lines in mode 8, polygons in mode 9, no snap shape in the others.

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// A line at window y 150 from x 40 to 160 in (200, 100, 50).
const std::string kLineText = kDeclaration +
                              "<SnapLineList><SnapLine><id>7</id><LineType>5</LineType><color><r>200</r><g>100</g>"
                              "<b>50</b></color><StartPos><x>0.1</x><y>0.5</y></StartPos><EndPos><x>0.4</x>"
                              "<y>0.5</y></EndPos></SnapLine></SnapLineList>";
// A rectangle from window (240, 30) to (360, 120) in (70, 90, 210).
const std::string kRectangleText = kDeclaration +
                                   "<SnapPolygonList><SnapPolygon><id>1</id><polygonType>0</polygonType><color><r>70"
                                   "</r><g>90</g><b>210</b></color><isClosed>true</isClosed><pointList><point><x>0.6"
                                   "</x><y>0.1</y></point><point><x>0.9</x><y>0.1</y></point><point><x>0.9</x><y>0.4"
                                   "</y></point><point><x>0.6</x><y>0.4</y></point></pointList></SnapPolygon>"
                                   "</SnapPolygonList>";

TEST(OlderSnapOverlayFunctionTest, ThePlayModeChoosesTheSnapPasses) {
  appkit::Ref<PlayView> view = appkit::makeRef<PlayView>(0, *CPluginProperty().GetColorProperty());
  view->setFrame(appkit::makeRect(0, 0, kWidth, kHeight));
  ASSERT_NE(view->drawSnapMgr(), nullptr);
  ASSERT_EQ(view->drawSnapMgr()->SetDrawLineInfo(kLineText.c_str()), 0);
  ASSERT_EQ(view->drawSnapMgr()->SetDrawPolygonInfo(kRectangleText.c_str()), 0);
  PlayingLayer layer(*view);
  const appkit::Pixel lineColour{200, 100, 50, 255}, rectangleColour{70, 90, 210, 255}, yellow{255, 255, 0, 255};
  // OpenGL rows count from the bottom: window y 150 is row 150, y 30 row 270.
  const auto showsNear = [&](int x, int row, const appkit::Pixel& colour) { return layer.shows(x, row, colour, 2); };
  const struct {
    unsigned playMode;
    bool line, rectangle, detectionBand;
  } rows[] = {{0, false, false, false}, {1, false, false, false}, {4, false, false, false}, {6, true, true, false},
              {7, false, false, false}, {8, false, false, true},  {9, false, true, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.playMode);
    view->setPlayModeType(row.playMode);
    layer.display();
    EXPECT_EQ(showsNear(100, 150, lineColour), row.line);
    EXPECT_EQ(showsNear(300, 270, rectangleColour), row.rectangle);
    EXPECT_EQ(showsNear(100, 146, yellow), row.detectionBand);
  }
}

}  // namespace
