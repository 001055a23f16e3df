#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "features/decoded_frames/DecodedFullScreen.h"

// The full-screen window's cells where DECODED_FRAMES is built, driven by the window server's
// events: each cell has a play layer of its own; a view shown there plays into it, its last frame
// copied across each way, and its overlay function and zoom go with the layer current for it.

namespace {

using namespace decoded_full_screen;

using FullScreenWindowCellsTest = DecodedFullScreenTest;

TEST_F(FullScreenWindowCellsTest, TheWindowHasAnIdlePlayLayerOfItsOwnInEachCell) {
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

TEST_F(FullScreenWindowCellsTest, TheInstanceShowsTheViewsOfItsGridInTheCellsLayers) {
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

TEST_F(FullScreenWindowCellsTest, TheLayerSwapCopiesTheLastFrameEachWay) {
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
TEST_F(FullScreenWindowCellsTest, APlayStartedInTheInstancesFullScreenMovesInThePageCellAfterIt) {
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

// The view's overlay function and zoom state sit on the layer that is current for it, and the
// full-screen window's layers, which outlive every instance, keep none of them once given back.
TEST_F(FullScreenWindowCellsTest, TheViewsOverlayAndZoomGoWithItsCurrentLayer) {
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
TEST_F(FullScreenWindowCellsTest, ZoomChangedInFullScreenActsOnTheLayerShownThere) {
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
TEST_F(FullScreenWindowCellsTest, ASecondInstanceUsesTheCellsAfterTheFirstEndedInFullScreen) {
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
