#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Application.h"
#include "Compositor.h"
#include "FullScreenWindow.h"
#include "FishEyeController.h"
#include "LensBridge.h"
#include "MediaLinkSim.h"
#include "PageCallRecorder.h"
#include "PlayView.h"
#include "PlayViewFishEye.h"
#include "RunLoop.h"
#include "Screen.h"
#include "ShowViews.h"
#include "WindowArrangement.h"

// The fisheye layout on a 640 x 360 screen: a double-clicked window alone, the whole layout, and the
// end of the play while a window is shown there. The engine's sub pictures are its main play's bars
// shifted by the window's PTZ x, with a white row at its PTZ y.

namespace {

constexpr const char* kStream = "sim://pattern?w=320&h=240";
constexpr int kPtzWindow = 2;
constexpr int kMainView = 9;

appkit::Rect R(double x, double y, double width, double height) { return appkit::makeRect(x, y, width, height); }

void SendDoubleClick(appkit::Point location) {
  appkit::Event event;
  event.type = appkit::EventType::LeftMouseDown;
  event.locationInWindow = location;
  event.clickCount = 2;
  appkit::Application::sendEvent(event);
}

MXSim_PlayInfo PlayInfo(int play) {
  MXSim_PlayInfo info{};
  EXPECT_EQ(MXSim_GetPlayInfo(play, &info), 0) << "play " << play;
  return info;
}

bool AnyEnginePlay() {
  MXSim_PlayInfo info{};
  for (int handle = 0; handle < 64; ++handle) {
    if (MXSim_GetPlayInfo(handle, &info) == 0) return true;
  }
  return false;
}

// An instance in an 800 x 600 area playing fisheye mode 9 in the plug-in layout, its main play paused
// so that the pictures stand still.
class LensBridgeFishEyeFullScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_engine.started());
    appkit::RunLoop::main().setClockMode(appkit::ClockMode::Virtual);
    appkit::Screen::setMainScreenFrame(R(0, 0, 640, 360));
    ShowViews(m_bridge, 800, 600);
    m_bridge.SetPlayModeType(7);
    m_bridge.FishEye()->SetCorrectionType(1);
    m_bridge.FishEye()->ArrangeFECWindow(9, nullptr);
    ASSERT_EQ(m_bridge.Play(kStream, "user:secret", 0, "", ""), 0);
    ASSERT_EQ(View(kMainView).pause(), 0);
  }
  void TearDown() override {
    m_bridge.Shutdown();
    FullScreenWindow::purgeSharedInstance();
    appkit::Screen::setMainScreenFrame(std::nullopt);
    appkit::RunLoop::main().setClockMode(appkit::ClockMode::Real);
  }
  PlayView& View(unsigned index) { return *m_bridge.GetPlayView(index); }
  FullScreenWindow& Window() { return *FullScreenWindow::sharedInstance(); }
  _MX_FISHEYEPARAM ParamOf(unsigned view) { return PlayInfo(View(view).GetPlayID()).fisheye; }

  // The colours in the middle of each bar that the view's picture shows whole, in a row clear of the
  // marker row, as drawn in `root` (the page or the full-screen window).
  std::vector<appkit::Pixel> BarsOf(unsigned index, appkit::Layer& root) {
    PlayView& view = View(index);
    view.curPlayLayer()->refreshPlay();
    view.setNeedsDisplay();
    appkit::Compositor::display(root);
    const appkit::Image image = appkit::Compositor::snapshot(root);
    const _MX_FISHEYEPARAM param = ParamOf(index);
    const float pan = param.stPTZParam.fPTZPositionX;
    const float span = 1 + param.fZoom;
    const float rowFromTop = param.stPTZParam.fPTZPositionY < 0.5f ? 0.75f : 0.25f;
    const appkit::Rect cell = view.layer()->frame();
    const appkit::Rect picture = view.curPlayLayer()->frame();
    std::vector<appkit::Pixel> bars;
    for (int bar = 0; bar < 16; ++bar) {
      const float across = ((static_cast<float>(bar) + 0.5f) / 8 - pan) * span;
      if (across < 0.1f || across > 0.9f) continue;
      const double x = cell.minX() + picture.minX() + across * picture.width();
      const double y = cell.minY() + picture.minY() + (1 - rowFromTop) * picture.height();
      bars.push_back(image.pixel(static_cast<int>(x), static_cast<int>(image.height() - y)));
    }
    for (std::size_t bar = 1; bar < bars.size(); ++bar) {
      EXPECT_NE(bars[bar], bars[bar - 1]) << "view " << index << " shows bars";
    }
    return bars;
  }

  EngineSession m_engine;
  PageCallRecorder m_page;
  NPP_t m_npp{};
  CLensBridge m_bridge{&m_npp};
};

TEST_F(LensBridgeFishEyeFullScreenTest, ADoubleClickedWindowGoesAloneAndKeepsDrawingItsPicture) {
  PlayView& view = View(kPtzWindow);
  appkit::Layer* ownCell = view.layer();
  const std::vector<appkit::Pixel> inPage = BarsOf(kPtzWindow, *m_bridge.GetPluginLayer());
  ASSERT_GE(inPage.size(), 4u);

  view.mouseDown(0, 1, {400, 500});
  view.mouseDown(0, 2, {400, 500});
  ASSERT_TRUE(view.isInFullScreenMode());
  ASSERT_EQ(Window().playViews().size(), 1u) << "the window alone, not its layout";
  EXPECT_EQ(Window().playViews()[0].get(), &view);
  EXPECT_EQ(view.layer()->frame(), R(0, 0, 640, 360));
  EXPECT_EQ(view.curPlayLayer()->superlayer(), view.layer());
  EXPECT_EQ(BarsOf(kPtzWindow, *Window().layer()), inPage) << "the same corrected picture, on the whole screen";
  EXPECT_TRUE(View(kMainView).hidden()) << "the main view stays hidden";

  SendDoubleClick({320, 180});
  EXPECT_FALSE(view.isInFullScreenMode());
  EXPECT_EQ(view.layer(), ownCell);
  EXPECT_EQ(BarsOf(kPtzWindow, *m_bridge.GetPluginLayer()), inPage) << "back in its cell";
}

TEST_F(LensBridgeFishEyeFullScreenTest, TheWholeLayoutKeepsDrawingInTheBorrowedLayers) {
  std::vector<std::vector<appkit::Pixel>> inPage;
  for (unsigned index = 0; index < 9; ++index) inPage.push_back(BarsOf(index, *m_bridge.GetPluginLayer()));
  ASSERT_EQ(m_bridge.FullScreenDisplay(true), 0);
  ASSERT_EQ(Window().playViews().size(), 9u);
  for (unsigned index = 0; index < 9; ++index) {
    EXPECT_EQ(View(index).curPlayLayer()->superlayer(), View(index).layer()) << "view " << index;
    EXPECT_EQ(BarsOf(index, *Window().layer()), inPage[index]) << "view " << index;
  }
  ASSERT_EQ(m_bridge.FullScreenDisplay(false), 0);
}

// The full-screen window arranges the layout's windows by its fisheye window mode: the three
// windows of mode 4 as that mode places them, not as the plain arrangement of three.
TEST_F(LensBridgeFishEyeFullScreenTest, TheWindowsOfAModeAreArrangedByThatMode) {
  m_bridge.FishEye()->ArrangeFECWindow(4, nullptr);
  const auto frames = WindowArrangement::FullScreenFrames(640, 360, 3, 4);
  ASSERT_NE(frames, WindowArrangement::FullScreenFrames(640, 360, 3, 0)) << "the mode changes the arrangement";
  ASSERT_EQ(m_bridge.FullScreenDisplay(true), 0);
  ASSERT_EQ(Window().playViews().size(), 3u);
  for (unsigned index = 0; index < 3; ++index) {
    ASSERT_TRUE(frames[index]);
    const WindowFrame& frame = *frames[index];
    EXPECT_EQ(View(index).layer()->frame(), R(frame.x, frame.y, frame.width, frame.height)) << "view " << index;
  }
  ASSERT_EQ(m_bridge.FullScreenDisplay(false), 0);
}

// Mode 4 arranged while mode 9's windows are in full screen: the full-screen cells stay as they are
// and keep showing, and each window takes its place and visibility in mode 4 when it comes back.
TEST_F(LensBridgeFishEyeFullScreenTest, ArrangingAModeInFullScreenChangesOnlyThePageCells) {
  constexpr int kInstance = -1;
  const appkit::Rect modeFour[] = {R(0, 300, 800, 300), R(0, 0, 400, 300), R(400, 0, 400, 300)};
  for (int alone : {kPtzWindow, 5, kInstance}) {
    SCOPED_TRACE(alone == kInstance ? std::string("the instance") : "window " + std::to_string(alone) + " alone");
    m_bridge.FishEye()->ArrangeFECWindow(9, nullptr);
    if (alone == kInstance) {
      ASSERT_EQ(m_bridge.FullScreenDisplay(true), 0);
    } else {
      View(static_cast<unsigned>(alone)).enterFullScreenMode();
    }
    std::vector<unsigned> shown;
    std::vector<appkit::Rect> cellFrames;
    for (const appkit::Ref<PlayView>& view : Window().playViews()) {
      shown.push_back(static_cast<unsigned>(view->index()));
      cellFrames.push_back(view->layer()->frame());
    }
    ASSERT_EQ(shown.size(), alone == kInstance ? 9u : 1u);

    m_bridge.FishEye()->ArrangeFECWindow(4, nullptr);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      PlayView& view = View(shown[i]);
      EXPECT_NE(view.layer(), view.pageLayer()) << "view " << shown[i];
      EXPECT_EQ(view.layer()->frame(), cellFrames[i]) << "view " << shown[i];
      EXPECT_FALSE(view.hidden()) << "view " << shown[i];
    }

    if (alone == kInstance) {
      ASSERT_EQ(m_bridge.FullScreenDisplay(false), 0);
    } else {
      View(static_cast<unsigned>(alone)).exitFullScreenMode();
    }
    for (unsigned index : shown) {
      PlayView& view = View(index);
      EXPECT_EQ(view.layer(), view.pageLayer()) << "view " << index;
      EXPECT_EQ(view.hidden(), index >= 3) << "view " << index;
      if (index < 3) {
        EXPECT_EQ(view.layer()->frame(), modeFour[index]) << "view " << index;
      }
    }
  }
}

// The stop first takes the window out of the full screen, which takes the view's play lock: the
// lock is not held across it.
TEST_F(LensBridgeFishEyeFullScreenTest, StoppingWhileAWindowIsAloneLeavesTheFullScreenFirst) {
  PlayView& view = View(kPtzWindow);
  appkit::Layer* ownCell = view.layer();
  view.mouseDown(0, 2, {400, 500});
  ASSERT_TRUE(view.isInFullScreenMode());

  EXPECT_EQ(m_bridge.Stop(0), 0);
  EXPECT_FALSE(view.isInFullScreenMode());
  EXPECT_FALSE(Window().isVisible());
  EXPECT_TRUE(Window().playViews().empty());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
  EXPECT_EQ(view.layer(), ownCell);
  EXPECT_EQ(view.curPlayLayer()->superlayer(), ownCell);
  EXPECT_FALSE(view.isPlaying());
  EXPECT_FALSE(AnyEnginePlay());
}

}  // namespace
