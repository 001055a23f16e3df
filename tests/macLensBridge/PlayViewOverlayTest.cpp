/*
 * Feeds XML region texts and mouse events to a PlayView and checks what comes back as text, cursor
 * shape or drawn pixels. The tests share a fixture whose view is as large as the region space, so
 * mouse points and region coordinates are the same numbers. Drawing needs two things at once: a
 * play mode from 1 to 3 and a draw status switched on by setDrawStatus. Results are mostly read
 * through getRegionInfo, which writes the current regions back into the loaded document, so a
 * region text is loaded first.
 */
#include <gtest/gtest.h>

#include <string>

#include "Cursor.h"
#include "PlayView.h"
#include "PlayingLayer.h"
#include "PluginError.h"
#include "base/RegionFixtures.h"

// The view's detection regions: the page's calls, the mouse of play modes 1 to 3 and the drawing
// over a playing layer. The play layer is 704 × 576, the base resolution of the page's general
// documents, so a region point is a cell point (origin bottom left, y up).

namespace {

using appkit::Pixel;
using namespace region_fixtures;

constexpr int kWidth = 704;
constexpr int kHeight = 576;
constexpr unsigned kMotionDetectMode = 1;

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class PlayViewOverlayTest : public ::testing::Test {
 protected:
  // The cursor is shared by the whole process, so it is put back to the arrow here; otherwise a
  // shape left by an earlier test could pass for this one's result.
  void SetUp() override {
    m_view->setPlayModeType(kMotionDetectMode);
    m_view->setFrame(appkit::makeRect(0, 0, kWidth, kHeight));
    appkit::Cursor::arrowCursor().set();
  }

  // getRegionInfo may return null, which must not reach the std::string constructor; null reads as
  // an empty text here.
  std::string Text() {
    const char* text = m_view->getRegionInfo();
    return text != nullptr ? text : "";
  }
  // A press, a drag and a release of the left button, in cell points.
  void DrawWithTheMouse(appkit::Point from, appkit::Point to) {
    // The path is a hover, a press, a drag to the halfway point and one to the end. From (400,
    // 500) to (600, 350) the halfway point is (500, 425).
    m_view->mouseMove(from);
    m_view->mouseDown(0, 1, from);
    m_view->mouseDragged({(from.x + to.x) / 2, (from.y + to.y) / 2});
    m_view->mouseDragged(to);
    m_view->mouseUp(0, 1, to);
  }

  appkit::Ref<PlayView> m_view = appkit::makeRef<PlayView>(0, *CPluginProperty().GetColorProperty());
};

TEST_F(PlayViewOverlayTest, TextsPassToTheRegionEditorAndItsErrorsComeBack) {
  ASSERT_NE(m_view->drawRegionMgr(), nullptr);
  // The code is cleared before a call that should fail, so that a code left from earlier cannot
  // satisfy the check.
  SetPluginLastError(0);
  EXPECT_EQ(m_view->setRegionInfo(nullptr), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);

  struct Case {
    const char* text;
    int code;
  };
  // The first text breaks off inside its elements and fails to parse. The second is well formed
  // but has a foreign root element, which gives the other code.
  const Case failures[] = {{"<MotionDetection><id>", PLUGIN_ERROR_XML_PARSE},
                           {"<?xml version=\"1.0\"?><Elsewhere/>", PLUGIN_ERROR_XML_ELEMENT}};
  for (const Case& c : failures) {
    SetPluginLastError(0);
    EXPECT_EQ(m_view->setRegionInfo(c.text), -1) << c.text;
    EXPECT_EQ(GetPluginLastError(), c.code) << c.text;
  }
}

TEST_F(PlayViewOverlayTest, ADeviceTextComesBackWithOnlyItsRegionListRewritten) {
  ASSERT_EQ(m_view->setRegionInfo(kMotionDetectionDevice), 0);
  const std::string text = Text();
  // These two elements lie outside the region list and must survive the rewrite unchanged.
  EXPECT_NE(text.find("<samplingInterval>2</samplingInterval>"), std::string::npos) << text;
  EXPECT_NE(text.find("<normalizedScreenWidth>1000</normalizedScreenWidth>"), std::string::npos) << text;
  EXPECT_EQ(Count(text, "<MotionDetectionRegion version=\"1.0\">"), 2) << text;
  EXPECT_NE(text.find("<positionX>2</positionX><positionY>4</positionY>"), std::string::npos) << text;
  EXPECT_EQ(Count(text, "<sensitivityLevel>50</sensitivityLevel>"), 2) << "the regions are written anew";

  EXPECT_EQ(m_view->clearRegion(), 0);
  // The space at the end of the searched text keeps longer element names that begin the same way
  // out of the count.
  EXPECT_EQ(Count(Text(), "<MotionDetectionRegion "), 0) << Text();
}

TEST_F(PlayViewOverlayTest, TheMouseDrawsRegionsOnlyWhileDrawingIsOnAndInTheRegionModes) {
  ASSERT_EQ(m_view->setRegionInfo(kMotionDetectionDevice), 0);
  DrawWithTheMouse({400, 500}, {600, 350});
  EXPECT_EQ(Count(Text(), "<MotionDetectionRegion "), 2) << "drawing is off until the page allows it";

  EXPECT_EQ(m_view->setDrawStatus(true), 0);
  EXPECT_TRUE(m_view->drawingRegion());
  struct Case {
    unsigned mode;
    int regions;
  };
  // The regions add up over the cases, so their order matters: modes 0, 4 and 6 leave the two
  // loaded ones, then modes 1, 2 and 3 add one each, giving 3, 4 and 5.
  const Case cases[] = {{0, 2}, {4, 2}, {6, 2}, {1, 3}, {2, 4}, {3, 5}};
  for (const Case& c : cases) {
    m_view->setPlayModeType(c.mode);
    DrawWithTheMouse({400, 500}, {600, 350});
    EXPECT_EQ(Count(Text(), "<MotionDetectionRegion "), c.regions) << "play mode " << c.mode;
  }

  EXPECT_EQ(m_view->setDrawStatus(false), 0);
  // Mode 1 accepted the same drag above, so an unchanged count of 5 can come only from the draw
  // status.
  m_view->setPlayModeType(kMotionDetectMode);
  DrawWithTheMouse({400, 500}, {600, 350});
  EXPECT_EQ(Count(Text(), "<MotionDetectionRegion "), 5);
}

TEST_F(PlayViewOverlayTest, ADoubleClickSetsTheWholeGridOnlyWhileDrawingInMotionDetection) {
  ASSERT_EQ(m_view->setRegionInfo(kMoveDetectionText.c_str()), 0);
  auto gridMap = [this] {
    const std::string text = Text();
    // The 9 is the length of the opening tag, so the text starts right behind it.
    const size_t at = text.find("<gridMap>") + 9;
    return text.substr(at, text.find("</gridMap>") - at);
  };
  const std::string loaded = gridMap();

  // The second argument is the click count: 2 makes this a double click, where the drawing helper
  // passes 1.
  m_view->mouseDown(0, 2, {100, 100});
  EXPECT_EQ(gridMap(), loaded) << "drawing is off";

  m_view->setDrawStatus(true);
  m_view->setCanFullScreen(1);
  m_view->mouseDown(0, 2, {100, 100});
  EXPECT_EQ(gridMap(), loaded) << "the double click toggles full screen instead";

  m_view->setCanFullScreen(0);
  m_view->mouseDown(0, 2, {100, 100});
  // A full row is 22 cells: five f digits give 20 set bits and c (1100) gives the last two,
  // followed by two unused bits. The grid has 18 such rows.
  std::string all;
  for (int row = 0; row < 18; ++row) all += "fffffc";
  EXPECT_EQ(gridMap(), all);
}

TEST_F(PlayViewOverlayTest, TheCursorFollowsTheHitCodeOfTheCurrentRegion) {
  // The first region of the page's document spans (100, 76) to (300, 276) and is current.
  ASSERT_EQ(m_view->setRegionInfo(GeneralRoiText().c_str()), 0);
  struct Case {
    appkit::Point point;
    const appkit::Cursor& cursor;
  };
  // In order: the inside, the left edge, the bottom edge, the top right corner and a point clear
  // of the region.
  const Case cases[] = {
      {{200, 176}, appkit::Cursor::openHandCursor()},    {{100, 176}, appkit::Cursor::resizeLeftRightCursor()},
      {{200, 76}, appkit::Cursor::resizeUpDownCursor()}, {{300, 276}, appkit::Cursor::crosshairCursor()},
      {{50, 500}, appkit::Cursor::arrowCursor()},
  };
  for (const Case& c : cases) {
    m_view->mouseMove(c.point);
    EXPECT_STREQ(appkit::Cursor::currentCursor().name(), c.cursor.name()) << c.point.x << ", " << c.point.y;
  }

  // Entering or leaving the view after a hover over the region shows the arrow again.
  for (void (PlayView::*crossing)(appkit::Point) : {&PlayView::mouseEntered, &PlayView::mouseExited}) {
    // The hover first brings up the open hand, so the arrow afterwards must come from the
    // crossing. The crossing point lies inside the region, which shows that no hit test is made
    // there.
    m_view->mouseMove({200, 176});
    ((*m_view).*crossing)({200, 176});
    EXPECT_STREQ(appkit::Cursor::currentCursor().name(), "arrowCursor");
  }

  m_view->mouseMove({200, 176});
  m_view->mouseDown(0, 1, {200, 176});
  m_view->mouseDragged({210, 180});
  EXPECT_STREQ(appkit::Cursor::currentCursor().name(), "closedHandCursor");
  m_view->mouseUp(0, 1, {210, 180});
  // The drag runs from (200, 176) to (210, 180), so every corner moves by (10, 4): (100, 76)
  // becomes (110, 80) and (300, 276) becomes (310, 280).
  EXPECT_NE(Text().find(CoordinatesXml({{110, 80}, {310, 80}, {310, 280}, {110, 280}})), std::string::npos)
      << "the drag moved the region: " << Text();
}

TEST_F(PlayViewOverlayTest, ThePlayLayerDrawsTheRegionsInTheRegionModesOnly) {
  ASSERT_EQ(m_view->setRegionInfo(GeneralRoiText("transparent").c_str()), 0);
  PlayingLayer layer(*m_view);
  struct Case {
    unsigned mode;
    bool drawn;
  };
  // Drawn and undrawn modes alternate on one layer, so red left over from the mode before would
  // fail the next case.
  for (const Case c : {Case{1, true}, Case{0, false}, Case{3, true}, Case{4, false}}) {
    m_view->setPlayModeType(c.mode);
    layer.display();
    // OpenGL counts rows from the bottom: the region's left edge and its top edge.
    EXPECT_EQ(layer.redNear(100, 176), c.drawn) << "play mode " << c.mode;
    EXPECT_EQ(layer.redNear(200, 276), c.drawn) << "play mode " << c.mode;
    // The region's fill is transparent, so a point inside it must match one well outside it.
    EXPECT_EQ(layer.pixel(200, 176), layer.pixel(650, 20)) << "inside shows the picture";
  }
}

}  // namespace
