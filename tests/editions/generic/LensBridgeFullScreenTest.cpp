#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Compositor.h"
#include "MediaLinkSim.h"
#include "PlayingGridFullScreen.h"

// The generic edition's full screens, driven by the window server's events. The full-screen window
// has a play layer of its own in each cell: a view shown there plays into it, its last frame copied
// across each way; the instance shows its N x N grid and only left presses and keys reach it; the
// view's own full screen takes double clicks and Esc only.

namespace {

using Bytes = std::vector<unsigned char>;
using Bars = std::vector<appkit::Pixel>;

// The frame a layer holds; empty without one.
Bytes FrameOf(PlayLayer& layer) {
  _YUVDATA frame;
  if (layer.currentYUVData(&frame) != 0) return {};
  return Bytes(frame.buffer.get(), frame.buffer.get() + frame.size);
}

// The colours of the eight bars of the test pattern, read across the middle of the layer's buffer.
Bars BarsShownBy(const PlayLayer& layer) {
  Bars bars;
  const appkit::GLContext* context = layer.context();
  if (context == nullptr) return bars;
  const int width = static_cast<int>(layer.bounds().width());
  const int height = static_cast<int>(layer.bounds().height());
  for (int slot = 0; slot < 8; ++slot) bars.push_back(context->pixel((2 * slot + 1) * width / 16, height / 2));
  return bars;
}

class LensBridgeFullScreenTest : public PlayingGridFullScreenTest {
 protected:
  // The play layer of the full-screen window's cell.
  PlayLayer& CellPlayLayer(std::size_t cell) {
    const auto cells = Window().layer()->sublayers();
    return dynamic_cast<PlayLayer&>(*cells.at(cell)->sublayers().at(0));
  }
  // The bound only keeps a broken engine from hanging the test.
  static bool WaitFor(const std::function<bool()>& done) {
    for (int tries = 0; tries < 2000 && !done(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
  }
  // Pauses the view's play once its current layer holds a frame other than `old`, and keeps no
  // frame of the engine in flight; the frame held then.
  Bytes PausedFrameOtherThan(unsigned view, const Bytes& old) {
    for (int tries = 0; tries < 20; ++tries) {
      m_bridge->Resume(static_cast<int>(view));
      WaitFor([&] {
        const Bytes now = FrameOf(*View(view).curPlayLayer());
        return !now.empty() && now != old;
      });
      m_bridge->Pause(static_cast<int>(view));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const Bytes frame = FrameOf(*View(view).curPlayLayer());
      if (!frame.empty() && frame != old) return frame;
    }
    return {};
  }
  // What the layer shows after the repaint tick and the window server's display of `root`.
  Bars Displayed(unsigned view, appkit::Layer& root) {
    View(view).setNeedsDisplay();
    appkit::Compositor::display(root);
    return BarsShownBy(*View(view).curPlayLayer());
  }
};

TEST_F(LensBridgeFullScreenTest, TheWindowHasAnIdlePlayLayerOfItsOwnInEachCell) {
  const auto cells = Window().layer()->sublayers();
  ASSERT_EQ(cells.size(), FullScreenWindow::kCellCount);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_TRUE(cells[i]->isHidden()) << i;
    ASSERT_EQ(cells[i]->sublayers().size(), 1u) << i;
    const PlayLayer& layer = CellPlayLayer(i);
    EXPECT_FALSE(layer.isPlaying()) << i;
    EXPECT_EQ(layer.backgroundColorVal(), 0x343434u) << i;
  }
}

TEST_F(LensBridgeFullScreenTest, TheInstanceShowsTheViewsOfItsGridInTheCellsLayers) {
  m_bridge->ArrangeWindow(3);
  ASSERT_EQ(m_bridge->Stop(3), 0);
  EXPECT_EQ(m_bridge->FullScreenDisplay(false), -1) << "off while off";
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  EXPECT_EQ(m_bridge->FullScreenDisplay(true), -1) << "on while on";
  EXPECT_EQ(appkit::Application::monitorCount(), 1u);
  ASSERT_EQ(Window().playViews().size(), 9u);
  for (unsigned i = 0; i < 9; ++i) {
    EXPECT_EQ(Window().playViews()[i]->index(), static_cast<int>(i));
    EXPECT_EQ(View(i).curPlayLayer(), &CellPlayLayer(i)) << i;
    EXPECT_EQ(View(i).layer(), Window().layer()->sublayers()[i].get()) << i;
    EXPECT_EQ(CellPlayLayer(i).isPlaying(), i < 3) << "only a playing view plays there: " << i;
  }
  EXPECT_EQ(FrameOf(CellPlayLayer(3)), Bytes{}) << "a stopped view copies nothing";

  PressKey(kEscape);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
  EXPECT_EQ(m_bridge->FullScreenDisplay(false), -1) << "Esc left it";
  for (unsigned i = 0; i < 9; ++i) {
    EXPECT_FALSE(CellPlayLayer(i).isPlaying()) << i;
    EXPECT_EQ(View(i).layer()->superlayer(), m_bridge->GetPluginLayer()) << i;
    EXPECT_EQ(View(i).curPlayLayer()->superlayer(), View(i).layer()) << i;
  }
}

TEST_F(LensBridgeFullScreenTest, APressThereReachesTheViewUnderThePointer) {
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  SendWindowEvent(appkit::EventType::LeftMouseDown, {480, 90}, 1);
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 3);
  SendWindowEvent(appkit::EventType::LeftMouseDown, {160, 90}, 1);
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 2);
  EXPECT_EQ(m_bridge->FullScreenDisplay(false), 0);
}

TEST_F(LensBridgeFullScreenTest, TheLayerSwapCopiesTheLastFrameEachWay) {
  PlayLayer* own = View(0).curPlayLayer();
  appkit::Layer* ownCell = View(0).layer();
  const Bytes normal = PausedFrameOtherThan(0, {});
  ASSERT_FALSE(normal.empty());
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  PlayLayer& cellLayer = CellPlayLayer(0);
  ASSERT_EQ(View(0).curPlayLayer(), &cellLayer);
  EXPECT_EQ(FrameOf(cellLayer), normal) << "the last frame at once";
  EXPECT_TRUE(own->isPlaying()) << "the own layer keeps its play and frame";
  EXPECT_EQ(FrameOf(*own), normal);
  EXPECT_EQ(cellLayer.backgroundColor(), own->backgroundColor());
  EXPECT_EQ(View(0).layer()->backgroundColor(), ownCell->backgroundColor());
  EXPECT_EQ(View(0).layer()->borderColor(), ownCell->borderColor());

  appkit::Ref<PlayLayer> another = appkit::makeRef<PlayLayer>();
  appkit::Ref<appkit::Layer> anotherCell = appkit::makeRef<appkit::Layer>();
  EXPECT_EQ(View(0).resetPlayLayer(another.get(), anotherCell.get()), -1) << "a full-screen layer is in use";
  EXPECT_EQ(View(0).curPlayLayer(), &cellLayer);
  EXPECT_EQ(View(0).layer(), Window().layer()->sublayers()[0].get());
  EXPECT_FALSE(another->isPlaying());

  const Bytes latest = PausedFrameOtherThan(0, normal);
  ASSERT_FALSE(latest.empty()) << "frames go to the full-screen layer";
  EXPECT_EQ(FrameOf(*own), normal) << "and not to the own one";
  ASSERT_EQ(m_bridge->FullScreenDisplay(false), 0);
  EXPECT_EQ(View(0).curPlayLayer(), own);
  EXPECT_EQ(View(0).layer(), ownCell);
  EXPECT_EQ(FrameOf(*own), latest) << "the full-screen layer's last frame came back";
  EXPECT_FALSE(cellLayer.isPlaying());
  EXPECT_EQ(cellLayer.dataBufSize(), 0u);
  View(0).restorePlayLayer();
  EXPECT_EQ(View(0).curPlayLayer(), own) << "nothing to take back";
}

// A play started while the instance's full screen holds the view plays into the window's cell; when
// the full screen ends, the view's own layer in the page takes the play's frames and shows them move.
TEST_F(LensBridgeFullScreenTest, APlayStartedInTheInstancesFullScreenMovesInThePageCellAfterIt) {
  ASSERT_EQ(m_bridge->Stop(0), 0);
  PlayLayer* own = View(0).curPlayLayer();
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  ASSERT_EQ(m_bridge->Play(kStream, "admin:secret", 0, "", ""), 0);
  EXPECT_TRUE(CellPlayLayer(0).isPlaying());
  EXPECT_FALSE(own->isPlaying()) << "the play went to the layer shown";
  ASSERT_TRUE(WaitFor([&] { return CellPlayLayer(0).yuvDataSize() != 0; }));

  ASSERT_EQ(m_bridge->FullScreenDisplay(false), 0);
  ASSERT_EQ(View(0).curPlayLayer(), own);
  EXPECT_TRUE(own->isPlaying());
  const Bytes copied = FrameOf(*own);
  ASSERT_TRUE(WaitFor([&] {
    const Bytes now = FrameOf(*own);
    return !now.empty() && now != copied;
  })) << "new frames reach the page cell";
  const Bytes earlier = PausedFrameOtherThan(0, copied);
  ASSERT_FALSE(earlier.empty());
  const Bars shownEarlier = Displayed(0, *m_bridge->GetPluginLayer());
  const Bytes later = PausedFrameOtherThan(0, earlier);
  ASSERT_FALSE(later.empty());
  EXPECT_NE(Displayed(0, *m_bridge->GetPluginLayer()), shownEarlier) << "the picture moves";
}

TEST_F(LensBridgeFullScreenTest, APausedViewDoubleClickedShowsItsLastFrameThereAtOnceAndBack) {
  const Bytes normal = PausedFrameOtherThan(0, {});
  ASSERT_FALSE(normal.empty());
  const Bars shownNormally = Displayed(0, *m_bridge->GetPluginLayer());
  ASSERT_EQ(shownNormally.size(), 8u);
  ASSERT_NE(shownNormally[0], shownNormally[1]) << "the pattern shows";
  m_bridge->WindowSelected(1);

  View(0).mouseDown(0, 2, {160, 120});
  ASSERT_TRUE(View(0).isInFullScreenMode());
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(appkit::Application::monitorCount(), 1u);
  EXPECT_EQ(View(0).curPlayLayer()->frame().size, (appkit::Size{640, 360}));
  EXPECT_EQ(Displayed(0, *Window().layer()), shownNormally) << "the last frame, before any new one";

  SendWindowEvent(appkit::EventType::LeftMouseDown, {320, 180}, 1);
  EXPECT_TRUE(View(0).isInFullScreenMode());
  EXPECT_EQ(m_bridge->GetSelectedWndIndex(), 1) << "a single click passes on to no view";
  PressKey(36);
  EXPECT_TRUE(View(0).isInFullScreenMode()) << "another key passes";

  const Bytes latest = PausedFrameOtherThan(0, normal);
  ASSERT_FALSE(latest.empty());
  const Bars shownThere = Displayed(0, *Window().layer());
  ASSERT_NE(shownThere, shownNormally) << "the bars moved";
  SendWindowEvent(appkit::EventType::LeftMouseDown, {320, 180}, 2);
  EXPECT_FALSE(View(0).isInFullScreenMode()) << "a double click leaves";
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
  EXPECT_EQ(Displayed(0, *m_bridge->GetPluginLayer()), shownThere) << "the full screen's last frame, back at once";

  View(0).enterFullScreenMode();
  ASSERT_TRUE(View(0).isInFullScreenMode());
  PressKey(kEscape);
  EXPECT_FALSE(View(0).isInFullScreenMode()) << "Esc leaves";
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
}

TEST_F(LensBridgeFullScreenTest, StopGivesTheFullScreenLayersBack) {
  PlayLayer* own = View(1).curPlayLayer();
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  ASSERT_TRUE(WaitFor([&] { return CellPlayLayer(1).yuvDataSize() != 0; }));
  EXPECT_EQ(m_bridge->Stop(1), 0);
  EXPECT_EQ(View(1).curPlayLayer(), own) << "the instance's full screen holds the view still";
  EXPECT_FALSE(own->isPlaying());
  EXPECT_FALSE(CellPlayLayer(1).isPlaying());
  EXPECT_EQ(CellPlayLayer(1).dataBufSize(), 0u);
  EXPECT_TRUE(Window().isVisible());
  ASSERT_EQ(m_bridge->FullScreenDisplay(false), 0);
  EXPECT_EQ(View(1).curPlayLayer(), own);
  EXPECT_FALSE(own->isPlaying()) << "taking back starts nothing";

  appkit::Layer* ownCell = View(2).layer();
  View(2).enterFullScreenMode();
  ASSERT_TRUE(View(2).isInFullScreenMode());
  const int play = View(2).GetPlayID();
  MXSim_ClearCalls();
  EXPECT_EQ(m_bridge->Stop(2), 0);
  EXPECT_FALSE(View(2).isInFullScreenMode());
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);
  EXPECT_EQ(View(2).layer(), ownCell);
  EXPECT_FALSE(View(2).curPlayLayer()->isPlaying());
  EXPECT_FALSE(CellPlayLayer(0).isPlaying());
  EXPECT_EQ(EngineSession::CallsOf("MX_SetDisplayCallBack"),
            std::vector<std::string>{"MX_SetDisplayCallBack(" + std::to_string(play) + ", NULL, NULL)"});
  EXPECT_EQ(EngineSession::CallsOf("MX_Stop"), std::vector<std::string>{"MX_Stop(" + std::to_string(play) + ")"});
}

// The view's overlay function and zoom state sit on the layer that is current for it, and the
// full-screen window's layers, which outlive every instance, keep none of them once given back.
TEST_F(LensBridgeFullScreenTest, TheViewsOverlayAndZoomGoWithItsCurrentLayer) {
  const tagPXRect pageArea{10, 20, 110, 220}, screenArea{30, 40, 90, 120};
  const auto sameArea = [](const tagPXRect& a, const tagPXRect& b) {
    return a.nTop == b.nTop && a.nLeft == b.nLeft && a.nBottom == b.nBottom && a.nRight == b.nRight;
  };
  m_bridge->SetPlayModeType(6);
  ASSERT_EQ(
      m_bridge->SetSnapLineInfo("<?xml version=\"1.0\" encoding=\"utf-8\"?><SnapLineList><SnapLine><id>1</id>"
                                "<LineType>0</LineType><color><r>200</r><g>100</g><b>50</b></color><StartPos>"
                                "<x>0.25</x><y>0.5</y></StartPos><EndPos><x>0.75</x><y>0.5</y></EndPos></SnapLine>"
                                "</SnapLineList>"),
      0);
  PlayLayer* own = View(0).curPlayLayer();
  ASSERT_EQ(m_bridge->EnableZoom(0, 0), 0);
  own->setZoomRect(pageArea);
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  EXPECT_TRUE(CellPlayLayer(0).EnableZoom());
  EXPECT_TRUE(sameArea(CellPlayLayer(0).zoomRect(), pageArea)) << "the zoomed area shows there";
  CellPlayLayer(0).setZoomRect(screenArea);
  ASSERT_EQ(m_bridge->FullScreenDisplay(false), 0);
  EXPECT_TRUE(own->EnableZoom());
  EXPECT_TRUE(sameArea(own->zoomRect(), screenArea)) << "the area zoomed there comes back";
  const appkit::Pixel lineColour{200, 100, 50, 255};
  const auto drawsLine = [&](PlayLayer& layer) {
    layer.refreshPlay();
    layer.setNeedsDisplay();
    layer.displayIfNeeded(0);
    const appkit::GLContext* context = layer.context();
    const int height = static_cast<int>(layer.bounds().height());
    for (int row = 0; context != nullptr && row < height; ++row) {
      if (context->pixel(static_cast<int>(layer.bounds().width()) / 2, row) == lineColour) return true;
    }
    return false;
  };
  EXPECT_TRUE(drawsLine(*own));
  EXPECT_FALSE(drawsLine(CellPlayLayer(0))) << "the window's layer keeps no function of the view";
  EXPECT_FALSE(CellPlayLayer(0).EnableZoom());

  // An instance ending in full screen leaves nothing of its views there.
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  m_bridge->Shutdown();
  m_bridge.reset();
  for (std::size_t cell = 0; cell < 4; ++cell) {
    EXPECT_FALSE(drawsLine(CellPlayLayer(cell))) << cell;
    EXPECT_FALSE(CellPlayLayer(cell).EnableZoom()) << cell;
  }
}

// Zoom switched on or off while the instance's full screen holds the view acts on the layer shown
// there, and the view's own layer follows when it comes back.
TEST_F(LensBridgeFullScreenTest, ZoomChangedInFullScreenActsOnTheLayerShownThere) {
  PlayLayer* own = View(0).curPlayLayer();
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  ASSERT_EQ(m_bridge->EnableZoom(0, 0), 0);
  EXPECT_TRUE(CellPlayLayer(0).EnableZoom());
  ASSERT_EQ(m_bridge->FullScreenDisplay(false), 0);
  EXPECT_TRUE(own->EnableZoom());
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  m_bridge->DisableZoom(0);
  EXPECT_FALSE(CellPlayLayer(0).EnableZoom());
  ASSERT_EQ(m_bridge->FullScreenDisplay(false), 0);
  EXPECT_FALSE(own->EnableZoom());
}

// An instance destroyed in full screen gives the window back: a second instance shows its own
// grid in the same cells.
TEST_F(LensBridgeFullScreenTest, ASecondInstanceUsesTheCellsAfterTheFirstEndedInFullScreen) {
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  m_bridge->Shutdown();
  m_bridge.reset();
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(appkit::Application::monitorCount(), 0u);

  m_bridge = std::make_unique<CLensBridge>(&m_npp);
  m_bridge->SetWindowNumType(2);
  ShowViews(*m_bridge, 640, 480);
  ASSERT_EQ(m_bridge->Play(kStream, "admin:secret", 0, "", ""), 0);
  ASSERT_EQ(m_bridge->FullScreenDisplay(true), 0);
  EXPECT_EQ(View(0).curPlayLayer(), &CellPlayLayer(0));
  EXPECT_TRUE(WaitFor([&] { return CellPlayLayer(0).yuvDataSize() != 0; })) << "its play shows in the cell";
  EXPECT_EQ(m_bridge->FullScreenDisplay(false), 0);
}

}  // namespace
