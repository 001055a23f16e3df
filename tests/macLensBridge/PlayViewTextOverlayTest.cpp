#include <gtest/gtest.h>

#include <string>

#include "LensBridge.h"
#include "PlayView.h"
#include "PlayingLayer.h"
#include "PluginError.h"
#include "ShowViews.h"
#include "base/OSDFixtures.h"

// The view's text overlays: the page's calls, the mouse of play modes 4 and 5, the drawing over a
// playing layer, and the instance's calls on window 0. The play layer is 704 × 576, the base
// resolution of the device's text, so an overlay unit is a pixel.

namespace {

using appkit::Pixel;
using namespace osd_fixtures;

constexpr int kWidth = 704;
constexpr int kHeight = 576;
constexpr unsigned kTextOverlayMode = 4;

class PlayViewTextOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_view->setPlayModeType(kTextOverlayMode);
    m_view->setFrame(appkit::makeRect(0, 0, kWidth, kHeight));
    ASSERT_EQ(m_view->setTextOverlay(kDeviceText.c_str()), 0);
  }
  std::string Text() {
    const char* text = m_view->getTextOverlay();
    return text != nullptr ? text : "";
  }
  // A press, a drag (or, as a page may send one, a move) and a release of a button (the left one
  // unless another is given), in window pixels from the top left.
  void DragWithTheMouse(DrawPoint from, DrawPoint to, bool drag = true, int button = 0) {
    const auto cell = [](DrawPoint p) { return appkit::Point{static_cast<double>(p.x), kHeight - p.y + 0.0}; };
    m_view->mouseMove(cell(from));
    m_view->mouseDown(button, 1, cell(from));
    drag ? m_view->mouseDragged(cell(to)) : m_view->mouseMove(cell(to));
    m_view->mouseUp(button, 1, cell(to));
  }

  FixedClock m_clock{kThursdayAfternoon};
  appkit::Ref<PlayView> m_view = appkit::makeRef<PlayView>(0, *CPluginProperty().GetColorProperty());
};

TEST_F(PlayViewTextOverlayTest, TextsPassToTheManagerAndItsErrorsComeBack) {
  ASSERT_NE(m_view->drawOSDMgr(), nullptr);
  EXPECT_EQ(Text(), kDeviceTextWritten);
  struct Case {
    const char* text;
    int code;
  };
  const Case failures[] = {{"<OSD><channelNameOverlay>", PLUGIN_ERROR_XML_PARSE},
                           {"<?xml version=\"1.0\"?><Elsewhere/>", PLUGIN_ERROR_XML_ELEMENT}};
  for (const Case& c : failures) {
    SetPluginLastError(0);
    EXPECT_EQ(m_view->setTextOverlay(c.text), -1) << c.text;
    EXPECT_EQ(GetPluginLastError(), c.code) << c.text;
    EXPECT_EQ(Text(), OsdText(BaseSize("704", "576"))) << "the list is empty after a failure";
  }
}

TEST_F(PlayViewTextOverlayTest, TheMouseMovesOverlaysInModesFourAndFiveOnly) {
  // The channel name's box spans (512, 512) to (656, 544).
  const std::string moved = "<positionX>400</positionX><positionY>288</positionY></channelNameOverlay>";
  // clang-format off
  const struct {
    unsigned mode;
    bool drag;
    bool moved;
  } rows[] = {
      {0, true, false},
      {1, true, false},
      {6, true, false},
      {7, true, false},
      {4, true, true},
      {5, true, true},
      {4, false, false},
      {5, false, false},
  };
  // clang-format on
  for (const auto& row : rows) {
    ASSERT_EQ(m_view->setTextOverlay(kDeviceText.c_str()), 0);
    m_view->setPlayModeType(row.mode);
    DragWithTheMouse({520, 520}, {420, 300}, row.drag);
    EXPECT_EQ(Text().find(moved) != std::string::npos, row.moved)
        << "play mode " << row.mode << (row.drag ? " drag: " : " move: ") << Text();
    if (!row.moved) {
      EXPECT_EQ(Text(), kDeviceTextWritten) << "play mode " << row.mode;
    }
  }
}

TEST_F(PlayViewTextOverlayTest, TheReleaseEndsTheDragSoALaterDragOfTheRightButtonMovesNothing) {
  // The channel name's box spans (512, 512) to (656, 544) and is dropped at (400, 288).
  const std::string moved = "<positionX>400</positionX><positionY>288</positionY></channelNameOverlay>";
  for (const unsigned mode : {4u, 5u}) {
    ASSERT_EQ(m_view->setTextOverlay(kDeviceText.c_str()), 0);
    m_view->setPlayModeType(mode);
    DragWithTheMouse({520, 520}, {420, 300});
    const std::string dropped = Text();
    ASSERT_NE(dropped.find(moved), std::string::npos) << "play mode " << mode << ": " << dropped;
    DragWithTheMouse({410, 296}, {100, 100}, true, 1);
    EXPECT_EQ(Text(), dropped) << "play mode " << mode;
  }
}

TEST_F(PlayViewTextOverlayTest, ThePlayLayerDrawsTheOverlaysInModesFourAndFiveOnly) {
  PlayingLayer layer(*m_view);
  const Pixel red{255, 0, 0, 255};
  struct Case {
    unsigned mode;
    bool drawn;
  };
  for (const Case c : {Case{4, true}, Case{0, false}, Case{5, true}, Case{1, false}, Case{7, false}}) {
    m_view->setPlayModeType(c.mode);
    layer.display();
    // The channel name's frame: 9 bytes over 144 pixels, so its left edge is 6 pixels left of the
    // box; OpenGL counts rows from the bottom.
    EXPECT_EQ(layer.redNear(506, kHeight - 528), c.drawn) << "play mode " << c.mode;
    EXPECT_EQ(layer.redNear(584, kHeight - 512), c.drawn) << "play mode " << c.mode;
    EXPECT_NE(layer.pixel(400, 100), red) << "the picture elsewhere";
  }
}

class LensBridgeTextOverlayTest : public ::testing::Test {
 protected:
  void TearDown() override { m_bridge.Shutdown(); }

  FixedClock m_clock{kThursdayAfternoon};
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};

TEST_F(LensBridgeTextOverlayTest, TheCallsNeedTheWindowsAndATextAndActOnWindowZero) {
  SetPluginLastError(0);
  EXPECT_EQ(m_bridge.GetTextOverlay(), nullptr);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  SetPluginLastError(0);
  EXPECT_EQ(m_bridge.SetTextOverlay(kDeviceText.c_str()), -1);
  EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT) << "before the windows exist";

  ShowViews(m_bridge);
  for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
    SetPluginLastError(0);
    EXPECT_EQ(m_bridge.SetTextOverlay(empty), -1);
    EXPECT_EQ(GetPluginLastError(), PLUGIN_ERROR_BAD_ARGUMENT);
  }
  EXPECT_EQ(m_bridge.SetTextOverlay(kDeviceText.c_str()), 0);
  EXPECT_EQ(std::string(m_bridge.GetTextOverlay()), kDeviceTextWritten);
  EXPECT_EQ(std::string(m_bridge.GetPlayView(1)->getTextOverlay()), OsdText(BaseSize("704", "576")))
      << "window 1 keeps its own";
}

}  // namespace
